#include "finance/lender_loop.h"

#include "base/money.h"
#include "finance/mortgage_payment.h"
#include "finance/payment_dates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// The rate as a fraction: millionths of a percent over 100,000,000.
constexpr double kRateMicroPerUnit = 100'000'000.0;
// The rate over twelve as a fraction of this: 100,000,000 x 12.
constexpr int64_t kMonthlyRateDivisor = 1'200'000'000;
// Longest term and amortization a plan takes, in months: a term beyond the 40 years the
// mortgage screens allow is refused, an amortization of a balloon may run a little longer.
constexpr int kMaxTermMonths = 40 * 12;
constexpr int kMaxAmortizationMonths = 50 * 12;
// Two-weekly and weekly payments count between 363 and 365.25 days in a year.
constexpr double kMinDaysInYear = 363.0;
constexpr double kMaxDaysInYear = 365.25;
// Balances stay below 2^50 cents, where a double holds them and their charges exactly.
constexpr int64_t kCentsKeptExact = int64_t(kCentsLimit);
// Below this balance twice its product with any rate up to 99.999 % stays inside 64 bits.
constexpr int64_t kExactProductLimit = int64_t(INT64_MAX / (2 * (kMaxRateMicro + 1))) - 1;

int64_t divideRoundingHalfAway(int64_t num, int64_t den) {
    const int64_t q = (2 * std::abs(num) + den) / (2 * den);
    return num < 0 ? -q : q;
}

__int128 divideRoundingHalfAway(__int128 num, int64_t den) {
    const __int128 a = num < 0 ? -num : num;
    const __int128 q = (2 * a + den) / (2 * __int128(den));
    return num < 0 ? -q : q;
}

double rateFraction(int32_t rateMicro) {
    return double(rateMicro) / kRateMicroPerUnit;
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
    int32_t rateMicro = 0;
    double periodRate = 0.0;

    int64_t charge(int64_t balance) const {
        if (monthlyExact)
            return lender_detail::MonthlyInterestCents(balance, rateMicro);
        // |balance| stays below kCentsLimit, and a rate per period below 1 keeps the charge
        // there too: the charge is a whole number of cents held exactly in a double.
        double plusConstant = 0.0;
        return int64_t(RoundInterestCents(periodRate * double(balance), plusConstant));
    }
};

InterestRule interestRule(const PlanInputs& in, int32_t rateMicro) {
    InterestRule rule;
    rule.rateMicro = rateMicro;
    rule.monthlyExact = in.frequency == PaymentFrequency::Monthly && in.compoundsPerYear == 12;
    rule.periodRate = lender_detail::PeriodRate(rateMicro, in.compoundsPerYear, periodsPerYear(in));
    return rule;
}

// The payment of the plan as the schedules size it: the monthly annuity payment over
// `months`, times the frequency's share of it (half for semimonthly and accelerated two-weekly
// payments, 12/26 for two-weekly ones), rounded to the cent.
std::optional<int64_t> scheduledPayment(const PlanInputs& in, int64_t principal, int months) {
    if (in.paymentCents)
        return *in.paymentCents;
    const double r = rateFraction(in.rateMicro);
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
    // A lump sum with payment k that goes only while it stays below the balance less the
    // principal part before (one a payment), and its event.
    std::vector<int64_t> checkedAt;
    std::vector<int> checkedEvent;
    int interestOnly = 0;       // the first payments that pay their interest only
    int amortizationMonths = 0; // of a balloon plan, else 0

    EventTable(const PlanInputs& in, int lastPayment)
        : extraAt(std::size_t(lastPayment) + 2, 0), rateAt(std::size_t(lastPayment) + 2, -1),
          keepAt(std::size_t(lastPayment) + 2, 0), checkedAt(std::size_t(lastPayment) + 2, 0),
          checkedEvent(std::size_t(lastPayment) + 2, -1) {
        const auto at = [&](int k) { return std::size_t(std::clamp(k, 0, lastPayment + 1)); };
        for (int index = 0; index < int(in.events.size()); ++index) {
            const PlanEvent& e = in.events[std::size_t(index)];
            if (e.kind == PlanEventKind::LumpSum && e.onlyBelowBalance) {
                checkedAt[at(e.payment)] = e.cents;
                checkedEvent[at(e.payment)] = index;
                continue;
            }
            switch (e.kind) {
            case PlanEventKind::Extra: {
                const int last = e.lastPayment == 0 ? lastPayment : e.lastPayment;
                for (int k = e.payment; k <= std::min(last, lastPayment); ++k)
                    extraAt[std::size_t(k)] += e.cents;
                break;
            }
            case PlanEventKind::LumpSum: extraAt[at(e.payment)] += e.cents; break;
            case PlanEventKind::RateChange:
            case PlanEventKind::RateChangeKeepPayment:
                rateAt[at(e.payment)] = e.rateMicro;
                keepAt[at(e.payment)] = e.kind == PlanEventKind::RateChangeKeepPayment;
                break;
            case PlanEventKind::InterestOnly: interestOnly = e.count; break;
            case PlanEventKind::Balloon: amortizationMonths = e.count; break;
            }
        }
    }
};

