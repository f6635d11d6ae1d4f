/*
 * Gives the small modal dialogs one frame: bold application font, no resizing, a title bar without
 * window buttons, and buttons from makeButton that Enter clicks when focused. Escape and closing
 * from the window system are both ignored, so only the dialog's own code closes it. Subclasses
 * filtering other events should fall back to FixedDialog::eventFilter to keep Enter working.
 */
#include "dialogs/fixed_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    setSizeGripEnabled(false);
    // "MS Sans Serif" 8.25 point bold: the application's own sans-serif font, bold.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(8.25);
    setFont(font);
}

QPushButton* FixedDialog::makeButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Not being default, Enter never reaches a default button; the event filter below clicks the
    // focused one instead.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(this);
    return button;
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape; accepting the key here keeps the dialog open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::closeEvent(QCloseEvent* event) {
    // Spontaneous closes come from the window system; code calling close, accept or reject still
    // closes.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool FixedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(watched)) {
                button->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
