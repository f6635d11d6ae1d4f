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
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/printout_option.h"
#include "cli/schedule_output.h"
#include "finance/frequencies.h"
#include "graphs/graph_data.h"
#include "tables/loan_state.h"
#include "tables/schedule_engine.h"
#include "tables/schedule_file.h"
#include "tables/schedule_printout.h"

#include <QCommandLineOption>
#include <QDate>
#include <QList>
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
                         with --loan); --view, --first-date and --extra-month are kept
                         in it
  --help                 this text

Exit status: 0 done, 2 usage error, 3 refused or failed calculation, or a file that cannot
be read or written (its message is printed on standard error).
)";

// The options of the command besides those every command shares.
struct ScheduleOptions {
    QCommandLineOption loan{QStringLiteral("loan")};
    QCommandLineOption principal{QStringLiteral("principal"), QString(), QStringLiteral("P")};
    QCommandLineOption rate{QStringLiteral("rate"), QString(), QStringLiteral("R")};
    QCommandLineOption term{QStringLiteral("term"), QString(), QStringLiteral("T")};
    QCommandLineOption compounding{QStringLiteral("compounding"), QString(), QStringLiteral("C"),
                                   QStringLiteral("monthly")};
    QCommandLineOption frequency{QStringLiteral("frequency"), QString(), QStringLiteral("F"),
                                 QStringLiteral("monthly")};
    QCommandLineOption days{QStringLiteral("days"), QString(), QStringLiteral("D"),
                            QStringLiteral("365")};
    QCommandLineOption view{QStringLiteral("view"), QString(), QStringLiteral("V"),
                            QStringLiteral("annual")};
    QCommandLineOption firstDate{QStringLiteral("first-date"), QString(), QStringLiteral("DATE")};
    QCommandLineOption extra{QStringLiteral("extra"), QString(), QStringLiteral("YEAR:AMOUNT")};
    QCommandLineOption extraMonth{QStringLiteral("extra-month"), QString(), QStringLiteral("M"),
                                  QStringLiteral("1")};
    QCommandLineOption open{QStringLiteral("open"), QString(), QStringLiteral("FILE")};
    QCommandLineOption save{QStringLiteral("save"), QString(), QStringLiteral("FILE")};

    // The inputs that --open takes from the file instead.
    QList<const QCommandLineOption*> inputs() const {
        return {&loan, &principal, &rate,      &term,  &compounding, &frequency,
                &days, &view,      &firstDate, &extra, &extraMonth};
    }
};

