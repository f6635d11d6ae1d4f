#pragma once
// The typing-and-accepting cycle shared by every numeric input box: the first key typed after
// the focus enters a box replaces its text and runs the screen's input-changed operation,
// refused keys beep and change nothing, Enter moves on, leaving a changed box accepts it.
// Attaches to a QLineEdit or an editable QComboBox; the screen supplies what "changed" and
// "accept" mean for it. Widgets and ProgramState only. The first box also makes every
// button's access key move the focus before it presses the button, as a click does, so a
// changed box is accepted before the button's handler runs.

#include "base/program_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;

// Character codes of the typed keys that the filters know.
namespace KeyCode {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Point = 46;
inline constexpr int DeleteChar = 127;
} // namespace KeyCode

// The key unchanged when it is Backspace, the delete character or a digit; otherwise 0,
// with a beep.
int DigitKeyFilter(int key);
// As DigitKeyFilter, and also the point. Several points are let through; reading the number
// stops at the second one.
int NumberKeyFilter(int key);

// Sounds the system beep. Tests may redirect it to count beeps; nullptr restores the bell.
void Beep();
void SetBeepHook(std::function<void()> hook);

enum class KeyFilter { None, Digits, Number };

// Whether the focus arriving at a box enters it, so that the next typed key starts a new
// entry. The focus coming back to a box it never left (from the box's own list, another
// application or a message box) does not enter it: typing goes on where it was. A box given
// the focus while a message box was up gets it only when that closes, and is entered then.
class FocusEntry {
public:
    // The box got the focus; true when that enters it.
    bool focusIn(Qt::FocusReason reason);
    void focusOut(Qt::FocusReason reason);

private:
    bool m_holdsFocus = false; // the box had the focus and has not left it since
};

// What every yellow box does before its own handling of a key: Enter moves the focus on, and
// an Alt or Meta key that no access key took beeps. Holds the screen's input-changed
// operation. The behaviour is a child of the box it watches and lives as long as it.
class KeyBehaviour : public QObject {
    Q_OBJECT
public:
    // True from the focus entering the box until the user's first change in it: the next
    // typed key starts a new entry. Each box keeps its own; what happens in other boxes and
    // lists (which the screen's single InputChanged flag records) does not touch it.
    bool awaitsFirstKey() const { return m_awaitsFirstKey; }

    // Where Enter moves the focus; nullptr discards Enter.
    void setNextControl(QWidget* next) { m_next = next; }
    // The screen's input-changed operation (blank the results, set InputChanged to 1).
    // Unset, a change only sets InputChanged to 1.
    void setInputChangedOperation(std::function<void()> op) { m_inputChanged = std::move(op); }

protected:
    KeyBehaviour(ProgramState& state, QWidget* box);

    // Enter and unmatched Alt or Meta keys; true when the key was taken here.
    bool commonKey(const QKeyEvent* key);
    void runInputChanged();
    // Follows the box's focus events: entering the box makes it await its first key.
    void followFocus(const QEvent* event);
    // The user changed the box: later keys edit the entry instead of replacing it.
    void entryBegun() { m_awaitsFirstKey = false; }
    void awaitFirstKey() { m_awaitsFirstKey = true; }

    ProgramState& m_state;
    QPointer<QWidget> m_next;
    // A message box opened while the box is left takes the focus again; the box is left once.
    bool m_leaving = false;

private:
    std::function<void()> m_inputChanged;
    FocusEntry m_focus;
    bool m_awaitsFirstKey = false;
};

class EntryBehaviour : public KeyBehaviour {
    Q_OBJECT
public:
    EntryBehaviour(ProgramState& state, QLineEdit* box, KeyFilter filter);
    EntryBehaviour(ProgramState& state, QComboBox* box, KeyFilter filter);

    // Select the whole text when the box gets the focus, so that typing replaces it.
    void setSelectAllOnFocus(bool on) { m_selectAllOnFocus = on; }
    // The input-changed operation runs, while InputChanged is 0, on the first admitted key or
    // other change the user makes; always on the Delete key and on a list pick.
    // Runs at every leaving, changed or not, before accepting (term limits). When it puts a
    // value into the box that must be accepted, it calls markEdited() and sets InputChanged.
    void setLimitCheck(std::function<void()> check) { m_limitCheck = std::move(check); }
    // Runs on leaving a box that was edited while InputChanged is 1: read the text, store the
    // value, put the formatted value back. InputChanged is set to 0 afterwards.
    void setAcceptOperation(std::function<void()> op) { m_accept = std::move(op); }
    // Runs after an accepted entry, once InputChanged is 0 again (a screen that recalculates
    // on every entry).
    void setAfterAcceptOperation(std::function<void()> op) { m_afterAccept = std::move(op); }

    // Refuses, with a beep, a typed or pasted change that leaves more than `maxChars`
    // characters of number in the box or a number of `below` or more (0: no such limit).
    void setEntryLimit(int maxChars, double below) {
        m_maxChars = maxChars;
        m_below = below;
    }

    // Marks the box's text as a new entry to be accepted on leaving.
    void markEdited() { m_edited = true; }
    bool isEdited() const { return m_edited; }

    QWidget* widget() const { return m_widget; }
    QLineEdit* lineEdit() const { return m_edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    // Every change the user makes, typed, pasted or dropped: text put in by other means than
    // a key goes through the box's filter, and a change beyond the limits is taken back.
    void userEdited();
    bool withinLimits(const QString& text) const;
    bool keyPress(QKeyEvent* key);
    void gotFocus();
    void lostFocus();

    QPointer<QWidget> m_widget; // the box: the line edit or the combo box
    QPointer<QLineEdit> m_edit; // where the text lives
    KeyFilter m_filter;
    QString m_shown;  // the text before the user's latest change
    int m_editAt = 0; // where that change puts its text: the selection's start or the cursor
    int m_maxChars = 0;
    double m_below = 0.0;
    bool m_selectAllOnFocus = false;
    bool m_edited = false;
    std::function<void()> m_limitCheck;
    std::function<void()> m_accept;
    std::function<void()> m_afterAccept;
};

// A drop-down box that only offers choices (compounding, payment frequency): every typed key
// but Enter is refused with a beep and runs the input-changed operation; Enter moves on;
// picking a list entry runs the input-changed operation.
class ChoiceBehaviour : public KeyBehaviour {
    Q_OBJECT
public:
    ChoiceBehaviour(ProgramState& state, QComboBox* box);

    // Runs when the focus leaves the box while InputChanged is 1 (a screen that recalculates
    // on a new choice); InputChanged is set to 0 afterwards.
    void setLeaveOperation(std::function<void()> op) { m_leave = std::move(op); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QComboBox> m_box;
    std::function<void()> m_leave;
};
