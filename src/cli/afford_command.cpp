// kestrane-cli afford: solves one affordability question as the affordability screen would
// and prints the values and their box texts, for scripting and checking figures.
#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"

#include "afford/afford_solver.h"
#include "afford/afford_texts.h"
#include "base/messages.h"
#include "finance/frequencies.h"
#include "tables/schedule_cells.h"

#include <QCommandLineOption>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <utility>

namespace {

// The command line has no settings file behind it.
const QString kCurrencySymbol = QStringLiteral("$");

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
    QCommandLineOption solve{QStringLiteral("solve"), QString(), QStringLiteral("S")};
    QCommandLineOption principal{QStringLiteral("principal"), QString(), QStringLiteral("P")};
    QCommandLineOption rate{QStringLiteral("rate"), QString(), QStringLiteral("R")};
    QCommandLineOption years{QStringLiteral("years"), QString(), QStringLiteral("N")};
    QCommandLineOption payment{QStringLiteral("payment"), QString(), QStringLiteral("A")};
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

struct AffordArgs {
    SolveFor target = SolveFor::Payment;
    std::optional<double> principal, rate, years, payment;
};

// The solver's "missing entry" in the words of the command line: the option given as 0 that
// leaves the target without a value, or numbers too large to compute with.
QString missingEntryText(const AffordArgs& a) {
    const char* const targetName = a.target == SolveFor::Payment     ? "the payment"
                                   : a.target == SolveFor::Principal ? "the principal"
                                                                     : "the years";
    const std::pair<const char*, std::optional<double>> given[] = {
        {"--principal", a.target == SolveFor::Principal ? std::nullopt : a.principal},
        {"--rate", a.rate},
        {"--years", a.target == SolveFor::Years ? std::nullopt : a.years},
        {"--payment", a.target == SolveFor::Payment ? std::nullopt : a.payment},
    };
    for (const auto& [name, value] : given) {
        if (value && *value == 0.0)
            return QStringLiteral("kestrane-cli afford: cannot solve for %1 with %2 0")
                .arg(QLatin1String(targetName), QLatin1String(name));
    }
    return QStringLiteral("kestrane-cli afford: cannot solve for %1: the numbers given are too "
                          "large to compute with")
        .arg(QLatin1String(targetName));
}

} // namespace

CommandLine affordCommandLine() {
    return commandLineOf(AffordOptions());
}

int runAffordCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const AffordOptions o;
    CommandLine line = commandLineOf(o);
    if (const std::optional<int> status = line.read(args, out, err))
        return *status;

    AffordArgs a;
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
            return line.usageError(err, QStringLiteral("unknown --solve %1").arg(value));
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
        if (!*number)
            return line.usageError(err,
                                   QStringLiteral("--%1 takes a number of 0 or more, not \"%2\"")
                                       .arg(option->names()[0], line.value(*option)));
        // The screen's principal and payment boxes stop below a billion.
        if ((option == &o.principal || option == &o.payment) && !EnteredAmount(line.value(*option)))
            return line.usageError(
                err, AmountProblem(QStringLiteral("--") + option->names()[0], line.value(*option)));
    }
    const std::optional<QString> compoundingText = CompoundingTextNamed(line.value(o.compounding));
    if (!compoundingText)
        return line.usageError(
            err, QStringLiteral("unknown --compounding %1").arg(line.value(o.compounding)));

    if (!haveTarget)
        return line.usageError(err, QStringLiteral("--solve is required"));
    if (!a.rate)
        return line.usageError(err, QStringLiteral("--rate is required"));
    const auto require = [&](const std::optional<double>& v, SolveFor solved, const char* name) {
        return a.target == solved || v.has_value()
                   ? QString()
                   : QStringLiteral("%1 is required").arg(QLatin1String(name));
    };
    for (const QString& missing : {require(a.principal, SolveFor::Principal, "--principal"),
                                   require(a.years, SolveFor::Years, "--years"),
                                   require(a.payment, SolveFor::Payment, "--payment")})
        if (!missing.isEmpty())
            return line.usageError(err, missing);

    // The years box admits digits only, and a period over 40 years is refused there with
    // message 5 before anything is computed.
    if (a.target != SolveFor::Years) {
        if (!IsWholeNumber(*a.years))
            return line.usageError(err, QStringLiteral("--years takes a whole number of years"));
        if (*a.years > kAffordMaxYears) {
            err << MessageText(Msg::YearsLimit40) << "\n";
            err.flush();
            return kExitRefused;
        }
    }

    AffordValues values{a.principal.value_or(0.0), *a.rate, a.years.value_or(0.0),
                        a.payment.value_or(0.0)};
    const AffordResult result =
        SolveAffordability(values, *compoundingText, a.target, line.cents());
    if (!result.ok()) {
        // At 0 % the years have no closed form; "payment is too small" would be untrue for a
        // payment that repays the principal well within 40 years, so the zero is named.
        const bool yearsAtZeroRate = a.target == SolveFor::Years && a.rate && *a.rate == 0.0;
        err << (result.failure == AffordFailure::MissingEntry || yearsAtZeroRate
                    ? missingEntryText(a)
                    : AffordFailureText(result.failure))
            << "\n";
        err.flush();
        return kExitRefused;
    }

    const QString principalText = AffordAmountText(values.Principal, kCurrencySymbol);
    const QString yearsText = a.target == SolveFor::Years ? AffordComputedYearsText(values.Years)
                                                          : AffordTypedYearsText(values.Years);
    const QString paymentText = AffordAmountText(values.MonthlyPayment, kCurrencySymbol);
    const QString totalText = AffordTotalText(result.TotalInterest, kCurrencySymbol);

    if (line.format() == QLatin1String("json")) {
        out << "{\"principal\": " << JsonNumber(values.Principal)
            << ", \"rate\": " << JsonNumber(values.AnnualRate)
            << ", \"years\": " << JsonNumber(values.Years)
            << ", \"payment\": " << JsonNumber(values.MonthlyPayment)
            << ", \"total_interest\": " << JsonNumber(result.TotalInterest)
            << ", \"principal_text\": " << JsonString(principalText)
            << ", \"years_text\": " << JsonString(yearsText)
            << ", \"payment_text\": " << JsonString(paymentText)
            << ", \"total_interest_text\": " << JsonString(totalText);
        if (line.cents())
            out << ", \"rounding\": \"cents\"";
        out << "}\n";
    } else {
        out << "Principal            " << principalText << "\n"
            << "Annual rate          " << AffordRateText(values.AnnualRate) << "\n"
            << "Years                " << yearsText << "\n"
            << "Monthly payment      " << paymentText << "\n"
            << "Total interest paid  " << totalText << "\n";
        if (line.cents())
            out << kRoundedToCentNote << "\n";
    }
    out.flush();
    return kExitOk;
}
