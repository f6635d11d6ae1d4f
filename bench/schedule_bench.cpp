// Time of one ComputeSchedule call on the two schedules the screens compute most and
// longest: the 300-payment monthly mortgage and the weekly 40-year one at 363 days.
// "per_row" is the time of one payment row. Beside each runs a reference: a tight loop doing
// the same fixed-point work per row (balance, interest, principal, five roundings to
// ten-thousandths, the row stored), and the run ends with the engine's ratio to it.

#include "base/format_mask.h"
#include "finance/frequencies.h"
#include "finance/lender_loop.h"
#include "tables/schedule_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

ScheduleInputs MortgageInputs(QStringView frequency, float years, int16_t view) {
    ScheduleInputs in;
    in.tableKind = kTableKindMortgage;
    in.principal = 100000.0;
    in.ratePercent = 10.125f;
    in.years = years;
    in.compounding = Compounding::Monthly;
    in.frequency = *FrequencyOfText(frequency);
    in.showPayments = view;
    return in;
}

ScheduleInputs Weekly363() {
    ScheduleInputs in = MortgageInputs(FrequencyChoice[3].text, 40.0f, kShowAllPayments);
    const DaysInYearRow& days363 = DaysInYearChoices[3];
    in.daysInYear = days363.daysInYear;
    in.periodsPerYear2Weeks = days363.periodsPerYear2Weeks;
    in.periodsPerYear1Week = days363.periodsPerYear1Week;
    return in;
}

// The same schedule with the payment and each interest charge rounded to the cent.
ScheduleInputs ToTheCent(ScheduleInputs in) {
    in.roundToCents = true;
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
    RunSchedule(state, Weekly363());
}

void BM_Weekly40Years363DaysWithDates(benchmark::State& state) {
    ScheduleInputs in = Weekly363();
    in.viewPaymentDates = true;
    in.firstPaymentDate = QDate(2027, 1, 15);
    RunSchedule(state, in);
}

// What a call costs beside its rows: a personal loan of one monthly payment.
void BM_OnePaymentLoan(benchmark::State& state) {
    ScheduleInputs in = MortgageInputs(FrequencyChoice[0].text, 1.0f / 12.0f, kShowAllPayments);
    in.tableKind = kTableKindLoan;
    RunSchedule(state, in);
}

