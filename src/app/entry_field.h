#pragma once
// The typing-and-accepting cycle shared by every numeric input box: the first key empties an
// accepted box and runs the screen's input-changed operation, refused keys beep, Enter moves
// on, leaving a changed box accepts it. Attaches to a QLineEdit or an editable QComboBox;
// the screen supplies what "changed" and "accept" mean for it. Widgets and ProgramState only.
// The first box also makes every button's access key move the focus before it presses the
// button, as a click does, so a changed box is accepted before the button's handler runs.

#include "app/program_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>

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

// An Alt or Meta combination with a character that no access key took. It is no typing: a
// box must refuse it with a beep, as a text box would otherwise insert its character.
bool IsUnmatchedAltKey(const class QKeyEvent* e);

// Sounds the system beep. Tests may redirect it to count beeps; nullptr restores the bell.
void Beep();
void SetBeepHook(std::function<void()> hook);

enum class KeyFilter { None, Digits, Number };

class EntryBehaviour : public QObject {
    Q_OBJECT
public:
    // The behaviour is a child of the box and lives as long as it.
    EntryBehaviour(ProgramState& state, QLineEdit* box, KeyFilter filter);
    EntryBehaviour(ProgramState& state, QComboBox* box, KeyFilter filter);

    // Where Enter moves the focus; nullptr discards Enter.
    void setNextControl(QWidget* next) { m_next = next; }
    // Select the whole text when the box gets the focus, so that typing replaces it.
    void setSelectAllOnFocus(bool on) { m_selectAllOnFocus = on; }
    // The screen's input-changed operation (blank the results, set InputChanged to 1). Runs
    // on the first key into an accepted box, on the Delete key and on a list pick. Unset,
    // the first key only sets InputChanged to 1.
    void setInputChangedOperation(std::function<void()> op) { m_inputChanged = std::move(op); }
    // Runs at every leaving, changed or not, before accepting (term limits). When it puts a
    // value into the box that must be accepted, it calls markEdited() and sets InputChanged.
    void setLimitCheck(std::function<void()> check) { m_limitCheck = std::move(check); }
    // Runs on leaving a box that was edited while InputChanged is 1: read the text, store the
    // value, put the formatted value back. InputChanged is set to 0 afterwards.
    void setAcceptOperation(std::function<void()> op) { m_accept = std::move(op); }
    // Runs after an accepted entry, once InputChanged is 0 again (a screen that recalculates
    // on every entry).
    void setAfterAcceptOperation(std::function<void()> op) { m_afterAccept = std::move(op); }

    // Marks the box's text as a new entry to be accepted on leaving.
    void markEdited() { m_edited = true; }
    bool isEdited() const { return m_edited; }

    QWidget* widget() const { return m_widget; }
    QLineEdit* lineEdit() const { return m_edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    bool keyPress(class QKeyEvent* key);
    void gotFocus();
    void lostFocus();
    void runInputChanged();

    ProgramState& m_state;
    QPointer<QWidget> m_widget; // the box: the line edit or the combo box
    QPointer<QLineEdit> m_edit; // where the text lives
    KeyFilter m_filter;
    QPointer<QWidget> m_next;
    bool m_selectAllOnFocus = false;
    bool m_edited = false;
    bool m_leaving = false;
    std::function<void()> m_inputChanged;
    std::function<void()> m_limitCheck;
    std::function<void()> m_accept;
    std::function<void()> m_afterAccept;
};

// A drop-down box that only offers choices (compounding, payment frequency): every typed key
// but Enter is refused with a beep and runs the input-changed operation; Enter moves on;
// picking a list entry runs the input-changed operation.
class ChoiceBehaviour : public QObject {
    Q_OBJECT
public:
    ChoiceBehaviour(ProgramState& state, QComboBox* box);

    void setNextControl(QWidget* next) { m_next = next; }
    // Unset, a refused key or a pick only sets InputChanged to 1.
    void setInputChangedOperation(std::function<void()> op) { m_inputChanged = std::move(op); }
    // Runs when the focus leaves the box while InputChanged is 1 (a screen that recalculates
    // on a new choice); InputChanged is set to 0 afterwards.
    void setLeaveOperation(std::function<void()> op) { m_leave = std::move(op); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runInputChanged();

    ProgramState& m_state;
    QPointer<QComboBox> m_box;
    QPointer<QWidget> m_next;
    bool m_leaving = false;
    std::function<void()> m_inputChanged;
    std::function<void()> m_leave;
};
