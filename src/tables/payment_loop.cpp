#include "tables/payment_loop.h"

#include "finance/lender_loop.h"
#include "finance/mortgage_payment.h"
#include "tables/additional_payment.h"

#include <algorithm>
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first payment of each year that carries an additional payment comes after this many
// payments; month code 12 means the first month.
int firstPrePayAnchor(int paymentsPerYear, int prePayMonth) {
    switch (paymentsPerYear) {
    case 12: return prePayMonth;
    case 24: return 2 * prePayMonth;
    case 26: return 2 * prePayMonth + 2;
    default: return 4 * prePayMonth + 4;
    }
}

// Where the payment loop stands between two rows: the loop figures, the year counted and the
// last row written.
struct LoopState {
    double B, I, R, sumI, sumR, balanceOfLastRow;
    int year, leftInYear, N, k;
};

// Where the additional-payment checks stand: the next payment that has one and the anchor
// it moves on from.
struct CheckPlace {
    int anchor;
    int nextCheck;
    void passed(int k, int perYear) {
        if (k > 1)
            anchor += perYear;
        nextCheck = anchor + 1;
    }
};

// What the loop does not change.
struct LoopConstants {
    const ScheduleInputs& in;
    double i; // rate per payment period
    double P; // payment
    int perYear;
};

// A rounding of the loop's amounts to ten-thousandths provides
//   bool round(row, Ik, Rk, B, sumI, sumR): writes the five amounts of a payment row and a
//       zero date; `false` when one lies beyond the range of Money;
//   CheckFigures checkFigures(balance, part): the figures of an additional-payment check;
//   bool endsRun(): whether the run ends after the row just written.

// Each amount on its own, exactly as ToMoney rounds it: by the one-instruction fast path, and
// the rare row with an amount within a hair of a half, or beyond the range of the fast path,
// once more carefully. The run ends after such a row, as it is mostly the one the pairwise
// rounding could not vouch for, and the rows after it can take the pairwise rounding again.
struct RowByRowRounding {
    bool redone = false;

    bool round(ScheduleRow& row, double Ik, double Rk, double B, double sumI, double sumR) {
        using namespace ScheduleCol;
        using money_detail::RoundNearHalfAware;
        bool suspect = false;
        row[Interest] = Money::fromRaw(RoundNearHalfAware(Ik, suspect));
        row[Principal] = Money::fromRaw(RoundNearHalfAware(Rk, suspect));
        row[Balance] = Money::fromRaw(RoundNearHalfAware(B, suspect));
        row[CumInterest] = Money::fromRaw(RoundNearHalfAware(sumI, suspect));
        row[CumPrincipal] = Money::fromRaw(RoundNearHalfAware(sumR, suspect));
        row[Date] = Money(); // dates are filled in later
        if (suspect) [[unlikely]] {
            redone = true;
            return roundCarefully(row, {Ik, Rk, B, sumI, sumR});
        }
        return true;
    }
    bool endsRun() const { return redone; }
    CheckFigures checkFigures(double balance, double part) {
        const std::optional<Money> b = ToMoney(balance);
        const std::optional<Money> p = ToMoney(part);
        return {b.value_or(Money()), p.value_or(Money()), b.has_value(), p.has_value()};
    }

private:
    [[gnu::noinline]] static bool roundCarefully(ScheduleRow& row,
                                                 const std::array<double, 5>& amounts) {
        for (int col = ScheduleCol::Interest; col <= ScheduleCol::CumPrincipal; ++col) {
            const std::optional<Money> cell =
                ToMoney(amounts[std::size_t(col - ScheduleCol::Interest)]);
            if (!cell)
                return false;
            row[std::size_t(col)] = *cell;
        }
        return true;
    }
};

#if defined(__SSE2__)
// Rounds the amounts in pairs: x + 1.5 * 2^52 rounds x to a whole number, a half to even, as
// the processor's conversion does, and leaves that number in the low bits of the sum, as long
// as x stays below 2^51. Nothing is tested per row: the largest square of the distance from a
// whole number and the smallest principal part are kept, and vouches() tells after the run
// whether every amount was clear of a half and within the range of this rounding. (Squares
// and the error worked out from the sum keep the loop to three constants, so that its figures
// fit in the registers.)
struct PairwiseRounding {
    // Below this many units the amounts stay clear of the 2^51 ten-thousandths the rounding
    // needs.
    static constexpr double kLargestUnits = 2.0e11;
    // Added to an amount, it pushes the fraction out of the double: 1.5 * 2^52.
    static constexpr double kRoundingShift = 6755399441055744.0;
    const __m128d scale = _mm_set1_pd(double(Money::Scale));
    const __m128d magic = _mm_set1_pd(kRoundingShift);
    __m128d worstSquare = _mm_setzero_pd();
    double smallestPart = 0.0;

