// kestrane-cli compare: one comparison of mortgages, each --row one Calculate of the
// comparison screen in order, with the record's texts, lists and counters as output.

#include "base/file_kinds.h"
#include "base/messages.h"
#include "base/program_state.h"
#include "cli/chart_option.h"
#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/printout_option.h"
#include "compare/comparison_data.h"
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
    QString compounding = CompoundingChoice[0].text.toString();
    QString frequency = FrequencyChoice[0].text.toString();
    QString days = QStringLiteral("365");
    QStringList extras;
    int extraMonth = 1;
};

struct Refusal {
    int position;
    int16_t code;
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

// Reads one SPEC; gives the reason when it is malformed.
std::optional<RowSpec> parseRow(const QString& rowText, QString& problem) {
    RowSpec row;
    std::map<QString, QString> values;
    for (const QString& pair : rowText.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        const QString key = pair.left(eq).trimmed();
        if (eq < 0 || values.count(key)) {
            problem = eq < 0 ? QStringLiteral("'%1' is not key=value").arg(pair)
                             : QStringLiteral("'%1' is given twice").arg(key);
            return std::nullopt;
        }
        values[key] = pair.mid(eq + 1).trimmed();
    }
    for (const auto& [key, value] : values) {
        if (key == u"principal" || key == u"rate" || key == u"term") {
            const std::optional<double> number = NonNegativeNumber(value);
            if (!number) {
                problem = QStringLiteral("%1 takes a plain non-negative number, not '%2'")
                              .arg(key, value);
                return std::nullopt;
            }
            if (key == u"principal" && !EnteredAmount(value)) {
                problem = AmountProblem(key, value);
                return std::nullopt;
            }
            if (key == u"term" && !IsWholeNumber(*number)) {
                problem = QStringLiteral("term takes a whole number of years, not '%1'").arg(value);
                return std::nullopt;
            }
            if (key == u"principal")
                row.principal = *number;
            else if (key == u"rate")
                row.rate = float(*number);
            else
                row.term = float(*number);
        } else if (key == u"compounding" || key == u"frequency") {
            const bool compounding = key == u"compounding";
            const std::optional<QString> text =
                compounding ? CompoundingTextNamed(value) : FrequencyTextNamed(value);
            if (!text) {
                problem = QStringLiteral("unknown %1 '%2'").arg(key, value);
                return std::nullopt;
            }
            (compounding ? row.compounding : row.frequency) = *text;
        } else if (key == u"days") {
            row.days = value;
        } else if (key == u"extra") {
            row.extras = value.split(u';', Qt::SkipEmptyParts);
        } else if (key == u"extra-month") {
            bool ok = false;
            row.extraMonth = value.toInt(&ok);
            if (!ok || row.extraMonth < 1 || row.extraMonth > 12) {
                problem = QStringLiteral("extra-month takes a month from 1 to 12");
                return std::nullopt;
            }
        } else {
            problem = QStringLiteral("unknown key '%1'").arg(key);
            return std::nullopt;
        }
    }
    // The days and the extras are checked as they are entered, on a scratch state.
    auto scratch = std::make_unique<ProgramState>();
    if (ApplyDaysOption(*scratch, row.days) == DaysOption::Malformed) {
        problem = QStringLiteral("days takes 365.25, 365, 364, 363 or a number of days");
        return std::nullopt;
    }
    scratch->LoanInputs.years = row.term;
    problem = ApplyAdditionalPayments(*scratch, row.extras, row.extraMonth);
    if (!problem.isEmpty())
        return std::nullopt;
    return row;
}

// Enters the row's values as the boxes and dialogs would and presses Calculate.
AddRowResult calculate(ProgramState& state, Comparison& comparison, const RowSpec& row,
                       int16_t& refusedCode) {
    refusedCode = 0;
    state.LoanInputs.principal = row.principal;
    state.LoanInputs.ratePercent = row.rate;
    state.LoanInputs.years = row.term;
    if (ApplyDaysOption(state, row.days) == DaysOption::OutOfRange) {
        refusedCode = Msg::DaysInYearRange;
        return {};
    }
    state.PrePayTable.clear();
    ApplyAdditionalPayments(state, row.extras, row.extraMonth);
    return AddComparisonRow(state, comparison, row.compounding, row.frequency);
}

QString jsonTexts(const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts)
        quoted << JsonString(text);
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

void writeJson(QTextStream& out, const ProgramState& state, const Comparison& cmp,
               const QString& inDays, const QString& periodicR,
               const std::vector<Refusal>& refusals) {
    QStringList rows;
    for (int r = 1; r <= cmp.RowCount; ++r) {
        const Comparison::Texts& texts = cmp.RowTexts[std::size_t(r)];
        rows << jsonTexts(QStringList(texts.begin(), texts.end()));
    }
    out << "{\"rows\": [" << rows.join(QStringLiteral(", ")) << "]";
    if (ComparisonRoundsToCents(cmp, state))
        out << ", \"rounding\": \"cents\"";
    out << ", \"text_block\": " << JsonString(state.ReportText[1]);

    QStringList lowerRows;
    for (int r = 0; r < cmp.LowerRows; ++r) {
        QStringList cells;
        for (int c = 0; c < cmp.LowerColumns; ++c)
            cells << cmp.LowerCell(r, c);
        lowerRows << jsonTexts(cells);
    }
    out << ", \"lower\": {\"columns\": " << cmp.LowerColumns << ", \"rows\": " << cmp.LowerRows
        << ", \"cells\": [" << lowerRows.join(QStringLiteral(", ")) << "]}";

    const std::pair<const char*, int> counters[] = {
        {"RowCount", cmp.RowCount},
        {"AppliedListCount", cmp.AppliedListCount},
        {"LowerNextColumn", cmp.LowerNextColumn},
        {"AppliedMaxEntries", cmp.AppliedMaxEntries},
        {"GroupEntries1", cmp.GroupEntries1},
        {"GroupEntries2", cmp.GroupEntries2},
        {"GroupEntries3", cmp.GroupEntries3},
        {"AppliedLastList", cmp.AppliedLastList},
        {"LowerColumns", cmp.LowerColumns},
        {"LowerRows", cmp.LowerRows},
    };
    QStringList counterItems;
    for (const auto& [name, value] : counters)
        counterItems << QStringLiteral("\"%1\": %2").arg(QLatin1String(name)).arg(value);
    out << ", \"counters\": {" << counterItems.join(QStringLiteral(", ")) << "}";

    QStringList points;
    for (int r = 1; r <= cmp.RowCount; ++r)
        points << QStringLiteral("{\"label\": %1, \"total_interest\": %2}")
                      .arg(JsonString(state.GraphData(r, 1).toString()),
                           JsonNumber(state.GraphData(r, 5).toDouble()));
    out << ", \"graph\": {\"title\": " << JsonString(state.GraphTitle) << ", \"rows\": ["
        << points.join(QStringLiteral(", ")) << "]}";
    out << ", \"labels\": {\"days\": " << JsonString(inDays)
        << ", \"rate_factor\": " << JsonString(periodicR) << "}";

    QStringList refused;
    for (const Refusal& r : refusals)
        refused << QStringLiteral("{\"row\": %1, \"code\": %2, \"message\": %3}")
                       .arg(r.position)
                       .arg(r.code)
                       .arg(JsonString(MessageText(r.code)));
    out << ", \"refusals\": [" << refused.join(QStringLiteral(", ")) << "]}\n";
}

// The rows as the printout lines read them, then the lists side by side, five to a band.
void writeText(QTextStream& out, const ProgramState& state, const Comparison& cmp) {
    if (ComparisonRoundsToCents(cmp, state))
        out << kRoundedToCentNote << "\n\n";
    QString block = state.ReportText[1];
    out << block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (cmp.AppliedMaxEntries == 0)
        return;
    out << "* Additional Payments Applied\n\n";
    constexpr int kListsPerBand = 5;
    constexpr int kListWidth = 16;
    for (int first = 0; first < cmp.AppliedListCount; first += kListsPerBand) {
        const int last = std::min(first + kListsPerBand, cmp.AppliedListCount) - 1;
        for (int e = 0; e <= kAppliedMaxPerList; ++e) {
            QString line;
            for (int k = first; k <= last; ++k)
                line += (cmp.AppliedWhen[std::size_t(k)][std::size_t(e)] +
                         cmp.AppliedAmount[std::size_t(k)][std::size_t(e)])
                            .leftJustified(kListWidth);
            while (line.endsWith(u' '))
                line.chop(1);
            if (line.isEmpty())
                break;
            out << line << "\n";
        }
        out << "\n";
    }
}

} // namespace

