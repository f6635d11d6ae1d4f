#pragma once
// The one record of state that all screens share: inputs and options of the calculator that
// is open, the last results, dialog answers, file and printing fields and the personal
// settings. Owned by the application and handed to every screen; QtCore only.

#include "base/money.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// A table of cells addressed as (row, column), both from 0 as the screens number them.
// Out-of-range indices are a programming error and are checked by at().
template <typename Cell, int Columns, int Rows> class Table {
public:
    static constexpr int columns = Columns;
    static constexpr int rows = Rows;

    Table() : m_cells(std::size_t(Columns) * std::size_t(Rows)) {}
    Cell& operator()(int row, int column) { return m_cells.at(index(row, column)); }
    const Cell& operator()(int row, int column) const { return m_cells.at(index(row, column)); }
    void clear() { std::fill(m_cells.begin(), m_cells.end(), Cell{}); }

private:
    static std::size_t index(int row, int column) {
        // An index outside the table is a programming error. Debug builds and the tests stop
        // here, naming the place; the released program lets at() throw, and the screen that
        // calculates shows "Wrong entry, try again." instead of ending.
        Q_ASSERT_X(row >= 0 && row < Rows && column >= 0 && column < Columns, "Table",
                   "row or column outside the table");
        if (row < 0 || row >= Rows || column < 0 || column >= Columns)
            return std::size_t(-1); // makes at() refuse it
        return std::size_t(row) * std::size_t(Columns) + std::size_t(column);
    }
    std::vector<Cell> m_cells;
};

inline constexpr int kScheduleRows = 2101;     // rows 0..2100
inline constexpr int kYearRows = 46;           // rows 0..45
inline constexpr int kPrePayMonthFirst = 12;   // PrePayMonth code of the first month
inline constexpr int16_t kShowAnnual = 1;      // ShowPayments: year totals
inline constexpr int16_t kShowAllPayments = 2; // ShowPayments: every payment
// Added to YearsToFinalPayment before it is rounded to whole years, so that a year in which a
// payment or more was made counts as begun (the years are a float quotient, a hair below a whole
// year when they fill it).
inline constexpr double kYearsBegunRounding = 0.49;
inline constexpr int16_t kTableKindMortgage = 1; // TableKind: the mortgage tables
inline constexpr int16_t kTableKindLoan = 2;     // TableKind: the personal loan tables

// Columns of a Schedule row (and of YearTotals, which uses 1 to 6 the same way).
namespace ScheduleCol {
enum : int {
    Year = 0,         // year of the payment (view of every payment)
    Number = 1,       // payment number, or the year number in the annual view
    Interest = 2,     // interest part
    Principal = 3,    // principal part
    Balance = 4,      // remaining balance
    CumInterest = 5,  // cumulative interest
    CumPrincipal = 6, // cumulative principal
    Date = 7,         // payment date as a day count
};
} // namespace ScheduleCol

// Columns of a PrePayTable row; row j is year j of the term.
namespace PrePayCol {
enum : int {
    YearNumber = 1, // the year number the lists show
    Amount = 2,     // the additional payment of that year
};
} // namespace PrePayCol

// PrePayMonth keeps the month of the additional payments as a code: 12 for the first month,
// m from 1 to 11 for month m + 1. These two are the only places that know it.
inline int16_t PrePayMonthOfCode(int16_t code) {
    return code == kPrePayMonthFirst ? int16_t(1) : int16_t(code + 1);
}
inline int16_t PrePayCodeOfMonth(int month) {
    return month == 1 ? int16_t(kPrePayMonthFirst) : int16_t(month - 1);
}

struct ProgramState;

// Discards the additional payments: they were entered for a term that no longer holds.
void ClearAdditionalPayments(ProgramState& state);
// Sets PrePayCount to the number of years 1..PrePayYears of PrePayTable whose amount is above
// zero. Recounted wherever a table comes in, so that a count that disagrees with the amounts
// cannot hide applied payments.
void RecountAdditionalPayments(ProgramState& state);

// The three loan boxes as entered. The principal is a double so that every cent typed is kept
// (a float cannot hold all cents above 131,072); the rate and the years are always stored as
// 32-bit values, the width they are computed with.
struct LoanEntries {
    double principal = 0.0;
    double ratePercent = 0.0; // 6.5 means 6.5 %
    double years = 0.0;       // for personal loans the months / 12

    bool operator==(const LoanEntries&) const = default;
};

struct ProgramState {
    // Messages and prompts
    int16_t MessageCode = 0;
    int16_t PromptKind = 0;

    // Inputs and options of the tables calculation (the comparison screen uses them too)
    int16_t TableKind = 0;
    LoanEntries LoanInputs;
    QString FirstPaymentDate;
    bool ViewPaymentDates = false; // payments dated from FirstPaymentDate
    int16_t ShowPayments = 0;
    int16_t DaysInYearChoice = 0;
    float DaysInYear = 0.0f;
    double PeriodsPerYear2Weeks = 0.0;
    double PeriodsPerYear1Week = 0.0;
    Table<Money, 3, kYearRows> PrePayTable; // columns PrePayCol
    int16_t PrePayYears = 0;
    int16_t PrePayCount = 0;
    int16_t PrePayMonth = 0; // PrePayMonthOfCode gives the month

    // Results of the last calculation
    Table<Money, 8, kScheduleRows> Schedule; // columns ScheduleCol
    Table<Money, 8, kYearRows> YearTotals;
    int16_t ScheduleRowsShown = 0;
    int16_t ScheduleRowCount = 0; // 0 = nothing calculated
    int16_t PaymentsPerYear = 0;
    float YearsToFinalPayment = 0.0f;
    // The lines of the printout's report block: the additional payments applied, or the
    // comparison's rows.
    QString ReportText;
    int16_t PrePayLineCount = 0;
    Table<QVariant, 7, kYearRows> GraphData; // each cell a number or a text
    QString GraphTitle;
    int16_t GraphKind = 0;

    // Screen state
    bool InputChanged = false; // a box was typed into since it was last accepted
    bool QuickHelpShown = false;

    // Files
    QString FileDialogPath;
    QString LastMortgageFileName;
    QString LastLoanFileName;
    QString LastComparisonFileName;
    QString LastPlanFileName;

    // Printing
    QString PrintHeaderLine;
    int16_t PrintLinesPerPage = 0;

    // Personal settings, kept in Personal.Mtg
    int16_t PrinterFontChoice = 0;
    QString UserName;
    QString CurrencySymbol;
    int16_t DefaultCompounding = 0;
    // Payments and each interest charge rounded to the cent, as lenders' statements show them;
    // otherwise every amount kept to four decimals. The settings file keeps it as 1 or 0.
    bool RoundToCents = false;
};

// Shown beside the results, on the printouts and in the outputs of every calculator while
// RoundToCents is set, so that such figures are never taken for ones kept to four decimals.
inline constexpr QStringView kRoundedToCentNote = u"Rounded to the cent";

inline void ClearAdditionalPayments(ProgramState& state) {
    state.PrePayTable.clear();
    state.PrePayCount = 0;
}

inline void RecountAdditionalPayments(ProgramState& state) {
    const int last = std::clamp<int>(state.PrePayYears, 0, kYearRows - 1);
    int16_t count = 0;
    for (int year = 1; year <= last; ++year)
        if (state.PrePayTable(year, PrePayCol::Amount) > Money())
            ++count;
    state.PrePayCount = count;
}
