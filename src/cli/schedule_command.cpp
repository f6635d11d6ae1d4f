// kestrane-cli schedule: reads the options into a ProgramState the way the tables screen's
// entry boxes and dialogs fill it, runs the engine and prints the result.

#include "base/dates.h"
#include "base/file_kinds.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "base/money.h"
#include "base/program_state.h"
#include "cli/chart_option.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/printout_option.h"
#include "cli/schedule_output.h"
#include "finance/frequencies.h"
#include "graphs/graph_data.h"
#include "tables/loan_state.h"
#include "tables/schedule_engine.h"
#include "tables/schedule_file.h"
#include "tables/schedule_printout.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <cmath>
#include <memory>
#include <optional>

namespace {

const char kUsage[] = R"(Usage: kestrane-cli schedule --principal P --rate R --term T [options]
       kestrane-cli schedule --open FILE [--format F] [--save FILE]

Computes one amortization schedule as the tables screen does after Calculate, or after
opening a schedule file (.KMD for mortgages, .KLD for personal loans).

  --loan                 personal loan: the term is in months (default: mortgage, in years)
  --principal P          principal amount
  --rate R               annual interest rate in percent (10.125 means 10.125 %)
  --term T               amortization period: years (mortgage) or months (--loan)
  --compounding C        monthly|bimonthly|quarterly|semiannual|annual (default monthly)
  --frequency F          monthly|semimonthly|2-weeks|1-week|biweekly-acc|weekly-acc
                         (default monthly)
  --days D               days in year for weekly and two-weekly payments:
                         365.25|365|364|363, or a typed value between 363 and 365.25
                         (default 365)
  --view V               all|annual: every payment or year totals (default annual)
  --first-date DATE      show payment dates from DATE (yyyy-mm-dd)
  --extra YEAR:AMOUNT    additional payment in year YEAR (repeatable)
  --extra-month M        month of the additional payments, 1 to 12 (default 1)
  --format F             text|csv|json (default text)
  --open FILE            the inputs and options of a schedule file, instead of the options
                         above
  --save FILE            also write the schedule file the tables screen saves (.KMD, or .KLD
                         with --loan); --view and --first-date are kept in it
  --help                 this text

Exit status: 0 done, 2 usage error, 3 refused or failed calculation, or a file that cannot
be read or written (its message is printed on standard error).
)";

int usageError(QTextStream& err, const QString& problem) {
    err << "kestrane-cli schedule: " << problem << "\n\n" << kUsage;
    return kExitUsage;
}

int refused(QTextStream& err, std::initializer_list<int16_t> messages) {
    for (int16_t code : messages)
        err << MessageText(code) << "\n";
    return kExitRefused;
}

// The file kind a name asks for by its extension, taken from the first point of the file
// name as the file chooser takes it; nullptr for none of the schedule kinds.
const FileKind* scheduleKindOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot).toUpper();
    for (int16_t mode : {kFileModeMortgage, kFileModeLoan})
        if (FileKindOfMode(mode)->extension == extension)
            return FileKindOfMode(mode);
    return nullptr;
}

// Computes the schedule of the filled state, saves it and draws its chart when asked, and
// writes it in the format asked for or as the printout.
int computeSaveAndPrint(ProgramState& state, const QString& compoundingText,
                        const QString& frequencyText, const QString& formatName,
                        const PrintoutRequest& printRequest, const ChartRequest& chartRequest,
                        const QString& savePath, QTextStream& out, QTextStream& err) {
    // The first payment date is given in ISO form, which reads alike in every locale.
    const ScheduleInputs inputs =
        ScheduleInputsFromState(state, compoundingText, frequencyText, QLocale(), Today());
    const ScheduleOutcome outcome = ComputeSchedule(inputs);
    if (!outcome.ok()) {
        for (int16_t code : FailureMessages(outcome.failure))
            err << MessageText(code) << "\n";
        return kExitRefused;
    }
    if (!savePath.isEmpty()) {
        const ScheduleFileRecord record =
            ScheduleFileRecordFromState(state, compoundingText, frequencyText);
        if (!SaveScheduleFile(savePath, record))
            return refused(err, {Msg::BadScheduleFileName});
    }
    if (!chartRequest.file.isEmpty()) {
        ApplyScheduleResult(state, *outcome.result);
        const int16_t points = BuildBalanceGraphData(state);
        if (const int status = WriteChart(chartRequest, state, kGraphKindBalance, points, err);
            status != kExitOk)
            return status;
    }
    if (printRequest.kind != PrintoutKind::None) {
        ApplyScheduleResult(state, *outcome.result);
        ScheduleScreenTexts screen;
        const bool isLoan = state.TableKind == kTableKindLoan;
        screen.term =
            FormatMask(isLoan ? state.LoanInputs[3] * 12.0 : state.LoanInputs[3], Mask::Whole);
        screen.compounding = compoundingText;
        screen.frequency = frequencyText;
        screen.labels = outcome.result->labels;
        const ScheduleCells cells = BuildScheduleCells(inputs, *outcome.result, QLocale());
        return RunPrintout(printRequest, state, out, err,
                           [&](TextDevice& device, ProgramState& printState) {
                               PrintSchedule(device, printState, screen, cells);
                           });
    }
    if (formatName == QLatin1String("json"))
        WriteScheduleJson(out, inputs, *outcome.result);
    else if (formatName == QLatin1String("csv"))
        WriteScheduleCsv(out, inputs, *outcome.result);
    else
        WriteScheduleText(out, inputs, *outcome.result);
    return kExitOk;
}

