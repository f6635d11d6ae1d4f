// Time of one ComputeSchedule call on the two schedules the screens compute most and
// longest: the 300-payment monthly mortgage and the weekly 40-year one at 363 days.
// "per_row" is the time of one payment row.

#include "finance/frequencies.h"
#include "tables/schedule_engine.h"

#include <benchmark/benchmark.h>

namespace {

ScheduleInputs MortgageInputs(QStringView frequency, float years, int16_t view) {
    ScheduleInputs in;
    in.tableKind = kTableKindMortgage;
    in.principal = 100000.0f;
    in.ratePercent = 10.125f;
    in.years = years;
    in.compoundingText = CompoundingChoice[0].text.toString();
    in.frequencyText = frequency.toString();
    in.showPayments = view;
    return in;
}

void RunSchedule(benchmark::State& state, const ScheduleInputs& in) {
    int rows = 0;
    for (auto _ : state) {
        ScheduleOutcome outcome = ComputeSchedule(in);
        if (!outcome.ok()) {
            state.SkipWithError("the schedule failed");
            return;
        }
        rows = outcome.result->paymentRows;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["rows"] = rows;
    state.counters["per_row"] = benchmark::Counter(
        double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Monthly25YearsAllPayments(benchmark::State& state) {
    RunSchedule(state, MortgageInputs(FrequencyChoice[0].text, 25.0f, kShowAllPayments));
}

void BM_Monthly25YearsAnnual(benchmark::State& state) {
    RunSchedule(state, MortgageInputs(FrequencyChoice[0].text, 25.0f, kShowAnnual));
}

void BM_Weekly40Years363DaysAllPayments(benchmark::State& state) {
    ScheduleInputs in = MortgageInputs(FrequencyChoice[3].text, 40.0f, kShowAllPayments);
    const DaysInYearRow& days363 = DaysInYearChoices[3];
    in.daysInYear = days363.daysInYear;
    in.periodsPerYear2Weeks = days363.periodsPerYear2Weeks;
    in.periodsPerYear1Week = days363.periodsPerYear1Week;
    RunSchedule(state, in);
}

void BM_Weekly40Years363DaysWithDates(benchmark::State& state) {
    ScheduleInputs in = MortgageInputs(FrequencyChoice[3].text, 40.0f, kShowAllPayments);
    const DaysInYearRow& days363 = DaysInYearChoices[3];
    in.daysInYear = days363.daysInYear;
    in.periodsPerYear2Weeks = days363.periodsPerYear2Weeks;
    in.periodsPerYear1Week = days363.periodsPerYear1Week;
    in.viewPaymentDates = 1;
    in.firstPaymentDate = QStringLiteral("2027-01-15");
    RunSchedule(state, in);
}

} // namespace

BENCHMARK(BM_Monthly25YearsAllPayments);
BENCHMARK(BM_Monthly25YearsAnnual);
BENCHMARK(BM_Weekly40Years363DaysAllPayments);
BENCHMARK(BM_Weekly40Years363DaysWithDates);
