#include "tables/lender_loop.h"

#include "base/money.h"
#include "finance/payment_dates.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The rate as a fraction: thousandths of a percent over 100,000.
constexpr double kRateMilliPerUnit = 100'000.0;
// The rate over twelve as a fraction of this: 100,000 x 12.
constexpr int64_t kMonthlyRateDivisor = 1'200'000;
// Longest term and amortization a plan takes, in months: a term beyond the 40 years the
// mortgage screens allow is refused, an amortization of a balloon may run a little longer.
constexpr int kMaxTermMonths = 40 * 12;
constexpr int kMaxAmortizationMonths = 50 * 12;
// Two-weekly and weekly payments count between 363 and 365.25 days in a year.
constexpr double kMinDaysInYear = 363.0;
constexpr double kMaxDaysInYear = 365.25;
// Payments that run until repaid stop this many payments after the term at the latest, as
// the schedules do.
constexpr double kRunOnPayments = 50.0;
// Balances and sums stay well inside what a double keeps exact in cents (2^53), so that the
// charges at a rate per period come from an exact balance.
constexpr int64_t kCentsKeptExact = 4'000'000'000'000'000;

int64_t divideRoundingHalfAway(int64_t num, int64_t den) {
    const int64_t q = (2 * std::abs(num) + den) / (2 * den);
    return num < 0 ? -q : q;
}

__int128 divideRoundingHalfAway(__int128 num, int64_t den) {
    const __int128 a = num < 0 ? -num : num;
    const __int128 q = (2 * a + den) / (2 * __int128(den));
    return num < 0 ? -q : q;
}

double rateFraction(int32_t rateMilli) {
    return double(rateMilli) / kRateMilliPerUnit;
}

bool isCompounding(int c) {
    return c == 12 || c == 6 || c == 4 || c == 2 || c == 1;
}

// The payment periods a year of the plan's frequency.
double periodsPerYear(const PlanInputs& in) {
    const WeekPeriods weeks = WeekPeriodsOfDays(in.daysInYear);
    return PaymentPeriodsPerYear(FrequencyRowOf(in.frequency), weeks.twoWeeks, weeks.oneWeek);
}

int paymentsOver(const PlanInputs& in, int months) {
    const FrequencyRow& row = FrequencyRowOf(in.frequency);
    return int(std::lround(double(months) * row.paymentsPerYear / 12.0));
}

const PlanEvent* findEvent(const PlanInputs& in, PlanEventKind kind) {
    const auto it = std::find_if(in.events.begin(), in.events.end(),
                                 [kind](const PlanEvent& e) { return e.kind == kind; });
    return it == in.events.end() ? nullptr : &*it;
}

// The interest of one period on a balance at the plan's rate in force.
struct InterestRule {
    bool monthlyExact = false; // monthly payments compounded monthly: balance x rate / 12
    int32_t rateMilli = 0;
    double periodRate = 0.0;

    int64_t charge(int64_t balance) const {
        if (monthlyExact)
            return lender_detail::MonthlyInterestCents(balance, rateMilli);
        return *RoundCents(periodRate * double(balance)); // |balance| < kCentsKeptExact
    }
};

InterestRule interestRule(const PlanInputs& in, int32_t rateMilli) {
    InterestRule rule;
    rule.rateMilli = rateMilli;
    rule.monthlyExact = in.frequency == PaymentFrequency::Monthly && in.compoundsPerYear == 12;
    rule.periodRate = lender_detail::PeriodRate(rateMilli, in.compoundsPerYear, periodsPerYear(in));
    return rule;
}

// The payment of the plan as the schedules size it: the monthly annuity payment over
// `months`, times the frequency's share of it (half for semimonthly and accelerated two-weekly
// payments, 12/26 for two-weekly ones), rounded to the cent.
std::optional<int64_t> scheduledPayment(const PlanInputs& in, int64_t principal, int months) {
    const double r = rateFraction(in.rateMilli);
    const double c = in.compoundsPerYear;
    const double share = FrequencyRowOf(in.frequency).share;
    const double L = double(principal);
    if (r == 0.0)
        return RoundCents(L * share / double(months));
    const double logG = std::log1p(r / c);
    const double monthly = std::expm1(c / 12.0 * logG);
    const double d = -std::expm1(-c * (double(months) / 12.0) * logG); // 1 - 1/g^(c x years)
    return RoundCents(L * monthly * share / d);
}

// The level payment that repays `balance` over `payments` at `periodRate`, rounded to the cent.
std::optional<int64_t> recastPayment(int64_t balance, double periodRate, int payments) {
    const int m = std::max(payments, 1);
    if (periodRate == 0.0)
        return RoundCents(double(balance) / double(m));
    const double d = -std::expm1(-double(m) * std::log1p(periodRate));
    return RoundCents(double(balance) * periodRate / d);
}

// What happens at each payment, laid out by payment number so that the loop looks up instead
// of searching the events.
struct EventTable {
    std::vector<int64_t> extraAt; // extras and lump sums with payment k
    std::vector<int32_t> rateAt;  // new rate from payment k, or -1
    std::vector<uint8_t> keepAt;  // whether that change keeps the payment
    int interestOnly = 0;         // the first payments that pay their interest only
    int amortizationMonths = 0;   // of a balloon plan, else 0

