#pragma once
// The additional payments editor without its window: which rows the grid offers, what each
// typed character does to PrePayTable, the month code, OK and Erase all. The dialog only
// forwards keys and clicks here and shows the texts; QtCore and the program state only.

#include "base/money.h"
#include "base/program_state.h"

#include <QChar>
#include <QString>
#include <cstdint>

// Amounts stop below one billion, as in every amount box: far beyond any mortgage, shown whole
// in the grids, and low enough that adding up every year's amount never leaves Money's range.
inline constexpr double kPrePayAmountLimit = kAmountEntryLimit;

// Grid columns of the editor: the year number and the amount of that year.
inline constexpr int kPrePayYearColumn = 0;
inline constexpr int kPrePayAmountColumn = 1;

// The month code kept in PrePayMonth for month option `option` (0 is month 1), and back.
int16_t PrePayMonthCode(int option);
int PrePayMonthOption(int16_t code);

class PrePayEditor {
public:
    // What the dialog must do after a key.
    enum class KeyOutcome {
        Nothing,     // the key was swallowed or ignored
        MoveDown,    // make the cell below the current one current
        Refused,     // beep
        AmountShown, // the amount cell of editRow() shows amountText(editRow()) anew
    };

    explicit PrePayEditor(ProgramState& state) : m_state(state) {}

    // Opening: takes the term, sets PrePayYears and ScheduleRowsShown and numbers the years
    // when no amount has been typed yet.
    void open();
    // Rows of the grid, the heading row included; there are always at least 19 year rows.
    int gridRows() const;

    // Texts of the grid cells of year row `row`; rows beyond the term are empty.
    QString yearText(int row) const;
    QString amountText(int row) const;

    // The current cell changed: remember it and start a new entry.
    void moveTo(int row, int column);
    int editRow() const { return m_editRow; }
    int editColumn() const { return m_editColumn; }
    const QString& editBuffer() const { return m_editBuffer; }

    // One typed character: 13 Enter, 8 Backspace, anything else as typed.
    KeyOutcome typeCharacter(QChar c);
    // Text put in at once (pasted): its digits and points are typed one by one, as keys
    // would be; anything else is left out.
    struct TextOutcome {
        bool amountShown = false; // the amount cell of editRow() shows its amount anew
        bool leftOut = false;     // some characters were refused: beep
    };
    TextOutcome typeText(QStringView text);
    // The Delete key going down.
    KeyOutcome deleteKey();
    // An amount entered whole into year row `year` of the term, as typing it there would
    // leave the row: the amount and the row's year number. False, changing nothing, for a row
    // outside the term or an amount the cell refuses.
    bool enterAmount(int year, Money amount);

    void chooseMonth(int option);
    // OK: counts the years with an amount.
    void accept();
    // Erase all: no amounts, first month.
    void eraseAll();

private:
    bool amountCell() const;
    void setAmount(Money amount);
    void storeAmount(int row, Money amount);

    ProgramState& m_state;
    int m_editRow = 0;
    int m_editColumn = 0;
    QString m_editBuffer;
};
