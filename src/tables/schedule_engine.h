#pragma once
// The amortization engine: from a principal, rate, term and the frequency choices it computes
// the payment, the schedule payment by payment or by year, totals, savings and the list of
// additional payments applied. A pure computation on QtCore; it never touches a window.

#include "base/money.h"
#include "base/program_state.h"
#include "finance/frequencies.h"

#include <QDate>
#include <QLocale>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int kMaxScheduleRows = kScheduleRows - 1; // rows 1..2100
inline constexpr int kMaxYearRows = kYearRows - 1;         // rows 1..45
inline constexpr float kMortgageYearsRefused = 41.0f;      // 41 years or more are refused

// One row of the schedule, its columns as Schedule holds them (ScheduleCol).
using ScheduleRow = std::array<Money, 8>;

// Rows 0..N of a computed schedule. The engine allocates them without clearing them and
// writes every cell of each row it keeps (clearing the rows of a weekly schedule first took a
// tenth of a calculation); readers index them as an array.
class ScheduleRows {
public:
    ScheduleRows() = default;
    ScheduleRows(const ScheduleRows& other);
    ScheduleRows& operator=(const ScheduleRows& other);
    ScheduleRows(ScheduleRows&&) noexcept = default;
    ScheduleRows& operator=(ScheduleRows&&) noexcept = default;

    std::size_t size() const { return m_size; }
    ScheduleRow& operator[](std::size_t r) { return m_rows[r]; }
    const ScheduleRow& operator[](std::size_t r) const { return m_rows[r]; }
    ScheduleRow* data() { return m_rows.get(); }
    const ScheduleRow* begin() const { return m_rows.get(); }
    const ScheduleRow* end() const { return m_rows.get() + m_size; }

    // `count` rows in place of these, their cells unwritten.
    void allocateUncleared(std::size_t count);
    // Keeps the first `count` rows (at most size()).
    void truncate(std::size_t count);

private:
    struct Release {
        void operator()(ScheduleRow* rows) const;
    };
    std::unique_ptr<ScheduleRow[], Release> m_rows;
    std::size_t m_size = 0;
};

// Dates are kept in Money cells as a whole number of units: the day count of DateToDayCount.
Money DayCountCell(QDate date);
QDate CellDate(Money cell);

struct ScheduleInputs {
    int16_t tableKind = kTableKindMortgage;
    double principal = 0.0;   // L, as typed (cents kept)
    float ratePercent = 0.0f; // 10.125 means 10.125 %
    float years = 0.0f;       // for personal loans the months / 12
    Compounding compounding = Compounding::Monthly;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    double periodsPerYear2Weeks = 26.07142857;
    double periodsPerYear1Week = 52.14285714;
    float daysInYear = 365.0f; // only for the days label
    int16_t showPayments = kShowAnnual;
    bool viewPaymentDates = false; // payment dates computed from firstPaymentDate
    // With viewPaymentDates, the date of payment 1, read from the state's text at the edge;
    // empty for a text that is no date.
    std::optional<QDate> firstPaymentDate;
    Table<Money, 3, kYearRows> prePayTable;  // columns PrePayCol
    int16_t prePayMonth = kPrePayMonthFirst; // PrePayMonthOfCode gives the month
    int16_t prePayCount = 0;
    // The payment and each row's interest rounded to the cent, the principal part what the
    // payment leaves, and a last payment that settles the balance to exactly zero.
    bool roundToCents = false;
};

// The inputs of the state with the chosen compounding and frequency; `locale` and `today` read
// its first payment date.
ScheduleInputs ScheduleInputsFromState(const ProgramState& state, Compounding compounding,
                                       PaymentFrequency frequency, const QLocale& locale,
                                       QDate today);

// Why a calculation gave no result. Every failure shows message 4 ("Wrong entry, try
// again."); YearsLimit (a mortgage of 41 years or more) shows message 5 first.
enum class ScheduleFailure : int8_t {
    None,
    YearsLimit,         // mortgage of 41 years or more; nothing was computed
    NoPayment,          // a zero rate or term: the payment formula divides by zero
    OutOfRange,         // an amount beyond the Money range or a count beyond 16 bits
    TooManyRows,        // more than 2100 payment rows
    TooManyYears,       // a year beyond row 45 of the year or additional payment tables
    BadPrePayMonth,     // PrePayMonth outside 1..12
    BadFirstPaymentDate // payment dates asked for but FirstPaymentDate is no date
};