CommandLine compareCommandLine() {
    return commandLineOf(CompareOptions());
}

int runCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const CompareOptions o;
    CommandLine line = commandLineOf(o);
    if (const std::optional<int> status = line.read(args, out, err))
        return *status;
    const QStringList specs = line.values(o.row);
    if (specs.isEmpty() && !line.isSet(o.open))
        return line.usageError(err, QStringLiteral("at least one --row is required"));
    for (const QCommandLineOption* file : {&o.open, &o.save}) {
        if (line.isSet(*file) && !FileKindNamed(line.value(*file), {kFileModeComparison}))
            return line.usageError(err,
                                   QStringLiteral("--%1 takes a .KCD file").arg(file->names()[0]));
    }

    std::vector<int> removals;
    for (const QString& value : line.values(o.remove)) {
        bool ok = false;
        const int row = value.toInt(&ok);
        if (!ok || row < 1 || row > kComparisonMaxRows)
            return line.usageError(err,
                                   QStringLiteral("--remove takes a row from 1 to %1, not '%2'")
                                       .arg(kComparisonMaxRows)
                                       .arg(value));
        removals.push_back(row);
    }

    std::vector<RowSpec> rows;
    for (int i = 0; i < specs.size(); ++i) {
        QString problem;
        const std::optional<RowSpec> row = parseRow(specs[i], problem);
        if (!row)
            return line.usageError(err, QStringLiteral("--row %1: %2").arg(i + 1).arg(problem));
        rows.push_back(*row);
    }

    // The state as the comparison screen leaves it when it opens.
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    state->PrePayMonth = kPrePayMonthFirst;
    StartComparisonState(*state);
    state->RoundToCents = line.cents() ? 1 : 0;
    auto comparison = std::make_unique<Comparison>();
    // The texts the screen's choice boxes show, saved with the comparison.
    QString compoundingText = CompoundingChoice[0].text.toString();
    QString frequencyText = FrequencyChoice[0].text.toString();
    if (line.isSet(o.open)) {
        const ComparisonFileRead read = OpenComparisonFile(line.value(o.open));
        if (read.saysPreviousFormat())
            err << MessageText(Msg::PreviousFormat) << "\n";
        if (!read.record) {
            err << MessageText(Msg::FileNotFound) << "\n";
            return kExitRefused;
        }
        ApplyComparisonFileRecord(*state, *read.record, *comparison);
        compoundingText = read.record->compoundingText;
        frequencyText = read.record->frequencyText;
    }
    QString inDays;
    QString periodicR;
    std::vector<Refusal> refusals;
    for (int i = 0; i < int(rows.size()); ++i) {
        int16_t refusedCode = 0;
        const AddRowResult result =
            calculate(*state, *comparison, rows[std::size_t(i)], refusedCode);
        compoundingText = rows[std::size_t(i)].compounding;
        frequencyText = rows[std::size_t(i)].frequency;
        if (result.inDaysText && result.periodicRText) {
            inDays = *result.inDaysText;
            periodicR = *result.periodicRText;
        }
        const int16_t code = refusedCode != 0 ? refusedCode : result.messageCode;
        if (code != 0) {
            refusals.push_back({i + 1, code});
            err << "row " << i + 1 << ": " << MessageText(code) << "\n";
        }
    }

    for (const int row : removals) {
        if (!RemoveComparisonRow(*state, *comparison, row))
            return line.usageError(
                err, QStringLiteral("--remove %1: the comparison has no row %1").arg(row));
    }

    if (line.isSet(o.save)) {
        if (comparison->RowCount == 0) {
            err << MessageText(Msg::NoRecordsToSave) << "\n";
            return kExitRefused;
        }
        QString failure;
        if (!SaveComparisonFile(
                line.value(o.save),
                ComparisonFileRecordFromState(*state, *comparison, compoundingText, frequencyText),
                &failure))
            return WriteFailed(err, line.value(o.save), failure);
    }
    if (!line.chart().file.isEmpty()) {
        // The total interest of each row added, as the comparison screen's graph shows it.
        if (state->ScheduleRowCount == 0) {
            err << MessageText(Msg::NoDataForGraph) << "\n";
            return kExitRefused;
        }
        if (const int status =
                WriteChart(line.chart(), *state, kGraphKindInterest, state->ScheduleRowCount, err);
            status != kExitOk)
            return status;
    }
    if (line.printout().kind != PrintoutKind::None) {
        // The rows that were added are printed; a refused row is reported as above.
        if (state->ScheduleRowCount == 0) {
            err << MessageText(Msg::NoDataToPrint) << "\n";
            return kExitRefused;
        }
        const int status = RunPrintout(line.printout(), *state, out, err,
                                       [&](TextDevice& device, ProgramState& printState) {
                                           PrintComparison(device, printState, *comparison);
                                       });
        return status != kExitOk || refusals.empty() ? status : kExitRefused;
    }
    if (line.format() == QLatin1String("json"))
        writeJson(out, *state, *comparison, inDays, periodicR, refusals);
    else if (line.format() == QLatin1String("csv"))
        out << CsvText(ComparisonDataTable(*comparison));
    else
        writeText(out, *state, *comparison);
    return refusals.empty() ? kExitOk : kExitRefused;
}
