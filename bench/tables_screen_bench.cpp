// Time from a click on Calculate to the grid filled and painted, on the tables screen, for
// the longest schedule the screen shows: a weekly 40-year mortgage at 363 days (2,061 rows).
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.

#include "app/main_window.h"
#include "finance/frequencies.h"
#include "tables/tables_screen.h"
#include "widgets/ms_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

struct Screen {
    MainWindow window;
    TablesScreen* screen = nullptr;

    explicit Screen(int frequencyIndex) {
        ProgramState& state = window.state();
        state.TableKind = 1;
        state.CurrencySymbol = QStringLiteral("$");
        state.PrePayMonth = kPrePayMonthFirst;
        window.resize(960, 676);
        window.show();
        screen = new TablesScreen(state, window);
        window.showScreen(screen);
        screen->frequencyBox->setCurrentIndex(frequencyIndex);
        screen->termBox->setEditText(QStringLiteral("40"));
        state.LoanInputs.years = 40.0f;
        ApplyDaysInYearChoice(state, 3); // 363 days: the most weekly payments
        screen->allPaymentsOption->click();
        QApplication::processEvents();
    }
};

void RunCalculate(benchmark::State& state, int frequencyIndex, bool paint) {
    Screen s(frequencyIndex);
    for (auto _ : state) {
        s.screen->calculateButton->click();
        if (paint)
            QApplication::processEvents();
    }
    state.counters["rows"] = s.window.state().ScheduleRowsShown;
    state.counters["grid_rows"] = s.screen->scheduleGrid->rows();
}

void BM_Weekly40YearsCalculateAndFill(benchmark::State& state) {
    RunCalculate(state, 3, false);
}
void BM_Weekly40YearsCalculateFillAndPaint(benchmark::State& state) {
    RunCalculate(state, 3, true);
}
void BM_Monthly40YearsCalculateFillAndPaint(benchmark::State& state) {
    RunCalculate(state, 0, true);
}

BENCHMARK(BM_Weekly40YearsCalculateAndFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Weekly40YearsCalculateFillAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Monthly40YearsCalculateFillAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
