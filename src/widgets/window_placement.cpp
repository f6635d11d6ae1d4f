/*
 * Finds the main window behind any widget and places modal dialogs at a twip offset from its outer
 * top-left corner. MainWindowOf climbs from a widget's window to its parents' windows until it
 * reaches a QMainWindow. DialogParentFor and PlaceBelowMainWindowCorner both end in MainWindowOf.
 */
#include "widgets/window_placement.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

QWidget* MainWindowOf(QWidget* anyWidget) {
    QWidget* top = anyWidget ? anyWidget->window() : QApplication::activeWindow();
    // Each step goes to the parent's window, not the parent itself, so a dialog over a dialog
    // still climbs to the main window.
    while (top && !qobject_cast<QMainWindow*>(top) && top->parentWidget())
        top = top->parentWidget()->window();
    // When the climb ends elsewhere, the first visible main window among all top-level windows
    // wins; with none, the widget's own top window or null comes back.
    if (!top || !qobject_cast<QMainWindow*>(top)) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible())
                return w;
    }
    return top;
}

QWidget* DialogParentFor(QWidget* anyWidget) {
    if (anyWidget)
        return anyWidget->window();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return MainWindowOf(nullptr);
}

void PlaceBelowMainWindowCorner(QWidget* dialog, QWidget* anyWidget, int downTwips,
                                int rightTwips) {
    QWidget* main = MainWindowOf(anyWidget);
    // A dialog is never moved relative to itself, nor when no window was found.
    if (!dialog || !main || main == dialog)
        return;
    const QPoint corner = main->frameGeometry().topLeft();
    dialog->move(corner + QPoint(TwipsToPixels(rightTwips), TwipsToPixels(downTwips)));
}
