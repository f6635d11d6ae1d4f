#include "widgets/quick_help_panel.h"

#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/paste_guard.h"
#include "widgets/screen_parts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>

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
        m_text->installEventFilter(this);
    }
}

bool QuickHelpPanel::isOpen() const {
    return m_button && m_button->text() == CloseCaption;
}

void QuickHelpPanel::click(const QString& helpText, const std::function<void()>& inputChanged) {
    m_state.QuickHelpShown = m_state.QuickHelpShown == 1 ? 0 : 1;
    if (isOpen()) {
        inputChanged(); // QuickHelpShown is 0 now, so this closes the panel
        return;
    }
    open(helpText);
}

bool QuickHelpPanel::inputChanged() {
    m_state.InputChanged = 1;
    if (m_state.QuickHelpShown == 1)
        return false; // typing while the help panel is open leaves it on the screen
    if (isOpen()) {
        close();
        m_state.InputChanged = 0;
    }
    m_state.QuickHelpShown = 0;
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
    if (watched != m_text || event->type() != QEvent::KeyPress)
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
