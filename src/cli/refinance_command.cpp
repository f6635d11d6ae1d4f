// kestrane-cli refinance: the loan as it stands against a new loan, with the break-even
// payment of the new loan's cash costs.

#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/refusal.h"
#include "finance/frequencies.h"
#include "finance/lender_loop.h"
#include "tables/costs_data.h"
#include "tables/refinance.h"

#include <QCommandLineOption>
#include <algorithm>
#include <optional>

namespace {

const char kUsage[] =
    R"(Usage: kestrane-cli refinance --balance B --rate R --payments-left N [--payment P]
                            --new-rate R2 --new-term YEARS [--points PCT] --costs C
                            [--finance-costs] [--compounding C]

Whether refinancing pays: the loan as it stands against a new one, monthly payments in whole
cents at the rates as typed. The break-even payment is the first after which the payments
saved add up to the costs paid in cash.

  --balance B            the balance owed now
  --rate R               its annual rate in percent, at most six decimals
  --payments-left N      the monthly payments left (1 to 480)
  --payment P            the payment made now (default: the level payment that repays the
                         balance over the payments left)
  --new-rate R2          the new loan's annual rate in percent
  --new-term YEARS       the new loan's term in whole years (1 to 40)
  --points PCT           points, a percent of the new loan (default 0)
  --costs C              closing costs
  --finance-costs        add the costs and points to the new loan instead of paying them
                         in cash
  --compounding C        monthly|bimonthly|quarterly|semiannual|annual, of both loans
                         (default monthly)
  --format F             text|json (default text)
  --help                 this text

Exit status: 0 done, 2 usage error.
)";

// One option per input. Only compounding has a default, so every other valued option counts as
// absent unless it is typed.
struct RefinanceOptions {
    QCommandLineOption balance{QStringLiteral("balance"), QString(), QStringLiteral("B")};
    QCommandLineOption rate{QStringLiteral("rate"), QString(), QStringLiteral("R")};
    QCommandLineOption paymentsLeft{QStringLiteral("payments-left"), QString(),
                                    QStringLiteral("N")};
    QCommandLineOption payment{QStringLiteral("payment"), QString(), QStringLiteral("P")};
    QCommandLineOption newRate{QStringLiteral("new-rate"), QString(), QStringLiteral("R2")};
    QCommandLineOption newTerm{QStringLiteral("new-term"), QString(), QStringLiteral("YEARS")};
    QCommandLineOption points{QStringLiteral("points"), QString(), QStringLiteral("PCT")};
    QCommandLineOption costs{QStringLiteral("costs"), QString(), QStringLiteral("C")};
    QCommandLineOption financeCosts{QStringLiteral("finance-costs")};
    QCommandLineOption compounding{QStringLiteral("compounding"), QString(), QStringLiteral("C"),
                                   QStringLiteral("monthly")};
};

// Joins the command name, the usage text and the two accepted output formats with the options,
// listed in the order the usage text gives them.
CommandLine commandLineOf(const RefinanceOptions& o) {
    return CommandLine({QLatin1StringView("refinance"),
                        kUsage,
                        {QStringLiteral("text"), QStringLiteral("json")},
                        false},
                       {o.balance, o.rate, o.paymentsLeft, o.payment, o.newRate, o.newTerm,
                        o.points, o.costs, o.financeCosts, o.compounding});
}

// Wording for the parse errors; the limits themselves are the constants passed to read.
const char kAmountForm[] = "an amount from 0 to 999999999.99";
const char kRateForm[] = "a rate from 0 to 99.999 with at most six decimals";

QString problemOf(const QString& option, const QString& value, const char* form) {
    return QStringLiteral("--%1 '%2': expected %3").arg(option, value, QLatin1String(form));
}

