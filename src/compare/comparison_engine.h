#pragma once
// The comparison of up to 12 mortgages: each Calculate runs one mortgage through the
// schedule engine's payment loop and appends it as a row of the Comparison record, with the
// texts of both tables, the printout's text block and the graph values. QtCore only; the
// screen, the files and the printout read the record and never compute.

#include "base/money.h"
#include "base/program_state.h"
#include "tables/schedule_engine.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

inline constexpr int kComparisonMaxRows = 12;
inline constexpr int kRowTextColumns = 8;
inline constexpr int kAppliedLists = 12;
inline constexpr int kAppliedMaxPerList = 40; // entries 1..40 below the heading entry 0
inline constexpr int kLowerMinColumns = 8;
inline constexpr int kLowerMinRows = 10;
inline constexpr float kComparisonYearsRefused = 41.0f; // 41 years or more are refused

inline constexpr QStringView kAppliedWhenHeading = u"Yr. Mth Row";
inline constexpr QStringView kComparisonGraphTitle = u" Total mortgage interest paid";

// What a row was calculated from: the principal, rate and term, the two choices, the days in
// year (none for monthly and semimonthly payments, whose row does not show them) and the
// additional payments by year, with their month.
struct ComparisonRowInputs {
    double principal = 0.0;
    float ratePercent = 0.0f;
    float years = 0.0f;
    Compounding compounding = Compounding::Monthly;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    std::optional<float> daysInYear;
    std::vector<std::pair<int, Money>> payments; // year of the term, amount
    int month = 1;                               // of the payments, 1 to 12

    bool operator==(const ComparisonRowInputs&) const = default;
};

// The numbers each row was calculated from, as typed (rows 1..12), for the rows calculated
// since the comparison was started or opened; a row read from a file has only its texts. They
// are not part of what the record shows or stores: two records showing the same rows are the
// same record whatever numbers stand behind them.
struct ComparisonRowNumbers {
    std::array<std::optional<ComparisonRowInputs>, kComparisonMaxRows + 1> rows;
    bool operator==(const ComparisonRowNumbers&) const { return true; }
};

// The record one comparison screen holds. Every count is a whole number; rows of RowTexts
// and lists of AppliedWhen/AppliedAmount are numbered as the tables show them.
struct Comparison {
    using Texts = std::array<QString, kRowTextColumns>;
    using List = std::array<QString, kAppliedMaxPerList + 1>;

    int RowCount = 0;
    std::array<Texts, kComparisonMaxRows + 1> RowTexts; // rows 1..12, columns 0..7
    // Lists 0..11 by entries 0..40; entry 0 is the list's heading.
    std::array<List, kAppliedLists> AppliedWhen;
    std::array<List, kAppliedLists> AppliedAmount;
    int AppliedListCount = 0;
    int LowerNextColumn = 0; // always 2 x AppliedListCount
    int LowerColumns = kLowerMinColumns;
    int LowerRows = kLowerMinRows;
    int AppliedMaxEntries = 0;
    int GroupEntries1 = 0; // AppliedMaxEntries after the last of lists 0-4 was added
    int GroupEntries2 = 0; // ... of lists 5-9
    int GroupEntries3 = 0; // ... of lists 10-11
    int AppliedLastList = 0;
    // How the rows were calculated, which every row added to them follows, so that one
    // comparison never mixes rounding modes or currency symbols: payments rounded to the cent
    // or not, and the symbol of the amounts. The first row takes them from the settings.
    bool RoundedToCents = false;
    QString CurrencySymbol;
    ComparisonRowNumbers Numbers;

    // Text of a cell of the lower table: list k in columns 2k and 2k + 1, row 0 its
    // heading, rows 1 on its entries; every other cell is empty.
    QString LowerCell(int row, int column) const;

    bool operator==(const Comparison&) const = default;
};

// Whether the rows of `comparison` are rounded to the cent: as they were calculated, or, for a
// comparison without rows, as the settings in `state` will calculate them.
bool ComparisonRoundsToCents(const Comparison& comparison, const ProgramState& state);

