#include "widgets/entry_behaviour.h"

#include "base/money.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <cmath>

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

// Whether a focus change moves between the window's controls. Focus moving to the box's own
// drop-down list or to another application is not leaving the box, nor is a modal box taking
// the window's focus while a handler runs; the focus coming back from them is no entering.
bool movesBetweenControls(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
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

// Where a change by the user put new text: from `start` up to `end`, the cursor after it.
struct InsertedSpan {
    qsizetype start;
    qsizetype end;
};

InsertedSpan insertedSpan(const QString& before, const QString& after, qsizetype at,
                          qsizetype cursor) {
    // Text is put in where the cursor or the selection was, and ends before the cursor.
    const qsizetype suffix = after.size() - cursor;
    if (at >= 0 && at <= cursor && at <= before.size() && suffix >= 0 &&
        at + suffix <= before.size() &&
        QStringView(before).left(at) == QStringView(after).left(at) &&
        QStringView(before).right(suffix) == QStringView(after).right(suffix))
        return {at, cursor};
    // Otherwise the text between what stayed the same at the start and at the end.
    qsizetype end = cursor;
    if (cursor < 0 || suffix < 0 || suffix > before.size() ||
        QStringView(before).right(suffix) != QStringView(after).right(suffix)) {
        // Anything else: the part between the longest common start and end.
        qsizetype same = 0;
        const qsizetype shorter = std::min(before.size(), after.size());
        while (same < shorter && before[before.size() - 1 - same] == after[after.size() - 1 - same])
            ++same;
        end = after.size() - same;
    }
    const qsizetype limit = std::min(end, before.size() - (after.size() - end));
    qsizetype start = 0;
    while (start < limit && before[start] == after[start])
        ++start;
    return {start, end};
}

// What a box keeps of text put into it: what its filter admits of typed keys. A number box
// keeps one point of a longer text, and none when the box already holds one; a single
// character is kept as the key that types it would be, as several typed points are.
QString filterInserted(const QString& inserted, KeyFilter filter, bool boxHasPoint) {
    if (filter == KeyFilter::None)
        return inserted;
    QString kept;
    bool point = boxHasPoint && inserted.size() > 1;
    for (QChar c : inserted) {
        if (isDigit(c.unicode())) {
            kept += c;
        } else if (c == u'.' && filter == KeyFilter::Number && !point) {
            kept += c;
            point = inserted.size() > 1;
        }
    }
    return kept;
}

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

bool FocusEntry::focusIn(Qt::FocusReason reason) {
    const bool enters = !m_holdsFocus || movesBetweenControls(reason);
    m_holdsFocus = true;
    return enters;
}

void FocusEntry::focusOut(Qt::FocusReason reason) {
    if (movesBetweenControls(reason))
        m_holdsFocus = false;
}

// ---------------------------------------------------------------------------------------

// Without an operation of the screen (the dialogs) only the flag is set.
void KeyBehaviour::runInputChanged() {
    if (m_inputChanged)
        m_inputChanged();
    else
        m_state.InputChanged = true;
}

void KeyBehaviour::followFocus(const QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (m_focus.focusIn(static_cast<const QFocusEvent*>(event)->reason()))
            m_awaitsFirstKey = true;
    } else if (event->type() == QEvent::FocusOut) {
        m_focus.focusOut(static_cast<const QFocusEvent*>(event)->reason());
    }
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
    // Picking a list entry is a change that leaving the box accepts. The picked text is a
    // whole entry: a key typed next replaces it rather than adding to it.
    connect(box, &QComboBox::activated, this, [this] {
        runInputChanged();
        markEdited();
        awaitFirstKey();
    });
    attach();
}

void EntryBehaviour::attach() {
    // An editable combo box keeps the focus itself and hands keys to its line edit
    // directly, so the combo box is the one to watch.
    m_widget->installEventFilter(this);
    // The line edit reports a change by the user before it reports the new text, so m_shown
    // still holds the text from before that change when userEdited runs.
    // The cursor and the selection are reported after the new text, so they too still tell
    // where the change began.
    m_shown = m_edit->text();
    auto caret = [this] {
        m_editAt = m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
    };
    connect(m_edit, &QLineEdit::textChanged, this, [this, caret] {
        m_shown = m_edit->text();
        caret();
    });
    connect(m_edit, &QLineEdit::selectionChanged, this, caret);
    connect(m_edit, &QLineEdit::cursorPositionChanged, this, caret);
    connect(m_edit, &QLineEdit::textEdited, this, &EntryBehaviour::userEdited);
}

void EntryBehaviour::userEdited() {
    const QString before = m_shown;
    const QString after = m_edit->text();
    const InsertedSpan span = insertedSpan(before, after, m_editAt, m_edit->cursorPosition());
    const QString inserted = after.mid(span.start, span.end - span.start);
    const QString rest = after.left(span.start) + after.mid(span.end);
    const QString kept = filterInserted(inserted, m_filter, rest.contains(u'.'));
    bool refused = kept.size() != inserted.size();
    QString result = after.left(span.start) + kept + after.mid(span.end);
    int cursor = int(span.start + kept.size());
    if (!withinLimits(result)) {
        result = before;
        cursor = std::min(int(span.start), int(before.size()));
        refused = true;
    }
    if (result != after) {
        m_edit->setText(result);
        m_edit->setCursorPosition(cursor);
    }
    if (refused)
        Beep();
    if (result == before)
        return;
    entryBegun();
    if (!m_state.InputChanged)
        runInputChanged();
    markEdited();
}

bool EntryBehaviour::withinLimits(const QString& text) const {
    const QString digits = EnteredDigits(text, m_state.CurrencySymbol);
    if (m_maxChars > 0 && digits.size() > m_maxChars)
        return false;
    // The limit holds for the amount as the box will show it, to the cent: 999999999.999 would
    // show as a billion.
    return m_below <= 0.0 || std::round(LeadingNumber(digits) * 100.0) / 100.0 < m_below;
}

bool EntryBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return false;
    followFocus(event);
    switch (event->type()) {
    case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: gotFocus(); break;
    case QEvent::FocusOut:
        if (movesBetweenControls(static_cast<QFocusEvent*>(event)->reason()))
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
        entryBegun();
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
    // A refused key leaves the box as it was, still awaiting its first key.
    if (admitted == 0)
        return true;
    // The first key after the focus entered the box replaces its whole text, whatever was
    // changed elsewhere before: a value is typed anew, never added to the old one.
    if (awaitsFirstKey()) {
        entryBegun();
        m_edit->clear();
        if (!m_state.InputChanged)
            runInputChanged();
    }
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
    const bool accept = m_state.InputChanged;
    const bool edited = m_edited;
    m_edited = false;
    if (!accept)
        return;
    // A box that was not typed into keeps its stored value: its text is a formatted value
    // (for amounts with the currency symbol in front) that would not read back as typed.
    if (edited && m_accept)
        m_accept();
    m_state.InputChanged = false;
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
    if (event->type() == QEvent::FocusOut &&
        movesBetweenControls(static_cast<QFocusEvent*>(event)->reason())) {
        if (m_leaving || !m_leave || !m_box->isVisible() || !m_state.InputChanged)
            return false;
        QScopedValueRollback guard(m_leaving, true);
        m_leave();
        m_state.InputChanged = false;
    }
    return false;
}
