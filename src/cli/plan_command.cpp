// kestrane-cli plan: a loan plan on the lender's loop, with extras, lump sums, rate changes,
// interest only and a balloon, the housing payment and the loan's APR; its plan file (.KPL)
// opened and saved.

#include "base/data_table.h"
#include "base/messages.h"
#include "base/whole_file.h"
#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/refusal.h"
#include "finance/frequencies.h"
#include "finance/lender_loop.h"
#include "tables/costs_data.h"
#include "tables/housing_costs.h"
#include "tables/plan_data.h"
#include "tables/plan_file.h"

#include <QCommandLineOption>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QList>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The help text for plan; the limits it gives (1 to 40 years, rates to 99.999, amounts to
// 999999999.99) are the ones readOptions, checkProblem and costsProblem word in their refusals, so
// a change to one should be made in the others.
const char kUsage[] = R"(Usage: kestrane-cli plan --principal P --rate R --term YEARS [options]
       kestrane-cli plan --value V --down D --rate R --term YEARS [options]
       kestrane-cli plan --open FILE.KPL [--format F] [--save FILE.KPL]

A loan plan as a lender runs it: the payment and every interest charge rounded to the cent at
the rate exactly as typed, with extra payments, lump sums, rate changes, an interest-only start
or a balloon. Savings are against the same plan without extras and lump sums. With the
home's costs, the housing payment; always, the APR and finance charge.

  --principal P          principal amount, to the cent
  --rate R               annual interest rate in percent, at most six decimals
  --term YEARS           the term in whole years (1 to 40)
  --compounding C        monthly|bimonthly|quarterly|semiannual|annual (default monthly)
  --frequency F          monthly|semimonthly|2-weeks|1-week|biweekly-acc|weekly-acc
                         (default monthly)
  --days D               days in year for weekly and two-weekly payments, 363 to 365.25
                         (default 365)
  --first-date DATE      date the payments from DATE (yyyy-mm-dd)
  --extra AMOUNT[:N[-M]] AMOUNT more with every payment from N (default 1) to M (default
                         the last); repeatable
  --lump N:AMOUNT        AMOUNT more with payment N; repeatable
  --rate-change N:RATE[:keep]
                         the rate RATE from payment N on, the payment recast over the
                         payments left, or kept with :keep; repeatable
  --interest-only K      the first K payments pay their interest only
  --amortize YEARS       the payment sized over YEARS, the balance due as a balloon with the
                         last payment of --term
  --value V              the home's value or price
  --down D               the down payment, an amount or N% of --value; the principal is
                         --value less it (instead of --principal)
  --tax T                property tax, a year's amount or N% of --value
  --insurance AMOUNT     home insurance, a year's
  --dues AMOUNT          association dues, a month's
  --pmi RATE             mortgage insurance, a year's percent of the loan, while the
                         scheduled balance is above 78% of --value (at most half the term)
  --points PCT           points, a percent of the loan paid at closing
  --fees AMOUNT          other prepaid finance charges
  --format F             text|csv|json (default text)
  --open FILE            the inputs and events of a plan file (.KPL), instead of the
                         options above
  --save FILE            also write the plan file (.KPL)
  --help                 this text

Exit status: 0 done, 2 usage error, 3 a file that cannot be read or written.
)";

