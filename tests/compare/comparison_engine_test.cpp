/*
 * Drives the comparison engine through AddComparisonRow on a ProgramState prepared as the
 * comparison screen leaves it, then checks the row texts, the rate labels, the lower table of
 * applied extra payments, the report text block, the graph values and the working schedule. Each
 * test starts from FreshState, may fill the extra payments with SetExtras, and adds rows one after
 * another to a single Comparison, so rows number from 1 and applied-payment lists from 0. The
 * limit tests copy the Comparison, the text block and a schedule cell before a refused or failing
 * call and compare them afterwards, showing that such a call leaves both objects as they were.
 */
#include "compare/comparison_engine.h"
#include "tables/schedule_cells.h"

#include "base/money.h"
#include "finance/frequencies.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr Compounding kMonthly = Compounding::Monthly;
constexpr Compounding kSemiannual = Compounding::Semiannual;

// The frequency of the drop-down's entry `index`.
PaymentFrequency Frequency(int index) {
    // The index is cast straight to the enum, so the case tables can use drop-down positions; the
    // expected texts show 0 as monthly, 1 semimonthly, 2 two weeks, 3 one week, 4 biweekly
    // accelerated and 5 weekly accelerated.
    return PaymentFrequency(index);
}

// The state as the comparison screen leaves it after opening with its defaults.
std::unique_ptr<ProgramState> FreshState() {
    auto state = std::make_unique<ProgramState>();
    // The symbol appears in every expected money text, such as "$917.53".
    state->CurrencySymbol = QStringLiteral("$");
    state->PrePayMonth = kPrePayMonthFirst;
    StartComparisonState(*state);
    return state;
}

// Additional payments as the editor stores them: the year number beside each amount.
void SetExtras(ProgramState& state, std::initializer_list<std::pair<int, double>> extras) {
    // Clearing first keeps a previous row's extras from carrying into the next row; an empty list
    // leaves the row without extras.
    state.PrePayTable.clear();
    for (const auto& [year, amount] : extras) {
        // The table row index is the year itself, and the year column repeats it as a whole
        // number.
        state.PrePayTable(year, PrePayCol::YearNumber) = Money::fromUnits(year);
        // ToMoney's result is dereferenced directly, so every amount passed here must convert.
        state.PrePayTable(year, PrePayCol::Amount) = *ToMoney(amount);
    }
}

// Reads rows 0 to rows-1 of one lower-table column; asking for one row past a list's entries also
// checks the empty cell below it.
std::vector<QString> Column(const Comparison& cmp, int column, int rows) {
    std::vector<QString> cells;
    for (int r = 0; r < rows; ++r)
        cells.push_back(cmp.LowerCell(r, column));
    return cells;
}

// frequency is a drop-down index; texts are the expected cells of row 1; days and rateFactor are
// the expected label texts.
struct RowCase {
    const char* name;
    Compounding compounding;
    int frequency;
    Comparison::Texts texts;
    const char* days;
    const char* rateFactor;
};

} // namespace