// From each payment, the next one at which something changes (a rate, the extra, the end of
// an interest-only start) or the plan settles: the rows between run on the plain path.
std::vector<int> nextChanges(const EventTable& events, int settleAt) {
    const int last = int(events.extraAt.size()) - 2;
    std::vector<int> next(std::size_t(last) + 2, last + 1);
    for (int k = last; k >= 1; --k) {
        const std::size_t slot = std::size_t(k);
        // A lump sum on its balance's terms needs the principal part of the row before it.
        const bool changes = events.rateAt[slot] >= 0 ||
                             events.extraAt[slot] != events.extraAt[slot - 1] ||
                             events.checkedEvent[slot] >= 0 || events.checkedEvent[slot + 1] >= 0 ||
                             k <= events.interestOnly + 1 || k == settleAt;
        next[slot] = changes ? k : next[slot + 1];
    }
    return next;
}

// The plain rows from payment k up to (not including) `stop`: no event, the same payment,
// extra and rate, and a payment that covers the interest, so that the balance only falls.
// Each row waits on its interest charge and one difference; the loop stops before a row whose
// principal part would reach the balance, which the general path then settles.
struct PlainRun {
    int64_t pay;   // payment and extra
    int64_t extra; // the extra alone, for the rows
    int32_t rateMicro;
    int stop;
};

// The rows go to a small buffer on the stack, a chunk at a time, and from there to the sink:
// with no call inside the loop its figures stay in registers.
constexpr int kChunkRows = 64;

// The rows kept in the plan's result.
class KeptRows final : public PlanRowSink {
public:
    explicit KeptRows(std::vector<PlanRow>& rows) : m_rows(rows) {}
    void take(const PlanRow* rows, int count) override {
        m_rows.insert(m_rows.end(), rows, rows + count);
    }

private:
    std::vector<PlanRow>& m_rows;
};

template <bool storeRows>
int runExactMonthly(int k, const PlainRun& run, int64_t& B, int64_t& sumI, PlanRowSink& rows) {
    // balance x rate / 12 rounded a half up, in whole numbers (the balance is above zero).
    const uint64_t rate = uint64_t(run.rateMicro);
    constexpr uint64_t kHalf = uint64_t(kMonthlyRateDivisor);
    constexpr uint64_t kWhole = 2 * uint64_t(kMonthlyRateDivisor);
    PlanRow buffer[storeRows ? kChunkRows : 1];
    int64_t b = B;
    int64_t sum = 0;
    bool ended = false;
    while (k < run.stop && !ended) {
        const int chunkEnd = std::min(run.stop, k + kChunkRows);
        int n = 0;
        for (; k < chunkEnd; ++k) {
            const int64_t I = int64_t((2 * uint64_t(b) * rate + kHalf) / kWhole);
            const int64_t part = run.pay - I;
            if (part >= b) {
                ended = true;
                break;
            }
            b -= part;
            sum += I;
            if constexpr (storeRows)
                buffer[n++] = {k, QDate(), run.rateMicro, run.pay, I, part, run.extra, b};
        }
        if constexpr (storeRows)
            if (n > 0)
                rows.take(buffer, n);
    }
    B = b;
    sumI += sum;
    return k;
}