struct PlanOptions {
    QCommandLineOption principal{QStringLiteral("principal"), QString(), QStringLiteral("P")};
    QCommandLineOption rate{QStringLiteral("rate"), QString(), QStringLiteral("R")};
    QCommandLineOption term{QStringLiteral("term"), QString(), QStringLiteral("YEARS")};
    // Given a default, so readOptions reads --compounding, --frequency and --days by value without
    // asking whether they were set.
    QCommandLineOption compounding{QStringLiteral("compounding"), QString(), QStringLiteral("C"),
                                   QStringLiteral("monthly")};
    QCommandLineOption frequency{QStringLiteral("frequency"), QString(), QStringLiteral("F"),
                                 QStringLiteral("monthly")};
    QCommandLineOption days{QStringLiteral("days"), QString(), QStringLiteral("D"),
                            QStringLiteral("365")};
    QCommandLineOption firstDate{QStringLiteral("first-date"), QString(), QStringLiteral("DATE")};
    QCommandLineOption extra{QStringLiteral("extra"), QString(), QStringLiteral("AMOUNT[:N[-M]]")};
    QCommandLineOption lump{QStringLiteral("lump"), QString(), QStringLiteral("N:AMOUNT")};
    QCommandLineOption rateChange{QStringLiteral("rate-change"), QString(),
                                  QStringLiteral("N:RATE[:keep]")};
    QCommandLineOption interestOnly{QStringLiteral("interest-only"), QString(),
                                    QStringLiteral("K")};
    QCommandLineOption amortize{QStringLiteral("amortize"), QString(), QStringLiteral("YEARS")};
    QCommandLineOption value{QStringLiteral("value"), QString(), QStringLiteral("V")};
    QCommandLineOption down{QStringLiteral("down"), QString(), QStringLiteral("D")};
    QCommandLineOption tax{QStringLiteral("tax"), QString(), QStringLiteral("T")};
    QCommandLineOption insurance{QStringLiteral("insurance"), QString(), QStringLiteral("AMOUNT")};
    QCommandLineOption dues{QStringLiteral("dues"), QString(), QStringLiteral("AMOUNT")};
    QCommandLineOption pmi{QStringLiteral("pmi"), QString(), QStringLiteral("RATE")};
    QCommandLineOption points{QStringLiteral("points"), QString(), QStringLiteral("PCT")};
    QCommandLineOption fees{QStringLiteral("fees"), QString(), QStringLiteral("AMOUNT")};
    QCommandLineOption open{QStringLiteral("open"), QString(), QStringLiteral("FILE")};
    QCommandLineOption save{QStringLiteral("save"), QString(), QStringLiteral("FILE")};

    // Serves twice: commandLineOf registers these options with --open and --save, and readRequest
    // refuses each of them given beside --open.
    QList<const QCommandLineOption*> inputs() const {
        return {&principal, &rate,      &term,       &compounding,  &frequency, &days,  &firstDate,
                &extra,     &lump,      &rateChange, &interestOnly, &amortize,  &value, &down,
                &tax,       &insurance, &dues,       &pmi,          &points,    &fees};
    }
};

