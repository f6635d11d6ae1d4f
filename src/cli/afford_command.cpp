// kestrane-cli afford: solves one affordability question as the affordability screen would
// and prints the values and their box texts, for scripting and checking figures.
#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/refusal.h"

#include "afford/afford_solver.h"
#include "afford/afford_texts.h"
#include "base/messages.h"
#include "finance/frequencies.h"
#include "tables/schedule_cells.h"

#include <QCommandLineOption>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <utility>

namespace {

// The command line has no settings file behind it.
const QString kCurrencySymbol = QStringLiteral("$");

// This is printed for a usage error, and the whole-number limit of 40 it states is checked only
// when the years are given rather than solved for.
const char* const kUsage =
    "usage: kestrane-cli afford --solve payment|principal|years --rate R\n"
    "                           [--principal P] [--years N] [--payment A]\n"
    "                           [--compounding monthly|bimonthly|quarterly|semiannual|annual]\n"
    "                           [--format text|json]\n"
    "  Solves for the monthly payment, the principal or the years (12 payments a year) and\n"
    "  gives the total interest. The two values not solved for are required; R is the annual\n"
    "  rate in percent; N is a whole number of years, at most 40. Amounts are plain numbers\n"
    "  without grouping or currency symbol. Default compounding monthly, format text.\n";

// The options of the command besides those every command shares.
struct AffordOptions {
    // Each option takes a value shown under the name in the third argument, and the descriptions
    // are empty because kUsage carries the help.
    QCommandLineOption solve{QStringLiteral("solve"), QString(), QStringLiteral("S")};
    QCommandLineOption principal{QStringLiteral("principal"), QString(), QStringLiteral("P")};
    QCommandLineOption rate{QStringLiteral("rate"), QString(), QStringLiteral("R")};
    QCommandLineOption years{QStringLiteral("years"), QString(), QStringLiteral("N")};
    QCommandLineOption payment{QStringLiteral("payment"), QString(), QStringLiteral("A")};
    // The fourth argument is a default, so line.value() gives "monthly" when --compounding is
    // absent, and CompoundingTextNamed always has a name to check.
    QCommandLineOption compounding{QStringLiteral("compounding"), QString(), QStringLiteral("C"),
                                   QStringLiteral("monthly")};
};

CommandLine commandLineOf(const AffordOptions& o) {
    return CommandLine({QLatin1StringView("afford"),
                        kUsage,
                        {QStringLiteral("text"), QStringLiteral("json")},
                        false},
                       {o.solve, o.principal, o.rate, o.years, o.payment, o.compounding});
}

// The question asked, checked: what to solve for and the values given.
struct AffordRequest {
    SolveFor target = SolveFor::Payment;
    // Each is empty when its option was not given, and the target's own option may still be given
    // and is parsed and checked like the rest.
    std::optional<double> principal, rate, years, payment;
    QString compoundingText;
    bool cents = false;
};

// The solved values and the solver's result.
struct AffordRun {
    AffordValues values;
    AffordResult result;
};

// The solver's "missing entry" in the words of the command line: the option given as 0 that
// leaves the target without a value, or numbers too large to compute with.
QString missingEntryText(const AffordRequest& a) {
    const char* const targetName = a.target == SolveFor::Payment     ? "the payment"
                                   : a.target == SolveFor::Principal ? "the principal"
                                                                     : "the years";
    // The target's own option is blanked so that a 0 given for it is never blamed, while the rate
    // always counts. For example, --solve payment --principal 0 --years 30 names --principal.
    const std::pair<const char*, std::optional<double>> given[] = {
        {"--principal", a.target == SolveFor::Principal ? std::nullopt : a.principal},
        {"--rate", a.rate},
        {"--years", a.target == SolveFor::Years ? std::nullopt : a.years},
        {"--payment", a.target == SolveFor::Payment ? std::nullopt : a.payment},
    };
    // The first zero in the order principal, rate, years, payment is named, and with no zero the
    // failure is put down to size.
    for (const auto& [name, value] : given) {
        if (value && *value == 0.0)
            return QStringLiteral("kestrane-cli afford: cannot solve for %1 with %2 0")
                .arg(QLatin1String(targetName), QLatin1String(name));
    }
    return QStringLiteral("kestrane-cli afford: cannot solve for %1: the numbers given are too "
                          "large to compute with")
        .arg(QLatin1String(targetName));
}

Checked<AffordRequest> readRequest(const CommandLine& line, const AffordOptions& o) {
    AffordRequest a;
    a.cents = line.cents();
    // A wrong --solve value is refused here, but a missing --solve is reported only after every
    // number and the compounding, so a bad number shows first.
    const bool haveTarget = line.isSet(o.solve);
    if (haveTarget) {
        const QString value = line.value(o.solve);
        if (value == QLatin1String("payment"))
            a.target = SolveFor::Payment;
        else if (value == QLatin1String("principal"))
            a.target = SolveFor::Principal;
        else if (value == QLatin1String("years"))
            a.target = SolveFor::Years;
        else
            return Refusal::usage(QStringLiteral("unknown --solve '%1'").arg(value));
    }
    const std::pair<const QCommandLineOption*, std::optional<double>*> numbers[] = {
        {&o.principal, &a.principal},
        {&o.rate, &a.rate},
        {&o.years, &a.years},
        {&o.payment, &a.payment},
    };
    for (const auto& [option, number] : numbers) {
        if (!line.isSet(*option))
            continue;
        *number = NonNegativeNumber(line.value(*option));
        // A negative or unreadable value refuses the whole command, naming the option and the text
        // given, as in "--rate takes a number of 0 or more, not '-1'".
        if (!*number)
            return Refusal::usage(QStringLiteral("--%1 takes a number of 0 or more, not '%2'")
                                      .arg(option->names()[0], line.value(*option)));
        // The screen's principal and payment boxes stop below a billion.
        if ((option == &o.principal || option == &o.payment) && !EnteredAmount(line.value(*option)))
            return Refusal::usage(
                AmountProblem(QStringLiteral("--") + option->names()[0], line.value(*option)));
    }
    // An unknown name gives no text and is refused with the name as typed.
    const std::optional<QString> compoundingText = CompoundingTextNamed(line.value(o.compounding));
    if (!compoundingText)
        return Refusal::usage(
            QStringLiteral("unknown --compounding '%1'").arg(line.value(o.compounding)));
    a.compoundingText = *compoundingText;

    if (!haveTarget)
        return Refusal::usage(QStringLiteral("--solve is required"));
    if (!a.rate)
        return Refusal::usage(QStringLiteral("--rate is required"));
    // It gives an empty text when the value is present or is the one solved for, and otherwise the
    // refusal for that option.
    const auto require = [&](const std::optional<double>& v, SolveFor solved, const char* name) {
        return a.target == solved || v.has_value()
                   ? QString()
                   : QStringLiteral("%1 is required").arg(QLatin1String(name));
    };
    // Only the first missing option is reported, in the order principal, years, payment.
    for (const QString& missing : {require(a.principal, SolveFor::Principal, "--principal"),
                                   require(a.years, SolveFor::Years, "--years"),
                                   require(a.payment, SolveFor::Payment, "--payment")})
        if (!missing.isEmpty())
            return Refusal::usage(missing);

    // The years box admits digits only, and a period over 40 years is refused there with
    // message 5 before anything is computed.
    if (a.target != SolveFor::Years) {
        // a.years holds a value here, because the check above requires it for every target but
        // Years.
        if (!IsWholeNumber(*a.years))
            return Refusal::usage(QStringLiteral("--years takes a whole number of years"));
        // 31 passes as a whole number, while 41 gets the screen's message rather than a usage
        // error.
        if (*a.years > kAffordMaxYears)
            return Refusal::messages({Msg::YearsLimit40});
    }
    return a;
}

Checked<AffordRun> solve(const AffordRequest& a) {
    // The aggregate takes principal, rate, years and payment in that order, and values not given
    // become 0, the target's included.
    AffordRun run{
        {a.principal.value_or(0.0), *a.rate, a.years.value_or(0.0), a.payment.value_or(0.0)}, {}};
    // The outputs read every value, the solved one included, from run.values, and the total
    // interest from run.result.
    run.result = SolveAffordability(run.values, a.compoundingText, a.target, a.cents);
    if (!run.result.ok()) {
        // At 0 % the years have no closed form; "payment is too small" would be untrue for a
        // payment that repays the principal well within 40 years, so the zero is named.
        const bool yearsAtZeroRate = a.target == SolveFor::Years && *a.rate == 0.0;
        // For example, --solve years --rate 0 --principal 100000 --payment 500 fails, and since
        // the rate is the first zero among the options counted, the message names --rate 0.
        return Refusal::reason(run.result.failure == AffordFailure::MissingEntry || yearsAtZeroRate
                                   ? missingEntryText(a)
                                   : AffordFailureText(run.result.failure));
    }
    return run;
}

// The values solved and given, as numbers and as the screen's boxes show them.
struct AffordTexts {
    QString principal, years, payment, totalInterest;
};

// The years text depends on whether the years were solved for, because computed years and typed
// whole years are formatted by different functions.
AffordTexts textsOf(const AffordRequest& a, const AffordRun& run) {
    const AffordValues& values = run.values;
    return {AffordAmountText(values.Principal, kCurrencySymbol),
            a.target == SolveFor::Years ? AffordComputedYearsText(values.Years)
                                        : AffordTypedYearsText(values.Years),
            AffordAmountText(values.MonthlyPayment, kCurrencySymbol),
            AffordTotalText(run.result.TotalInterest, kCurrencySymbol)};
}

void writeJson(QTextStream& out, const AffordRequest& a, const AffordRun& run) {
    const AffordTexts texts = textsOf(a, run);
    // Each figure appears twice: as the number itself and as the text the screen's box would show
    // with the "$" symbol.
    QJsonObject json{
        {QStringLiteral("principal"), run.values.Principal},
        {QStringLiteral("rate"), run.values.AnnualRate},
        {QStringLiteral("years"), run.values.Years},
        {QStringLiteral("payment"), run.values.MonthlyPayment},
        {QStringLiteral("total_interest"), run.result.TotalInterest},
        {QStringLiteral("principal_text"), texts.principal},
        {QStringLiteral("years_text"), texts.years},
        {QStringLiteral("payment_text"), texts.payment},
        {QStringLiteral("total_interest_text"), texts.totalInterest},
    };
    // The key appears only while line.cents() was set, so its absence means figures not rounded to
    // the cent.
    if (a.cents)
        json.insert(QStringLiteral("rounding"), QStringLiteral("cents"));
    WriteJson(out, json);
}

void writeText(QTextStream& out, const AffordRequest& a, const AffordRun& run) {
    const AffordTexts texts = textsOf(a, run);
    // The labels are padded to one width so the values line up in a column.
    out << "Principal            " << texts.principal << "\n"
        << "Annual rate          " << AffordRateText(run.values.AnnualRate) << "\n"
        << "Years                " << texts.years << "\n"
        << "Monthly payment      " << texts.payment << "\n"
        << "Total interest paid  " << texts.totalInterest << "\n";
    if (a.cents)
        out << kRoundedToCentNote << "\n";
}

} // namespace

// Built from fresh options, so a caller can get this command's line without running it.
CommandLine affordCommandLine() {
    return commandLineOf(AffordOptions());
}

int runAffordCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // readRequest and solve each return their value or a Refusal, and the last argument prints the
    // request and run they produce.
    return RunCommand<AffordOptions>(
        args, out, err, readRequest, solve,
        [&out](const CommandLine& line, const AffordRequest& request, const AffordRun& run) {
            // Any format other than json prints text.
            if (line.format() == QLatin1String("json"))
                writeJson(out, request, run);
            else
                writeText(out, request, run);
            out.flush();
            return kExitOk;
        });
}
