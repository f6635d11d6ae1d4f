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
#include "cli/refusal.h"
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

// The help text that follows a usage error's problem; its options and defaults must agree with
// ScheduleOptions, whose fourth constructor arguments are the defaults the options carry.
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
    // A flag with no value name: it is only tested with isSet.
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
        // Every option except open and save; commandLineOf registers the inputs from this list and
        // readRequest refuses each of them alongside --open, so the two stay in step.
        return {&loan, &principal, &rate,      &term,  &compounding, &frequency,
                &days, &view,      &firstDate, &extra, &extraMonth};
    }
};

// Builds the command's parser: the inputs, then --open and --save, with text, csv and json as the
// accepted formats.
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

// Gives a file kind only for the mortgage and personal-loan schedule kinds; callers treat null as
// a path that is not a schedule file.
const FileKind* scheduleKindOf(const QString& path) {
    return FileKindNamed(path, {kFileModeMortgage, kFileModeLoan});
}

// The schedule asked for, checked: the state as the tables screen leaves it after the user's
// entries (or after opening the file), with the texts its choice boxes show.
struct ScheduleRequest {
    // Held by unique_ptr, so the request moves through Checked without copying the state;
    // writeSchedule later changes this state in place.
    std::unique_ptr<ProgramState> state;
    // The compounding and frequency as their choice-box texts; computeSchedule maps them back to
    // values and saving writes them as they are.
    QString compoundingText;
    QString frequencyText;
    QString savePath; // empty: nothing to save
};

// As opening the file on the tables screen of its kind: that screen's fresh state, then the
// file's inputs and options.
Checked<ScheduleRequest> requestOfFile(const CommandLine& line, const QString& path,
                                       const QString& savePath) {
    // The kind comes from the opened path, and a save path must name the same kind, so an opened
    // .KMD cannot be saved as .KLD.
    const FileKind* kind = scheduleKindOf(path);
    if (!kind)
        return Refusal::usage(QStringLiteral("--open takes a .KMD or .KLD file"));
    if (!savePath.isEmpty() && scheduleKindOf(savePath) != kind)
        return Refusal::usage(QStringLiteral("--save takes a file of the kind opened"));
    // A file that OpenScheduleFile cannot give a record for is reported as the program's
    // FileNotFound message with status 3, not as a usage error.
    const std::optional<ScheduleFileRecord> record = OpenScheduleFile(path);
    if (!record)
        return Refusal::messages({Msg::FileNotFound});
    // The fresh state for the kind's screen is built first and the record applied over it, so
    // fields the record does not set keep that screen's starting values.
    ScheduleRequest request{StartState(kind->mode == kFileModeLoan ? StartScreen::LoanTables
                                                                   : StartScreen::MortgageTables,
                                       line.cents()),
                            record->compoundingText, record->frequencyText, savePath};
    ApplyScheduleFileRecord(*request.state, *record);
    return request;
}

