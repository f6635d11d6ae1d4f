#include "app/entry_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

std::function<void()>& beepHook() {
    static std::function<void()> hook;
    return hook;
}

bool isDigit(int key) {
    return key >= '0' && key <= '9';
}

bool isEnter(int qtKey) {
    return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
}

// Focus moving to the box's own drop-down list or to another application is not leaving
// the box; neither is a modal box taking the window's focus while a handler runs.
bool isLeaving(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// An Alt or Meta combination with a character that no access key took. It is no typing:
// the box must refuse it with a beep, as a text box would otherwise insert its character.
bool isUnmatchedAltKey(const QKeyEvent* e) {
    return (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !e->text().isEmpty() &&
           e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab;
}

// Keys that do not type a character (navigation, Ctrl editing commands) go to the box
// unfiltered. Returns the typed character code, or 0 for such keys.
int typedCode(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return 0;
    // A text box inserts nothing for Ctrl and Ctrl+Shift combinations (copy, paste, select
    // all); with a key of the number pad it inserts the key's character.
    if ((e->modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier)
        return 0;
    if (e->key() == Qt::Key_Backspace)
        return KeyCode::Backspace;
    const QString text = e->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// A button's access key presses the button without moving the focus, so a changed box
// would not be left, and so not accepted, before the button's handler reads the values.
// Clicking moves the focus first; this makes the access key do the same, and keeps the
// button up when leaving the box takes the focus back (an entry it refuses), as such a
// click is left unfinished by the message it brings up.
class AccessKeyFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || button->focusPolicy() == Qt::NoFocus || !button->isEnabled() ||
            button->window()->focusWidget() == button)
            return false;
        const QPointer<QAbstractButton> guard(button);
        button->setFocus(Qt::ShortcutFocusReason);
        // A button that went away while the box was left cannot be pressed.
        return !guard || guard->window()->focusWidget() != guard;
    }
};

// Once per application, by the first entry or choice box.
void installAccessKeyFocus() {
    static QPointer<AccessKeyFocus> filter;
    if (filter || !qApp)
        return;
    filter = new AccessKeyFocus(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

void Beep() {
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void SetBeepHook(std::function<void()> hook) {
    beepHook() = std::move(hook);
}

int DigitKeyFilter(int key) {
    if (key == KeyCode::Backspace || key == KeyCode::DeleteChar || isDigit(key))
        return key;
    Beep();
    return 0;
}

int NumberKeyFilter(int key) {
    if (key == KeyCode::Point)
        return key;
    return DigitKeyFilter(key);
}

// ---------------------------------------------------------------------------------------

KeyBehaviour::KeyBehaviour(ProgramState& state, QWidget* box) : QObject(box), m_state(state) {
    installAccessKeyFocus();
}

bool KeyBehaviour::commonKey(const QKeyEvent* e) {
    if (isEnter(e->key())) {
        if (m_next)
            m_next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (isUnmatchedAltKey(e)) {
        Beep();
        return true;
    }
    return false;
}

// Without an operation of the screen (the dialogs) only the flag is set.
void KeyBehaviour::runInputChanged() {
    if (m_inputChanged)
        m_inputChanged();
    else
        m_state.InputChanged = 1;
}

// ---------------------------------------------------------------------------------------

EntryBehaviour::EntryBehaviour(ProgramState& state, QLineEdit* box, KeyFilter filter)
    : KeyBehaviour(state, box), m_widget(box), m_edit(box), m_filter(filter) {
    attach();
}

EntryBehaviour::EntryBehaviour(ProgramState& state, QComboBox* box, KeyFilter filter)
    : KeyBehaviour(state, box), m_widget(box), m_filter(filter) {
    if (!box->isEditable())
        box->setEditable(true);
    // Enter must never add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    m_edit = box->lineEdit();
    // Picking a list entry is a change that leaving the box accepts.
    connect(box, &QComboBox::activated, this, [this] {
        runInputChanged();
        markEdited();
    });
    attach();
}

void EntryBehaviour::attach() {
    // An editable combo box keeps the focus itself and hands keys to its line edit
    // directly, so the combo box is the one to watch.
    m_widget->installEventFilter(this);
    // Edits that do not come through typed keys (pasting with the mouse) are changes too.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        if (m_state.InputChanged == 0)
            runInputChanged();
        markEdited();
    });
}

bool EntryBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: gotFocus(); break;
    case QEvent::FocusOut:
        if (isLeaving(static_cast<QFocusEvent*>(event)))
            lostFocus();
        break;
    default: break;
    }
    return false;
}

bool EntryBehaviour::keyPress(QKeyEvent* e) {
    if (commonKey(e))
        return true;
    if (e->key() == Qt::Key_Delete) {
        // The Delete key deletes as usual and marks the box changed.
        runInputChanged();
        markEdited();
        return false;
    }
    const int code = typedCode(e);
    if (code == 0)
        return false;
    int admitted = code;
    if (m_filter == KeyFilter::Digits)
        admitted = DigitKeyFilter(code);
    else if (m_filter == KeyFilter::Number)
        admitted = NumberKeyFilter(code);
    // The first key into an accepted box replaces its whole text, even when it is refused.
    if (m_state.InputChanged == 0) {
        m_edit->clear();
        runInputChanged();
        markEdited();
    }
    if (admitted == 0)
        return true;
    markEdited();
    return false;
}

void EntryBehaviour::gotFocus() {
    if (!m_selectAllOnFocus)
        return;
    m_edit->selectAll();
    // A mouse click places the cursor after the focus arrives; select again once it has.
    QTimer::singleShot(0, m_edit, [edit = m_edit] {
        if (edit && edit->hasFocus())
            edit->selectAll();
    });
}

void EntryBehaviour::lostFocus() {
    if (m_leaving || !m_widget || !m_widget->isVisible())
        return;
    QScopedValueRollback guard(m_leaving, true);
    if (m_limitCheck)
        m_limitCheck();
    const bool accept = m_state.InputChanged == 1;
    const bool edited = m_edited;
    m_edited = false;
    if (!accept)
        return;
    // A box that was not typed into keeps its stored value: its text is a formatted value
    // (for amounts with the currency symbol in front) that would not read back as typed.
    if (edited && m_accept)
        m_accept();
    m_state.InputChanged = 0;
    if (edited && m_afterAccept)
        m_afterAccept();
}

// ---------------------------------------------------------------------------------------

ChoiceBehaviour::ChoiceBehaviour(ProgramState& state, QComboBox* box)
    : KeyBehaviour(state, box), m_box(box) {
    box->installEventFilter(this);
    if (box->lineEdit())
        box->lineEdit()->setReadOnly(true);
    connect(box, &QComboBox::activated, this, &ChoiceBehaviour::runInputChanged);
}

bool ChoiceBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (commonKey(e))
            return true;
        if (typedCode(e) == 0)
            return false; // arrows pick from the list, which is a change of its own
        Beep();
        runInputChanged();
        return true;
    }
    if (event->type() == QEvent::FocusOut && isLeaving(static_cast<QFocusEvent*>(event))) {
        if (m_leaving || !m_leave || !m_box->isVisible() || m_state.InputChanged != 1)
            return false;
        QScopedValueRollback guard(m_leaving, true);
        m_leave();
        m_state.InputChanged = 0;
    }
    return false;
}
