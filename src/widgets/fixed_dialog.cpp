/*
 * Frames a small dialog that only its own buttons close: the constructor fixes the font and turns
 * off the size grip, and place() then fixes the size and position. Buttons from makeButton are
 * watched by eventFilter, which clicks a focused button on Enter; Escape and window-manager closes
 * are absorbed.
 */
#include "widgets/fixed_dialog.h"

#include "base/twips.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/window_placement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

FixedDialog::FixedDialog(QWidget* parent) : QDialog(parent, ModalDialogFlags) {
    // Modal through exec(); a dialog merely shown stays modeless.
    setSizeGripEnabled(false);
    setFont(StandardBoldFont());
}

void FixedDialog::place(int topTwips, int leftTwips, int widthTwips, int heightTwips) {
    const QSize wanted(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    // A fixed border: the dialog keeps the size it opens with.
    setFixedSize(wanted.expandedTo(minimumSizeHint()));
    PlaceBelowMainWindowCorner(this, parentWidget(), topTwips, leftTwips);
}

QPushButton* FixedDialog::makeButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // With neither flag set, Enter elsewhere finds no default button to press.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(this);
    return button;
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepted even without an escape button, so QDialog's own Escape handling never runs.
        event->accept();
        if (m_escape && m_escape->isEnabled())
            m_escape->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::closeEvent(QCloseEvent* event) {
    // Spontaneous closes come from the window manager; a close() called by the code still passes.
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