// Message codes to show for a failure, in order: the 40-year limit and "Wrong entry" for a
// mortgage too long, "Wrong entry" for any other failure; empty for None.
std::vector<int16_t> FailureMessages(ScheduleFailure failure);

// One additional payment the loop applied (amount above zero), in the order applied.
struct AppliedPrePayment {
    int16_t year;          // Y, the year of the payment (row of PrePayTable)
    Money yearNumber;      // column 1 of that PrePayTable row, as the lists show it
    int16_t month;         // 1 to 12, PrePayMonthOfCode
    int16_t paymentNumber; // k
    Money amount;

    bool operator==(const AppliedPrePayment&) const = default;
};

// One line of the list of additional payments applied (the report and the grid show it).
struct AppliedListLine {
    Money yearNumber; // column 1 of the PrePayTable row
    int16_t month;    // 1 to 12, PrePayMonthOfCode
    Money amount;
};

struct ScheduleResult {
    // Rows 0..N of the payment loop (row 0 all zero) after the final settlement. In the
    // annual view rows 1..Ny then hold the year rows, as Schedule does after a calculation.
    ScheduleRows schedule;
    // Annual view only: rows 0..Ny (column 1 year, 2 interest, 3 principal, 4 balance,
    // 5 and 6 cumulative); empty in the all-payments view.
    std::vector<ScheduleRow> yearTotals;

    int16_t paymentsPerYear = 0;
    double payment = 0.0;    // P, never rounded (to the cent with roundToCents)
    double rateFactor = 0.0; // i, the rate per payment period
    // T, twelve monthly payments a year over the term; with roundToCents the total paid by
    // those payments rounded to the cent without additional payments.
    double plainPlanTotal = 0.0;
    int16_t paymentRows = 0; // N
    float yearsToFinalPayment = 0.0f;
    int16_t yearRows = 0;          // Ny, whole or partial years of payments
    int16_t scheduleRowsShown = 0; // N, or Ny in the annual view
    int16_t scheduleRowCount = 0;  // N + 1, or the years rounded in the annual view
    Money totalPaid;
    double interestSavings = 0.0;
    double interestSum = 0.0;  // running sum of interest of the loop, unrounded
    double finalBalance = 0.0; // balance left by the loop before the settlement
    std::vector<AppliedPrePayment> additionalPaymentsApplied;
    // The list of additional payments applied as the report and the grid show it: the years
    // with an amount entered, as many lines as payments were applied (PrePayLineCount).
    std::vector<AppliedListLine> appliedListLines;
    int16_t prePayLineCount = 0;

    bool annualView() const { return !yearTotals.empty(); }
    // The row the grid shows as row r (1..scheduleRowsShown).
    const ScheduleRow& shownRow(int r) const { return schedule[std::size_t(r)]; }
};

// What the days and rate factor labels show, known before the payment is.
struct ScheduleRates {
    int16_t paymentsPerYear = 0;
    float daysInYear = 0.0f; // as given; shown only for payments counted in weeks
    double rateFactor = 0.0; // i, the rate per payment period
};

struct ScheduleOutcome {
    ScheduleFailure failure = ScheduleFailure::None;
    // Given as soon as the rates are known, so also for most failures (the screen shows them
    // before the payment is computed).
    std::optional<ScheduleRates> rates;
    std::optional<ScheduleResult> result;

    bool ok() const { return failure == ScheduleFailure::None && result.has_value(); }
};

ScheduleOutcome ComputeSchedule(const ScheduleInputs& inputs);

namespace schedule_detail {
// ComputeSchedule with every payment row rounded on its own, without the pairwise rounding it
// takes where it can vouch for the figures; kept so that the two roundings can be compared.
ScheduleOutcome ComputeScheduleRowByRow(const ScheduleInputs& inputs);
} // namespace schedule_detail