    // Two amounts (in units) as ten-thousandths.
    __m128i roundPair(__m128d units) {
        const __m128d x = _mm_mul_pd(units, scale);
        const __m128d t = _mm_add_pd(x, magic);
        // magic - t is minus the whole number exactly, and adding x to it is exact too: the
        // distance of x from that number.
        const __m128d error = _mm_add_pd(_mm_sub_pd(magic, t), x);
        // A NaN here may be lost to a later maximum; it stays in the loop figures, though,
        // which vouches() looks at too.
        worstSquare = _mm_max_pd(worstSquare, _mm_mul_pd(error, error));
        return _mm_sub_epi64(_mm_castpd_si128(t), _mm_castpd_si128(magic));
    }
    bool round(ScheduleRow& row, double Ik, double Rk, double B, double sumI, double sumR) {
        using namespace ScheduleCol;
        static_assert(Principal == Interest + 1 && CumInterest == Balance + 1 &&
                      Date == CumPrincipal + 1);
        store(roundPair(_mm_set_pd(Rk, Ik)), &row[Interest]);
        store(roundPair(_mm_set_pd(sumI, B)), &row[Balance]);
        // The date beside the cumulative principal is zero here; dates are filled in later.
        store(roundPair(_mm_set_sd(sumR)), &row[CumPrincipal]);
        smallestPart = std::min(smallestPart, Rk);
        return true;
    }
    static constexpr bool endsRun() { return false; }
    // The balance at a check lies between the balances at the ends of the run, which
    // vouches() bounds; the part about to be raised does not, so it is bounded here.
    CheckFigures checkFigures(double balance, double part) {
        Money pair[2];
        store(roundPair(_mm_set_pd(part, balance)), pair);
        return {pair[0], pair[1], true, std::fabs(part) < kLargestUnits};
    }
    // Whether every amount of the rows from `start` to `end` was rounded right. The interest
    // parts are never below zero (a payment that finds one stops the loop), so with the
    // principal parts not below zero either the sums only grow and the balance only falls:
    // no amount of the run is larger than the largest of the balances before its first row
    // and after its last and the sums at its end.
    bool vouches(const LoopState& start, const LoopState& end) const {
        const __m128d square = _mm_max_sd(worstSquare, _mm_unpackhi_pd(worstSquare, worstSquare));
        // Rounding is monotonic: a square below this one is of a distance clear of a half.
        constexpr double kClearSquare = money_detail::kClearOfAHalf * money_detail::kClearOfAHalf;
        // Written as "below" and "not below" so that a NaN fails.
        return _mm_cvtsd_f64(square) < kClearSquare && smallestPart >= 0.0 && start.sumI >= 0.0 &&
               start.sumR >= 0.0 && std::fabs(start.B) < kLargestUnits &&
               std::fabs(end.balanceOfLastRow) < kLargestUnits && end.sumI < kLargestUnits &&
               end.sumR < kLargestUnits;
    }

private:
    static void store(__m128i pair, Money* out) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pair);
    }
};
#endif

// How a run of payments ended: a failure, or `repaid` when a payment found the balance already
// below zero; neither when it ran to its last payment.
struct RunEnd {
    ScheduleFailure failure = ScheduleFailure::None;
    bool repaid = false;
};

