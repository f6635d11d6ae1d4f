// The balance chart's points built from either view of the schedule, and the entries that
// set up a chart, flat and three-dimensional.
#include "graphs/graph_data.h"

#include "print/text_device.h"
#include "tables/engine_fixture.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_printout.h"

#include <memory>

namespace {

// The state as the tables screen leaves it after Calculate.
std::unique_ptr<ProgramState> Calculated(const ScheduleInputs& in) {
    auto state = std::make_unique<ProgramState>();
    state->TableKind = in.tableKind;
    state->ShowPayments = in.showPayments;
    state->LoanInputs.principal = in.principal;
    state->CurrencySymbol = QStringLiteral("$");
    ApplyScheduleResult(*state, in, Computed(in));
    return state;
}

ScheduleInputs Loan(double principal, float months, int16_t view) {
    ScheduleInputs in = WorkedMortgage(kMonthly, view);
    in.tableKind = kTableKindLoan;
    in.principal = principal;
    in.years = months / 12.0f;
    return in;
}

} // namespace

TEST(BalanceGraphData, OnePointPerYearFromEitherView) {
    struct Case {
        const char* what;
        ScheduleInputs in;
        int points;
        double lastStart; // the balance at the start of the last year drawn
        double afterLast; // the row built after the points (not drawn)
    };
    const ScheduleResult monthly = Computed(WorkedMortgage());
    const double startOf25 = monthly.schedule[24 * 12][ScheduleCol::Balance].toDouble();
    const Case cases[] = {
        {"25 years, every payment", WorkedMortgage(kMonthly, kShowAllPayments), 25, startOf25, 0},
        {"25 years, annual totals", WorkedMortgage(kMonthly, kShowAnnual), 25, startOf25, 0},
        // Ends within its first year: the principal, then the balance after that year.
        {"6-month loan, every payment", Loan(3000, 6, kShowAllPayments), 1, 3000, 0},
        {"6-month loan, annual totals", Loan(3000, 6, kShowAnnual), 1, 3000, 0},
    };
    for (const Case& c : cases) {
        auto state = Calculated(c.in);
        const int16_t rowCount = state->ScheduleRowCount;
        const int16_t points = BuildBalanceGraphData(*state);
        EXPECT_EQ(points, c.points) << c.what;
        EXPECT_EQ(state->GraphData(1, 1).toInt(), 1) << c.what;
        EXPECT_EQ(state->GraphData(points, 1).toInt(), c.points) << c.what;
        EXPECT_DOUBLE_EQ(state->GraphData(1, 5).toDouble(), c.in.principal) << c.what;
        EXPECT_NEAR(state->GraphData(points, 5).toDouble(), c.lastStart, 0.00005) << c.what;
        EXPECT_NEAR(state->GraphData(points + 1, 5).toDouble(), c.afterLast, 1.0) << c.what;
        EXPECT_EQ(state->ScheduleRowCount, rowCount) << c.what;
    }
}

// A loan of 30 months ends in the middle of its third year. In the view of every payment,
// the rows after the final one still hold a longer earlier schedule; the year's balance is
// that of the final payment all the same, as in the annual view.
TEST(BalanceGraphData, ALoanEndingInsideAYearTakesItsFinalPayment) {
    auto annual = Calculated(Loan(5000, 30, kShowAnnual));
    auto every = std::make_unique<ProgramState>();
    *every = *Calculated(Loan(5000, 48, kShowAllPayments)); // the earlier, longer schedule
    const ScheduleInputs shorter = Loan(5000, 30, kShowAllPayments);
    const ScheduleResult result = Computed(shorter);
    ApplyScheduleResult(*every, shorter, result);
    ASSERT_EQ(result.paymentRows, 30);
    ASSERT_GT(every->Schedule(36, ScheduleCol::Balance), Money::fromUnits(1));

    EXPECT_EQ(BuildBalanceGraphData(*annual), 3);
    EXPECT_EQ(BuildBalanceGraphData(*every), 3);
    for (int row = 1; row <= 4; ++row)
        EXPECT_NEAR(every->GraphData(row, 5).toDouble(), annual->GraphData(row, 5).toDouble(),
                    0.00005)
            << row;
    EXPECT_DOUBLE_EQ(every->GraphData(4, 5).toDouble(),
                     result.schedule[30][ScheduleCol::Balance].toDouble());
}