// The options as the tables screen's boxes and dialogs would take them.
Checked<ScheduleRequest> requestOfOptions(const CommandLine& line, const ScheduleOptions& o) {
    // Presence is checked before any value is parsed, so a missing input is named first; with no
    // --rate the problem reads "--rate is required".
    for (const QCommandLineOption* required : {&o.principal, &o.rate, &o.term}) {
        if (!line.isSet(*required))
            return Refusal::usage(QStringLiteral("--%1 is required").arg(required->names()[0]));
    }
    const bool isLoan = line.isSet(o.loan);
    // A principal that parses as a non-negative number but fails EnteredAmount gets
    // AmountProblem's own text; any other unreadable principal falls through to the shared message
    // below.
    if (NonNegativeNumber(line.value(o.principal)) && !EnteredAmount(line.value(o.principal)))
        return Refusal::usage(AmountProblem(u"--principal", line.value(o.principal)));
    const std::optional<double> principalValue = NonNegativeNumber(line.value(o.principal));
    const std::optional<double> rateValue = NonNegativeNumber(line.value(o.rate));
    const std::optional<double> termValue = NonNegativeNumber(line.value(o.term));
    // Any of the three that NonNegativeNumber rejects gives one shared usage message.
    if (!principalValue || !rateValue || !termValue)
        return Refusal::usage(QStringLiteral("--principal, --rate and --term take plain "
                                             "non-negative numbers"));
    // The term must be whole in its own unit: --term 2.5 is refused, while a loan of 30 whole
    // months is later stored as 2.5 years.
    if (!IsWholeNumber(*termValue))
        return Refusal::usage(isLoan ? QStringLiteral("--term takes a whole number of months")
                                     : QStringLiteral("--term takes a whole number of years"));
    // The option names map to the choice-box texts; an unknown name is a usage error that quotes
    // what was typed.
    const std::optional<QString> compoundingText = CompoundingTextNamed(line.value(o.compounding));
    if (!compoundingText)
        return Refusal::usage(
            QStringLiteral("unknown --compounding '%1'").arg(line.value(o.compounding)));
    const std::optional<QString> frequencyText = FrequencyTextNamed(line.value(o.frequency));
    if (!frequencyText)
        return Refusal::usage(
            QStringLiteral("unknown --frequency '%1'").arg(line.value(o.frequency)));
    const QString viewName = line.value(o.view);
    if (viewName != QLatin1String("all") && viewName != QLatin1String("annual"))
        return Refusal::usage(QStringLiteral("--view takes all or annual"));
    // The save path's kind must match --loan: a .KLD without --loan is refused, and so is a .KMD
    // with it.
    if (line.isSet(o.save)) {
        const FileKind* kind = scheduleKindOf(line.value(o.save));
        if (!kind || (kind->mode == kFileModeLoan) != isLoan)
            return Refusal::usage(isLoan ? QStringLiteral("--save takes a .KLD file with --loan")
                                         : QStringLiteral("--save takes a .KMD file"));
    }
    // An empty result means the value is not a month the command accepts; the help gives 1 to 12.
    const std::optional<int> month = ExtraMonth(line.value(o.extraMonth));
    if (!month)
        return Refusal::usage(ExtraMonthProblem(u"--extra-month"));

    // The state is created only after every usage check above has passed, then filled as the
    // screen's boxes would fill it.
    ScheduleRequest request{
        StartState(isLoan ? StartScreen::LoanTables : StartScreen::MortgageTables, line.cents()),
        *compoundingText, *frequencyText, line.value(o.save)};
    ProgramState& state = *request.state;
    // Any view other than all or annual was refused above, so anything not all is annual.
    state.ShowPayments = viewName == QLatin1String("all") ? kShowAllPayments : kShowAnnual;
    state.LoanInputs.principal = *principalValue;
    // The rate and the years go into the state as float.
    state.LoanInputs.ratePercent = float(*rateValue);
    if (isLoan) {
        // More than 480 months is refused with the program's own message, status 3: 480 months
        // passes and becomes 40 years, 481 is refused.
        if (*termValue > 480.0)
            return Refusal::messages({Msg::MonthsLimit480});
        state.LoanInputs.years = float(*termValue / 12.0);
    } else {
        state.LoanInputs.years = float(*termValue);
    }

    // ApplyDaysOption parses and stores the days in one step; unreadable text is a usage error, a
    // number outside the accepted range the program's own message.
    switch (ApplyDaysOption(state, line.value(o.days))) {
    case DaysOption::Set: break;
    case DaysOption::Malformed:
        return Refusal::usage(QStringLiteral("--days takes 365.25, 365, 364, 363 or a number of "
                                             "days"));
    case DaysOption::OutOfRange: return Refusal::messages({Msg::DaysInYearRange});
    }

    // The date must be a valid ISO date, so a day that does not exist in its month is refused; the
    // text is stored as typed and turns the date view on.
    if (line.isSet(o.firstDate)) {
        const QString dateText = line.value(o.firstDate);
        if (!QDate::fromString(dateText, Qt::ISODate).isValid())
            return Refusal::messages({Msg::NotAValidDate});
        state.FirstPaymentDate = dateText;
        state.ViewPaymentDates = true;
    }

    // Every --extra value is applied with the single month from --extra-month; an empty problem
    // text means all of them were accepted.
    const QString extrasProblem = ApplyAdditionalPayments(state, line.values(o.extra), *month);
    if (!extrasProblem.isEmpty())
        return Refusal::usage(extrasProblem);
    return request;
}

// Without --open the options are read; with it, any input option the user set is refused by name,
// while --save and the options every command shares stay allowed.
Checked<ScheduleRequest> readRequest(const CommandLine& line, const ScheduleOptions& o) {
    if (!line.isSet(o.open))
        return requestOfOptions(line, o);
    for (const QCommandLineOption* input : o.inputs()) {
        if (line.isSet(*input))
            return Refusal::usage(
                QStringLiteral("--open takes every input from the file, not from --%1")
                    .arg(input->names()[0]));
    }
    return requestOfFile(line, line.value(o.open), line.value(o.save));
}

