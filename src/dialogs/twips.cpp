#include "dialogs/twips.h"

#include <QWidget>

void PlaceWindow(QWidget* window, const QWidget* anchor, int topTwips, int leftTwips,
                 int widthTwips, int heightTwips) {
    if (!window)
        return;
    const QSize wanted(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    window->resize(wanted.expandedTo(window->minimumSizeHint()));
    if (!anchor)
        return;
    // The main window is the top-level window of whatever screen opened the dialog.
    const QWidget* main = anchor->window();
    const QPoint corner = main->frameGeometry().topLeft();
    window->move(corner + QPoint(TwipsToPixels(leftTwips), TwipsToPixels(topTwips)));
}