// 100,000 at 10.125 % over 25 years at 365 days: the six frequencies and semiannual
// compounding, each as the first row of a comparison.
TEST(ComparisonRowTest, TextsOfTheWorkedMortgage) {
    // The monthly factor is 10.125 / 1200 = 0.0084375, and the semimonthly one is the square root
    // step, 1.0084375^0.5 - 1 = 0.00420989. The accelerated payments are the monthly payment
    // halved or quartered (917.53 / 2 = 458.765, shown as $458.76; 917.53 / 4 = 229.38), which
    // shortens the term to about 18.5 years. The first cell joins the row number, the days code,
    // the compounding letter and the frequency code.
    const RowCase cases[] = {
        {"defaults",
         kMonthly,
         0,
         {"01 Norm M 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125", "$917.53",
          "$175,258.20"},
         "Normal",
         "0.0084375"},
        {"semimonthly",
         kMonthly,
         1,
         {"01 Norm M sm  ", "25", "24.79", "24 ", "$100,000.00", "10.125", "$458.76",
          "$172,666.12"},
         "Normal",
         "0.00420989"},
        {"two weeks",
         kMonthly,
         2,
         {"01 5.00 M 2wk ", "25", "24.54", "26 ", "$100,000.00", "10.125", "$423.47",
          "$169,924.71"},
         "365",
         "0.00387476"},
        {"one week",
         kMonthly,
         3,
         {"01 5.00 M 1wk ", "25", "24.42", "52 ", "$100,000.00", "10.125", "$211.74",
          "$168,790.91"},
         "365",
         "0.00193551"},
        {"biweekly accelerated",
         kMonthly,
         4,
         {"01 5.00 M b(a)", "25", "18.54", "26 ", "$100,000.00", "10.125", "$458.76",
          "$120,861.40"},
         "365",
         "0.00387476"},
        {"weekly accelerated",
         kMonthly,
         5,
         {"01 5.00 M w(a)", "25", "18.48", "52 ", "$100,000.00", "10.125", "$229.38",
          "$120,239.46"},
         "365",
         "0.00193551"},
        {"semiannual compounding",
         kSemiannual,
         0,
         {"01 Norm S 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125", "$902.91",
          "$170,873.89"},
         "Normal",
         "0.00826484"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state and an empty Comparison make every case the first row.
        auto state = FreshState();
        Comparison cmp;
        const AddRowResult r = AddComparisonRow(*state, cmp, c.compounding, Frequency(c.frequency));
        ASSERT_TRUE(r.added());
        EXPECT_EQ(r.row, 1);
        // -1 means the row created no applied-payment list, since the state holds no extras.
        EXPECT_EQ(r.list, -1);
        EXPECT_EQ(cmp.RowCount, 1);
        // RowTexts is indexed by row number, starting at 1.
        EXPECT_EQ(cmp.RowTexts[1], c.texts);
        ASSERT_TRUE(r.rates.has_value());
        EXPECT_EQ(DaysLabelText(*r.rates), QString::fromLatin1(c.days));
        EXPECT_EQ(RateFactorLabelText(*r.rates), QString::fromLatin1(c.rateFactor));
    }
}

// For 26 payments a year the code is the days in the year less 360, to two decimals: 365.25 gives
// "5.25" and 364.5 gives "4.50". For 24 payments it is "Norm" whatever the days.
TEST(ComparisonRowTest, DaysCodesOfTheDaysInYearChoices) {
    const std::pair<float, const char*> cases[] = {
        {365.25f, "5.25"}, {365.0f, "5.00"}, {364.0f, "4.00"}, {363.0f, "3.00"}, {364.5f, "4.50"}};
    for (const auto& [days, code] : cases) {
        EXPECT_EQ(DaysCode(26, days), QString::fromLatin1(code)) << days;
        EXPECT_EQ(DaysCode(24, days), QStringLiteral("Norm")) << days;
    }
}

// Each row adds its line and an empty line to the text block, and its label and total
// interest to the graph values.
TEST(ComparisonRowTest, TextBlockAndGraphValuesGrowRowByRow) {
    auto state = FreshState();
    Comparison cmp;
    // Row 1 is added before the extras are set, so only row 2 applies the 1,000 in year 2.
    ASSERT_TRUE(AddComparisonRow(*state, cmp, kMonthly, Frequency(0)).added());
    SetExtras(*state, {{2, 1000}});
    ASSERT_TRUE(AddComparisonRow(*state, cmp, kMonthly, Frequency(4)).added());

    // Lines end in CR LF. The star marks a term shortened by applied extras: 18.08 years here,
    // against 18.54 for the same frequency without extras.
    EXPECT_EQ(state->ReportText,
              " 01 Norm M 1m   25   25.00   12   $100,000.00  10.125    $917.53  $175,258.20\r\n"
              "\r\n"
              " 02 5.00 M b(a) 25  *18.08   26   $100,000.00  10.125    $458.76  $116,190.45\r\n"
              "\r\n");
    // Graph rows follow comparison rows; column 1 holds the label with the number padded to width
    // 3.
    EXPECT_EQ(state->GraphData(1, 1).toString(), QStringLiteral("Row  1"));
    EXPECT_EQ(state->GraphData(2, 1).toString(), QStringLiteral("Row  2"));
    // The unrounded running sum of interest, not the rounded total of the table.
    EXPECT_NEAR(state->GraphData(1, 5).toDouble(), 175258.1972, 0.0001);
    // Shows the stored value is not exactly the rounded figure, so it is the running sum and not a
    // parse of the table text.
    EXPECT_NE(state->GraphData(1, 5).toDouble(), 175258.1972);
    EXPECT_NEAR(state->GraphData(2, 5).toDouble(), 116190.45, 0.01);
    EXPECT_EQ(state->GraphTitle, QStringLiteral(" Total mortgage interest paid"));
    // These fields hold the last added row's values: two rows so far and 26 payments a year.
    EXPECT_EQ(state->ScheduleRowCount, 2);
    EXPECT_EQ(state->PaymentsPerYear, 26);
    // 470 payments at 26 a year gives 18.077 years, which the row shows as 18.08.
    EXPECT_EQ(state->YearsToFinalPayment, float(470.0 / 26.0));
    // The working schedule holds the last row's payments: columns 1 to 6 only.
    EXPECT_EQ(state->Schedule(470, ScheduleCol::Number), Money::fromUnits(470));
    // Payment 470 is the last one, since it leaves a zero balance.
    EXPECT_TRUE(state->Schedule(470, ScheduleCol::Balance).isZero());
    EXPECT_TRUE(state->Schedule(1, ScheduleCol::Year).isZero());
}

TEST(ComparisonListTest, EntriesShowYearAndMonthOfEachAppliedPayment) {
    struct Case {
        // The expected months show the applied month is the one after PrePayMonth, with 12
        // wrapping to 1.
        int16_t prePayMonth;
        std::vector<QString> when;
        std::vector<QString> lowerYearMonth;
    };
    const Case cases[] = {
        {12, {"Yr. Mth", " 1 1", " 2 1", " 3 1"}, {" Yr. Mth", " 1    1", " 2    1", " 3    1"}},
        {3, {"Yr. Mth", " 1 4", " 2 4", " 3 4"}, {" Yr. Mth", " 1    4", " 2    4", " 3    4"}},
        {9, {"Yr. Mth", " 1 10", " 2 10", " 3 10"}, {" Yr. Mth", " 1   10", " 2   10", " 3   10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prePayMonth);
        auto state = FreshState();
        state->PrePayMonth = c.prePayMonth;
        // The year-4 amount of zero is never listed, so three entries are expected.
        SetExtras(*state, {{1, 1000}, {2, 2000}, {3, 1234567.5}, {4, 0}});
        // Overwrites year 3's amount after SetExtras, so the listed amount is 30,000.
        state->PrePayTable(3, PrePayCol::Amount) = Money::fromUnits(30000);
        Comparison cmp;
        const AddRowResult r = AddComparisonRow(*state, cmp, kMonthly, Frequency(0));
        ASSERT_TRUE(r.added());
        EXPECT_EQ(r.list, 0);
        EXPECT_EQ(r.entries, 3);
        // Column 2 is the years cell, starred because extras were applied.
        EXPECT_TRUE(cmp.RowTexts[1][2].startsWith(u'*'));
        // Entry 0 of each list is its header; the amount side of the header holds the comparison
        // row number.
        EXPECT_EQ(cmp.AppliedWhen[0][0], QStringLiteral("Yr. Mth Row"));
        EXPECT_EQ(cmp.AppliedAmount[0][0], QStringLiteral("  1"));
        for (int e = 1; e <= 3; ++e)
            EXPECT_EQ(cmp.AppliedWhen[0][std::size_t(e)], c.when[std::size_t(e)]);
        // The lower table puts year and month in the list's first column and the amount, with
        // thousands separators and width 10, in its second.
        EXPECT_EQ(Column(cmp, 0, 5),
                  (std::vector<QString>{c.lowerYearMonth[0], c.lowerYearMonth[1],
                                        c.lowerYearMonth[2], c.lowerYearMonth[3], QString()}));
        EXPECT_EQ(Column(cmp, 1, 5), (std::vector<QString>{" Row     1", "  1,000.00", "  2,000.00",
                                                           " 30,000.00", QString()}));
    }
}

// An amount that is not below the balance less the previous principal part is skipped and
// not listed; zero amounts are never listed, and a row without any shows no star.
TEST(ComparisonListTest, SkippedAndZeroAmountsAreNotListed) {
    auto state = FreshState();
    // 200,000 in year 1 is at least the remaining balance, so only the year-2 payment is applied
    // and it becomes entry 1.
    SetExtras(*state, {{1, 200000}, {2, 1000}});
    Comparison cmp;
    AddRowResult r = AddComparisonRow(*state, cmp, kMonthly, Frequency(0));
    ASSERT_TRUE(r.added());
    EXPECT_EQ(r.entries, 1);
    EXPECT_EQ(cmp.AppliedWhen[0][1], QStringLiteral(" 2 1"));
    EXPECT_TRUE(cmp.AppliedWhen[0][2].isEmpty());

    // A second row with only zero amounts gets no list, no star, and leaves the list count and the
    // next lower-table columns untouched.
    SetExtras(*state, {{1, 0}, {2, 0}});
    r = AddComparisonRow(*state, cmp, kMonthly, Frequency(0));
    ASSERT_TRUE(r.added());
    EXPECT_EQ(r.list, -1);
    EXPECT_EQ(cmp.RowTexts[2][2], QStringLiteral("25.00"));
    EXPECT_EQ(cmp.AppliedListCount, 1);
    EXPECT_TRUE(cmp.LowerCell(0, 2).isEmpty());
}

TEST(ComparisonListTest, TwoListsOfThreeAndFiveEntriesFitTheSmallestLowerTable) {
    auto state = FreshState();
    Comparison cmp;
    SetExtras(*state, {{1, 1000}, {2, 1000}, {3, 1000}});
    // Row 1 creates list 0 with three entries; row 2 has no extras and creates none, so row 3's
    // five entries become list 1.
    ASSERT_EQ(AddComparisonRow(*state, cmp, kMonthly, Frequency(0)).entries, 3);
    SetExtras(*state, {});
    ASSERT_TRUE(AddComparisonRow(*state, cmp, kMonthly, Frequency(1)).added());
    SetExtras(*state, {{1, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}});
    const AddRowResult r = AddComparisonRow(*state, cmp, kMonthly, Frequency(0));
    ASSERT_EQ(r.list, 1);
    ASSERT_EQ(r.entries, 5);

    // Ten rows and eight columns hold the header plus five entries of two lists, each list taking
    // two columns. That is why LowerNextColumn is 4 and list 1's header names row 3.
    EXPECT_EQ(cmp.LowerRows, 10);
    EXPECT_EQ(cmp.LowerColumns, 8);
    EXPECT_EQ(cmp.AppliedMaxEntries, 5);
    // The first group keeps the largest list among lists 0 to 4, which is five here.
    EXPECT_EQ(cmp.GroupEntries1, 5);
    EXPECT_EQ(cmp.GroupEntries2, 0);
    EXPECT_EQ(cmp.AppliedListCount, 2);
    EXPECT_EQ(cmp.LowerNextColumn, 4);
    EXPECT_EQ(cmp.AppliedLastList, 1);
    EXPECT_EQ(cmp.LowerCell(0, 3), QStringLiteral(" Row     3"));
    EXPECT_EQ(cmp.LowerCell(5, 2), QStringLiteral(" 5    1"));
    EXPECT_EQ(cmp.LowerCell(5, 3), QStringLiteral("    500.00"));
    EXPECT_TRUE(cmp.LowerCell(4, 0).isEmpty()); // list 0 has 3 entries
    EXPECT_TRUE(cmp.LowerCell(0, 4).isEmpty());
}

// Lists 5 to 9 count for the second group of the printout; the first group keeps the
// largest list among lists 0 to 4.
TEST(ComparisonListTest, SixthListCountsForTheSecondGroup) {
    auto state = FreshState();
    Comparison cmp;
    SetExtras(*state, {{1, 100}});
    // Rows 1 to 5 fill lists 0 to 4 with one entry each.
    for (int row = 1; row <= 5; ++row)
        ASSERT_EQ(AddComparisonRow(*state, cmp, kMonthly, Frequency(0)).entries, 1);
    SetExtras(*state, {{1, 100}, {2, 100}});
    ASSERT_EQ(AddComparisonRow(*state, cmp, kMonthly, Frequency(0)).list, 5);
    EXPECT_EQ(cmp.GroupEntries1, 1);
    EXPECT_EQ(cmp.GroupEntries2, 2);
    EXPECT_EQ(cmp.GroupEntries3, 0);
    EXPECT_EQ(cmp.AppliedLastList, 5);
    // Six lists of two columns each; list 5's amount column, 11, carries the header for row 6.
    EXPECT_EQ(cmp.LowerColumns, 12);
    EXPECT_EQ(cmp.LowerRows, 10);
    EXPECT_EQ(cmp.LowerCell(0, 11), QStringLiteral(" Row     6"));
}

TEST(ComparisonListTest, FortyAppliedPaymentsMakeALowerTableOf42Rows) {
    auto state = FreshState();
    // At 5 % over 40 years, one unit in each year is applied every time, giving 40 entries.
    state->LoanInputs.ratePercent = 5.0f;
    state->LoanInputs.years = 40.0f;
    for (int y = 1; y <= 40; ++y) {
        state->PrePayTable(y, PrePayCol::YearNumber) = Money::fromUnits(y);
        state->PrePayTable(y, PrePayCol::Amount) = Money::fromUnits(1);
    }
    Comparison cmp;
    const AddRowResult r = AddComparisonRow(*state, cmp, kMonthly, Frequency(0));
    ASSERT_TRUE(r.added());
    EXPECT_EQ(r.entries, 40);
    // 42 rows are the header, the 40 entries and one more row, which is more than the ten rows
    // seen for short lists.
    EXPECT_EQ(cmp.LowerRows, 42);
    EXPECT_EQ(cmp.AppliedMaxEntries, 40);
    EXPECT_EQ(cmp.LowerCell(40, 0), QStringLiteral("40    1"));
    EXPECT_EQ(cmp.LowerCell(40, 1), QStringLiteral("      1.00"));
}

TEST(ComparisonLimitTest, RefusalsAndFailuresChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(ProgramState&)> setUp;
        std::optional<Compounding> compounding;
        int frequency;
        RowOutcome outcome;
        int16_t message;
        bool labels; // the rates were computed, so the labels are given
    };
    // Refusals come before any rate is computed and give no labels. Failures after the rates are
    // computed give labels; those that fail earlier give none.
    const Case cases[] = {
        {"41 years", [](ProgramState& s) { s.LoanInputs.years = 41.0f; }, kMonthly, 0,
         RowOutcome::RefusedYears, 5, false},
        {"zero principal", [](ProgramState& s) { s.LoanInputs.principal = 0.0; }, kMonthly, 0,
         RowOutcome::RefusedPrincipal, 4, false},
        {"principal below half a cent", [](ProgramState& s) { s.LoanInputs.principal = 0.004; },
         kMonthly, 0, RowOutcome::RefusedPrincipal, 4, false},
        {"zero rate", [](ProgramState& s) { s.LoanInputs.ratePercent = 0.0f; }, kMonthly, 0,
         RowOutcome::Failed, 4, true},
        {"zero term", [](ProgramState& s) { s.LoanInputs.years = 0.0f; }, kMonthly, 0,
         RowOutcome::Failed, 4, true},
        {"unknown compounding", [](ProgramState&) {}, CompoundingOfText(u"Monthly"), 0,
         RowOutcome::Failed, 4, false},
        {"more than 2100 payments",
         [](ProgramState& s) {
             // Days choice 3 with the one-week frequency gives 52 payments a year; 52 × 40.5 =
             // 2,106, which is over 2,100.
             ApplyDaysInYearChoice(s, 3);
             s.PrePayTable.clear();
             s.LoanInputs.ratePercent = 5.0f;
             s.LoanInputs.years = 40.5f;
         },
         kMonthly, 3, RowOutcome::Failed, 4, true},
        {"41 applied payments",
         [](ProgramState& s) {
             ApplyDaysInYearChoice(s, 3);
             s.LoanInputs.ratePercent = 5.0f;
             s.LoanInputs.years = 40.0f;
             // Extras for 45 years on a 40-year term, with the two-week frequency.
             for (int y = 1; y <= 45; ++y) {
                 s.PrePayTable(y, PrePayCol::YearNumber) = Money::fromUnits(y);
                 s.PrePayTable(y, PrePayCol::Amount) = Money::fromUnits(1);
             }
         },
         kMonthly, 2, RowOutcome::Failed, 4, true},
        {"month code 0", [](ProgramState& s) { s.PrePayMonth = 0; }, kMonthly, 0,
         RowOutcome::Failed, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = FreshState();
        Comparison cmp;
        // A first row with one extra gives the Comparison a list and the state a text block, graph
        // row 1 and a schedule to compare against.
        SetExtras(*state, {{1, 1000}});
        ASSERT_TRUE(AddComparisonRow(*state, cmp, kMonthly, Frequency(0)).added());
        c.setUp(*state);
        const Comparison before = cmp;
        const QString textBlock = state->ReportText;
        const Money scheduled = state->Schedule(300, ScheduleCol::CumPrincipal);

        const AddRowResult r = AddComparisonRow(*state, cmp, c.compounding, Frequency(c.frequency));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.messageCode, c.message);
        EXPECT_EQ(r.rates.has_value(), c.labels);
        EXPECT_TRUE(cmp == before);
        EXPECT_EQ(state->ReportText, textBlock);
        EXPECT_EQ(state->ScheduleRowCount, 1);
        EXPECT_EQ(state->PaymentsPerYear, 12);
        // Graph row 2 must never have been written.
        EXPECT_FALSE(state->GraphData(2, 1).isValid());
        // The working schedule from row 1 stays as it was.
        EXPECT_EQ(state->Schedule(300, ScheduleCol::CumPrincipal), scheduled);
    }
}

TEST(ComparisonLimitTest, TheThirteenthRowIsRefusedAndTheTwelveStay) {
    auto state = FreshState();
    Comparison cmp;
    for (int row = 1; row <= 12; ++row) {
        // Rates run from 5.25 % to 8.00 % and frequencies cycle through the six indexes, so row 11
        // uses index 5 and row 12 uses index 0.
        state->LoanInputs.ratePercent = 5.0f + float(row) / 4.0f;
        ASSERT_EQ(AddComparisonRow(*state, cmp, kMonthly, Frequency(row % 6)).row, row);
    }
    EXPECT_EQ(cmp.RowTexts[11][0], QStringLiteral("11 5.00 M w(a)"));
    EXPECT_EQ(cmp.RowTexts[12][0], QStringLiteral("12 Norm M 1m  "));
    const Comparison before = cmp;
    const QString textBlock = state->ReportText;
    const AddRowResult r = AddComparisonRow(*state, cmp, kMonthly, Frequency(0));
    EXPECT_EQ(r.outcome, RowOutcome::RefusedRows);
    // Twelve rows is the most a comparison holds; the thirteenth is refused before rates are
    // computed.
    EXPECT_EQ(r.messageCode, 22);
    EXPECT_FALSE(r.rates.has_value());
    EXPECT_TRUE(cmp == before);
    EXPECT_EQ(state->ReportText, textBlock);
    EXPECT_EQ(state->ScheduleRowCount, 12);
    // The years limit comes first, even with 12 rows.
    state->LoanInputs.years = 45.0f;
    EXPECT_EQ(AddComparisonRow(*state, cmp, kMonthly, Frequency(0)).messageCode, 5);
}