// The currency symbol the amounts of the rows carry: the text before the figure of the first
// amount shown whole; empty when every amount overflows (or there is no row).
std::optional<QString> CurrencySymbolOfRows(const Comparison& comparison);

// Codes the upper table shows for the choices.
QString CompoundInitial(QStringView compoundingText); // "M"; empty for an unknown text
QString FrequencyCode(QStringView frequencyText);     // "1m  "; empty for an unknown text
// "Norm" for 12 and 24 payments a year, else the days without their leading "36".
QString DaysCode(int paymentsPerYear, float daysInYear);

enum class RowOutcome : int8_t {
    Added,
    RefusedYears,     // message 5: 41 years or more
    RefusedRows,      // message 22: 12 rows already
    RefusedPrincipal, // message 4: no principal (an emptied box), a row that says nothing
    Failed,           // message 4: the row could not be computed
};

struct AddRowResult {
    RowOutcome outcome = RowOutcome::Failed;
    int16_t messageCode = 0; // 0 when added, else 5, 22 or 4
    // What the days and rate factor labels show, once the rates were computed: given for a row
    // added and for a failure in the payment loop.
    std::optional<ScheduleRates> rates;
    int row = 0;     // R, the row added
    int list = -1;   // L, the list of applied payments the row filled; -1 for none
    int entries = 0; // E, the payments in that list

    bool added() const { return outcome == RowOutcome::Added; }
};

// Rows the comparison screen's upper table has: the heading row and a row for each mortgage.
inline constexpr int16_t kComparisonRowsShown = kComparisonMaxRows + 1;

// The comparison screen as it opens: StartLoanState with the default mortgage, every payment
// shown and the upper table's rows. The screen starts its Comparison afresh too.
void StartComparisonState(ProgramState& state);

// One Calculate of the comparison screen. Reads LoanInputs, the days in year,
// PrePayTable, PrePayMonth, and for the first row RoundToCents and CurrencySymbol, from
// `state` (later rows follow the comparison's own); a row added updates
// `comparison`, ReportText, GraphData, GraphTitle, ScheduleRowCount,
// PaymentsPerYear, YearsToFinalPayment and columns 1..6 of Schedule. A refusal or failure
// changes nothing. `compounding` and `frequency` are the drop-downs' choices, none for a text
// outside their lists, which is a wrong entry once the refusals above have passed it.
AddRowResult AddComparisonRow(ProgramState& state, Comparison& comparison,
                              std::optional<Compounding> compounding,
                              std::optional<PaymentFrequency> frequency);

// Takes row `row` (1 to RowCount) out of the comparison: its texts, its list of applied
// payments, its graph values and its line of ReportText. The rows after it move
// up and are renumbered, and the counters are those the remaining rows give, so the
// comparison reads as if the row had never been calculated and a Calculate can fill its
// place. ScheduleRowCount follows RowCount. False, changing nothing, for a row not shown.
bool RemoveComparisonRow(ProgramState& state, Comparison& comparison, int row);

// The inputs of row `row`: the numbers it was calculated from, exactly as typed (a rate of
// 5.4375 %, days of 363.005, every additional payment entered, also one the loop did not
// apply); for a row read from a file, what its texts and its list show. Empty for a row not
// shown or texts that do not read back (an amount too wide to show).
std::optional<ComparisonRowInputs> ComparisonRowInputsOf(const Comparison& comparison, int row);

// The additional payments row `row` applied (year of the term, amount), as its list shows
// them; empty for a row not shown or a list that does not read back.
std::optional<std::vector<std::pair<int, Money>>>
ComparisonAppliedPayments(const Comparison& comparison, int row);

// Enters `inputs` as the boxes and the two dialogs would: LoanInputs, the days in
// year (a day count of the choices as that choice, else as typed days; left as they are
// when the row does not show them) and the additional payments as the editor keeps them
// (none when the row applied none, with the month left as it was).
void EnterComparisonRowInputs(ProgramState& state, const ComparisonRowInputs& inputs);