// Payments s.k..last, or up to the row the rounding ends the run after, each after its
// additional-payment check when one is due, rounded by `rounding`. Calls nothing on the way
// (the careful rounding of a rare row aside), so that the loop figures stay in registers.
template <bool writeYears, typename Rounding>
inline RunEnd runPayments(ScheduleRow* table, int last, const LoopConstants& c, LoopState& s,
                          CheckPlace& checks, AppliedPayments& applied, Rounding& rounding) {
    const double i = c.i;
    const double P = c.P;
    const int perYear = c.perYear;
    for (; s.k <= last; ++s.k) {
        if (s.k == checks.nextCheck) [[unlikely]] {
            const ScheduleFailure f =
                ApplyAdditionalPayment(c.in, s.k, s.year, s.B, s.R,
                                       table[s.k - 1][ScheduleCol::Principal], rounding, applied);
            if (f != ScheduleFailure::None)
                return {f, false};
            checks.passed(s.k, perYear);
        }
        const double Ik = s.I;
        const double Rk = s.R;
        s.B -= Rk;
        s.I = i * s.B;
        s.R = P - s.I;
        if (Ik < 0.0) // the balance was already below zero before this payment
            return {ScheduleFailure::None, true};
        s.sumI += Ik;
        s.sumR += Rk;
        ScheduleRow& row = table[s.k];
        if (!rounding.round(row, Ik, Rk, s.B, s.sumI, s.sumR))
            return {ScheduleFailure::OutOfRange, false};
        row[ScheduleCol::Number] = Money::fromUnits(s.k);
        row[ScheduleCol::Year] = writeYears ? Money::fromUnits(s.year) : Money();
        if (--s.leftInYear == 0) {
            ++s.year;
            s.leftInYear = perYear;
        }
        s.balanceOfLastRow = s.B;
        s.N = s.k;
        if (rounding.endsRun()) [[unlikely]] {
            ++s.k;
            break;
        }
    }
    return {};
}

// The rows between two vouching points.
constexpr int kChunkRows = 128;

// Payments s.k..last, or the first of them up to a row the rounding ends the run after. With
// `pairwise` they first run with their amounts rounded two at a time and checked once at the
// end; nearly always nothing lies near a half and that is the answer. Otherwise, and always
// without `pairwise`, they run from the same start rounded one by one.
template <bool writeYears>
RunEnd runChunk(bool pairwise, ScheduleRow* table, int last, const LoopConstants& c, LoopState& s,
                CheckPlace& checks, AppliedPayments& applied) {
#if defined(__SSE2__)
    if (pairwise) {
        const LoopState start = s;
        const CheckPlace checksAtStart = checks;
        const int appliedAtStart = applied.count;
        PairwiseRounding rounding;
        const RunEnd end = runPayments<writeYears>(table, last, c, s, checks, applied, rounding);
        // A check the pairwise rounding cannot make runs again on the careful route, which
        // reports it.
        if (end.failure == ScheduleFailure::None && rounding.vouches(start, s))
            return end;
        s = start;
        checks = checksAtStart;
        applied.count = appliedAtStart;
    }
#else
    (void)pairwise;
#endif
    RowByRowRounding rounding;
    return runPayments<writeYears>(table, last, c, s, checks, applied, rounding);
}

// The yearly additional-payment checks of a schedule as the rounded loop meets them: the
// payment each falls on and the year it belongs to, in order, through the first check past
// `lastPayment`.
struct YearlyCheck {
    int payment;
    int year;
};

std::vector<YearlyCheck> yearlyChecks(const ScheduleInputs& in, int perYear, int lastPayment) {
    std::vector<YearlyCheck> checks;
    CheckPlace place;
    place.anchor = firstPrePayAnchor(perYear, in.prePayMonth);
    place.nextCheck = in.prePayMonth == kPrePayMonthFirst ? 1 : place.anchor + 1;
    while (place.nextCheck <= lastPayment + 1) {
        const int k = place.nextCheck;
        checks.push_back({k, (k - 1) / perYear + 1});
        place.passed(k, perYear);
        if (place.nextCheck <= k) // no anchor moves backwards; guard all the same
            break;
    }
    return checks;
}

// The lender's loop's rows written straight into the schedule, with their running sums; rows
// past the table are counted but not kept (the schedule fails on them). The rows come in
// order from payment 1, so the year is counted rather than divided out.
class ScheduleRowWriter final : public PlanRowSink {
public:
    ScheduleRowWriter(ScheduleRows& rows, bool writeYears, int perYear)
        : m_rows(rows), m_writeYears(writeYears), m_perYear(perYear), m_leftInYear(perYear) {}

    void take(const PlanRow* plan, int count) override {
        using namespace ScheduleCol;
        const auto cents = [](int64_t c) { return Money::fromRaw(c * (Money::Scale / 100)); };
        for (const PlanRow* p = plan; p != plan + count; ++p) {
            sumInterest += p->interest;
            sumPrincipal += p->principal;
            const int year = m_year;
            if (--m_leftInYear == 0) {
                ++m_year;
                m_leftInYear = m_perYear;
            }
            if (p->number >= int(m_rows.size()))
                continue;
            ScheduleRow& row = m_rows[std::size_t(p->number)];
            row[Year] = m_writeYears ? Money::fromUnits(year) : Money();
            row[Number] = Money::fromUnits(p->number);
            row[Interest] = cents(p->interest);
            row[Principal] = cents(p->principal);
            row[Balance] = cents(p->balance);
            row[CumInterest] = cents(sumInterest);
            row[CumPrincipal] = cents(sumPrincipal);
            row[Date] = Money(); // dates are filled in later
        }
    }