Checked<ScheduleRun> computeSchedule(const ScheduleRequest& request) {
    // The first payment date is given in ISO form, which reads alike in every locale.
    // The names and files give only texts of the lists, which always have their choice.
    const ScheduleInputs inputs =
        ScheduleInputsFromState(*request.state, *CompoundingOfText(request.compoundingText),
                                *FrequencyOfText(request.frequencyText), QLocale(), Today());
    // A failed calculation becomes the program's messages for its failure, status 3; a success
    // carries inputs, result, label texts and currency symbol on to writeSchedule.
    const ScheduleOutcome outcome = ComputeSchedule(inputs);
    if (!outcome.ok())
        return Refusal::messages(FailureMessages(outcome.failure));
    // The symbol comes from the state, so the labels and later the grid cells use the one the
    // state was started with.
    const QString& symbol = request.state->CurrencySymbol;
    return ScheduleRun{inputs, *outcome.result, ScheduleLabelTexts(inputs, outcome, symbol),
                       symbol};
}

// Saves the schedule and draws its chart when asked, and writes it as the printout or in the
// format asked for.
int writeSchedule(const CommandLine& line, ScheduleRequest& request, const ScheduleRun& run,
                  QTextStream& out, QTextStream& err) {
    ProgramState& state = *request.state;
    // Saving comes first, so a failed write stops the command before any chart, printout or output
    // is produced.
    if (!request.savePath.isEmpty()) {
        const ScheduleFileRecord record =
            ScheduleFileRecordFromState(state, request.compoundingText, request.frequencyText);
        QString failure;
        // SaveScheduleFile's failure text becomes the reason of the refusal, which refuse reports
        // with its status.
        if (!SaveScheduleFile(request.savePath, record, &failure))
            return line.refuse(err, Refusal::cannotWrite(request.savePath, failure));
    }
    if (!line.chart().file.isEmpty()) {
        // The chart is built from the state, so the computed result is applied to the state before
        // the graph data is built.
        ApplyScheduleResult(state, run.inputs, run.result);
        const int16_t points = BuildBalanceGraphData(state);
        // A chart that cannot be written returns its status at once and nothing further is
        // written.
        if (const int status = WriteChart(line.chart(), state, kGraphKindBalance, points, err);
            status != kExitOk)
            return status;
    }
    // A printout takes the place of the text, CSV or JSON output: this branch returns before the
    // format choice is reached.
    if (line.printout().kind != PrintoutKind::None) {
        ApplyScheduleResult(state, run.inputs, run.result);
        ScheduleScreenTexts screen;
        const bool isLoan = state.TableKind == kTableKindLoan;
        // A loan's years go back to months for the term text, so 2.5 years shows as 30.
        screen.term = FormatMask(isLoan ? state.LoanInputs.years * 12.0 : state.LoanInputs.years,
                                 Mask::Whole);
        screen.compounding = request.compoundingText;
        screen.frequency = request.frequencyText;
        screen.labels = run.labels;
        const ScheduleCells cells =
            BuildScheduleCells(run.inputs, run.result, run.currencySymbol, QLocale());
        // RunPrintout receives the drawing as a callback and supplies the device and the state it
        // draws with.
        return RunPrintout(line.printout(), state, out, err,
                           [&](TextDevice& device, ProgramState& printState) {
                               PrintSchedule(device, printState, screen, cells);
                           });
    }
    // Any format other than json or csv writes text; the command line accepts only these three
    // names.
    if (line.format() == QLatin1String("json"))
        WriteScheduleJson(out, run);
    else if (line.format() == QLatin1String("csv"))
        WriteScheduleCsv(out, run);
    else
        WriteScheduleText(out, run);
    return kExitOk;
}

} // namespace

// The command's parser alone, built from a fresh set of options.
CommandLine scheduleCommandLine() {
    return commandLineOf(ScheduleOptions());
}

int runScheduleCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Hands RunCommand the three steps: readRequest, computeSchedule and writeSchedule, the last
    // bound to this call's out and err.
    return RunCommand<ScheduleOptions>(
        args, out, err, readRequest, computeSchedule,
        [&](const CommandLine& line, ScheduleRequest& request, const ScheduleRun& run) {
            return writeSchedule(line, request, run, out, err);
        });
}