TEST(BalanceGraphData, APrintoutAfterTheChartPrintsTheSameRows) {
    const ScheduleInputs in = WorkedMortgage(kSemimonthly, kShowAllPayments);
    const ScheduleOutcome outcome = ComputeSchedule(in);
    ASSERT_TRUE(outcome.ok());
    auto state = Calculated(in);
    const ScheduleCells cells = BuildScheduleCells(in, *outcome.result, u"$", QLocale::c());
    ScheduleScreenTexts screen;
    screen.labels = ScheduleLabelTexts(in, outcome, u"$");
    const auto print = [&] {
        RecordingTextDevice paper;
        PrintSchedule(paper, *state, screen, cells);
        return paper.text();
    };
    const QString before = print();
    BuildBalanceGraphData(*state);
    EXPECT_EQ(print(), before);
}

TEST(ChartSetUp, FlatThenThreeDimensionalKeepsThePoints) {
    ProgramState state;
    state.CurrencySymbol = QStringLiteral("£");
    state.GraphTitle = QStringLiteral(" Total mortgage interest paid");
    state.GraphData(1, 1) = QStringLiteral("Row  1");
    state.GraphData(1, 5) = 1234.5;
    BarChartModel chart;
    int draws = 0;
    chart.setDrawHook([&] { ++draws; });

    // One compared mortgage: drawn as two points, the second empty.
    SetUpFlatChart(chart, state, kGraphKindInterest, 1, false);
    EXPECT_EQ(chart.pointCount(), 2);
    EXPECT_EQ(chart.label(1), QStringLiteral("Row  1"));
    EXPECT_EQ(chart.label(2), QString());
    EXPECT_DOUBLE_EQ(chart.value(1), 1234.5);
    EXPECT_DOUBLE_EQ(chart.value(2), 0.0);
    EXPECT_EQ(chart.title(), state.GraphTitle);
    EXPECT_EQ(chart.valueAxisTitle(), QStringLiteral("Value £"));
    EXPECT_EQ(chart.valuePrefix(), QStringLiteral("£"));
    EXPECT_FALSE(chart.threeD());
    EXPECT_FALSE(chart.colour());
    EXPECT_EQ(draws, 1);

    SetUpThreeDChart(chart, true);
    EXPECT_TRUE(chart.threeD());
    EXPECT_TRUE(chart.colour());
    EXPECT_EQ(chart.pointCount(), 2);
    EXPECT_DOUBLE_EQ(chart.value(1), 1234.5);
    EXPECT_EQ(draws, 2);

    // The balance chart has no value-axis title and plain numbers on its axis.
    BarChartModel balance;
    state.GraphTitle = QStringLiteral("Mortgage balance at start of each Year");
    SetUpFlatChart(balance, state, kGraphKindBalance, 1, true);
    EXPECT_TRUE(balance.valueAxisTitle().isEmpty());
    EXPECT_TRUE(balance.valuePrefix().isEmpty());
    EXPECT_TRUE(balance.colour());
}

TEST(ChartModel, NumberedEntriesFillThePointsInTurn) {
    BarChartModel chart;
    EXPECT_TRUE(chart.set(ChartProp::PointCount, 3));
    chart.set(ChartProp::AutoAdvance, 1);
    chart.set(ChartProp::CurrentPoint, 1);
    for (const char* label : {"a", "b", "c"})
        EXPECT_TRUE(chart.set(ChartProp::Label, QString::fromLatin1(label)));
    EXPECT_FALSE(chart.set(ChartProp::Label, QStringLiteral("d"))) << "beyond the count";
    chart.set(ChartProp::CurrentPoint, 2);
    chart.set(ChartProp::Value, 7.5);
    EXPECT_EQ(chart.label(3), QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(chart.value(2), 7.5);
    EXPECT_FALSE(chart.set(ChartProp::ChartType, 1)) << "bars only";
    EXPECT_FALSE(chart.set(ChartProp::DataSet, 2)) << "one data set";
    EXPECT_FALSE(chart.set(ChartProp::PointCount, -1));
    EXPECT_FALSE(chart.set(99, 1));
    EXPECT_EQ(chart.pointCount(), 3);
}
