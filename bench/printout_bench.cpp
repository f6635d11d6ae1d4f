// Time of the largest schedule printout: a weekly 40-year mortgage at 363 days (2,061 rows),
// from the computed result to a finished PDF file in both fonts, and to the recording device
// alone (the layout without drawing). Runs on any Qt platform; offscreen needs no display.

#include "base/program_state.h"
#include "finance/frequencies.h"
#include "print/printer_device.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_engine.h"
#include "tables/schedule_printout.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Computes the 2,061-row schedule once and fills the program state, screen texts and cell table
// that PrintSchedule reads. Each benchmark builds it before its timed loop, so only the printing
// is timed.
struct LargestSchedule {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    ScheduleScreenTexts screen;
    ScheduleCells cells;

    LargestSchedule() {
        ScheduleInputs in;
        in.principal = 100000.0f;
        in.ratePercent = 10.125f;
        in.years = 40.0f;
        in.compounding = Compounding::Monthly;
        in.frequency = PaymentFrequency::OneWeek;
        in.showPayments = kShowAllPayments;
        // The 363-day row's day count and both week-period counts are copied together, so the
        // weekly period count matches the year length.
        const DaysInYearRow& days363 = DaysInYearChoices[3];
        in.daysInYear = days363.daysInYear;
        in.periodsPerYear2Weeks = days363.periodsPerYear2Weeks;
        in.periodsPerYear1Week = days363.periodsPerYear1Week;
        const ScheduleOutcome outcome = ComputeSchedule(in);
        const ScheduleResult& result = *outcome.result;
        state->TableKind = in.tableKind;
        state->LoanInputs.principal = in.principal;
        state->LoanInputs.ratePercent = in.ratePercent;
        state->LoanInputs.years = in.years;
        state->CurrencySymbol = QStringLiteral("$");
        state->PrintHeaderLine = QStringLiteral("Largest schedule");
        ApplyScheduleResult(*state, in, result);
        screen = {QStringLiteral("40"), CompoundingChoice[0].text.toString(),
                  FrequencyChoice[3].text.toString(),
                  ScheduleLabelTexts(in, outcome, state->CurrencySymbol)};
        // The cells are formatted with the C locale, so amounts print the same whatever the
        // machine's locale is.
        cells = BuildScheduleCells(in, result, state->CurrencySymbol, QLocale::c());
    }
};

// Each iteration writes the whole printout to the same path, overwriting the previous file. The
// temporary directory and the file are removed when dir goes out of scope.
void RunPdf(benchmark::State& bench, int16_t fontChoice) {
    LargestSchedule s;
    s.state->PrinterFontChoice = fontChoice;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schedule.pdf"));
    for (auto _ : bench) {
        QString failure;
        const bool ok = PrintToPdf(
            path, [&](TextDevice& device) { PrintSchedule(device, *s.state, s.screen, s.cells); },
            &failure);
        // After SkipWithError the return leaves the loop at once, and the rows counter is not set.
        if (!ok) {
            bench.SkipWithError("the PDF was not written");
            return;
        }
    }
    bench.counters["rows"] = double(s.cells.rows.size());
}

void BM_LargestScheduleToPdfStandardFont(benchmark::State& bench) {
    RunPdf(bench, 0);
}
void BM_LargestScheduleToPdfCourier(benchmark::State& bench) {
    RunPdf(bench, 1);
}
// Lays out the same printout on a recording device without making a PDF. The difference from the
// PDF runs is the drawing and the file writing.
void BM_LargestScheduleRecorded(benchmark::State& bench) {
    LargestSchedule s;
    for (auto _ : bench) {
        RecordingTextDevice device;
        PrintSchedule(device, *s.state, s.screen, s.cells);
        // Using the page count keeps the layout from being optimized away.
        benchmark::DoNotOptimize(device.pages().size());
    }
}

BENCHMARK(BM_LargestScheduleToPdfStandardFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestScheduleToPdfCourier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestScheduleRecorded)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is chosen only when no platform was set, and it must be set before the application
    // object is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
