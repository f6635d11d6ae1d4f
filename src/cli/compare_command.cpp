// kestrane-cli compare: one comparison of mortgages, each --row one Calculate of the
// comparison screen in order, with the record's texts, lists and counters as output.

#include "base/file_kinds.h"
#include "base/messages.h"
#include "base/program_state.h"
#include "cli/chart_option.h"
#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/compare_output.h"
#include "cli/printout_option.h"
#include "cli/refusal.h"
#include "compare/comparison_engine.h"
#include "compare/comparison_file.h"
#include "compare/comparison_printout.h"
#include "finance/frequencies.h"
#include "graphs/graph_data.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_engine.h"

#include <QCommandLineOption>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The help text CommandLine shows for compare; the defaults it names for principal, rate, term,
// days and extra-month are the ones RowSpec's members start with, so a change to either should be
// made in both.
const char kUsage[] =
    R"(Usage: kestrane-cli compare --row SPEC [--row SPEC ...] [--format text|csv|json]
       kestrane-cli compare --open FILE.KCD [--row SPEC ...] [--remove N ...]
                            [--save FILE.KCD] [--format ...]

Computes one comparison of mortgages: each --row is one Calculate of the comparison
screen, in order. A row that is refused or fails is reported and the rows after it go on.

SPEC is comma-separated key=value pairs; an omitted key takes the screen's default:
  principal=P            principal amount (100000)
  rate=R                 annual interest rate in percent (10.125)
  term=T                 amortization period in years (25)
  compounding=C          monthly|bimonthly|quarterly|semiannual|annual (monthly)
  frequency=F            monthly|semimonthly|2-weeks|1-week|biweekly-acc|weekly-acc
                         (monthly)
  days=D                 365.25|365|364|363 or a number of days between 363 and 365.25
                         (365)
  extra=Y:A;Y:A...       additional payment A in year Y of the term (none)
  extra-month=M          month of the additional payments, 1 to 12 (1)
Example: --row rate=6.5,frequency=biweekly-acc,extra=1:1000;2:1000

  --format F             text|csv|json (default text)
  --open FILE            start from a saved comparison (.KCD); the rows given are appended
                         after its rows, as on the screen after an open
  --remove N             remove row N once the rows are added, as the screen's Delete
                         does: the rows after it move up and are renumbered; repeatable,
                         each N counted in the comparison the removals before it left
  --save FILE            write the comparison file the screen saves (.KCD)
  --help                 this text

Exit status: 0 every row added, 2 usage error (a --remove of a row the comparison does not
have included), 3 a row was refused or failed, or a file that cannot be read or written (its
message is printed on standard error). A file of the previous layout is read after message
9, printed on standard error.
)";

// One --row, checked and ready to be entered as the screen's boxes and dialogs would.
struct RowSpec {
    double principal = 100000.0;
    float rate = 10.125f;
    float term = 25.0f;
    // Holds a choice's display text, not the name typed: parseRow stores what CompoundingTextNamed
    // returns, and calculate turns it back with CompoundingOfText.
    QString compounding = CompoundingChoice[0].text.toString();
    QString frequency = FrequencyChoice[0].text.toString();
    // Kept as typed: parseRow refuses a malformed value, but a well-formed one out of range is
    // refused only when calculate applies it.
    QString days = QStringLiteral("365");
    QStringList extras;
    int extraMonth = 1;
};

// The options of the command besides those every command shares.
struct CompareOptions {
    QCommandLineOption row{QStringLiteral("row"), QString(), QStringLiteral("SPEC")};
    QCommandLineOption open{QStringLiteral("open"), QString(), QStringLiteral("FILE")};
    QCommandLineOption save{QStringLiteral("save"), QString(), QStringLiteral("FILE")};
    QCommandLineOption remove{QStringLiteral("remove"), QString(), QStringLiteral("N")};
};