template <bool storeRows>
int runAtPeriodRate(int k, const PlainRun& run, double periodRate, int64_t& B, int64_t& sumI,
                    PlanRowSink& rows) {
    // Whole cents held as doubles: the balance after a row is worked as
    // (B - pay - kCentsRounding) + (interest + kCentsRounding), so that a row waits on one
    // product and two sums.
    const double pay = double(run.pay);
    PlanRow buffer[storeRows ? kChunkRows : 1];
    double b = double(B);
    double sum = 0.0;
    bool ended = false;
    while (k < run.stop && !ended) {
        const int chunkEnd = std::min(run.stop, k + kChunkRows);
        int n = 0;
        for (; k < chunkEnd; ++k) {
            double t = 0.0;
            const double I = RoundInterestCents(periodRate * b, t);
            const double part = pay - I;
            if (part >= b) {
                ended = true;
                break;
            }
            b = (b - pay - kCentsRounding) + t;
            sum += I;
            if constexpr (storeRows)
                buffer[n++] = {k,          QDate(),       run.rateMicro, run.pay,
                               int64_t(I), int64_t(part), run.extra,     int64_t(b)};
        }
        if constexpr (storeRows)
            if (n > 0)
                rows.take(buffer, n);
    }
    B = int64_t(b);
    sumI += int64_t(sum);
    return k;
}

// The most payments the plan runs: those of the term when it has a fixed number, otherwise
// until repaid, up to kRunOnPayments after the frequency's years of payments.
int maxPaymentsOf(const PlanInputs& in) {
    const FrequencyRow& freq = FrequencyRowOf(in.frequency);
    if (freq.runsExactly || findEvent(in, PlanEventKind::Balloon))
        return TermPayments(in);
    return int(std::lround(double(in.termMonths) / 12.0 * freq.runPerYear + kRunOnPayments));
}