// As opening the file on the tables screen of its kind: that screen's fresh state, then the
// file's inputs and options.
int scheduleOfFile(const QString& path, const QString& formatName,
                   const PrintoutRequest& printRequest, const ChartRequest& chartRequest,
                   const QString& savePath, QTextStream& out, QTextStream& err) {
    const FileKind* kind = scheduleKindOf(path);
    if (!kind)
        return usageError(err, QStringLiteral("--open takes a .KMD or .KLD file"));
    if (!savePath.isEmpty() && scheduleKindOf(savePath) != kind)
        return usageError(err, QStringLiteral("--save takes a file of the kind opened"));
    const std::optional<ScheduleFileRecord> record = OpenScheduleFile(path);
    if (!record)
        return refused(err, {Msg::FileNotFound});
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    state->PrePayMonth = kPrePayMonthFirst;
    StartTablesState(*state, kind->mode == kFileModeLoan ? kTableKindLoan : kTableKindMortgage);
    ApplyScheduleFileRecord(*state, *record);
    return computeSaveAndPrint(*state, record->compoundingText, record->frequencyText, formatName,
                               printRequest, chartRequest, savePath, out, err);
}

} // namespace

int runScheduleCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    const QCommandLineOption loan(QStringLiteral("loan"));
    const QCommandLineOption principal(QStringLiteral("principal"), QString(), QStringLiteral("P"));
    const QCommandLineOption rate(QStringLiteral("rate"), QString(), QStringLiteral("R"));
    const QCommandLineOption term(QStringLiteral("term"), QString(), QStringLiteral("T"));
    const QCommandLineOption compounding(QStringLiteral("compounding"), QString(),
                                         QStringLiteral("C"), QStringLiteral("monthly"));
    const QCommandLineOption frequency(QStringLiteral("frequency"), QString(), QStringLiteral("F"),
                                       QStringLiteral("monthly"));
    const QCommandLineOption days(QStringLiteral("days"), QString(), QStringLiteral("D"),
                                  QStringLiteral("365"));
    const QCommandLineOption view(QStringLiteral("view"), QString(), QStringLiteral("V"),
                                  QStringLiteral("annual"));
    const QCommandLineOption firstDate(QStringLiteral("first-date"), QString(),
                                       QStringLiteral("DATE"));
    const QCommandLineOption extra(QStringLiteral("extra"), QString(),
                                   QStringLiteral("YEAR:AMOUNT"));
    const QCommandLineOption extraMonth(QStringLiteral("extra-month"), QString(),
                                        QStringLiteral("M"), QStringLiteral("1"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("F"),
                                    QStringLiteral("text"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption open(QStringLiteral("open"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption save(QStringLiteral("save"), QString(), QStringLiteral("FILE"));
    parser.addOptions({loan, principal, rate, term, compounding, frequency, days, view, firstDate,
                       extra, extraMonth, format, help, open, save});
    const PrintoutOptions printOptions;
    printOptions.addTo(parser);
    const ChartOptions chartOptions;
    chartOptions.addTo(parser);

    if (!parser.parse(QStringList{QStringLiteral("kestrane-cli")} + args))
        return usageError(err, parser.errorText());
    if (parser.isSet(help)) {
        out << kUsage << "\nPrintout:\n" << kPrintoutUsage << "\nChart:\n" << kChartUsage;
        return kExitOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            err,
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const QString formatName = parser.value(format);
    if (formatName != QLatin1String("text") && formatName != QLatin1String("csv") &&
        formatName != QLatin1String("json"))
        return usageError(err, QStringLiteral("--format takes text, csv or json"));
    QString printProblem;
    const std::optional<PrintoutRequest> printRequest = printOptions.read(parser, printProblem);
    if (!printRequest)
        return usageError(err, printProblem);
    const std::optional<ChartRequest> chartRequest = chartOptions.read(parser, printProblem);
    if (!chartRequest)
        return usageError(err, printProblem);
    if (parser.isSet(open)) {
        for (const QCommandLineOption* input :
             {&loan, &principal, &rate, &term, &compounding, &frequency, &days, &view, &firstDate,
              &extra, &extraMonth}) {
            if (parser.isSet(*input))
                return usageError(err, QStringLiteral("--open takes every input from the file, "
                                                      "not from --%1")
                                           .arg(input->names()[0]));
        }
        return scheduleOfFile(parser.value(open), formatName, *printRequest, *chartRequest,
                              parser.value(save), out, err);
    }
    for (const QCommandLineOption* required : {&principal, &rate, &term}) {
        if (!parser.isSet(*required))
            return usageError(err, QStringLiteral("--%1 is required").arg(required->names()[0]));
    }

    const bool isLoan = parser.isSet(loan);
    const std::optional<double> principalValue = NonNegativeNumber(parser.value(principal));
    const std::optional<double> rateValue = NonNegativeNumber(parser.value(rate));
    const std::optional<double> termValue = NonNegativeNumber(parser.value(term));
    if (!principalValue || !rateValue || !termValue)
        return usageError(err, QStringLiteral("--principal, --rate and --term take plain "
                                              "non-negative numbers"));
    const std::optional<QString> compoundingText = CompoundingTextNamed(parser.value(compounding));
    if (!compoundingText)
        return usageError(
            err, QStringLiteral("unknown --compounding '%1'").arg(parser.value(compounding)));
    const std::optional<QString> frequencyText = FrequencyTextNamed(parser.value(frequency));
    if (!frequencyText)
        return usageError(err,
                          QStringLiteral("unknown --frequency '%1'").arg(parser.value(frequency)));
    const QString viewName = parser.value(view);
    if (viewName != QLatin1String("all") && viewName != QLatin1String("annual"))
        return usageError(err, QStringLiteral("--view takes all or annual"));
    if (parser.isSet(save)) {
        const FileKind* kind = scheduleKindOf(parser.value(save));
        if (!kind || (kind->mode == kFileModeLoan) != isLoan)
            return usageError(err, isLoan ? QStringLiteral("--save takes a .KLD file with --loan")
                                          : QStringLiteral("--save takes a .KMD file"));
    }
    bool monthOk = false;
    const int month = parser.value(extraMonth).toInt(&monthOk);
    if (!monthOk || month < 1 || month > 12)
        return usageError(err, QStringLiteral("--extra-month takes a month from 1 to 12"));

    // The state as the tables screen leaves it after its load and the user's entries.
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    StartTablesState(*state, isLoan ? kTableKindLoan : kTableKindMortgage);
    state->ShowPayments = viewName == QLatin1String("all") ? kShowAllPayments : kShowAnnual;
    state->LoanInputs[1] = *principalValue;
    state->LoanInputs[2] = float(*rateValue);
    if (isLoan) {
        if (*termValue > 480.0)
            return refused(err, {Msg::MonthsLimit480});
        state->LoanInputs[3] = float(*termValue / 12.0);
    } else {
        state->LoanInputs[3] = float(*termValue);
    }

    switch (ApplyDaysOption(*state, parser.value(days))) {
    case DaysOption::Set: break;
    case DaysOption::Malformed:
        return usageError(err, QStringLiteral("--days takes 365.25, 365, 364, 363 or a "
                                              "number of days"));
    case DaysOption::OutOfRange: return refused(err, {Msg::DaysInYearRange});
    }

    if (parser.isSet(firstDate)) {
        const QString dateText = parser.value(firstDate);
        if (!QDate::fromString(dateText, Qt::ISODate).isValid())
            return refused(err, {Msg::NotAValidDate});
        state->FirstPaymentDate = dateText;
        state->ViewPaymentDates = 1;
    }

    const QString extrasProblem = ApplyAdditionalPayments(*state, parser.values(extra), month);
    if (!extrasProblem.isEmpty())
        return usageError(err, extrasProblem);

    return computeSaveAndPrint(*state, *compoundingText, *frequencyText, formatName, *printRequest,
                               *chartRequest, parser.value(save), out, err);
}
