#include "widgets/paste_guard.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

namespace {

bool HoldsText(const QMimeData* data) {
    return data && data->hasText() && !data->text().isEmpty();
}

bool ClipboardHoldsText(QClipboard::Mode mode) {
    return HoldsText(QGuiApplication::clipboard()->mimeData(mode));
}

class PasteGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
                   !ClipboardHoldsText(QClipboard::Clipboard);
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (HoldsText(drop->mimeData()))
                return false;
            drop->ignore();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where the platform keeps one.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            return mouse->button() == Qt::MiddleButton &&
                   QGuiApplication::clipboard()->supportsSelection() &&
                   !ClipboardHoldsText(QClipboard::Selection);
        }
        default: return false;
        }
    }
};

} // namespace

void GuardPasteAndDrop(QWidget* control) {
    auto* guard = new PasteGuard(control);
    control->installEventFilter(guard);
    // Drags and mouse clicks reach the part that shows the text: the viewport of a text
    // control, the line edit of a combo box (which passes its keys on unfiltered).
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        area->viewport()->installEventFilter(guard);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(guard);
}