// One run of the loop, with or without the extras and lump sums. Without `storeRows` only the
// totals are kept, as the plan the savings are measured against needs no more.
PlanFailure runPlan(const PlanInputs& in, const EventTable& events, bool withExtras, bool storeRows,
                    bool plainPath, PlanRowSink& rows, PlanResult& out) {
    const FrequencyRow& freq = FrequencyRowOf(in.frequency);
    const int termPayments = TermPayments(in);
    const int maxPayments = int(events.extraAt.size()) - 2;
    const bool isBalloon = events.amortizationMonths > 0;
    // A plan of a fixed number of payments ends with its last one settling the balance.
    const int settleAt = (freq.runsExactly || isBalloon) ? termPayments : 0;
    const int amortizingPayments =
        isBalloon ? paymentsOver(in, events.amortizationMonths) : termPayments;
    const std::optional<int64_t> firstPayment = scheduledPayment(
        in, in.principalCents, isBalloon ? events.amortizationMonths : in.termMonths);
    if (!firstPayment)
        return PlanFailure::OutOfRange;

    const std::vector<int> next = nextChanges(events, settleAt);
    InterestRule rule = interestRule(in, in.rateMicro);
    int64_t P = *firstPayment;
    int64_t B = in.principalCents;
    out.payment = P;
    int paymentsRun = 0;
    int64_t previousPrincipal = 0; // of the row before, on the general path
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
        // The extra every row until the next change pays, and this row's own on top.
        const int64_t steadyExtra = withExtras ? events.extraAt[slot] : 0;
        int64_t extra = steadyExtra;
        if (withExtras && events.checkedEvent[slot] >= 0) {
            if (events.checkedAt[slot] < B - previousPrincipal)
                extra += events.checkedAt[slot];
            else
                out.heldBack.push_back(events.checkedEvent[slot]);
        }
        if (scheduled < I && out.negativeAmortizationFrom == 0)
            out.negativeAmortizationFrom = k;
        PlanRow row;
        row.number = k;
        row.rateMicro = rule.rateMicro;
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
        previousPrincipal = row.principal;
        if (std::abs(B) >= kCentsKeptExact)
            return PlanFailure::OutOfRange;
        out.totalInterest += row.interest;
        out.totalPaid += row.amount;
        paymentsRun = k;
        if (storeRows)
            rows.take(&row, 1);

        // The plain rows after this one, up to the next change.
        const int stop = next[std::size_t(k) + 1];
        if (!plainPath || B <= 0 || interestOnly || scheduled < I || stop <= k + 1)
            continue;
        const PlainRun run{scheduled + steadyExtra, steadyExtra, rule.rateMicro, stop};
        int64_t sumI = 0;
        int from = k + 1;
        if (rule.monthlyExact && B < kExactProductLimit && rule.rateMicro <= kMaxRateMicro) {
            from = storeRows ? runExactMonthly<true>(k + 1, run, B, sumI, rows)
                             : runExactMonthly<false>(k + 1, run, B, sumI, rows);
        } else if (!rule.monthlyExact) {
            from = storeRows ? runAtPeriodRate<true>(k + 1, run, rule.periodRate, B, sumI, rows)
                             : runAtPeriodRate<false>(k + 1, run, rule.periodRate, B, sumI, rows);
        }
        const int ran = from - (k + 1);
        out.totalInterest += sumI;
        out.totalPaid += int64_t(ran) * run.pay;
        if (ran > 0)
            paymentsRun = from - 1;
        k = from - 1; // the loop goes on with the row the plain path stopped before
    }
    if (storeRows && in.firstDate) {
        QDate date;
        for (PlanRow& row : out.rows) {
            date = PaymentDate(freq.step, *in.firstDate, row.number, date);
            row.date = date;
        }
    }
    out.paymentsRun = paymentsRun;
    out.unpaidBalance = B;
    return PlanFailure::None;
}

} // namespace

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
    if (in.principalCents <= 0 || in.principalCents > kMaxLoopCents)
        return {E::Principal, -1};
    if (in.rateMicro < 0 || in.rateMicro > kMaxLoopRateMicro)
        return {E::Rate, -1};
    if (in.termMonths <= 0 || in.termMonths > kMaxTermMonths || int(in.frequency) < 0 ||
        int(in.frequency) >= kPaymentFrequencyCount)
        return {E::Term, -1};
    if (!isCompounding(in.compoundsPerYear))
        return {E::Compounding, -1};
    if (!(in.daysInYear >= kMinDaysInYear && in.daysInYear <= kMaxDaysInYear))
        return {E::Days, -1};
    if (in.paymentCents && (*in.paymentCents <= 0 || *in.paymentCents > kMaxLoopCents))
        return {E::Payment, -1};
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
            if (ev.cents < 0 || ev.cents > kMaxLoopCents)
                return {E::EventAmount, e};
            break;
        case PlanEventKind::RateChange:
        case PlanEventKind::RateChangeKeepPayment:
            if (ev.payment < 1 || ev.payment > n)
                return {E::EventPayment, e};
            if (ev.rateMicro < 0 || ev.rateMicro > kMaxLoopRateMicro)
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