    EventTable(const PlanInputs& in, int lastPayment, bool withExtras)
        : extraAt(std::size_t(lastPayment) + 2, 0), rateAt(std::size_t(lastPayment) + 2, -1),
          keepAt(std::size_t(lastPayment) + 2, 0) {
        const auto at = [&](int k) { return std::size_t(std::clamp(k, 0, lastPayment + 1)); };
        for (const PlanEvent& e : in.events) {
            switch (e.kind) {
            case PlanEventKind::Extra: {
                if (!withExtras)
                    break;
                const int last = e.lastPayment == 0 ? lastPayment : e.lastPayment;
                for (int k = e.payment; k <= std::min(last, lastPayment); ++k)
                    extraAt[std::size_t(k)] += e.cents;
                break;
            }
            case PlanEventKind::LumpSum:
                if (withExtras)
                    extraAt[at(e.payment)] += e.cents;
                break;
            case PlanEventKind::RateChange:
            case PlanEventKind::RateChangeKeepPayment:
                rateAt[at(e.payment)] = e.rateMilli;
                keepAt[at(e.payment)] = e.kind == PlanEventKind::RateChangeKeepPayment;
                break;
            case PlanEventKind::InterestOnly: interestOnly = e.count; break;
            case PlanEventKind::Balloon: amortizationMonths = e.count; break;
            }
        }
    }
};

// One run of the loop, with or without the extras and lump sums.
PlanFailure runPlan(const PlanInputs& in, bool withExtras, PlanResult& out) {
    const FrequencyRow& freq = FrequencyRowOf(in.frequency);
    const int termPayments = TermPayments(in);
    const int maxPayments = [&] {
        const PlanEvent* balloon = findEvent(in, PlanEventKind::Balloon);
        if (freq.runsExactly || balloon)
            return termPayments;
        return int(std::lround(double(in.termMonths) / 12.0 * freq.runPerYear + kRunOnPayments));
    }();
    const EventTable events(in, maxPayments, withExtras);
    const bool isBalloon = events.amortizationMonths > 0;
    // A plan of a fixed number of payments ends with its last one settling the balance.
    const int settleAt = (freq.runsExactly || isBalloon) ? termPayments : 0;
    const int amortizingPayments =
        isBalloon ? paymentsOver(in, events.amortizationMonths) : termPayments;
    const std::optional<int64_t> firstPayment = scheduledPayment(
        in, in.principalCents, isBalloon ? events.amortizationMonths : in.termMonths);
    if (!firstPayment)
        return PlanFailure::OutOfRange;

    InterestRule rule = interestRule(in, in.rateMilli);
    int64_t P = *firstPayment;
    int64_t B = in.principalCents;
    out.payment = P;
    out.rows.clear();
    out.rows.reserve(std::size_t(maxPayments));
    QDate date;
    for (int k = 1; k <= maxPayments && B > 0; ++k) {
        const std::size_t slot = std::size_t(k);
        const bool interestOnly = k <= events.interestOnly;
        bool recast = events.interestOnly > 0 && k == events.interestOnly + 1;
        if (events.rateAt[slot] >= 0) {
            rule = interestRule(in, events.rateAt[slot]);
            recast |= !events.keepAt[slot];
        }
        if (recast && !interestOnly) {
            const std::optional<int64_t> p =
                recastPayment(B, rule.periodRate, amortizingPayments - k + 1);
            if (!p)
                return PlanFailure::OutOfRange;
            P = *p;
            if (k == events.interestOnly + 1)
                out.payment = P;
        }
        const int64_t I = rule.charge(B);
        const int64_t scheduled = interestOnly ? I : P;
        const int64_t extra = events.extraAt[slot];
        if (scheduled < I && out.negativeAmortizationFrom == 0)
            out.negativeAmortizationFrom = k;
        PlanRow row;
        row.number = k;
        row.rateMilli = rule.rateMilli;
        row.interest = I;
        const int64_t part = scheduled - I + extra;
        if (part >= B || k == settleAt) {
            row.principal = B;
            row.amount = B + I;
            row.extra = std::clamp(B - (scheduled - I), int64_t(0), extra);
            if (isBalloon && k == settleAt)
                out.balloon = std::max(row.amount - scheduled - row.extra, int64_t(0));
            B = 0;
        } else {
            row.principal = part;
            row.amount = scheduled + extra;
            row.extra = extra;
            B -= part;
        }
        row.balance = B;
        if (std::abs(B) >= kCentsKeptExact)
            return PlanFailure::OutOfRange;
        if (in.firstDate) {
            date = PaymentDate(freq.step, *in.firstDate, k, date);
            row.date = date;
        }
        out.totalInterest += row.interest;
        out.totalPaid += row.amount;
        out.rows.push_back(row);
    }
    out.unpaidBalance = B;
    return PlanFailure::None;
}

} // namespace

const FrequencyRow& FrequencyRowOf(PaymentFrequency frequency) {
    return FrequencyChoice[std::size_t(frequency)];
}