    int64_t sumInterest = 0;
    int64_t sumPrincipal = 0;

private:
    ScheduleRows& m_rows;
    bool m_writeYears;
    int m_perYear;
    int m_year = 1;
    int m_leftInYear;
};

// The payment loop as a lender runs it, on the lender's loop at the rate as typed: the payment
// and each interest charge rounded to the cent, the principal part what the payment leaves of
// it. It ends with the payment that repays the balance, which pays just the balance and its
// interest; a plan of a fixed number of payments ends with the last of them, which settles
// what the rounding of the payment left. Each year's additional payment is a lump sum with
// the payment its check falls on, which goes only while it stays below the balance less the
// principal part before, as the check of the other loop decides.
ScheduleFailure runLendersLoop(const ScheduleInputs& in, const LoanPlan& plan,
                               ScheduleResult& result, PaymentLoopEnd& end) {
    using namespace ScheduleCol;
    std::optional<PlanInputs> lender = LenderPlanOf(in, in.years);
    if (!lender)
        return ScheduleFailure::OutOfRange;
    const int perYear = plan.paymentsPerYear;
    const std::vector<YearlyCheck> checks = yearlyChecks(in, perYear, plan.paymentsToRun);
    // Event e + first is the check checks[e]; checks without an amount add no event.
    std::vector<int> checkOfEvent;
    for (int c = 0; c < int(checks.size()); ++c) {
        const YearlyCheck& check = checks[std::size_t(c)];
        if (check.year > kMaxYearRows || check.payment > plan.paymentsToRun)
            continue;
        const Money amount = in.prePayTable(check.year, PrePayCol::Amount);
        if (amount == Money())
            continue;
        const std::optional<int64_t> cents = ToCents(amount.toDouble());
        if (!cents)
            return ScheduleFailure::OutOfRange;
        PlanEvent lump{PlanEventKind::LumpSum, check.payment, 0, *cents};
        lump.onlyBelowBalance = true;
        lender->events.push_back(lump);
        checkOfEvent.push_back(c);
    }
    // The rows of the table, written as the loop works them out.
    const bool writeYears = in.showPayments == kShowAllPayments && !in.viewPaymentDates;
    ScheduleRows& rows = result.schedule;
    rows.allocateUncleared(std::size_t(kMaxScheduleRows) + 1);
    rows[0] = ScheduleRow{};
    ScheduleRowWriter writer(rows, writeYears, perYear);
    PlanOutcome outcome;
    if (lender->principalCents == 0) {
        PlanRow first;
        first.number = 1;
        writer.take(&first, 1);
        outcome.result.emplace().paymentsRun = 1;
    } else {
        outcome = ComputePlanWithoutSavings(*lender, writer);
    }
    if (!outcome.ok())
        return ScheduleFailure::OutOfRange;
    const PlanResult& r = *outcome.result;
    const int N = r.payments();

    // A check in a year beyond the table, met before a payment the loop ran, fails as the
    // other loop's does; so does a loan still owing when the table is full.
    const bool beyondTable = N > kMaxScheduleRows;
    const int lastMet = beyondTable ? kMaxScheduleRows + 1 : N;
    for (const YearlyCheck& check : checks)
        if (check.payment <= lastMet && check.year > kMaxYearRows)
            return ScheduleFailure::TooManyYears;
    if (beyondTable)
        return ScheduleFailure::TooManyRows;
    rows.truncate(std::size_t(N) + 1);

    AppliedPayments applied;
    for (int e = 0; e < int(checkOfEvent.size()); ++e) {
        const int event = e; // the plan has no events of its own
        const YearlyCheck& check = checks[std::size_t(checkOfEvent[std::size_t(e)])];
        const bool heldBack =
            std::find(r.heldBack.begin(), r.heldBack.end(), event) != r.heldBack.end();
        if (check.payment <= N && !heldBack && !applied.full() &&
            in.prePayTable(check.year, PrePayCol::Amount) > Money())
            applied.add(check.payment, check.year);
    }
    applied.moveTo(in, result);
    const double balance = double(r.unpaidBalance) / 100.0;
    end = {N, balance, double(writer.sumInterest) / 100.0, balance};
    return ScheduleFailure::None;
}

} // namespace

