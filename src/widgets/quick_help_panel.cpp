#include "widgets/quick_help_panel.h"

#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/paste_guard.h"
#include "widgets/screen_parts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

QuickHelpPanel::QuickHelpPanel(ProgramState& state, const Setup& setup)
    : QObject(setup.text), m_state(state), m_button(setup.button), m_text(setup.text),
      m_keys(setup.keys), m_enterGoesTo(setup.enterGoesTo) {
    for (QWidget* w : setup.hides)
        m_hides.append(w);
    for (QWidget* w : setup.disables)
        m_disables.append(w);
    m_button->setText(OpenCaption);
    m_text->hide();
    SetBackground(m_text, Look::Cyan);
    SetReaderName(m_text, QStringLiteral("Quick help"));
    GuardPasteAndDrop(m_text);
    if (m_keys == Keys::ReadOnly) {
        m_text->setReadOnly(true);
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // Keys, and the resizing that moves the controls the remarks sit beside.
    m_text->installEventFilter(this);
}

QList<QuickHelpPanel::Remark> QuickHelpPanel::RemarksBeside(const QList<int>& lines,
                                                            const QList<QWidget*>& controls) {
    QList<Remark> remarks;
    for (qsizetype i = 0; i < controls.size() && i < lines.size(); ++i)
        remarks.append({lines[i], controls[i]});
    return remarks;
}

bool QuickHelpPanel::isOpen() const {
    return m_button && m_button->text() == CloseCaption;
}

void QuickHelpPanel::click(const QString& helpText, const std::function<void()>& inputChanged,
                           const QList<Remark>& remarks) {
    m_state.QuickHelpShown = !m_state.QuickHelpShown;
    if (isOpen()) {
        inputChanged(); // QuickHelpShown is false now, so this closes the panel
        return;
    }
    m_remarks = remarks;
    open(helpText);
}

bool QuickHelpPanel::inputChanged() {
    m_state.InputChanged = true;
    if (m_state.QuickHelpShown)
        return false; // typing while the help panel is open leaves it on the screen
    if (isOpen()) {
        close();
        m_state.InputChanged = false;
    }
    m_state.QuickHelpShown = false;
    return true;
}

void QuickHelpPanel::open(const QString& helpText) {
    m_button->setText(CloseCaption);
    for (QWidget* w : m_disables)
        if (w)
            w->setEnabled(false);
    for (QWidget* w : m_hides)
        if (w)
            w->hide();
    m_text->show();
    m_text->setFocus(Qt::OtherFocusReason);
    // The text keeps its carriage returns; the panel shows each line end once.
    QString text = helpText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(text);
    placeRemarks();
}

namespace {

// The font of an empty line `height` pixels high, as near as the font's sizes come.
QFont SpacerFont(const QFont& base, int height) {
    QFont font = base;
    int pixels = std::max(1, height * 4 / 5);
    for (int i = 0; i < 64; ++i) {
        font.setPixelSize(pixels);
        const int spacing = QFontMetrics(font).lineSpacing();
        if (spacing == height || (spacing < height && i > 0 && pixels > 400))
            break;
        const int next = spacing < height ? pixels + 1 : pixels - 1;
        if (next < 1)
            break;
        font.setPixelSize(next);
        const int nextSpacing = QFontMetrics(font).lineSpacing();
        // Stop where the next size would pass the height by more.
        if (std::abs(nextSpacing - height) >= std::abs(spacing - height)) {
            font.setPixelSize(pixels);
            break;
        }
        pixels = next;
    }
    return font;
}

} // namespace

void QuickHelpPanel::placeRemarks() {
    if (m_remarks.isEmpty() || !m_text || !m_text->isVisible())
        return;
    QTextDocument* document = m_text->document();
    document->setUndoRedoEnabled(false);
    QScrollBar* scroll = m_text->verticalScrollBar();
    const int scrolled = scroll->value();
    scroll->setValue(0);
    const QFont base = m_text->font();
    const int lineHeight = QFontMetrics(base).lineSpacing();
    // The panel lays its lines out afresh only as they are asked for; a second pass corrects
    // what a changed line above left out of date.
    for (int pass = 0; pass < 2; ++pass)
        for (const Remark& remark : m_remarks) {
            const QTextBlock line = document->findBlockByNumber(remark.line);
            if (!line.isValid() || !remark.control)
                continue;
            // The empty lines just before the remark: the first takes the height that sets the
            // remark beside its control, the others none.
            QList<QTextBlock> spacers;
            for (QTextBlock b = line.previous(); b.isValid() && b.text().isEmpty();
                 b = b.previous())
                spacers.prepend(b);
            if (spacers.isEmpty() || !spacers.first().previous().isValid())
                continue;
            // Measured from the end of the text above, which stays in place.
            QTextCursor above(spacers.first().previous());
            above.movePosition(QTextCursor::EndOfBlock);
            const int spacerTop = m_text->cursorRect(above).bottom() + 1;
            const QPoint control = m_text->viewport()->mapFromGlobal(remark.control->mapToGlobal(
                QPoint(0, (remark.control->height() - lineHeight) / 2)));
            // A remark that cannot come up to its control still keeps a narrow gap from the
            // text above, so that the paragraphs stay apart.
            const int height = std::max(control.y() - spacerTop, lineHeight / 5);
            for (QTextBlock& b : spacers) {
                b.setVisible(&b == &spacers.first());
                document->markContentsDirty(b.position(), b.length());
            }
            QTextCharFormat format;
            format.setFont(SpacerFont(base, height));
            QTextCursor(spacers.first()).setBlockCharFormat(format);
        }
    scroll->setValue(scrolled);
}

void QuickHelpPanel::placeRemarksLater() {
    if (m_placing || m_remarks.isEmpty())
        return;
    m_placing = true;
    // After the layout has moved every control, not halfway through.
    QTimer::singleShot(0, this, [this] {
        m_placing = false;
        placeRemarks();
    });
}

void QuickHelpPanel::close() {
    m_button->setText(OpenCaption);
    for (QWidget* w : m_disables)
        if (w)
            w->setEnabled(true);
    m_text->hide();
    for (QWidget* w : m_hides)
        if (w)
            w->show();
}

bool QuickHelpPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeRemarksLater();
    if (watched != m_text || event->type() != QEvent::KeyPress || m_keys != Keys::ReadOnly)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (m_enterGoesTo)
            m_enterGoesTo->setFocus();
        return true;
    }
    if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
        Beep();
        return true;
    }
    return false;
}
