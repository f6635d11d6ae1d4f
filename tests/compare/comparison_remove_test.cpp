// Removing a row from a comparison, and taking a row's inputs back, checked against building
// the comparison afresh: a removal must leave exactly what the remaining rows give when
// calculated alone, and a row's inputs must calculate that row again.
#include "compare/comparison_engine.h"
#include "compare/comparison_file.h"

#include "base/money.h"
#include "finance/frequencies.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// One Calculate: the inputs and the additional payments entered before it.
struct Row {
    double principal = 100000.0;
    float rate = 10.125f;
    float years = 25.0f;
    int compounding = 0;
    int frequency = 0;
    int16_t daysChoice = 1; // of the days dialog; 4 takes `typedDays`
    float typedDays = 0.0f;
    std::vector<std::pair<int, int>> extras; // year, whole amount
    int month = 1;
};

std::unique_ptr<ProgramState> FreshState() {
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    state->PrePayMonth = kPrePayMonthFirst;
    StartComparisonState(*state);
    return state;
}

AddRowResult Calculate(ProgramState& state, Comparison& cmp, const Row& row) {
    state.LoanInputs.principal = row.principal;
    state.LoanInputs.ratePercent = row.rate;
    state.LoanInputs.years = row.years;
    ApplyDaysInYearChoice(state, row.daysChoice, row.typedDays);
    state.PrePayTable.clear();
    state.PrePayYears = int16_t(row.years);
    for (const auto& [year, amount] : row.extras) {
        state.PrePayTable(year, PrePayCol::YearNumber) = Money::fromUnits(year);
        state.PrePayTable(year, PrePayCol::Amount) = Money::fromUnits(amount);
    }
    state.PrePayMonth = PrePayCodeOfMonth(row.month);
    RecountAdditionalPayments(state);
    return AddComparisonRow(state, cmp, Compounding(row.compounding),
                            PaymentFrequency(row.frequency));
}

struct Built {
    std::unique_ptr<ProgramState> state = FreshState();
    std::unique_ptr<Comparison> cmp = std::make_unique<Comparison>();
};

Built Build(const std::vector<Row>& rows) {
    Built b;
    for (const Row& row : rows)
        EXPECT_TRUE(Calculate(*b.state, *b.cmp, row).added());
    return b;
}

// How closely the graph's total interest must agree: exactly; as closely as a file keeps it
// (its numbers are written with 15 significant digits); or within the half cent the row
// shows, for a row calculated again from what it shows (an amount the loop skipped leaves no
// trace in the row, yet the loop's running sum is not quite that of no amount).
enum class Interest { Exact, AsFiled, AsShown };

// What the screen, the printout, the graph and the file read of a comparison.
void ExpectSameComparison(const Built& got, const Built& want,
                          Interest interest = Interest::Exact) {
    EXPECT_TRUE(*got.cmp == *want.cmp);
    EXPECT_EQ(got.cmp->RowCount, want.cmp->RowCount);
    for (int r = 1; r <= kComparisonMaxRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(got.cmp->RowTexts[std::size_t(r)], want.cmp->RowTexts[std::size_t(r)]);
        // The numbers behind the rows move with them; a file keeps only the texts.
        if (interest == Interest::Exact) {
            EXPECT_EQ(got.cmp->Numbers.rows[std::size_t(r)],
                      want.cmp->Numbers.rows[std::size_t(r)]);
        }
        EXPECT_EQ(got.state->GraphData(r, 1), want.state->GraphData(r, 1));
        const QVariant& value = got.state->GraphData(r, 5);
        const QVariant& wanted = want.state->GraphData(r, 5);
        if (interest == Interest::Exact || !wanted.isValid())
            EXPECT_EQ(value, wanted);
        else
            EXPECT_NEAR(value.toDouble(), wanted.toDouble(),
                        interest == Interest::AsFiled ? 1e-9 * wanted.toDouble() : 0.005);
    }
    for (int k = 0; k < kAppliedLists; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got.cmp->AppliedWhen[std::size_t(k)], want.cmp->AppliedWhen[std::size_t(k)]);
        EXPECT_EQ(got.cmp->AppliedAmount[std::size_t(k)], want.cmp->AppliedAmount[std::size_t(k)]);
    }
    EXPECT_EQ(got.state->ReportText.toStdString(), want.state->ReportText.toStdString());
    EXPECT_EQ(got.state->ScheduleRowCount, want.state->ScheduleRowCount);
}

Row Plain(float rate) {
    Row row;
    row.rate = rate;
    return row;
}

Row Paid(float rate, int entries, int month = 1, int frequency = 4) {
    Row row;
    row.rate = rate;
    row.frequency = frequency;
    row.month = month;
    for (int year = 1; year <= entries; ++year)
        row.extras.emplace_back(year, 500 * year);
    return row;
}

} // namespace