// Reads the options; the reason when they cannot be a refinance.
QString readOptions(const CommandLine& line, const RefinanceOptions& o, RefinanceInputs& in) {
    // Required options are checked before any value is parsed, so a missing option is reported
    // ahead of a malformed one, in the order of this list.
    for (const QCommandLineOption* required :
         {&o.balance, &o.rate, &o.paymentsLeft, &o.newRate, &o.newTerm, &o.costs}) {
        if (!line.isSet(*required))
            return QStringLiteral("--%1 is required").arg(required->names()[0]);
    }
    // read parses the text with `decimals` implied places and checks only the upper limit; e.g.
    // --balance 1234.56 with 2 decimals gives 123456 cents. Lower bounds, such as at least one
    // payment left, fall to ComputeRefinance, whose errors refinanceProblem words.
    const auto read = [&](const QCommandLineOption& option, int decimals, int64_t limit,
                          const char* form, auto& target) -> QString {
        const std::optional<int64_t> n = ScaledDecimal(line.value(option), decimals);
        if (!n || *n > limit)
            return problemOf(option.names()[0], line.value(option), form);
        // Converts to the target's own type; the limits checked above keep small targets such as
        // the int years in range.
        target = std::remove_reference_t<decltype(target)>(*n);
        return {};
    };
    int years = 0;
    QString problem;
    // Each step returns at the first bad value, so only one problem is reported per run.
    if (problem = read(o.balance, 2, kMaxAmountCents, kAmountForm, in.balanceCents);
        !problem.isEmpty())
        return problem;
    if (problem = read(o.rate, kRateDecimals, kMaxRateMicro, kRateForm, in.rateMicro);
        !problem.isEmpty())
        return problem;
    if (problem =
            read(o.paymentsLeft, 0, 480, "a number of payments from 1 to 480", in.paymentsLeft);
        !problem.isEmpty())
        return problem;
    // Without --payment, in.paymentCents is left as it was; the usage text gives the level payment
    // as the default in that case.
    if (line.isSet(o.payment)) {
        int64_t payment = 0;
        if (problem = read(o.payment, 2, kMaxAmountCents, kAmountForm, payment); !problem.isEmpty())
            return problem;
        in.paymentCents = payment;
    }
    if (problem = read(o.newRate, kRateDecimals, kMaxRateMicro, kRateForm, in.newRateMicro);
        !problem.isEmpty())
        return problem;
    if (problem = read(o.newTerm, 0, 40, "a whole number of years from 1 to 40", years);
        !problem.isEmpty())
        return problem;
    // Months from years: 30 gives 360, and the cap of 40 years gives 480, the same ceiling as
    // --payments-left.
    in.newTermMonths = years * 12;
    // Points keep three decimals, so 1.5 becomes 1500 thousandths; unset points leave
    // in.pointsMilli as it was.
    if (line.isSet(o.points)) {
        if (problem = read(o.points, 3, kMaxShareMilli, kRateForm, in.pointsMilli);
            !problem.isEmpty())
            return problem;
    }
    if (problem = read(o.costs, 2, kMaxAmountCents, kAmountForm, in.costsCents); !problem.isEmpty())
        return problem;
    // A flag that takes no value: when present, the costs and points go into the new loan instead
    // of being paid in cash.
    in.financeCosts = line.isSet(o.financeCosts);
    // When the option is absent, the default monthly applies. The name's position in
    // CompoundingNames indexes CompoundingChoice, so the two must list the choices in the same
    // order.
    const auto compounding =
        std::find(CompoundingNames.begin(), CompoundingNames.end(), line.value(o.compounding));
    if (compounding == CompoundingNames.end())
        return QStringLiteral("unknown --compounding '%1'").arg(line.value(o.compounding));
    in.compoundsPerYear =
        CompoundingChoice[std::size_t(compounding - CompoundingNames.begin())].compoundsPerYear;
    return {};
}

// Turns the loop's error into a message that names the option at fault. None gives an empty
// string, as does any value outside the enum.
QString refinanceProblem(RefinanceError error) {
    switch (error) {
    case RefinanceError::None: return {};
    case RefinanceError::Balance:
        return QStringLiteral("--balance takes an amount above 0 and at most 999999999.99");
    case RefinanceError::Rate: return QStringLiteral("--rate takes a rate from 0 to 99.999");
    case RefinanceError::PaymentsLeft:
        return QStringLiteral("--payments-left takes a number of payments from 1 to 480");
    case RefinanceError::Payment:
        return QStringLiteral("--payment must be above 0 and cover the interest of the next "
                              "payment");
    case RefinanceError::NewRate: return QStringLiteral("--new-rate takes a rate from 0 to 99.999");
    case RefinanceError::NewTerm: return QStringLiteral("--new-term takes 1 to 40 years");
    case RefinanceError::Points: return QStringLiteral("--points takes a rate from 0 to 99.999");
    case RefinanceError::Costs:
        return QStringLiteral("--costs takes an amount from 0 to 999999999.99");
    case RefinanceError::NewPrincipal:
        return QStringLiteral("the new loan with its costs is beyond 999999999.99");
    case RefinanceError::Compounding: return QStringLiteral("--compounding is not one of the list");
    }
    return {};
}

// The refinance asked for, checked.
Checked<RefinanceInputs> readRequest(const CommandLine& line, const RefinanceOptions& o) {
    // Checked before the options are read, so --cents is refused even when other options are also
    // wrong.
    if (line.cents())
        return Refusal::usage(QStringLiteral("a refinance is always rounded to the cent; "
                                             "--cents goes with schedule and compare"));
    RefinanceInputs in;
    if (const QString problem = readOptions(line, o, in); !problem.isEmpty())
        return Refusal::usage(problem);
    return in;
}

// What the loop finds wrong with inputs that read well is still a usage error: each names
// the option at fault.
Checked<RefinanceResult> computeRefinance(const RefinanceInputs& in) {
    // result is read only after ok() reports that the loop succeeded.
    const RefinanceOutcome outcome = ComputeRefinance(in);
    if (!outcome.ok())
        return Refusal::usage(refinanceProblem(outcome.error));
    return *outcome.result;
}

void writeRefinance(const CommandLine& line, const RefinanceResult& result, QTextStream& out) {
    // commandLineOf accepts only text and json, so anything other than json prints as text: lines
    // joined by newlines, amounts with a dollar sign, and one final newline.
    if (line.format() == QLatin1String("json"))
        WriteJson(out, RefinanceJson(result));
    else
        out << RefinanceTextLines(result, u"$").join(u'\n') << "\n";
}

} // namespace

// Builds the command line from a fresh set of options without parsing any arguments.
CommandLine refinanceCommandLine() {
    return commandLineOf(RefinanceOptions());
}

// Hands RunCommand three steps: readRequest, computeRefinance, and a writer that prints the result
// and always returns exit 0. The usage text gives 2 as the status for usage errors.
int runRefinanceCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return RunCommand<RefinanceOptions>(
        args, out, err, readRequest, computeRefinance,
        [&out](const CommandLine& line, const RefinanceInputs&, const RefinanceResult& result) {
            writeRefinance(line, result, out);
            return kExitOk;
        });
}
