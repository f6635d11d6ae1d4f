/*
 * Builds yearly balance points in GraphData, with column 1 the point's number and column 5 its
 * value. It then feeds them to a BarChartModel in the order its cursor needs: count, title, labels
 * streamed with auto-advance, cursor reset, values, type and draw. The three-dimensional set-up
 * changes only colour and type, keeping the points the model already holds.
 */
#include "graphs/graph_data.h"

#include "base/money.h"

namespace {

// The balance at which a loan counts as paid: the final payment leaves at most this.
const Money kPaidOffBalance = Money::fromUnits(1);

// The balance after year `year` in the view of every payment: that of the year's last
// payment, or of the payment within the year that paid the loan off.
Money balanceAfterYearOfPayments(const ProgramState& state, int year) {
    const int perYear = state.PaymentsPerYear;
    // With 12 payments a year, year 3 spans rows 25 to 36, capped below kScheduleRows.
    const int first = (year - 1) * perYear + 1;
    const int last = std::min(year * perYear, kScheduleRows - 1);
    for (int row = first; row <= last; ++row) {
        const Money balance = state.Schedule(row, ScheduleCol::Balance);
        // The first row at or below kPaidOffBalance is the payoff, so rows after it are never
        // read.
        if (balance <= kPaidOffBalance)
            return balance;
    }
    return state.Schedule(std::max(last, 1), ScheduleCol::Balance);
}

int chartCount(int16_t pointCount) {
    // One point is widened to two, so a second bar comes from the row after it.
    return pointCount == 1 ? 2 : pointCount;
}

int colourSetting(bool printInColor) {
    return printInColor ? -1 : 0;
}

} // namespace

int16_t BuildBalanceGraphData(ProgramState& state) {
    // A year count that cannot be represented gives no points; the cap keeps row n + 1, the last
    // one written, below kYearRows.
    const std::optional<int16_t> years =
        RoundToInt16(double(state.YearsToFinalPayment) + kYearsBegunRounding);
    // GraphData holds the principal and a row after the last year drawn.
    const int n = years ? std::clamp(int(*years), 0, kYearRows - 2) : 0;
    state.GraphData.clear();
    state.GraphData(1, 1) = 1;
    state.GraphData(1, 5) = state.LoanInputs.principal;
    const bool everyPayment = state.ShowPayments == kShowAllPayments;
    for (int i = 1; i <= n; ++i) {
        const Money balance = everyPayment && state.PaymentsPerYear > 0
                                  ? balanceAfterYearOfPayments(state, i)
                                  : state.Schedule(i, ScheduleCol::Balance);
        state.GraphData(i + 1, 1) = i + 1;
        state.GraphData(i + 1, 5) = balance.toDouble();
    }
    return int16_t(n);
}

void SetUpFlatChart(BarChartModel& chart, const ProgramState& state, int16_t graphKind,
                    int16_t pointCount, bool printInColor) {
    const bool interest = graphKind == kGraphKindInterest;
    const int count = chartCount(pointCount);
    chart.set(ChartProp::DataSet, 1);
    chart.set(ChartProp::PointCount, count);
    chart.set(ChartProp::Title, state.GraphTitle);
    if (interest) {
        chart.set(ChartProp::ValueAxisTitle, kValueAxisTitle.toString() + state.CurrencySymbol);
        chart.setValuePrefix(state.CurrencySymbol);
    }
    chart.set(ChartProp::AutoAdvance, 1);
    chart.set(ChartProp::CurrentPoint, 1);
    chart.set(ChartProp::Colour, colourSetting(printInColor));
    const int labelProperty = interest ? ChartProp::LegendLabel : ChartProp::Label;
    for (int k = 1; k <= count && k < kYearRows; ++k)
        chart.set(labelProperty, state.GraphData(k, 1).toString());
    // Count, data set and cursor are set again because the label loop left the cursor past the
    // last point.
    chart.set(ChartProp::PointCount, count);
    chart.set(ChartProp::DataSet, 1);
    chart.set(ChartProp::CurrentPoint, 1);
    for (int k = 1; k <= count && k < kYearRows; ++k)
        chart.set(ChartProp::Value, state.GraphData(k, 5).toDouble());
    chart.set(ChartProp::ChartType, ChartType::Flat);
    // Draw ignores its value and only runs the model's hook.
    chart.set(ChartProp::Draw, 2);
}

void SetUpThreeDChart(BarChartModel& chart, bool printInColor) {
    chart.set(ChartProp::Colour, colourSetting(printInColor));
    chart.set(ChartProp::ChartType, ChartType::ThreeD);
    chart.set(ChartProp::Draw, 3);
}