TEST(ComparisonRemoveRow, ReadsAsIfTheRowHadNeverBeenCalculated) {
    // Twelve rows whose lists fill the three groups of the printout: lists 0-4, 5-9, 10-11.
    std::vector<Row> allPaid;
    for (int r = 0; r < 12; ++r)
        allPaid.push_back(Paid(6.0f + 0.25f * float(r), 1 + r % 4, 1 + r % 12));
    // Twelve rows, every third without payments.
    std::vector<Row> mixed;
    for (int r = 0; r < 12; ++r)
        mixed.push_back(r % 3 == 1 ? Plain(5.0f + 0.5f * float(r))
                                   : Paid(7.0f + 0.1f * float(r), 2 + r % 3));

    // Forty applied payments: a lower table of 42 rows.
    Row forty = Plain(5.0f);
    forty.years = 40.0f;
    for (int year = 1; year <= 40; ++year)
        forty.extras.emplace_back(year, 1);

    const struct Case {
        const char* name;
        std::vector<Row> rows;
        int removed;
    } cases[] = {
        {"first of three, none with payments", {Plain(6), Plain(7), Plain(8)}, 1},
        {"middle row with payments, a list after it moves left",
         {Paid(6, 2), Plain(7), Paid(8, 3, 4), Paid(9, 1)},
         3},
        {"middle row without payments, lists keep their places but not their row numbers",
         {Paid(6, 2), Plain(7), Paid(8, 3, 4)},
         2},
        {"last row, with payments", {Plain(6), Paid(7, 2), Paid(8, 3)}, 3},
        {"the only row", {Paid(6, 3)}, 1},
        {"the row with the longest list: the lower table shrinks",
         {Paid(6, 3), forty, Paid(7, 5)},
         2},
        {"twelve lists, one of the first group goes", allPaid, 3},
        {"twelve lists, the first goes", allPaid, 1},
        {"twelve lists, the last goes", allPaid, 12},
        {"twelve lists, one of the second group goes", allPaid, 8},
        {"twelve mixed rows, a row without payments goes", mixed, 8},
        {"twelve mixed rows, a row with payments goes", mixed, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built removed = Build(c.rows);
        std::vector<Row> without = c.rows;
        without.erase(without.begin() + (c.removed - 1));
        const Built afresh = Build(without);

        ASSERT_TRUE(RemoveComparisonRow(*removed.state, *removed.cmp, c.removed));
        ExpectSameComparison(removed, afresh);

        // Saved and opened, it is the same comparison.
        const QByteArray bytes = ComparisonFileBytes(ComparisonFileRecordFromState(
            *removed.state, *removed.cmp, CompoundingChoice[0].text.toString(),
            FrequencyChoice[0].text.toString()));
        if (removed.cmp->RowCount > 0) {
            const ComparisonFileRead read = ReadComparisonFile(bytes);
            ASSERT_TRUE(read.record.has_value());
            Built opened;
            ApplyComparisonFileRecord(*opened.state, *read.record, *opened.cmp);
            ExpectSameComparison(opened, afresh, Interest::AsFiled);
        }

        // The freed place takes the next Calculate, numbered as in the comparison built
        // without the row.
        Built next = Build(without);
        const Row added = Paid(4.5f, 2, 3);
        EXPECT_EQ(Calculate(*removed.state, *removed.cmp, added).row, int(c.rows.size()));
        ASSERT_TRUE(Calculate(*next.state, *next.cmp, added).added());
        ExpectSameComparison(removed, next);
    }
}

TEST(ComparisonRemoveRow, ARowNotShownChangesNothing) {
    Built b = Build({Plain(6), Paid(7, 2)});
    const Comparison before = *b.cmp;
    const QString block = b.state->ReportText;
    for (int row : {0, 3, -1}) {
        EXPECT_FALSE(RemoveComparisonRow(*b.state, *b.cmp, row)) << row;
        EXPECT_TRUE(*b.cmp == before);
        EXPECT_EQ(b.state->ReportText, block);
        EXPECT_EQ(b.state->ScheduleRowCount, 2);
    }
}

// The inputs read back from a row, entered over other inputs, calculate the same row.
TEST(ComparisonRowInputs, CalculateTheRowAgain) {
    Row cents = Plain(6.875f);
    cents.principal = 123456.78;
    cents.years = 30.0f;
    cents.compounding = 3;
    Row typedDays = Paid(5.5f, 3, 4, 5);
    typedDays.daysChoice = 4;
    typedDays.typedDays = 364.5f;
    typedDays.compounding = 2;
    Row leapDays = Paid(8.0f, 2, 12, 2);
    leapDays.daysChoice = 0;
    leapDays.extras = {{2, 1500}, {5, 20000}};
    Row skipped = Paid(7.0f, 0);
    skipped.extras = {{1, 200000}, {3, 1000}}; // the first is not applied and not listed
    const struct Case {
        const char* name;
        Row row;
    } cases[] = {
        {"the defaults", Row()},
        {"cents, semiannual compounding, 30 years", cents},
        {"typed days, weekly accelerated, payments in month 4", typedDays},
        {"365.25 days, two weeks, payments in December", leapDays},
        {"an amount not applied", skipped},
        {"semimonthly with payments", Paid(9.25f, 4, 6, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is the second of its comparison, so that its list is not the first.
        Built b = Build({Paid(6, 1), c.row});
        const std::optional<ComparisonRowInputs> inputs = ComparisonRowInputsOf(*b.cmp, 2);
        ASSERT_TRUE(inputs.has_value());

        Built again = Build({Paid(6, 1)});
        ProgramState& state = *again.state;
        state.LoanInputs = {1, 2, 3};
        ApplyDaysInYearChoice(state, 3);
        state.PrePayTable(7, PrePayCol::Amount) = Money::fromUnits(77);
        EnterComparisonRowInputs(state, *inputs);
        EXPECT_EQ(state.ScheduleRowsShown, kComparisonRowsShown);
        ASSERT_TRUE(
            AddComparisonRow(state, *again.cmp, inputs->compounding, inputs->frequency).added());
        ExpectSameComparison(again, b, Interest::AsShown);
    }
}

// A row gives back the numbers it was calculated from as typed, also where its columns show
// them rounded (5.4375 % shows 5.438, 363.005 days "3.01") and an additional payment the loop
// did not apply; opened from a file, it has only what its texts show.
TEST(ComparisonRowInputs, AreTheNumbersAsTypedUntilSavedAndOpened) {
    Row typed = Plain(5.4375f);
    typed.frequency = 3; // one week, which shows its days
    typed.daysChoice = 4;
    typed.typedDays = 363.005f;
    typed.extras = {{1, 200000}, {3, 1000}}; // the first is more than the balance allows
    typed.month = 5;
    Built b = Build({Plain(6), typed});
    const std::optional<ComparisonRowInputs> kept = ComparisonRowInputsOf(*b.cmp, 2);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->ratePercent, 5.4375f);
    EXPECT_EQ(kept->daysInYear, std::optional<float>(363.005f));
    const std::vector<std::pair<int, Money>> entered = {{1, Money::fromUnits(200000)},
                                                        {3, Money::fromUnits(1000)}};
    EXPECT_EQ(kept->payments, entered);
    EXPECT_EQ(kept->month, 5);

    // Entered again, they calculate the same row.
    Built again = Build({Plain(6)});
    EnterComparisonRowInputs(*again.state, *kept);
    ASSERT_TRUE(
        AddComparisonRow(*again.state, *again.cmp, kept->compounding, kept->frequency).added());
    ExpectSameComparison(again, b);

    const ComparisonFileRead read = ReadComparisonFile(ComparisonFileBytes(
        ComparisonFileRecordFromState(*b.state, *b.cmp, CompoundingChoice[0].text.toString(),
                                      FrequencyChoice[0].text.toString())));
    ASSERT_TRUE(read.record.has_value());
    Built opened;
    ApplyComparisonFileRecord(*opened.state, *read.record, *opened.cmp);
    const std::optional<ComparisonRowInputs> shown = ComparisonRowInputsOf(*opened.cmp, 2);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->ratePercent, 5.438f);
    EXPECT_EQ(shown->daysInYear, std::optional<float>(363.01f));
    EXPECT_EQ(shown->payments, (std::vector<std::pair<int, Money>>{{3, Money::fromUnits(1000)}}));
}

TEST(ComparisonRowInputs, MonthlyRowsLeaveTheDaysAndNoRowGivesNone) {
    Built b = Build({Plain(6)});
    ProgramState& state = *b.state;
    ApplyDaysInYearChoice(state, 0);
    const std::optional<ComparisonRowInputs> inputs = ComparisonRowInputsOf(*b.cmp, 1);
    ASSERT_TRUE(inputs.has_value());
    EXPECT_FALSE(inputs->daysInYear.has_value());
    EnterComparisonRowInputs(state, *inputs);
    EXPECT_EQ(state.DaysInYearChoice, 0);
    EXPECT_EQ(state.PrePayCount, 0);
    EXPECT_FALSE(ComparisonRowInputsOf(*b.cmp, 2).has_value());
    EXPECT_FALSE(ComparisonRowInputsOf(*b.cmp, 0).has_value());
}