std::optional<PlanInputs> LenderPlanOf(const ScheduleInputs& in, float years) {
    const std::optional<int64_t> principal = ToCents(in.principal);
    const std::optional<int32_t> rate = RateMicroOfTyped(in.ratePercent);
    const std::optional<int16_t> months = RoundToInt16(double(years) * 12.0);
    if (!principal || !rate || !months)
        return std::nullopt;
    PlanInputs lender;
    lender.principalCents = *principal;
    lender.rateMicro = *rate;
    lender.compoundsPerYear = CompoundingRowOf(in.compounding).compoundsPerYear;
    lender.frequency = in.frequency;
    // Only payments counted in weeks take their periods from the days in the year.
    const PaymentPeriods periods = FrequencyRowOf(in.frequency).periods;
    const bool inWeeks = periods == PaymentPeriods::TwoWeeks || periods == PaymentPeriods::OneWeek;
    lender.daysInYear = inWeeks ? double(in.daysInYear) : 365.0;
    lender.termMonths = *months;
    // A loan of nothing is checked as a loan of a cent; the schedules show it as one payment
    // of nothing.
    PlanInputs checked = lender;
    checked.principalCents = std::max<int64_t>(lender.principalCents, 1);
    if (!CheckPlanInputs(checked).ok())
        return std::nullopt;
    return lender;
}

ScheduleFailure RunPaymentLoop(const ScheduleInputs& in, const LoanPlan& plan, bool pairwise,
                               ScheduleResult& result, PaymentLoopEnd& end) {
    if (in.roundToCents)
        return runLendersLoop(in, plan, result, end);
    const LoopConstants c{in, plan.rate, plan.payment, plan.paymentsPerYear};
    const bool writeYears = in.showPayments == kShowAllPayments && !in.viewPaymentDates;
    const int toRun = plan.paymentsToRun;
    const int lastRow = std::min(toRun, kMaxScheduleRows);

    // Every row the loop can write, at once, not cleared: the loop writes every cell of the
    // rows it keeps.
    ScheduleRows& rows = result.schedule;
    rows.allocateUncleared(std::size_t(std::max(lastRow, 0)) + 1);
    rows[0] = ScheduleRow{};
    ScheduleRow* const table = rows.data();

    LoopState s{};
    s.B = plan.principal;
    s.I = c.i * s.B;
    s.R = c.P - s.I;
    s.balanceOfLastRow = s.B;
    // The additional-payment check runs on payment 1 for the first month, and then each time
    // k - 1 reaches the anchor, which moves on by a year of payments after every check.
    CheckPlace checks;
    checks.anchor = firstPrePayAnchor(c.perYear, in.prePayMonth);
    checks.nextCheck = in.prePayMonth == kPrePayMonthFirst ? 1 : checks.anchor + 1;
    // The year of payment k, counted rather than divided.
    s.year = 1;
    s.leftInYear = c.perYear;
    s.N = 0;
    s.k = 1;
    AppliedPayments applied;

    RunEnd run;
    while (s.k <= lastRow && !run.repaid) {
        const int chunkEnd = std::min(lastRow, s.k + kChunkRows - 1);
        run = writeYears ? runChunk<true>(pairwise, table, chunkEnd, c, s, checks, applied)
                         : runChunk<false>(pairwise, table, chunkEnd, c, s, checks, applied);
        if (run.failure != ScheduleFailure::None)
            return run.failure;
    }
    if (!run.repaid && s.k <= toRun) {
        // A payment beyond the table, after its check, may only find the loan repaid already.
        if (s.k == checks.nextCheck) {
            RowByRowRounding rounding;
            const ScheduleFailure f =
                ApplyAdditionalPayment(in, s.k, s.year, s.B, s.R,
                                       table[s.k - 1][ScheduleCol::Principal], rounding, applied);
            if (f != ScheduleFailure::None)
                return f;
        }
        if (!(s.I < 0.0))
            return ScheduleFailure::TooManyRows;
    }
    applied.moveTo(in, result);
    rows.truncate(std::size_t(s.N) + 1);
    end = {s.N, s.B, s.sumI, s.balanceOfLastRow};
    return ScheduleFailure::None;
}