// The reference: what a row costs at the least, `rows` rows at rate `i` and payment `P` from
// `principal`, each amount rounded to ten-thousandths and stored.
void RunReferenceLoop(benchmark::State& state, double principal, double i, double P, int rows) {
    std::vector<std::array<int64_t, 8>> table(std::size_t(rows) + 1);
    for (auto _ : state) {
        double B = principal, sumI = 0.0, sumR = 0.0;
        for (int k = 1; k <= rows; ++k) {
            const double I = i * B;
            const double R = P - I;
            B -= R;
            sumI += I;
            sumR += R;
            auto& row = table[std::size_t(k)];
            row[1] = k;
            row[2] = money_detail::RoundHalfEven(I * 1e4);
            row[3] = money_detail::RoundHalfEven(R * 1e4);
            row[4] = money_detail::RoundHalfEven(B * 1e4);
            row[5] = money_detail::RoundHalfEven(sumI * 1e4);
            row[6] = money_detail::RoundHalfEven(sumR * 1e4);
        }
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = rows;
    state.counters["per_row"] = benchmark::Counter(
        double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The reference with the engine's own rate and payment.
void RunReference(benchmark::State& state, const ScheduleInputs& in) {
    const ScheduleOutcome outcome = ComputeSchedule(in);
    if (!outcome.ok()) {
        state.SkipWithError("the schedule failed");
        return;
    }
    RunReferenceLoop(state, in.principal, outcome.result->rateFactor, outcome.result->payment,
                     outcome.result->paymentRows);
}

void BM_Reference_Monthly25YearsAllPayments(benchmark::State& state) {
    RunReference(state, MortgageInputs(FrequencyChoice[0].text, 25.0f, kShowAllPayments));
}

void BM_Reference_Weekly40Years363DaysAllPayments(benchmark::State& state) {
    RunReference(state, Weekly363());
}

// Rounded to the cent, against the same reference loop with the rounded payment.
void BM_Monthly25YearsAllPaymentsCents(benchmark::State& state) {
    RunSchedule(state, ToTheCent(MortgageInputs(FrequencyChoice[0].text, 25.0f, kShowAllPayments)));
}

void BM_Reference_Monthly25YearsAllPaymentsCents(benchmark::State& state) {
    RunReference(state,
                 ToTheCent(MortgageInputs(FrequencyChoice[0].text, 25.0f, kShowAllPayments)));
}

void BM_Weekly40Years363DaysAllPaymentsCents(benchmark::State& state) {
    RunSchedule(state, ToTheCent(Weekly363()));
}

void BM_Reference_Weekly40Years363DaysAllPaymentsCents(benchmark::State& state) {
    RunReference(state, ToTheCent(Weekly363()));
}

// A 40-year weekly plan on the lender's loop with an extra every payment and ten events in all
// (lump sums and rate changes, one keeping the payment), against the reference loop over as
// many rows at the plan's first rate and payment.
PlanInputs WeeklyPlan() {
    PlanInputs in;
    in.principalCents = 25'000'000;
    in.rateMicro = 7'250'000;
    in.frequency = PaymentFrequency::OneWeek;
    in.daysInYear = 363.0;
    in.termMonths = 40 * 12;
    in.events = {{PlanEventKind::Extra, 1, 0, 2'500}};
    for (int n = 1; n <= 5; ++n)
        in.events.push_back({PlanEventKind::LumpSum, 150 * n, 0, 100'000});
    for (int n = 1; n <= 3; ++n)
        in.events.push_back({PlanEventKind::RateChange, 260 * n, 0, 0, 7'250'000 - 250'000 * n});
    in.events.push_back({PlanEventKind::RateChangeKeepPayment, 1'100, 0, 0, 8'000'000});
    return in;
}

void BM_Weekly40YearsPlanTenEvents(benchmark::State& state) {
    const PlanInputs in = WeeklyPlan();
    int rows = 0;
    for (auto _ : state) {
        PlanOutcome outcome = ComputePlan(in);
        if (!outcome.ok()) {
            state.SkipWithError("the plan failed");
            return;
        }
        // Each computation runs the plan and the plan without extras for the savings; the
        // rows of both count.
        rows =
            outcome.result->payments() + outcome.result->payments() + outcome.result->paymentsSaved;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["rows"] = rows;
    state.counters["per_row"] = benchmark::Counter(
        double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Reference_Weekly40YearsPlanTenEvents(benchmark::State& state) {
    const PlanInputs in = WeeklyPlan();
    const PlanOutcome outcome = ComputePlan(in);
    if (!outcome.ok()) {
        state.SkipWithError("the plan failed");
        return;
    }
    const PlanResult& r = *outcome.result;
    const int rows = r.payments() + r.payments() + r.paymentsSaved;
    const double i = lender_detail::PeriodRate(in.rateMicro, in.compoundsPerYear,
                                               WeekPeriodsOfDays(in.daysInYear).oneWeek);
    RunReferenceLoop(state, double(in.principalCents) / 100.0, i, double(r.payment) / 100.0, rows);
}

// kestrane-cli as a whole process, beside this benchmark: its --help, and the weekly schedule
// above in CSV. The difference is what the schedule costs a script beyond starting the program.
std::string CliPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "kestrane-cli").string();
}

void RunCli(benchmark::State& state, std::vector<std::string> args) {
    const std::string path = CliPath();
    if (access(path.c_str(), X_OK) != 0) {
        state.SkipWithError("kestrane-cli is not built beside the benchmark");
        return;
    }
    args.insert(args.begin(), path);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kestrane-cli failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void BM_CliHelp(benchmark::State& state) {
    RunCli(state, {"--help"});
}

void BM_CliWeeklyScheduleCsv(benchmark::State& state) {
    RunCli(state, {"schedule", "--principal", "100000", "--rate", "10.125", "--term", "40",
                   "--frequency", "1-week", "--days", "363", "--view", "all", "--format", "csv"});
}

// Prints the usual table, then each engine benchmark's time per row against its reference,
// and the CLI's schedule against its --help. With --benchmark_repetitions the ratios are of
// the medians and of the best runs: on a shared machine other work only ever slows a run down,
// so the best run is the closest to what the code itself costs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const auto perRow = run.counters.find("per_row");
            if (perRow != run.counters.end())
                m_perRow[name].push_back(perRow->second.value);
            m_realTime[name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::string prefix = "BM_Reference_";
        for (const auto& [name, reference] : m_perRow) {
            if (name.rfind(prefix, 0) != 0)
                continue;
            const auto engine = m_perRow.find("BM_" + name.substr(prefix.size()));
            if (engine == m_perRow.end())
                continue;
            printRatio(engine->first, "ns/row", engine->second, reference, 1e9);
        }
        const auto help = m_realTime.find("BM_CliHelp/real_time");
        const auto csv = m_realTime.find("BM_CliWeeklyScheduleCsv/real_time");
        if (help != m_realTime.end() && csv != m_realTime.end())
            printRatio("kestrane-cli weekly CSV vs --help", "ms", csv->second, help->second, 1.0);
    }

private:
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    }
    static void printRatio(const std::string& name, const char* unit,
                           const std::vector<double>& measured,
                           const std::vector<double>& reference, double scale) {
        const double m = median(measured);
        const double r = median(reference);
        if (r <= 0.0)
            return;
        std::printf("%-40s %8.1f %s, reference %8.1f %s, ratio %.2f", name.c_str(), m * scale, unit,
                    r * scale, unit, m / r);
        if (measured.size() > 1 && reference.size() > 1) {
            const double best = *std::min_element(measured.begin(), measured.end());
            const double bestReference = *std::min_element(reference.begin(), reference.end());
            std::printf(" (medians of %zu runs); best runs %.1f and %.1f, ratio %.2f",
                        measured.size(), best * scale, bestReference * scale, best / bestReference);
        }
        std::printf("\n");
    }

    std::map<std::string, std::vector<double>> m_perRow;
    std::map<std::string, std::vector<double>> m_realTime; // in each benchmark's time unit
};

// One amount cell as the grid, the printout and the files render it: a Money amount by the
// grouped two-decimal mask.
void BM_MoneyCellByGroupedMask(benchmark::State& state) {
    const ScheduleOutcome outcome = ComputeSchedule(Weekly363());
    std::vector<Money> amounts;
    for (const ScheduleRow& row : outcome.result->schedule)
        for (int col = ScheduleCol::Interest; col <= ScheduleCol::CumPrincipal; ++col)
            amounts.push_back(row[std::size_t(col)]);
    std::size_t n = 0;
    for (auto _ : state) {
        QString text = FormatMask(amounts[n], Mask::Amount);
        benchmark::DoNotOptimize(text);
        n = n + 1 == amounts.size() ? 0 : n + 1;
    }
}

} // namespace

BENCHMARK(BM_MoneyCellByGroupedMask);
BENCHMARK(BM_CliHelp)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliWeeklyScheduleCsv)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference_Monthly25YearsAllPayments);
BENCHMARK(BM_Reference_Weekly40Years363DaysAllPayments);
BENCHMARK(BM_OnePaymentLoan);
BENCHMARK(BM_Monthly25YearsAllPayments);
BENCHMARK(BM_Monthly25YearsAnnual);
BENCHMARK(BM_Weekly40Years363DaysAllPayments);
BENCHMARK(BM_Weekly40Years363DaysWithDates);
BENCHMARK(BM_Reference_Monthly25YearsAllPaymentsCents);
BENCHMARK(BM_Reference_Weekly40Years363DaysAllPaymentsCents);
BENCHMARK(BM_Monthly25YearsAllPaymentsCents);
BENCHMARK(BM_Weekly40Years363DaysAllPaymentsCents);
BENCHMARK(BM_Reference_Weekly40YearsPlanTenEvents);
BENCHMARK(BM_Weekly40YearsPlanTenEvents);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
