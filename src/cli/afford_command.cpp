// kestrane-cli afford: solves one affordability question as the affordability screen would
// and prints the values and their box texts, for scripting and checking figures.
#include "cli/cli_options.h"
#include "cli/commands.h"

#include "afford/afford_solver.h"
#include "afford/afford_texts.h"
#include "base/messages.h"
#include "finance/frequencies.h"

#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <iterator>
#include <optional>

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

struct AffordArgs {
    SolveFor target = SolveFor::Payment;
    std::optional<double> principal, rate, years, payment;
    QString compounding = QStringLiteral("monthly");
    bool json = false;
};

int usage(QTextStream& err, const QString& problem) {
    err << "kestrane-cli afford: " << problem << "\n" << kUsage;
    err.flush();
    return kExitUsage;
}

} // namespace

int runAffordCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    AffordArgs a;
    bool haveTarget = false;
    for (int k = 0; k < args.size(); ++k) {
        const QString& option = args[k];
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            out << kUsage;
            out.flush();
            return kExitOk;
        }
        if (k + 1 >= args.size())
            return usage(err, QStringLiteral("%1 needs a value").arg(option));
        const QString value = args[++k];
        if (option == QLatin1String("--solve")) {
            if (value == QLatin1String("payment"))
                a.target = SolveFor::Payment;
            else if (value == QLatin1String("principal"))
                a.target = SolveFor::Principal;
            else if (value == QLatin1String("years"))
                a.target = SolveFor::Years;
            else
                return usage(err, QStringLiteral("unknown --solve %1").arg(value));
            haveTarget = true;
        } else if (option == QLatin1String("--principal") || option == QLatin1String("--rate") ||
                   option == QLatin1String("--years") || option == QLatin1String("--payment")) {
            const std::optional<double> number = NonNegativeNumber(value);
            if (!number)
                return usage(err, QStringLiteral("%1 takes a number of 0 or more, not \"%2\"")
                                      .arg(option, value));
            if (option == QLatin1String("--principal"))
                a.principal = number;
            else if (option == QLatin1String("--rate"))
                a.rate = number;
            else if (option == QLatin1String("--payment"))
                a.payment = number;
            else
                a.years = number;
        } else if (option == QLatin1String("--compounding")) {
            if (!CompoundingTextNamed(value))
                return usage(err, QStringLiteral("unknown --compounding %1").arg(value));
            a.compounding = value;
        } else if (option == QLatin1String("--format")) {
            if (value != QLatin1String("text") && value != QLatin1String("json"))
                return usage(err, QStringLiteral("unknown --format %1").arg(value));
            a.json = value == QLatin1String("json");
        } else {
            return usage(err, QStringLiteral("unknown option %1").arg(option));
        }
    }

    if (!haveTarget)
        return usage(err, QStringLiteral("--solve is required"));
    if (!a.rate)
        return usage(err, QStringLiteral("--rate is required"));
    const auto require = [&](const std::optional<double>& v, SolveFor solved, const char* name) {
        return a.target == solved || v.has_value()
                   ? QString()
                   : QStringLiteral("%1 is required").arg(QLatin1String(name));
    };
    for (const QString& missing : {require(a.principal, SolveFor::Principal, "--principal"),
                                   require(a.years, SolveFor::Years, "--years"),
                                   require(a.payment, SolveFor::Payment, "--payment")})
        if (!missing.isEmpty())
            return usage(err, missing);

    // The years box admits digits only, and a period over 40 years is refused there with
    // message 5 before anything is computed.
    if (a.target != SolveFor::Years) {
        if (*a.years != std::floor(*a.years))
            return usage(err, QStringLiteral("--years takes a whole number of years"));
        if (*a.years > kAffordMaxYears) {
            err << MessageText(Msg::YearsLimit40) << "\n";
            err.flush();
            return kExitRefused;
        }
    }

    AffordValues values{a.principal.value_or(0.0), *a.rate, a.years.value_or(0.0),
                        a.payment.value_or(0.0)};
    const AffordResult result = SolveAffordability(
        values, CompoundingTextNamed(a.compounding).value_or(QString()), a.target);
    if (!result.ok()) {
        err << AffordFailureText(result.failure) << "\n";
        err.flush();
        return kExitRefused;
    }

    const QString principalText = AffordAmountText(values.Principal, kCurrencySymbol);
    const QString yearsText = a.target == SolveFor::Years ? AffordComputedYearsText(values.Years)
                                                          : AffordTypedYearsText(values.Years);
    const QString paymentText = AffordAmountText(values.MonthlyPayment, kCurrencySymbol);
    const QString totalText = AffordTotalText(result.TotalInterest, kCurrencySymbol);

    if (a.json) {
        out << "{\"principal\": " << JsonNumber(values.Principal)
            << ", \"rate\": " << JsonNumber(values.AnnualRate)
            << ", \"years\": " << JsonNumber(values.Years)
            << ", \"payment\": " << JsonNumber(values.MonthlyPayment)
            << ", \"total_interest\": " << JsonNumber(result.TotalInterest)
            << ", \"principal_text\": " << JsonString(principalText)
            << ", \"years_text\": " << JsonString(yearsText)
            << ", \"payment_text\": " << JsonString(paymentText)
            << ", \"total_interest_text\": " << JsonString(totalText) << "}\n";
    } else {
        out << "Principal            " << principalText << "\n"
            << "Annual rate          " << AffordRateText(values.AnnualRate) << "\n"
            << "Years                " << yearsText << "\n"
            << "Monthly payment      " << paymentText << "\n"
            << "Total interest paid  " << totalText << "\n";
    }
    out.flush();
    return kExitOk;
}