// The options are registered in the order of inputs(), then --open and --save.
CommandLine commandLineOf(const PlanOptions& o) {
    QList<QCommandLineOption> own;
    for (const QCommandLineOption* input : o.inputs())
        own << *input;
    own << o.open << o.save;
    return CommandLine({QLatin1StringView("plan"),
                        kUsage,
                        {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")},
                        false},
                       own);
}

// Reads a count with no decimals; anything above 1,000,000 is refused, so the value fits an int:
// "12" gives 12, "1000001" nothing.
std::optional<int> wholeCount(QStringView text) {
    const std::optional<int64_t> n = ScaledDecimal(text, 0);
    if (!n || *n > 1'000'000)
        return std::nullopt;
    return int(*n);
}

// The option each event came from, for its message.
struct ReadPlan {
    PlanInputs inputs;
    // Kept in step with inputs.events: entry i names the option and value that made event i, such
    // as "--lump 12:5000".
    QStringList sources;
    LoanCosts costs;
};

// For example malformed("--lump", "x", "N:AMOUNT") gives "--lump 'x': expected N:AMOUNT".
QString malformed(const QString& option, const QString& value, const char* form) {
    return QStringLiteral("%1 '%2': expected %3").arg(option, value, QLatin1String(form));
}

// The events of the options; the reason when one cannot be read.
QString readEvents(const CommandLine& line, const PlanOptions& o, ReadPlan& plan) {
    // Pushes the event and its source together, the one way readEvents adds events, so the two
    // lists keep the same length.
    const auto add = [&](const PlanEvent& e, const QString& option, const QString& value) {
        plan.inputs.events.push_back(e);
        plan.sources << QStringLiteral("%1 %2").arg(option, value);
    };
    // Accepts AMOUNT, AMOUNT:N or AMOUNT:N-M; any other shape refuses the option, naming the form
    // it expects.
    for (const QString& v : line.values(o.extra)) {
        const QStringList parts = v.split(u':');
        PlanEvent e{PlanEventKind::Extra};
        // The amount in cents: "150.50" gives 15050.
        const std::optional<int64_t> cents = ScaledDecimal(parts[0], 2);
        bool ok = cents.has_value() && parts.size() <= 2;
        if (ok && parts.size() == 2) {
            const QStringList range = parts[1].split(u'-');
            const std::optional<int> from = wholeCount(range[0]);
            // Without "-M" the last payment is 0, standing for the last of the term; an explicit
            // "-0" is refused. "100:12" gives payments 12 on, "100:12-24" payments 12 to 24.
            const std::optional<int> to = range.size() == 2 ? wholeCount(range[1]) : 0;
            ok = range.size() <= 2 && from && to && !(range.size() == 2 && *to == 0);
            if (ok) {
                // With no ":N" part, payment and lastPayment keep the values PlanEvent starts
                // with.
                e.payment = *from;
                e.lastPayment = *to;
            }
        }
        if (!ok)
            return malformed(QStringLiteral("--extra"), v, "AMOUNT[:N[-M]]");
        // Reached only when ok, which needs the amount to have been read.
        e.cents = *cents;
        add(e, QStringLiteral("--extra"), v);
    }
    for (const QString& v : line.values(o.lump)) {
        const QStringList parts = v.split(u':');
        // Exactly two parts are needed: "12:5000" adds 5000.00 with payment 12, while "12" or
        // "12:5000:1" leaves no amount and is refused.
        const std::optional<int> payment = wholeCount(parts[0]);
        const std::optional<int64_t> cents =
            parts.size() == 2 ? ScaledDecimal(parts[1], 2) : std::nullopt;
        if (!payment || !cents)
            return malformed(QStringLiteral("--lump"), v, "N:AMOUNT");
        add({PlanEventKind::LumpSum, *payment, 0, *cents}, QStringLiteral("--lump"), v);
    }
    for (const QString& v : line.values(o.rateChange)) {
        const QStringList parts = v.split(u':');
        const std::optional<int> payment = wholeCount(parts[0]);
        // Two or three parts: "24:5.5" changes the rate from payment 24 and recasts the payment,
        // "24:5.5:keep" keeps the payment; a third part other than keep is refused.
        const std::optional<int64_t> micro =
            parts.size() >= 2 ? ScaledDecimal(parts[1], kRateDecimals) : std::nullopt;
        const bool keep = parts.size() == 3 && parts[2] == QLatin1String("keep");
        // The cap is tested before the value is narrowed to int32_t below.
        if (!payment || !micro || parts.size() > 3 || (parts.size() == 3 && !keep) ||
            *micro > kMaxRateMicro)
            return malformed(QStringLiteral("--rate-change"), v,
                             "N:RATE[:keep] with a rate from 0 to 99.999");
        PlanEvent e{keep ? PlanEventKind::RateChangeKeepPayment : PlanEventKind::RateChange,
                    *payment};
        e.rateMicro = int32_t(*micro);
        add(e, QStringLiteral("--rate-change"), v);
    }
    if (line.isSet(o.interestOnly)) {
        const QString v = line.value(o.interestOnly);
        const std::optional<int> count = wholeCount(v);
        if (!count)
            return malformed(QStringLiteral("--interest-only"), v, "a number of payments");
        PlanEvent e{PlanEventKind::InterestOnly};
        e.count = *count;
        add(e, QStringLiteral("--interest-only"), v);
    }
    if (line.isSet(o.amortize)) {
        const QString v = line.value(o.amortize);
        const std::optional<int> years = wholeCount(v);
        // Above 1000 years is refused here; the narrower limit of at most 50 years is worded under
        // BalloonTerm.
        if (!years || *years > 1000)
            return malformed(QStringLiteral("--amortize"), v, "a whole number of years");
        PlanEvent e{PlanEventKind::Balloon};
        // Stored in months: --amortize 30 gives 360.
        e.count = *years * 12;
        add(e, QStringLiteral("--amortize"), v);
    }
    // An empty reason means every event was read.
    return {};
}

// The reason CheckPlanInputs gives, in words, naming the option at fault.
QString checkProblem(const PlanInputCheck& check, const ReadPlan& plan) {
    // QStringList::value gives an empty string for an index past the end, so an error not tied to
    // an event leaves the source empty.
    const QString source = plan.sources.value(check.event);
    // The term's payment count, for the messages that give the upper limit.
    const int n = TermPayments(plan.inputs);
    switch (check.error) {
    case PlanInputError::None: return {};
    case PlanInputError::Principal:
        return QStringLiteral("--principal takes an amount above 0 and at most 999999999.99");
    case PlanInputError::Rate:
        return QStringLiteral("--rate takes a rate from 0 to 99.999 with at most six decimals");
    case PlanInputError::Term: return QStringLiteral("--term takes 1 to 40 years");
    case PlanInputError::Days:
        return QStringLiteral("--days takes a number of days from 363 to 365.25");
    case PlanInputError::Compounding: return QStringLiteral("--compounding is not one of the list");
    case PlanInputError::EventPayment:
        return QStringLiteral("%1: the payment must be from 1 to %2").arg(source).arg(n);
    case PlanInputError::EventAmount:
        return QStringLiteral("%1: the amount must be at most 999999999.99").arg(source);
    case PlanInputError::EventRate:
        return QStringLiteral("%1: the rate must be from 0 to 99.999").arg(source);
    case PlanInputError::InterestOnlyCount:
        return QStringLiteral("%1: interest only must end before the term's %2 payments")
            .arg(source)
            .arg(n);
    case PlanInputError::BalloonTerm:
        return QStringLiteral("%1: the amortization must be longer than --term and at most 50 "
                              "years")
            .arg(source);
    case PlanInputError::TwiceGiven: return QStringLiteral("%1 is given twice").arg(source);
    case PlanInputError::Payment:
        return QStringLiteral("the payment must be above 0 and at most 999999999.99");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// An amount to the cent, or a percentage "N%" with at most three decimals up to
// `maxShareMilli` thousandths of a percent.
std::optional<AmountOrShare> amountOrShare(const QString& text, int32_t maxShareMilli) {
    // "2.5%" gives a share of 2500 thousandths with the amount 0; "1500.25" gives 150025 cents
    // with the share 0.
    if (text.endsWith(u'%')) {
        const std::optional<int64_t> milli = ScaledDecimal(QStringView(text).chopped(1), 3);
        // The percent form is capped by the caller's limit, the amount form by kMaxAmountCents.
        if (!milli || *milli > maxShareMilli)
            return std::nullopt;
        return AmountOrShare{true, 0, int32_t(*milli)};
    }
    const std::optional<int64_t> cents = ScaledDecimal(text, 2);
    if (!cents || *cents > kMaxAmountCents)
        return std::nullopt;
    return AmountOrShare{false, *cents, 0};
}

QString costMalformed(const QString& option, const QString& value) {
    return malformed(option, value, "an amount or N% of at least 0");
}

QString amountMalformed(const QString& option, const QString& value) {
    return malformed(option, value, "an amount from 0 to 999999999.99");
}

QString rateMalformed(const QString& option, const QString& value) {
    return malformed(option, value, "a rate from 0 to 99.999 with at most three decimals");
}

// The costs of the options; the reason when one cannot be read.
QString readCosts(const CommandLine& line, const PlanOptions& o, LoanCosts& costs) {
    // An option not given leaves its field as LoanCosts set it and counts as read.
    const auto amount = [&](const QCommandLineOption& option, int64_t& cents) {
        if (!line.isSet(option))
            return true;
        const std::optional<int64_t> n = ScaledDecimal(line.value(option), 2);
        if (!n || *n > kMaxAmountCents)
            return false;
        cents = *n;
        return true;
    };
    // Rates are thousandths of a percent: "0.5" gives 500.
    const auto rate = [&](const QCommandLineOption& option, int32_t& milli) {
        if (!line.isSet(option))
            return true;
        const std::optional<int64_t> n = ScaledDecimal(line.value(option), 3);
        if (!n || *n > kMaxShareMilli)
            return false;
        milli = int32_t(*n);
        return true;
    };
    const auto option = [&](const QCommandLineOption& op) {
        return QStringLiteral("--") + op.names()[0];
    };
    // Each option is matched to its field by address, so a new amount option must be added to both
    // the list and the chain.
    for (const QCommandLineOption* op : {&o.value, &o.insurance, &o.dues, &o.fees}) {
        int64_t& target = op == &o.value       ? costs.valueCents
                          : op == &o.insurance ? costs.insuranceCents
                          : op == &o.dues      ? costs.duesCents
                                               : costs.feesCents;
        if (!amount(*op, target))
            return amountMalformed(option(*op), line.value(*op));
    }
    for (const QCommandLineOption* op : {&o.pmi, &o.points}) {
        if (!rate(*op, op == &o.pmi ? costs.pmiRateMilli : costs.pointsMilli))
            return rateMalformed(option(*op), line.value(*op));
    }
    // Only the tax may be either an amount or a percent of the value; its percent is capped like
    // the other rates.
    if (line.isSet(o.tax)) {
        const std::optional<AmountOrShare> tax = amountOrShare(line.value(o.tax), kMaxShareMilli);
        if (!tax)
            return costMalformed(QStringLiteral("--tax"), line.value(o.tax));
        costs.propertyTax = *tax;
    }
    return {};
}

// The reason CheckLoanCosts gives, in words, naming the option at fault.
QString costsProblem(LoanCostsError error) {
    switch (error) {
    case LoanCostsError::None: return {};
    case LoanCostsError::Value:
        return QStringLiteral("--value takes an amount from 0 to 999999999.99");
    case LoanCostsError::DownPayment:
        return QStringLiteral("--down: the down payment is above --value");
    case LoanCostsError::PropertyTax:
        return QStringLiteral("--tax takes an amount or a percentage from 0 to 99.999");
    case LoanCostsError::Insurance:
        return QStringLiteral("--insurance takes an amount from 0 to 999999999.99");
    case LoanCostsError::Dues:
        return QStringLiteral("--dues takes an amount from 0 to 999999999.99");
    case LoanCostsError::PmiRate: return QStringLiteral("--pmi takes a rate from 0 to 99.999");
    case LoanCostsError::Points: return QStringLiteral("--points takes a rate from 0 to 99.999");
    case LoanCostsError::Fees:
        return QStringLiteral("--fees takes an amount from 0 to 999999999.99");
    case LoanCostsError::NeedsValue:
        return QStringLiteral("--pmi and a --tax in percent are shares of the home's value: "
                              "give --value too");
    case LoanCostsError::NothingLent:
        return QStringLiteral("--down: the down payment is the whole value, nothing is lent");
    case LoanCostsError::NothingFinanced:
        return QStringLiteral("--points and --fees take the whole loan: nothing is financed");
    }
    return {};
}

// Only the ending of the file name is looked at, in any letter case; the folders of the path play
// no part.
bool isPlanFileName(const QString& path) {
    return QFileInfo(path).fileName().endsWith(kPlanFileExtension, Qt::CaseInsensitive);
}

// Reads the options into a plan; the reason when they cannot be one.
QString readOptions(const CommandLine& line, const PlanOptions& o, ReadPlan& plan) {
    if (line.isSet(o.down) && line.isSet(o.principal))
        return QStringLiteral("--down gives the principal as --value less the down payment: "
                              "give --principal or --down, not both");
    for (const QCommandLineOption* required : {&o.rate, &o.term}) {
        if (!line.isSet(*required))
            return QStringLiteral("--%1 is required").arg(required->names()[0]);
    }
    if (!line.isSet(o.principal) && !line.isSet(o.down))
        return QStringLiteral("--principal is required (or --value with --down)");
    // The costs are read before the principal because --down needs the value they hold.
    if (QString problem = readCosts(line, o, plan.costs); !problem.isEmpty())
        return problem;
    PlanInputs& in = plan.inputs;
    std::optional<int64_t> principal;
    if (line.isSet(o.down)) {
        if (!line.isSet(o.value))
            return QStringLiteral("--down takes a share of --value: give --value too");
        // The cap of 100'000 thousandths is 100 percent, so the down payment cannot be a larger
        // share than the whole value.
        const std::optional<AmountOrShare> down = amountOrShare(line.value(o.down), 100'000);
        if (!down)
            return costMalformed(QStringLiteral("--down"), line.value(o.down));
        // No principal means the down payment is above the value; 0 means it takes the whole
        // value.
        principal = PrincipalAfterDown(plan.costs.valueCents, *down);
        if (!principal)
            return QStringLiteral("--down: the down payment is above --value");
        if (*principal == 0)
            return QStringLiteral("--down: the down payment is the whole value, nothing is lent");
    } else {
        // --principal is surely given here, since the test above needs it or --down.
        principal = ScaledDecimal(line.value(o.principal), 2);
    }
    // An unreadable, zero or too large principal all get the one Principal message.
    if (!principal || *principal == 0 || *principal > kMaxAmountCents)
        return checkProblem({PlanInputError::Principal}, plan);
    const std::optional<int64_t> rate = ScaledDecimal(line.value(o.rate), kRateDecimals);
    if (!rate || *rate > kMaxRateMicro)
        return checkProblem({PlanInputError::Rate}, plan);
    // wholeCount refuses fractions, so --term 25.5 is refused along with 0 and 41.
    const std::optional<int> years = wholeCount(line.value(o.term));
    if (!years || *years < 1 || *years > 40)
        return checkProblem({PlanInputError::Term}, plan);
    in.principalCents = *principal;
    in.rateMicro = int32_t(*rate);
    // The term is held in months: --term 30 gives 360.
    in.termMonths = *years * 12;
    // CompoundingNames and CompoundingChoice are read at the same index, so the two lists must
    // stay in the same order.
    const auto compounding =
        std::find(CompoundingNames.begin(), CompoundingNames.end(), line.value(o.compounding));
    if (compounding == CompoundingNames.end())
        return QStringLiteral("unknown --compounding '%1'").arg(line.value(o.compounding));
    in.compoundsPerYear =
        CompoundingChoice[std::size_t(compounding - CompoundingNames.begin())].compoundsPerYear;
    const auto frequency =
        std::find(FrequencyNames.begin(), FrequencyNames.end(), line.value(o.frequency));
    if (frequency == FrequencyNames.end())
        return QStringLiteral("unknown --frequency '%1'").arg(line.value(o.frequency));
    // The index becomes the PaymentFrequency value, so FrequencyNames must list the names in the
    // enumeration's order.
    in.frequency = PaymentFrequency(frequency - FrequencyNames.begin());
    // Parsed with nine decimals only to refuse a value that is not a plain decimal; the value kept
    // is the text read as a double, "365.25" giving 365.25, and its range is not tested here.
    const std::optional<int64_t> days = ScaledDecimal(line.value(o.days), 9);
    if (!days)
        return checkProblem({PlanInputError::Days}, plan);
    in.daysInYear = line.value(o.days).toDouble();
    if (line.isSet(o.firstDate)) {
        // Only the ISO form yyyy-mm-dd is read; a day that does not exist gives an invalid date
        // and is refused.
        const QDate date = QDate::fromString(line.value(o.firstDate), Qt::ISODate);
        if (!date.isValid())
            return QStringLiteral("--first-date takes a date as yyyy-mm-dd");
        in.firstDate = date;
    }
    if (QString problem = readEvents(line, o, plan); !problem.isEmpty())
        return problem;
    // Checked after the events are read, so the event index in a problem matches an entry of
    // sources.
    if (QString problem = checkProblem(CheckPlanInputs(in), plan); !problem.isEmpty())
        return problem;
    // The costs are checked last, against the principal just fixed; None gives an empty reason, so
    // a plan passing every check returns empty.
    return costsProblem(CheckLoanCosts(plan.costs, in.principalCents));
}

Checked<ReadPlan> openPlan(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refusal::messages({Msg::FileNotFound});
    // At most one byte beyond kPlanFileMaxBytes is read, so an oversized file is never read whole
    // while ReadPlanFile is still handed more bytes than the limit.
    const QByteArray bytes = file.read(kPlanFileMaxBytes + 1);
    const PlanFileRead read = ReadPlanFile(bytes);
    if (!read.inputs)
        return Refusal::reason(QStringLiteral("kestrane-cli plan: %1: %2")
                                   .arg(QFileInfo(path).fileName(), PlanFileErrorText(read.error)));
    // An opened plan has no sources, since its events did not come from options.
    ReadPlan plan;
    plan.inputs = *read.inputs;
    plan.costs = read.costs;
    return plan;
}

// The plan asked for, checked: its inputs and costs, from the options or a plan file.
struct PlanRequest {
    ReadPlan plan;
    QString savePath; // empty: nothing to save
};

Checked<PlanRequest> readRequest(const CommandLine& line, const PlanOptions& o) {
    if (line.cents())
        return Refusal::usage(QStringLiteral("a plan is always rounded to the cent; "
                                             "--cents goes with schedule and compare"));
    PlanRequest request;
    request.savePath = line.value(o.save);
    // The save path is checked before anything else is read, so a wrong extension is a usage error
    // even when the inputs are fine.
    if (line.isSet(o.save) && !isPlanFileName(request.savePath))
        return Refusal::usage(QStringLiteral("--save takes a .KPL file"));
    // Without --open every input comes from the options, and a problem in them is a usage error.
    if (!line.isSet(o.open)) {
        if (const QString problem = readOptions(line, o, request.plan); !problem.isEmpty())
            return Refusal::usage(problem);
        return request;
    }
    // Any input option beside --open is refused, so a file's inputs are never mixed with options;
    // --format and --save still go with it.
    for (const QCommandLineOption* input : o.inputs()) {
        if (line.isSet(*input))
            return Refusal::usage(
                QStringLiteral("--open takes every input from the file, not from --%1")
                    .arg(input->names()[0]));
    }
    if (!isPlanFileName(line.value(o.open)))
        return Refusal::usage(QStringLiteral("--open takes a .KPL file"));
    Checked<ReadPlan> opened = openPlan(line.value(o.open));
    if (!opened.ok())
        return opened.refusal();
    // The opened inputs and costs take the place of the empty plan.
    request.plan = std::move(*opened);
    return request;
}

// The plan on the lender's loop, and what the home's costs add to it.
struct PlanRun {
    PlanResult result;
    HousingOutcome housing;
};

// ComputePlan's failure becomes message WrongEntry; the housing figures are computed even without
// home costs, and their own failure is left for writePlan, after the save.
Checked<PlanRun> computePlan(const ReadPlan& plan) {
    const PlanOutcome outcome = ComputePlan(plan.inputs);
    if (!outcome.ok())
        return Refusal::messages({Msg::WrongEntry});
    return PlanRun{*outcome.result, ComputeHousing(plan.inputs, *outcome.result, plan.costs)};
}

// Saves the plan when asked and writes it in the format asked for.
int writePlan(const CommandLine& line, const PlanRequest& request, const PlanRun& run,
              QTextStream& out, QTextStream& err) {
    const ReadPlan& plan = request.plan;
    // The plan file is written from the inputs and costs before any output, and a failed write
    // returns at once.
    if (!request.savePath.isEmpty()) {
        QString failure;
        if (!WriteWholeFile(request.savePath, PlanFileBytes(plan.inputs, plan.costs), &failure))
            return line.refuse(err, Refusal::cannotWrite(request.savePath, failure));
    }
    // The plan file holds only the inputs, so it is written before the housing figures are
    // looked at.
    if (!run.housing.ok())
        return line.refuse(err, Refusal::messages({Msg::WrongEntry}));
    const PlanResult& result = run.result;
    // Dereferenced only after the ok() test above.
    const HousingResult& housing = *run.housing.result;
    // The disclosure goes into the JSON and the text, not into the CSV.
    const LoanDisclosure disclosure = ComputeDisclosure(plan.inputs, result, housing, plan.costs);
    if (line.format() == QLatin1String("json")) {
        QJsonObject json = PlanJson(plan.inputs, result);
        AddCostsJson(json, housing, disclosure);
        WriteJson(out, json);
    } else if (line.format() == QLatin1String("csv")) {
        DataTable table = PlanDataTable(plan.inputs, result);
        // Housing columns are added only when some home cost was given.
        if (HasHousingCosts(plan.costs))
            AddHousingColumns(table, result, housing);
        out << CsvText(table);
    } else {
        QStringList lines = PlanTextLines(plan.inputs, result, u"$");
        // Housing lines appear only with home costs, each block after an empty line; the
        // disclosure always ends the text.
        if (HasHousingCosts(plan.costs))
            lines << QString() << HousingTextLines(housing, u"$");
        lines << QString() << DisclosureTextLines(disclosure, u"$");
        out << lines.join(u'\n') << "\n";
    }
    return kExitOk;
}

} // namespace

CommandLine planCommandLine() {
    return commandLineOf(PlanOptions());
}

// RunCommand gets readRequest, computePlan on the request's plan, and writePlan, whose status is
// returned unchanged.
int runPlanCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return RunCommand<PlanOptions>(
        args, out, err, readRequest,
        [](const PlanRequest& request) { return computePlan(request.plan); },
        [&](const CommandLine& line, const PlanRequest& request, const PlanRun& run) {
            return writePlan(line, request, run, out, err);
        });
}