namespace {

// With `sink` the rows go there, else into the result.
PlanOutcome computePlan(const PlanInputs& in, bool plainPath, bool withSavings,
                        PlanRowSink* sink = nullptr) {
    PlanOutcome outcome;
    outcome.check = CheckPlanInputs(in);
    if (!outcome.check.ok()) {
        outcome.failure = PlanFailure::BadInputs;
        return outcome;
    }
    PlanResult& result = outcome.result.emplace();
    PlanResult plain;
    const int maxPayments = maxPaymentsOf(in);
    const EventTable events(in, maxPayments);
    KeptRows kept(result.rows);
    if (!sink)
        result.rows.reserve(std::size_t(std::max(maxPayments, 0)));
    PlanFailure f = runPlan(in, events, true, true, plainPath, sink ? *sink : kept, result);
    if (f == PlanFailure::None && withSavings)
        f = runPlan(in, events, false, false, plainPath, kept, plain);
    if (f != PlanFailure::None) {
        outcome.failure = f;
        outcome.result.reset();
        return outcome;
    }
    if (withSavings) {
        result.interestSaved = plain.totalInterest - result.totalInterest;
        result.paymentsSaved = plain.paymentsRun - result.paymentsRun;
    }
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

} // namespace

PlanOutcome ComputePlan(const PlanInputs& in) {
    return computePlan(in, true, true);
}

PlanOutcome ComputePlanWithoutSavings(const PlanInputs& in) {
    return computePlan(in, true, false);
}

PlanOutcome ComputePlanWithoutSavings(const PlanInputs& in, PlanRowSink& rows) {
    return computePlan(in, true, false, &rows);
}

PlanOutcome lender_detail::ComputePlanRowByRow(const PlanInputs& in) {
    return computePlan(in, false, true);
}

std::optional<int64_t> PlanPayment(const PlanInputs& in) {
    if (!CheckPlanInputs(in).ok())
        return std::nullopt;
    const PlanEvent* balloon = findEvent(in, PlanEventKind::Balloon);
    return scheduledPayment(in, in.principalCents, balloon ? balloon->count : in.termMonths);
}

namespace {

// "6.738" or "5.4375" (plain digits, one point) in millionths, rounded a half away from zero
// beyond the sixth decimal.
std::optional<int32_t> rateMicroOfDecimal(std::string_view text) {
    int64_t whole = 0;
    int decimals = -1;
    bool roundUp = false;
    for (const char c : text) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        if (decimals >= kRateDecimals) {
            // The first digit past the sixth decides; the shortest form has no more than a few.
            if (decimals++ == kRateDecimals)
                roundUp = c >= '5';
            continue;
        }
        if (decimals >= 0)
            ++decimals;
        whole = whole * 10 + (c - '0');
        if (whole > int64_t(kMaxLoopRateMicro) * 10)
            return std::nullopt;
    }
    for (int d = std::max(decimals, 0); d < kRateDecimals; ++d)
        whole *= 10;
    whole += roundUp ? 1 : 0;
    if (whole > kMaxLoopRateMicro)
        return std::nullopt;
    return int32_t(whole);
}

template <typename Real> std::optional<int32_t> rateMicroOfTyped(Real percent) {
    if (!(percent >= Real(0)) || percent > Real(kMaxLoopRateMicro / kRateMicroPerPercent))
        return std::nullopt;
    // The shortest fixed form that reads back as the same number: what was typed, as far as
    // the number holds it.
    char text[64];
    const std::to_chars_result r =
        std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed);
    if (r.ec != std::errc())
        return std::nullopt;
    return rateMicroOfDecimal(std::string_view(text, std::size_t(r.ptr - text)));
}

} // namespace

std::optional<int32_t> RateMicroOfTyped(float percent) {
    return rateMicroOfTyped(percent);
}

std::optional<int32_t> RateMicroOfTyped(double percent) {
    return rateMicroOfTyped(percent);
}

int64_t lender_detail::MonthlyInterestCents(int64_t balanceCents, int32_t rateMicro) {
    // A balance below this times a rate of at most 99.999 % stays inside 64 bits.
    constexpr int64_t kProductSafe = INT64_MAX / (2 * (kMaxRateMicro + 1)) - kMonthlyRateDivisor;
    if (std::abs(balanceCents) < kProductSafe && rateMicro <= kMaxRateMicro && rateMicro >= 0)
        return divideRoundingHalfAway(balanceCents * rateMicro, kMonthlyRateDivisor);
    return int64_t(
        divideRoundingHalfAway(__int128(balanceCents) * __int128(rateMicro), kMonthlyRateDivisor));
}

double lender_detail::PeriodRate(int32_t rateMicro, int compoundsPerYear, double periodsPerYear) {
    const double c = compoundsPerYear;
    if (compoundsPerYear == 12 && periodsPerYear == 12.0)
        return rateFraction(rateMicro) / 12.0;
    return std::expm1(c / periodsPerYear * std::log1p(rateFraction(rateMicro) / c));
}