CommandLine commandLineOf(const CompareOptions& o) {
    return CommandLine({QLatin1StringView("compare"),
                        kUsage,
                        {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")},
                        true},
                       {o.row, o.open, o.save, o.remove});
}

// Reads the SPEC of the --row at `position`; a malformed one is a usage error naming it.
Checked<RowSpec> parseRow(const QString& rowText, int position) {
    const auto malformed = [position](const QString& problem) {
        return Refusal::usage(QStringLiteral("--row %1: %2").arg(position).arg(problem));
    };
    RowSpec row;
    // Pairs are gathered first so that a repeated key is refused before any value is read; a
    // std::map walks its keys in sorted order, so when two values are bad the alphabetically first
    // key is named, not the first typed.
    std::map<QString, QString> values;
    // Empty pieces are skipped, so a trailing or doubled comma is harmless and an empty SPEC keeps
    // every default; an amount written with a comma, as in extra=1:1,000, is split here and
    // refused as a piece without '='.
    for (const QString& pair : rowText.split(u',', Qt::SkipEmptyParts)) {
        // With no '=', eq is -1 and left(-1) returns the whole pair as the key; the test below
        // refuses the pair before mid is used.
        const qsizetype eq = pair.indexOf(u'=');
        const QString key = pair.left(eq).trimmed();
        if (eq < 0 || values.count(key))
            return malformed(eq < 0 ? QStringLiteral("'%1' is not key=value").arg(pair)
                                    : QStringLiteral("'%1' is given twice").arg(key));
        values[key] = pair.mid(eq + 1).trimmed();
    }
    for (const auto& [key, value] : values) {
        if (key == u"principal" || key == u"rate" || key == u"term") {
            const std::optional<double> number = NonNegativeNumber(value);
            if (!number)
                return malformed(QStringLiteral("%1 takes a plain non-negative number, not '%2'")
                                     .arg(key, value));
            if (key == u"principal" && !EnteredAmount(value))
                return malformed(AmountProblem(key, value));
            // term=25 passes and term=25.5 is refused, while rate=6.25 is taken as it stands.
            if (key == u"term" && !IsWholeNumber(*number))
                return malformed(
                    QStringLiteral("term takes a whole number of years, not '%1'").arg(value));
            if (key == u"principal")
                row.principal = *number;
            else if (key == u"rate")
                row.rate = float(*number);
            else
                row.term = float(*number);
        } else if (key == u"compounding" || key == u"frequency") {
            const bool compounding = key == u"compounding";
            // The typed name, such as monthly, is mapped to the text the choice box shows; an
            // unknown name gives no text and refuses the row.
            const std::optional<QString> text =
                compounding ? CompoundingTextNamed(value) : FrequencyTextNamed(value);
            if (!text)
                return malformed(QStringLiteral("unknown %1 '%2'").arg(key, value));
            (compounding ? row.compounding : row.frequency) = *text;
        } else if (key == u"days") {
            row.days = value;
        } else if (key == u"extra") {
            // Split on ';', so extra=1:1000;2:1000 gives the two entries 1:1000 and 2:1000; they
            // are checked after the loop.
            row.extras = value.split(u';', Qt::SkipEmptyParts);
        } else if (key == u"extra-month") {
            const std::optional<int> month = ExtraMonth(value);
            if (!month)
                return malformed(ExtraMonthProblem(key));
            row.extraMonth = *month;
        } else {
            return malformed(QStringLiteral("unknown key '%1'").arg(key));
        }
    }
    // The days and the extras are checked as they are entered, on a scratch state.
    auto scratch = std::make_unique<ProgramState>();
    // Only Malformed refuses the SPEC here; a value that reads as days but lies outside 363 to
    // 365.25 passes, and calculate refuses it as a row, giving exit status 3 rather than 2.
    if (ApplyDaysOption(*scratch, row.days) == DaysOption::Malformed)
        return malformed(QStringLiteral("days takes 365.25, 365, 364, 363 or a number of days"));
    // The scratch state's years are set to the row's term first, so the extras are checked against
    // the term the row will have.
    scratch->LoanInputs.years = row.term;
    if (const QString problem = ApplyAdditionalPayments(*scratch, row.extras, row.extraMonth);
        !problem.isEmpty())
        return malformed(problem);
    // The scratch state is dropped here; nothing of the checks reaches the state the comparison is
    // computed on.
    return row;
}

// Enters the row's values as the boxes and dialogs would and presses Calculate.
AddRowResult calculate(ProgramState& state, Comparison& comparison, const RowSpec& row,
                       int16_t& refusedCode) {
    // Cleared first, so a code left from the previous row never reads as a refusal of this one.
    refusedCode = 0;
    state.LoanInputs.principal = row.principal;
    state.LoanInputs.ratePercent = row.rate;
    state.LoanInputs.years = row.term;
    // A malformed days value was refused in parseRow, so only OutOfRange is left to refuse here;
    // the row is not added, while the principal, rate and term written above stay in the state.
    if (ApplyDaysOption(state, row.days) == DaysOption::OutOfRange) {
        refusedCode = Msg::DaysInYearRange;
        return {};
    }
    // Cleared so that the previous row's additional payments do not carry into this one.
    state.PrePayTable.clear();
    // Its problem text is not looked at: parseRow already applied the same extras against the same
    // term on a scratch state.
    ApplyAdditionalPayments(state, row.extras, row.extraMonth);
    return AddComparisonRow(state, comparison, CompoundingOfText(row.compounding),
                            FrequencyOfText(row.frequency));
}

// The comparison asked for, checked: its rows, the removals after them and its files.
struct CompareRequest {
    std::vector<RowSpec> rows;
    // Row numbers from 1, applied in the order given, after all rows are added.
    std::vector<int> removals;
    QString openPath; // empty: the comparison starts empty
    QString savePath; // empty: nothing to save
    bool cents = false;
};

// The comparison as the screen holds it once the rows are added and removed, and the texts its
// choice boxes show, saved with it.
struct ComparisonRun {
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<Comparison> comparison;
    // The choice texts saved into the comparison file: the opened file's, then each given row's in
    // turn, so the last row's win, refused or not.
    QString compoundingText = CompoundingChoice[0].text.toString();
    QString frequencyText = FrequencyChoice[0].text.toString();
    ComparisonExtras extras;
};

// The checks run in a fixed order: a missing --row, the file kinds of --open and --save, the
// --remove numbers, then each SPEC; the first failure is the usage error reported.
Checked<CompareRequest> readRequest(const CommandLine& line, const CompareOptions& o) {
    CompareRequest request;
    request.cents = line.cents();
    const QStringList specs = line.values(o.row);
    // With --open no row is needed, so a file can be opened only to remove rows, save it again or
    // print it.
    if (specs.isEmpty() && !line.isSet(o.open))
        return Refusal::usage(QStringLiteral("at least one --row is required"));
    for (const QCommandLineOption* file : {&o.open, &o.save}) {
        if (line.isSet(*file) && !FileKindNamed(line.value(*file), {kFileModeComparison}))
            return Refusal::usage(QStringLiteral("--%1 takes a .KCD file").arg(file->names()[0]));
    }
    request.openPath = line.value(o.open);
    request.savePath = line.value(o.save);
    for (const QString& value : line.values(o.remove)) {
        bool ok = false;
        const int row = value.toInt(&ok);
        // Only the range is checked here; whether the comparison has the row is known only after
        // the rows are added, in runComparison.
        if (!ok || row < 1 || row > kComparisonMaxRows)
            return Refusal::usage(QStringLiteral("--remove takes a row from 1 to %1, not '%2'")
                                      .arg(kComparisonMaxRows)
                                      .arg(value));
        request.removals.push_back(row);
    }
    for (int i = 0; i < specs.size(); ++i) {
        const Checked<RowSpec> row = parseRow(specs[i], i + 1);
        if (!row.ok())
            return row.refusal();
        request.rows.push_back(*row);
    }
    return request;
}

// Opens the file when asked, adds each row as Calculate would and removes the rows asked for.
// A refused row is told on `err` and the rows after it go on; a previous layout is told too.
Checked<ComparisonRun> runComparison(const CompareRequest& request, QTextStream& err) {
    ComparisonRun run;
    run.state = StartState(StartScreen::Comparison, request.cents);
    run.comparison = std::make_unique<Comparison>();
    ProgramState& state = *run.state;
    if (!request.openPath.isEmpty()) {
        const ComparisonFileRead read = OpenComparisonFile(request.openPath);
        // The previous-layout message is printed before the record is checked, so an unreadable
        // file of that layout prints it and then the refusal.
        if (read.saysPreviousFormat())
            err << MessageText(Msg::PreviousFormat) << "\n";
        // Any file that yields no record is refused with message FileNotFound, whatever the cause.
        if (!read.record)
            return Refusal::messages({Msg::FileNotFound});
        ApplyComparisonFileRecord(state, *read.record, *run.comparison);
        run.compoundingText = read.record->compoundingText;
        run.frequencyText = read.record->frequencyText;
    }
    for (int i = 0; i < int(request.rows.size()); ++i) {
        const RowSpec& row = request.rows[std::size_t(i)];
        int16_t refusedCode = 0;
        const AddRowResult result = calculate(state, *run.comparison, row, refusedCode);
        run.compoundingText = row.compounding;
        run.frequencyText = row.frequency;
        // The labels follow the last row whose result carries rates; a row without them leaves the
        // earlier labels in place.
        if (result.rates) {
            run.extras.days = DaysLabelText(*result.rates);
            run.extras.rateFactor = RateFactorLabelText(*result.rates);
        }
        // A days refusal from calculate comes first; otherwise the engine's messageCode decides, 0
        // meaning the row was added.
        const int16_t code = refusedCode != 0 ? refusedCode : result.messageCode;
        if (code != 0) {
            // The position is the row's place among the --row options, not its number in the
            // comparison: after opening a file of 3 rows, the first --row is position 1 but row 4.
            run.extras.refusals.push_back({i + 1, code});
            Refusal::reason(QStringLiteral("row %1: %2").arg(i + 1).arg(MessageText(code)))
                .report(err);
        }
    }
    // Each number counts in the comparison the removals before it left: with rows 1 to 4, --remove
    // 2 --remove 2 takes out the original rows 2 and 3. A missing row ends the run with a usage
    // error, so nothing is saved or written.
    for (const int row : request.removals) {
        if (!RemoveComparisonRow(state, *run.comparison, row))
            return Refusal::usage(
                QStringLiteral("--remove %1: the comparison has no row %1").arg(row));
    }
    return run;
}

// Saves the comparison and draws its chart when asked, and writes it as the printout or in
// the format asked for.
int writeComparison(const CommandLine& line, const CompareRequest& request, ComparisonRun& run,
                    QTextStream& out, QTextStream& err) {
    ProgramState& state = *run.state;
    const Comparison& comparison = *run.comparison;
    // Saving comes first; a save that fails returns before any chart, printout or output.
    if (!request.savePath.isEmpty()) {
        if (comparison.RowCount == 0)
            return line.refuse(err, Refusal::messages({Msg::NoRecordsToSave}));
        QString failure;
        if (!SaveComparisonFile(request.savePath,
                                ComparisonFileRecordFromState(
                                    state, comparison, run.compoundingText, run.frequencyText),
                                &failure))
            return line.refuse(err, Refusal::cannotWrite(request.savePath, failure));
    }
    if (!line.chart().file.isEmpty()) {
        // The total interest of each row added, as the comparison screen's graph shows it.
        if (state.ScheduleRowCount == 0)
            return line.refuse(err, Refusal::messages({Msg::NoDataForGraph}));
        // A chart that cannot be written returns its status at once, so nothing else is written.
        if (const int status =
                WriteChart(line.chart(), state, kGraphKindInterest, state.ScheduleRowCount, err);
            status != kExitOk)
            return status;
    }
    // A printout takes the place of the --format output: the function returns with its status, and
    // the text, CSV or JSON below is not written.
    if (line.printout().kind != PrintoutKind::None) {
        // The rows that were added are printed; a refused row is reported as above.
        if (state.ScheduleRowCount == 0)
            return line.refuse(err, Refusal::messages({Msg::NoDataToPrint}));
        return RunPrintout(line.printout(), state, out, err,
                           [&](TextDevice& device, ProgramState& printState) {
                               PrintComparison(device, printState, comparison);
                           });
    }
    if (line.format() == QLatin1String("json"))
        WriteComparisonJson(out, state, comparison, run.extras);
    else if (line.format() == QLatin1String("csv"))
        WriteComparisonCsv(out, comparison);
    else
        WriteComparisonText(out, state, comparison);
    return kExitOk;
}

} // namespace

CommandLine compareCommandLine() {
    return commandLineOf(CompareOptions());
}

int runCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return RunCommand<CompareOptions>(
        args, out, err, readRequest,
        [&err](const CompareRequest& request) { return runComparison(request, err); },
        [&](const CommandLine& line, const CompareRequest& request, ComparisonRun& run) {
            // With three rows and the second refused, the other two rows and the record are
            // written and the command exits with kExitRefused; a failed write keeps its own
            // status.
            const int status = writeComparison(line, request, run, out, err);
            // A refused row leaves the rest of the comparison, which is written, but fails the
            // command.
            return status != kExitOk || run.extras.refusals.empty() ? status : kExitRefused;
        });
}