CommandLine commandLineOf(const ScheduleOptions& o) {
    QList<QCommandLineOption> own;
    for (const QCommandLineOption* input : o.inputs())
        own << *input;
    own << o.open << o.save;
    return CommandLine({QLatin1StringView("schedule"),
                        kUsage,
                        {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")},
                        true},
                       own);
}

int refused(QTextStream& err, std::initializer_list<int16_t> messages) {
    for (int16_t code : messages)
        err << MessageText(code) << "\n";
    return kExitRefused;
}

const FileKind* scheduleKindOf(const QString& path) {
    return FileKindNamed(path, {kFileModeMortgage, kFileModeLoan});
}

// Computes the schedule of the filled state, saves it and draws its chart when asked, and
// writes it in the format asked for or as the printout.
int computeSaveAndPrint(ProgramState& state, const QString& compoundingText,
                        const QString& frequencyText, const QString& formatName,
                        const PrintoutRequest& printRequest, const ChartRequest& chartRequest,
                        const QString& savePath, QTextStream& out, QTextStream& err) {
    // The first payment date is given in ISO form, which reads alike in every locale.
    // The names and files give only texts of the lists, which always have their choice.
    const ScheduleInputs inputs =
        ScheduleInputsFromState(state, *CompoundingOfText(compoundingText),
                                *FrequencyOfText(frequencyText), QLocale(), Today());
    const ScheduleOutcome outcome = ComputeSchedule(inputs);
    if (!outcome.ok()) {
        for (int16_t code : FailureMessages(outcome.failure))
            err << MessageText(code) << "\n";
        return kExitRefused;
    }
    if (!savePath.isEmpty()) {
        const ScheduleFileRecord record =
            ScheduleFileRecordFromState(state, compoundingText, frequencyText);
        QString failure;
        if (!SaveScheduleFile(savePath, record, &failure))
            return WriteFailed(err, savePath, failure);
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
        screen.term = FormatMask(isLoan ? state.LoanInputs.years * 12.0 : state.LoanInputs.years,
                                 Mask::Whole);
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
int scheduleOfFile(const CommandLine& line, const QString& path, const QString& savePath,
                   QTextStream& out, QTextStream& err) {
    const FileKind* kind = scheduleKindOf(path);
    if (!kind)
        return line.usageError(err, QStringLiteral("--open takes a .KMD or .KLD file"));
    if (!savePath.isEmpty() && scheduleKindOf(savePath) != kind)
        return line.usageError(err, QStringLiteral("--save takes a file of the kind opened"));
    const std::optional<ScheduleFileRecord> record = OpenScheduleFile(path);
    if (!record)
        return refused(err, {Msg::FileNotFound});
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    state->PrePayMonth = kPrePayMonthFirst;
    StartTablesState(*state, kind->mode == kFileModeLoan ? kTableKindLoan : kTableKindMortgage);
    ApplyScheduleFileRecord(*state, *record);
    state->RoundToCents = line.cents() ? 1 : 0;
    return computeSaveAndPrint(*state, record->compoundingText, record->frequencyText,
                               line.format(), line.printout(), line.chart(), savePath, out, err);
}

} // namespace

CommandLine scheduleCommandLine() {
    return commandLineOf(ScheduleOptions());
}

int runScheduleCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const ScheduleOptions o;
    CommandLine line = commandLineOf(o);
    if (const std::optional<int> status = line.read(args, out, err))
        return *status;
    if (line.isSet(o.open)) {
        for (const QCommandLineOption* input : o.inputs()) {
            if (line.isSet(*input))
                return line.usageError(err, QStringLiteral("--open takes every input from the "
                                                           "file, not from --%1")
                                                .arg(input->names()[0]));
        }
        return scheduleOfFile(line, line.value(o.open), line.value(o.save), out, err);
    }
    for (const QCommandLineOption* required : {&o.principal, &o.rate, &o.term}) {
        if (!line.isSet(*required))
            return line.usageError(err,
                                   QStringLiteral("--%1 is required").arg(required->names()[0]));
    }

    const bool isLoan = line.isSet(o.loan);
    if (NonNegativeNumber(line.value(o.principal)) && !EnteredAmount(line.value(o.principal)))
        return line.usageError(err, AmountProblem(u"--principal", line.value(o.principal)));
    const std::optional<double> principalValue = NonNegativeNumber(line.value(o.principal));
    const std::optional<double> rateValue = NonNegativeNumber(line.value(o.rate));
    const std::optional<double> termValue = NonNegativeNumber(line.value(o.term));
    if (!principalValue || !rateValue || !termValue)
        return line.usageError(err, QStringLiteral("--principal, --rate and --term take plain "
                                                   "non-negative numbers"));
    if (!IsWholeNumber(*termValue))
        return line.usageError(err, isLoan
                                        ? QStringLiteral("--term takes a whole number of months")
                                        : QStringLiteral("--term takes a whole number of years"));
    const std::optional<QString> compoundingText = CompoundingTextNamed(line.value(o.compounding));
    if (!compoundingText)
        return line.usageError(
            err, QStringLiteral("unknown --compounding '%1'").arg(line.value(o.compounding)));
    const std::optional<QString> frequencyText = FrequencyTextNamed(line.value(o.frequency));
    if (!frequencyText)
        return line.usageError(
            err, QStringLiteral("unknown --frequency '%1'").arg(line.value(o.frequency)));
    const QString viewName = line.value(o.view);
    if (viewName != QLatin1String("all") && viewName != QLatin1String("annual"))
        return line.usageError(err, QStringLiteral("--view takes all or annual"));
    if (line.isSet(o.save)) {
        const FileKind* kind = scheduleKindOf(line.value(o.save));
        if (!kind || (kind->mode == kFileModeLoan) != isLoan)
            return line.usageError(err, isLoan
                                            ? QStringLiteral("--save takes a .KLD file with --loan")
                                            : QStringLiteral("--save takes a .KMD file"));
    }
    bool monthOk = false;
    const int month = line.value(o.extraMonth).toInt(&monthOk);
    if (!monthOk || month < 1 || month > 12)
        return line.usageError(err, QStringLiteral("--extra-month takes a month from 1 to 12"));

    // The state as the tables screen leaves it after its load and the user's entries.
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    StartTablesState(*state, isLoan ? kTableKindLoan : kTableKindMortgage);
    state->ShowPayments = viewName == QLatin1String("all") ? kShowAllPayments : kShowAnnual;
    state->LoanInputs.principal = *principalValue;
    state->LoanInputs.ratePercent = float(*rateValue);
    if (isLoan) {
        if (*termValue > 480.0)
            return refused(err, {Msg::MonthsLimit480});
        state->LoanInputs.years = float(*termValue / 12.0);
    } else {
        state->LoanInputs.years = float(*termValue);
    }

    switch (ApplyDaysOption(*state, line.value(o.days))) {
    case DaysOption::Set: break;
    case DaysOption::Malformed:
        return line.usageError(err, QStringLiteral("--days takes 365.25, 365, 364, 363 or a "
                                                   "number of days"));
    case DaysOption::OutOfRange: return refused(err, {Msg::DaysInYearRange});
    }

    if (line.isSet(o.firstDate)) {
        const QString dateText = line.value(o.firstDate);
        if (!QDate::fromString(dateText, Qt::ISODate).isValid())
            return refused(err, {Msg::NotAValidDate});
        state->FirstPaymentDate = dateText;
        state->ViewPaymentDates = 1;
    }

    const QString extrasProblem = ApplyAdditionalPayments(*state, line.values(o.extra), month);
    if (!extrasProblem.isEmpty())
        return line.usageError(err, extrasProblem);

    state->RoundToCents = line.cents() ? 1 : 0;
    return computeSaveAndPrint(*state, *compoundingText, *frequencyText, line.format(),
                               line.printout(), line.chart(), line.value(o.save), out, err);
}