WeekPeriods WeekPeriodsOfDays(double daysInYear) {
    // The fixed choices keep their stored constants, as the schedules do.
    for (const DaysInYearRow& row : DaysInYearChoices)
        if (double(row.daysInYear) == daysInYear)
            return {row.periodsPerYear2Weeks, row.periodsPerYear1Week};
    return {daysInYear / 14.0, daysInYear / 7.0};
}

int TermPayments(const PlanInputs& in) {
    return paymentsOver(in, in.termMonths);
}

PlanInputCheck CheckPlanInputs(const PlanInputs& in) {
    using E = PlanInputError;
    if (in.principalCents <= 0 || in.principalCents > kMaxAmountCents)
        return {E::Principal, -1};
    if (in.rateMilli < 0 || in.rateMilli > kMaxRateMilli)
        return {E::Rate, -1};
    if (in.termMonths <= 0 || in.termMonths > kMaxTermMonths || int(in.frequency) < 0 ||
        int(in.frequency) >= kPaymentFrequencyCount)
        return {E::Term, -1};
    if (!isCompounding(in.compoundsPerYear))
        return {E::Compounding, -1};
    if (!(in.daysInYear >= kMinDaysInYear && in.daysInYear <= kMaxDaysInYear))
        return {E::Days, -1};
    const int n = TermPayments(in);
    bool interestOnlySeen = false;
    bool balloonSeen = false;
    for (int e = 0; e < int(in.events.size()); ++e) {
        const PlanEvent& ev = in.events[std::size_t(e)];
        switch (ev.kind) {
        case PlanEventKind::Extra:
            if (ev.lastPayment != 0 && (ev.lastPayment < ev.payment || ev.lastPayment > n))
                return {E::EventPayment, e};
            [[fallthrough]];
        case PlanEventKind::LumpSum:
            if (ev.payment < 1 || ev.payment > n)
                return {E::EventPayment, e};
            if (ev.cents < 0 || ev.cents > kMaxAmountCents)
                return {E::EventAmount, e};
            break;
        case PlanEventKind::RateChange:
        case PlanEventKind::RateChangeKeepPayment:
            if (ev.payment < 1 || ev.payment > n)
                return {E::EventPayment, e};
            if (ev.rateMilli < 0 || ev.rateMilli > kMaxRateMilli)
                return {E::EventRate, e};
            break;
        case PlanEventKind::InterestOnly:
            if (interestOnlySeen)
                return {E::TwiceGiven, e};
            interestOnlySeen = true;
            if (ev.count < 1 || ev.count >= n)
                return {E::InterestOnlyCount, e};
            break;
        case PlanEventKind::Balloon:
            if (balloonSeen)
                return {E::TwiceGiven, e};
            balloonSeen = true;
            if (ev.count <= in.termMonths || ev.count > kMaxAmortizationMonths)
                return {E::BalloonTerm, e};
            break;
        }
    }
    return {};
}

PlanOutcome ComputePlan(const PlanInputs& in) {
    PlanOutcome outcome;
    outcome.check = CheckPlanInputs(in);
    if (!outcome.check.ok()) {
        outcome.failure = PlanFailure::BadInputs;
        return outcome;
    }
    PlanResult& result = outcome.result.emplace();
    PlanResult plain;
    PlanFailure f = runPlan(in, true, result);
    if (f == PlanFailure::None)
        f = runPlan(in, false, plain);
    if (f != PlanFailure::None) {
        outcome.failure = f;
        outcome.result.reset();
        return outcome;
    }
    result.interestSaved = plain.totalInterest - result.totalInterest;
    result.paymentsSaved = plain.payments() - result.payments();
    const int last = result.payments();
    for (int e = 0; e < int(in.events.size()); ++e) {
        const PlanEvent& ev = in.events[std::size_t(e)];
        const bool pointEvent =
            ev.kind != PlanEventKind::InterestOnly && ev.kind != PlanEventKind::Balloon;
        if (pointEvent && ev.payment > last)
            result.notApplied.push_back(e);
    }
    return outcome;
}

int64_t lender_detail::MonthlyInterestCents(int64_t balanceCents, int32_t rateMilli) {
    // A balance below this times a rate of at most 99.999 % stays inside 64 bits.
    constexpr int64_t kProductSafe = INT64_MAX / (2 * (kMaxRateMilli + 1)) - kMonthlyRateDivisor;
    if (std::abs(balanceCents) < kProductSafe && rateMilli <= kMaxRateMilli && rateMilli >= 0)
        return divideRoundingHalfAway(balanceCents * rateMilli, kMonthlyRateDivisor);
    return int64_t(
        divideRoundingHalfAway(__int128(balanceCents) * __int128(rateMilli), kMonthlyRateDivisor));
}

double lender_detail::PeriodRate(int32_t rateMilli, int compoundsPerYear, double periodsPerYear) {
    const double c = compoundsPerYear;
    if (compoundsPerYear == 12 && periodsPerYear == 12.0)
        return rateFraction(rateMilli) / 12.0;
    return std::expm1(c / periodsPerYear * std::log1p(rateFraction(rateMilli) / c));
}
