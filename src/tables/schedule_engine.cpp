#include "tables/schedule_engine.h"

#include "base/dates.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "finance/frequencies.h"
#include "finance/mortgage_payment.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

Money DayCountCell(QDate date) {
    return Money::fromUnits(DateToDayCount(date));
}
QDate CellDate(Money cell) {
    return DayCountToDate(cell.raw() / Money::Scale);
}

ScheduleInputs ScheduleInputsFromState(const ProgramState& state, const QString& compoundingText,
                                       const QString& frequencyText, const QLocale& locale,
                                       QDate today) {
    ScheduleInputs in;
    in.tableKind = state.TableKind;
    in.principal = state.LoanInputs[1];
    in.ratePercent = float(state.LoanInputs[2]);
    in.years = float(state.LoanInputs[3]);
    in.compoundingText = compoundingText;
    in.frequencyText = frequencyText;
    in.periodsPerYear2Weeks = state.PeriodsPerYear2Weeks;
    in.periodsPerYear1Week = state.PeriodsPerYear1Week;
    in.daysInYear = state.DaysInYear;
    in.showPayments = state.ShowPayments;
    in.viewPaymentDates = state.ViewPaymentDates;
    in.firstPaymentDate = state.FirstPaymentDate;
    in.locale = locale;
    in.today = today;
    in.prePayTable = state.PrePayTable;
    in.prePayMonth = state.PrePayMonth;
    in.prePayCount = state.PrePayCount;
    in.currencySymbol = state.CurrencySymbol;
    return in;
}

std::vector<int16_t> FailureMessages(ScheduleFailure failure) {
    switch (failure) {
    case ScheduleFailure::None: return {};
    case ScheduleFailure::YearsLimit: return {Msg::YearsLimit40, Msg::WrongEntry};
    default: return {Msg::WrongEntry};
    }
}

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

QString amountLabel(const QString& symbol, double value) {
    return CurrencyText(symbol, value, Mask::Amount, 12);
}

// Everything the loop needs, worked out once before it runs.
struct LoanPlan {
    const FrequencyRow* frequency = nullptr;
    int paymentsPerYear = 0;
    double principal = 0.0;
    double rate = 0.0; // i, per payment period
    double payment = 0.0;
    double plainPlanTotal = 0.0;
    int paymentsToRun = 0;
    std::optional<QDate> firstDate;
};

QDate paymentDate(const LoanPlan& plan, int k, QDate previous) {
    const QDate first = *plan.firstDate;
    switch (plan.frequency->step) {
    case DateStep::Month: return AddMonths(first, k - 1);
    case DateStep::HalfMonth:
        return (k % 2 == 1) ? AddMonths(first, (k - 1) / 2) : AddDays(previous, 14);
    case DateStep::TwoWeeks: return AddDays(first, int64_t(14) * (k - 1));
    case DateStep::OneWeek: return AddDays(first, int64_t(7) * (k - 1));
    }
    return first;
}

// The additional-payment check at payment k, in year Y, as the careful route makes it: the
// amount of that year raises the principal part R when it stays below the balance less the
// previous principal part. Out of line: the pairwise chunks make the check in place, and this
// one runs only for the rare stretch they cannot vouch for. R comes back in the result rather
// than through a reference, so that the loop can keep it in a register.
struct RaisedPart {
    ScheduleFailure failure;
    double R;
};
[[gnu::noinline]] RaisedPart applyAdditionalPayment(const ScheduleInputs& in, int k, int Y,
                                                    int16_t monthShown, double B, double R,
                                                    const ScheduleRows& rows,
                                                    ScheduleResult& result) {
    if (Y > kMaxYearRows)
        return {ScheduleFailure::TooManyYears, R};
    const Money a = in.prePayTable(Y, PrePayCol::Amount);
    const std::optional<Money> balance = ToMoney(B);
    if (!balance)
        return {ScheduleFailure::OutOfRange, R};
    const std::optional<Money> ceiling =
        Money::CheckedDifference(*balance, rows[std::size_t(k - 1)][ScheduleCol::Principal]);
    if (!ceiling)
        return {ScheduleFailure::OutOfRange, R};
    if (a < *ceiling) {
        const std::optional<Money> part = ToMoney(R);
        const std::optional<Money> raised = part ? Money::CheckedSum(*part, a) : std::nullopt;
        if (!raised)
            return {ScheduleFailure::OutOfRange, R};
        R = raised->toDouble();
        if (a > Money())
            result.additionalPaymentsApplied.push_back(
                {int16_t(Y), in.prePayTable(Y, PrePayCol::YearNumber), monthShown, int16_t(k), a});
    }
    return {ScheduleFailure::None, R};
}

// Where the payment loop stands between two rows: the loop figures, the parts of the last
// payment run, the year counted and the last row written.
struct LoopState {
    double B, I, R, sumI, sumR, balanceOfLastRow;
    double Ik = 0.0, Rk = 0.0;
    int year, leftInYear, N, k;
};

// Rounds each amount by the one-instruction fast path on its own; `suspect` tells that one of
// the row's amounts may not be ToMoney's answer, and the stretch ends after that row.
struct RowByRowRounding {
    bool suspect = false;
    void round(ScheduleRow& row, double Ik, double Rk, double B, double sumI, double sumR) {
        using namespace ScheduleCol;
        using money_detail::RoundNearHalfAware;
        row[Interest] = Money::fromRaw(RoundNearHalfAware(Ik, suspect));
        row[Principal] = Money::fromRaw(RoundNearHalfAware(Rk, suspect));
        row[Balance] = Money::fromRaw(RoundNearHalfAware(B, suspect));
        row[CumInterest] = Money::fromRaw(RoundNearHalfAware(sumI, suspect));
        row[CumPrincipal] = Money::fromRaw(RoundNearHalfAware(sumR, suspect));
        row[Date] = Money(); // dates are filled in later
    }
};

#if defined(__SSE2__)
// Rounds the amounts in pairs: x + 1.5 * 2^52 rounds x to a whole number, a half to even, as
// the processor's conversion does, and leaves that number in the low bits of the sum, as long
// as x stays below 2^51. Nothing is tested per row: the largest square of the distance from a
// whole number and the smallest principal part are kept, and vouches() tells after the chunk
// whether every amount was clear of a half and within the range of this rounding. (Squares
// and the error worked out from the sum keep the loop to three constants, so that its figures
// fit in the registers.)
struct PairwiseRounding {
    const __m128d scale = _mm_set1_pd(double(Money::Scale));
    const __m128d magic = _mm_set1_pd(6755399441055744.0); // 1.5 * 2^52
    __m128d worstSquare = _mm_setzero_pd();
    double smallestPart = 0.0;

    // Two amounts (in units) as ten-thousandths, stored side by side from `out`.
    void roundPair(__m128d units, Money* out) {
        const __m128d x = _mm_mul_pd(units, scale);
        const __m128d t = _mm_add_pd(x, magic);
        // magic - t is minus the whole number exactly, and adding x to it is exact too: the
        // distance of x from that number.
        const __m128d error = _mm_add_pd(_mm_sub_pd(magic, t), x);
        // A NaN here may be lost to a later maximum; it stays in the loop figures, though,
        // which vouches() looks at too.
        worstSquare = _mm_max_pd(worstSquare, _mm_mul_pd(error, error));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_sub_epi64(_mm_castpd_si128(t), _mm_castpd_si128(magic)));
    }
    void round(ScheduleRow& row, double Ik, double Rk, double B, double sumI, double sumR) {
        using namespace ScheduleCol;
        static_assert(Principal == Interest + 1 && CumInterest == Balance + 1 &&
                      Date == CumPrincipal + 1);
        roundPair(_mm_set_pd(Rk, Ik), &row[Interest]);
        roundPair(_mm_set_pd(sumI, B), &row[Balance]);
        // The date beside the cumulative principal is zero here; dates are filled in later.
        roundPair(_mm_set_sd(sumR), &row[CumPrincipal]);
        smallestPart = std::min(smallestPart, Rk);
    }
    // Whether every amount of the rows from `start` to `end` was rounded right. The interest
    // parts are never below zero (a payment that finds one stops the loop), so with the
    // principal parts not below zero either the sums only grow and the balance only falls:
    // no amount of the chunk is larger than the largest of the balances before its first row
    // and after its last and the sums at its end. Below 2e11 units they stay clear of the 2^51
    // ten-thousandths the rounding needs.
    bool vouches(const LoopState& start, const LoopState& end) const {
        const __m128d square = _mm_max_sd(worstSquare, _mm_unpackhi_pd(worstSquare, worstSquare));
        // Rounding is monotonic: a square below this one is of a distance below 0.5 - 1e-6.
        constexpr double kClearOfAHalf = (0.5 - 1e-6) * (0.5 - 1e-6);
        constexpr double kLimit = 2.0e11;
        // Written as "below" and "not below" so that a NaN fails.
        return _mm_cvtsd_f64(square) < kClearOfAHalf && smallestPart >= 0.0 && start.sumI >= 0.0 &&
               start.sumR >= 0.0 && std::fabs(start.B) < kLimit &&
               std::fabs(end.balanceOfLastRow) < kLimit && end.sumI < kLimit && end.sumR < kLimit;
    }
};
#endif

// Payment s.k, rounded by `rounding`, unless it finds the balance already below zero: then
// `false` and nothing written. Calls nothing, so that the loop figures stay in registers.
template <typename Rounding>
inline bool runRow(ScheduleRow* table, double i, double P, bool writeYears, int perYear,
                   LoopState& s, Rounding& rounding) {
    s.Ik = s.I;
    s.Rk = s.R;
    s.B -= s.Rk;
    s.I = i * s.B;
    s.R = P - s.I;
    if (s.Ik < 0.0) // the balance was already below zero before this payment
        return false;
    s.sumI += s.Ik;
    s.sumR += s.Rk;
    ScheduleRow& row = table[s.k];
    rounding.round(row, s.Ik, s.Rk, s.B, s.sumI, s.sumR);
    row[ScheduleCol::Number] = Money::fromUnits(s.k);
    row[ScheduleCol::Year] = writeYears ? Money::fromUnits(s.year) : Money();
    if (--s.leftInYear == 0) {
        ++s.year;
        s.leftInYear = perYear;
    }
    s.balanceOfLastRow = s.B;
    s.N = s.k;
    return true;
}

// The payment rows s.k..last rounded row by row, up to the first suspect row; `repaid` when a
// payment found the balance already below zero.
inline void runStretch(ScheduleRow* table, int last, double i, double P, bool writeYears,
                       int perYear, LoopState& s, RowByRowRounding& rounding, bool& repaid) {
    for (; s.k <= last; ++s.k) {
        if (!runRow(table, i, P, writeYears, perYear, s, rounding)) {
            repaid = true;
            break;
        }
        if (rounding.suspect) {
            ++s.k;
            break;
        }
    }
}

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

#if defined(__SSE2__)
// The rows between two vouching points, and the additional-payment checks among them.
inline constexpr int kChunkRows = 128;

// Additional payments applied by the pairwise route, kept in place (a call in the loop would
// spill its figures) until their chunk is vouched for.
struct AppliedInChunks {
    std::array<std::array<int16_t, 2>, kYearRows + 1> kAndYear;
    int count = 0;
    void moveTo(const ScheduleInputs& in, int16_t monthShown, ScheduleResult& result) {
        for (int n = 0; n < count; ++n) {
            const int Y = kAndYear[std::size_t(n)][1];
            result.additionalPaymentsApplied.push_back(
                {int16_t(Y), in.prePayTable(Y, PrePayCol::YearNumber), monthShown,
                 kAndYear[std::size_t(n)][0], in.prePayTable(Y, PrePayCol::Amount)});
        }
        count = 0;
    }
};

// The payment rows s.k..last rounded pairwise, with the additional-payment checks among them
// done in place on amounts rounded the same way. `false` when a check needs the careful
// route: a year beyond the table, or an amount beyond the range of Money; the chunk then runs
// again on that route, which reports it.
template <bool writeYears>
inline bool runChunk(ScheduleRow* table, int last, double i, double P, int perYear,
                     const ScheduleInputs& in, LoopState& s, CheckPlace& checks,
                     AppliedInChunks& applied, PairwiseRounding& rounding, bool& repaid) {
    for (; s.k <= last; ++s.k) {
        if (s.k == checks.nextCheck) [[unlikely]] {
            // The balance here lies between the chunk's ends, which vouches() bounds; the part
            // about to be raised does not.
            if (s.year > kMaxYearRows || applied.count > kMaxYearRows || !(std::fabs(s.R) < 2.0e11))
                return false;
            Money balanceAndPart[2];
            rounding.roundPair(_mm_set_pd(s.R, s.B), balanceAndPart);
            const int64_t a = in.prePayTable(s.year, PrePayCol::Amount).raw();
            int64_t ceiling = 0;
            if (__builtin_sub_overflow(balanceAndPart[0].raw(),
                                       table[s.k - 1][ScheduleCol::Principal].raw(), &ceiling))
                return false;
            if (a < ceiling) {
                int64_t raised = 0;
                if (__builtin_add_overflow(balanceAndPart[1].raw(), a, &raised))
                    return false;
                s.R = Money::fromRaw(raised).toDouble();
                if (a > 0)
                    applied.kAndYear[std::size_t(applied.count++)] = {int16_t(s.k),
                                                                      int16_t(s.year)};
            }
            checks.passed(s.k, perYear);
        }
        if (!runRow(table, i, P, writeYears, perYear, s, rounding)) {
            repaid = true;
            break;
        }
    }
    return true;
}
#endif

// The payment loop and the settlement of the final payment. Fills result.schedule rows
// 0..N, the applied additional payments and the loop figures.
//
// The rows run in inner loops that call nothing, so the balance and the sums stay in
// registers (every call would spill them). With `pairwise` the rows run in chunks with their
// amounts rounded two at a time and the yearly additional-payment checks in place; a chunk
// it cannot vouch for runs again on the careful route: there each amount is rounded by the
// one-instruction fast path on its own, the rare amount that lies within a hair of a half,
// or beyond the range of Money, ends the stretch and is rounded again carefully, and the
// checks are made out of line. The rows are the same either way. Payment dates are filled in
// afterwards for the same reason.
ScheduleFailure runPaymentLoop(const ScheduleInputs& in, const LoanPlan& plan,
                               ScheduleResult& result, [[maybe_unused]] bool pairwise) {
    const int perYear = plan.paymentsPerYear;
    const bool allPayments = in.showPayments == kShowAllPayments;
    const bool writeYears = allPayments && in.viewPaymentDates != 1;
    const double i = plan.rate;
    const double P = plan.payment;
    const int16_t monthShown = PrePayMonthOfCode(in.prePayMonth);
    const int toRun = plan.paymentsToRun;

    // Every row the loop can write, at once; the rows after the last payment go at the end.
    ScheduleRows& rows = result.schedule;
    // Rows are not cleared: the loop writes every cell of the rows it keeps.
    rows.clear();
    rows.resize(std::size_t(std::clamp(toRun, 0, kMaxScheduleRows)) + 1);
    rows[0] = ScheduleRow{};
    ScheduleRow* const table = rows.data();

    LoopState s{};
    s.B = plan.principal;
    s.I = i * s.B;
    s.R = P - s.I;
    s.balanceOfLastRow = s.B;
    // The additional-payment check runs on payment 1 for the first month, and then each time
    // k - 1 reaches the anchor, which moves on by a year of payments after every check.
    CheckPlace checks;
    checks.anchor = firstPrePayAnchor(perYear, in.prePayMonth);
    checks.nextCheck = in.prePayMonth == kPrePayMonthFirst ? 1 : checks.anchor + 1;
    // The year of payment k, counted rather than divided.
    s.year = 1;
    s.leftInYear = perYear;
    s.N = 0;
    s.k = 1;

#if defined(__SSE2__)
    AppliedInChunks applied;
#endif

    while (s.k <= toRun) {
        bool repaid = false;
#if defined(__SSE2__)
        // First a chunk with the amounts rounded two at a time and checked once at its end.
        // Nearly always nothing lies near a half and the chunk is done; otherwise it runs
        // again on the careful route from the same start, which finds the row.
        const int chunkEnd = std::min({toRun, kMaxScheduleRows, s.k + kChunkRows - 1});
        if (pairwise && s.k <= chunkEnd) {
            const LoopState start = s;
            const CheckPlace checksAtStart = checks;
            const int appliedAtStart = applied.count;
            PairwiseRounding rounding;
            const bool ran = writeYears ? runChunk<true>(table, chunkEnd, i, P, perYear, in, s,
                                                         checks, applied, rounding, repaid)
                                        : runChunk<false>(table, chunkEnd, i, P, perYear, in, s,
                                                          checks, applied, rounding, repaid);
            if (ran && rounding.vouches(start, s)) {
                if (repaid)
                    break;
                continue;
            }
            s = start;
            checks = checksAtStart;
            applied.count = appliedAtStart;
            repaid = false;
        }
        applied.moveTo(in, monthShown, result);
#endif
        if (s.k == checks.nextCheck) {
            checks.passed(s.k, perYear);
            const RaisedPart raised =
                applyAdditionalPayment(in, s.k, s.year, monthShown, s.B, s.R, rows, result);
            if (raised.failure != ScheduleFailure::None)
                return raised.failure;
            s.R = raised.R;
        }
        if (s.k > kMaxScheduleRows) {
            // A payment beyond the table may only find the loan repaid already.
            if (s.I < 0.0)
                break;
            return ScheduleFailure::TooManyRows;
        }

        const int last = std::min({toRun, kMaxScheduleRows, checks.nextCheck - 1});
        RowByRowRounding rounding;
        runStretch(table, last, i, P, writeYears, perYear, s, rounding, repaid);
        if (rounding.suspect) {
            ScheduleRow& row = table[s.N];
            const std::optional<Money> careful[] = {ToMoney(s.Ik), ToMoney(s.Rk), ToMoney(s.B),
                                                    ToMoney(s.sumI), ToMoney(s.sumR)};
            for (int col = ScheduleCol::Interest; col <= ScheduleCol::CumPrincipal; ++col) {
                const std::optional<Money>& cell = careful[col - ScheduleCol::Interest];
                if (!cell)
                    return ScheduleFailure::OutOfRange;
                row[std::size_t(col)] = *cell;
            }
        }
        if (repaid)
            break;
    }
#if defined(__SSE2__)
    applied.moveTo(in, monthShown, result);
#endif
    const int N = s.N;
    const double B = s.B;
    const double sumI = s.sumI;
    const double balanceOfLastRow = s.balanceOfLastRow;
    rows.resize(std::size_t(N) + 1);

    if (allPayments && in.viewPaymentDates == 1) {
        QDate date;
        for (int p = 1; p <= N; ++p) {
            date = paymentDate(plan, p, date);
            rows[std::size_t(p)][ScheduleCol::Date] = DayCountCell(date);
        }
    }

    if (N == 0)
        return ScheduleFailure::NoPayment;
    result.paymentRows = int16_t(N);
    result.interestSum = sumI;
    result.finalBalance = balanceOfLastRow;

    // Settle the final payment from the stored amounts: its principal part repays exactly
    // the balance before it, and the overpayment comes off the cumulative principal. A loan
    // repaid by its first payment settles against the principal itself.
    if (B < 6.0) {
        ScheduleRow before{};
        if (N == 1)
            before[ScheduleCol::Balance] = *ToMoney(plan.principal); // checked before the loop
        else
            before = rows[std::size_t(N - 1)];
        ScheduleRow& last = rows[std::size_t(N)];
        using namespace ScheduleCol;
        last[Principal] = before[Balance];
        const std::optional<Money> cumInterest =
            Money::CheckedSum(last[Interest], before[CumInterest]);
        const std::optional<Money> cumPrincipal =
            Money::CheckedSum(last[Balance], last[CumPrincipal]);
        const std::optional<Money> balance =
            Money::CheckedDifference(before[Balance], last[Principal]);
        if (!cumInterest || !cumPrincipal || !balance)
            return ScheduleFailure::OutOfRange;
        last[CumInterest] = *cumInterest;
        last[CumPrincipal] = *cumPrincipal;
        last[Balance] = *balance;
    }
    return ScheduleFailure::None;
}

// Year totals of the annual view, then the year rows in place of the first payment rows.
ScheduleFailure buildAnnualView(const ScheduleInputs& in, const LoanPlan& plan,
                                ScheduleResult& result) {
    const int perYear = plan.paymentsPerYear;
    const int N = result.paymentRows;
    const int years = result.yearRows;
    ScheduleRows& rows = result.schedule;
    std::vector<ScheduleRow>& totals = result.yearTotals;
    totals.assign(std::size_t(years) + 1, ScheduleRow{});

    bool stop = false;
    for (int y = 1; y <= years && !stop; ++y) {
        ScheduleRow& total = totals[std::size_t(y)];
        for (int j = (y - 1) * perYear + 1; j <= y * perYear; ++j) {
            // Rows past the last payment belong to no schedule; a loan left unpaid at the
            // end of its run stops here rather than summing them.
            if (j > N) {
                stop = true;
                break;
            }
            const ScheduleRow& row = rows[std::size_t(j)];
            using namespace ScheduleCol;
            total[Number] = Money::fromUnits(y);
            const std::optional<Money> interest = Money::CheckedSum(total[Interest], row[Interest]);
            const std::optional<Money> principal =
                Money::CheckedSum(total[Principal], row[Principal]);
            if (!interest || !principal)
                return ScheduleFailure::OutOfRange;
            total[Interest] = *interest;
            total[Principal] = *principal;
            total[Balance] = row[Balance];
            total[CumInterest] = row[CumInterest];
            total[CumPrincipal] = row[CumPrincipal];
            if (row[Balance] <= Money()) {
                stop = true;
                break;
            }
        }
    }

    const bool withDates = in.viewPaymentDates == 1;
    for (int y = 1; y <= years; ++y) {
        ScheduleRow& row = rows[std::size_t(y)];
        if (withDates)
            row[ScheduleCol::Date] = DayCountCell(AddMonths(*plan.firstDate, 12 * (y - 1)));
        else
            row[ScheduleCol::Number] = Money::fromUnits(y);
        for (int col = ScheduleCol::Interest; col <= ScheduleCol::CumPrincipal; ++col)
            row[std::size_t(col)] = totals[std::size_t(y)][std::size_t(col)];
    }
    return ScheduleFailure::None;
}

// The list of additional payments applied, as printouts reproduce it. It lists the years
// with an amount entered and stops once it has as many lines as payments were applied.
void buildAppliedList(const ScheduleInputs& in, ScheduleResult& result) {
    if (in.prePayCount <= 0)
        return;
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = kAppliedListHeading.toString() + lineEnd + lineEnd;
    const int applied = int(result.additionalPaymentsApplied.size());
    const QString month =
        RightAlign(FormatMask(int(PrePayMonthOfCode(in.prePayMonth)), Mask::Whole), 3);
    int lines = 0;
    const int lastYear = std::min<int>(result.yearRows, kMaxYearRows);
    for (int j = 1; j <= lastYear; ++j) {
        const Money yearNumber = in.prePayTable(j, PrePayCol::YearNumber);
        const Money amount = in.prePayTable(j, PrePayCol::Amount);
        if (amount <= Money())
            continue;
        text += QStringLiteral(" Year ") + RightAlign(FormatMask(yearNumber, Mask::Whole), 3) +
                QStringLiteral("    Month") + month +
                RightAlign(FormatMask(amount, Mask::Amount), 12) + lineEnd;
        result.appliedListLines.push_back({yearNumber, PrePayMonthOfCode(in.prePayMonth), amount});
        ++lines;
        if (lines == applied)
            break;
    }
    result.reportText = text;
    result.prePayLineCount = int16_t(lines);
}

} // namespace

namespace {

// Everything after the plan: the payment loop, the view, the totals, the list of additional
// payments and the label texts, into `result`.
ScheduleFailure buildResult(const ScheduleInputs& in, const LoanPlan& plan,
                            const ScheduleOutcome& outcome, ScheduleResult& result, bool pairwise) {
    const bool mortgage = in.tableKind == kTableKindMortgage;
    result.paymentsPerYear = int16_t(plan.paymentsPerYear);
    result.payment = plan.payment;
    result.rateFactor = plan.rate;
    result.plainPlanTotal = plan.plainPlanTotal;
    if (ScheduleFailure f = runPaymentLoop(in, plan, result, pairwise); f != ScheduleFailure::None)
        return f;

    const int N = result.paymentRows;
    result.yearsToFinalPayment = float(double(N) / double(plan.paymentsPerYear));
    // Years begun by the payments: N / PaymentsPerYear rounded up.
    result.yearRows = *RoundToInt16(double(result.yearsToFinalPayment) + 0.49);

    const bool annual = in.showPayments != kShowAllPayments;
    if (annual) {
        if (result.yearRows > kMaxYearRows)
            return ScheduleFailure::TooManyYears;
        if (ScheduleFailure f = buildAnnualView(in, plan, result); f != ScheduleFailure::None)
            return f;
        result.scheduleRowsShown = result.yearRows;
        // A schedule shorter than half a year still is a result: the count never drops to
        // the 0 that means "nothing calculated".
        result.scheduleRowCount =
            std::max<int16_t>(1, *RoundToInt16(double(result.yearsToFinalPayment)));
    } else {
        result.scheduleRowsShown = int16_t(N);
        result.scheduleRowCount = int16_t(N + 1);
    }

    const ScheduleRow& last = result.shownRow(result.scheduleRowsShown);
    const std::optional<Money> totalPaid =
        Money::CheckedSum(last[ScheduleCol::CumInterest], last[ScheduleCol::CumPrincipal]);
    if (!totalPaid)
        return ScheduleFailure::OutOfRange;
    result.totalPaid = *totalPaid;
    // Rounding of the final payment never shows as savings.
    result.interestSavings = plan.plainPlanTotal - totalPaid->toDouble();
    if (result.interestSavings < 10.0)
        result.interestSavings = 0.0;

    buildAppliedList(in, result);
    // The title's text is static: the result refers to it rather than copying it.
    const QStringView title = mortgage ? kMortgageGraphTitle : kLoanGraphTitle;
    result.graphTitle =
        QString::fromRawData(reinterpret_cast<const QChar*>(title.data()), title.size());

    ScheduleLabels& labels = result.labels;
    labels.inDays = outcome.inDaysText;
    labels.periodicR = outcome.periodicRText;
    labels.numPmtsYear = FormatMaskAligned(plan.paymentsPerYear, Mask::Whole, 12);
    labels.inMonthPI = amountLabel(in.currencySymbol, plan.payment);
    const double yearsToFinal = double(N) / double(plan.paymentsPerYear);
    labels.endMortYear =
        FormatMaskAligned(mortgage ? yearsToFinal : yearsToFinal * 12.0, Mask::TwoDecimals, 12);
    labels.allPayments = amountLabel(in.currencySymbol, totalPaid->toDouble());
    labels.totSavd = amountLabel(in.currencySymbol, result.interestSavings);

    return ScheduleFailure::None;
}

ScheduleOutcome computeSchedule(const ScheduleInputs& in, bool pairwise) {
    ScheduleOutcome outcome;
    const bool mortgage = in.tableKind == kTableKindMortgage;
    if (mortgage && in.years >= kMortgageYearsRefused) {
        outcome.failure = ScheduleFailure::YearsLimit;
        return outcome;
    }

    LoanPlan plan;
    plan.frequency = FindFrequency(in.frequencyText);
    const int c = CompoundsPerYear(in.compoundingText);
    plan.paymentsPerYear = plan.frequency ? plan.frequency->paymentsPerYear : 0;
    outcome.inDaysText = InDaysText(plan.paymentsPerYear, in.daysInYear);
    if (!plan.frequency || c == 0) {
        outcome.failure = ScheduleFailure::UnknownChoice;
        return outcome;
    }
    const FrequencyRow& freq = *plan.frequency;

    // Rates. Monthly payments take the monthly factor the payment formula worked out (the
    // same value), and the periodic one is not needed.
    const std::optional<MortgagePayments> payments =
        MortgagePayment(in.principal, in.ratePercent, c, in.years, freq.share);
    if (freq.periods == PaymentPeriods::Twelve) {
        plan.rate = payments ? payments->monthlyFactor : MonthlyRateFactor(in.ratePercent, c);
    } else {
        const double p =
            PaymentPeriodsPerYear(freq, in.periodsPerYear2Weeks, in.periodsPerYear1Week);
        plan.rate = PeriodicRateFactor(in.ratePercent, c, p);
    }
    // The rate factor shows also when there is no payment.
    outcome.periodicRText = PeriodicRText(plan.rate);
    if (!payments) {
        outcome.failure = ScheduleFailure::NoPayment;
        return outcome;
    }
    plan.principal = in.principal;
    plan.plainPlanTotal = double(in.years) * (payments->monthly * 12.0);
    plan.payment = payments->perPeriod;
    if (!ToMoney(in.principal)) {
        outcome.failure = ScheduleFailure::OutOfRange;
        return outcome;
    }

    const std::optional<int16_t> toRun =
        freq.runsExactly ? RoundToInt16(double(in.years) * 12.0)
                         : RoundToInt16(double(in.years) * freq.runPerYear + 50.0);
    if (!toRun) {
        outcome.failure = ScheduleFailure::OutOfRange;
        return outcome;
    }
    plan.paymentsToRun = *toRun;
    if (in.prePayMonth < 1 || in.prePayMonth > 12) {
        outcome.failure = ScheduleFailure::BadPrePayMonth;
        return outcome;
    }
    if (in.viewPaymentDates == 1) {
        plan.firstDate = ParseDate(in.firstPaymentDate, in.locale, in.today);
        if (!plan.firstDate) {
            outcome.failure = ScheduleFailure::BadFirstPaymentDate;
            return outcome;
        }
    }

    // The result is built in place, and dropped again on a failure.
    if (ScheduleFailure f = buildResult(in, plan, outcome, outcome.result.emplace(), pairwise);
        f != ScheduleFailure::None) {
        outcome.failure = f;
        outcome.result.reset();
    }
    return outcome;
}

} // namespace

ScheduleOutcome ComputeSchedule(const ScheduleInputs& in) {
    return computeSchedule(in, true);
}

ScheduleOutcome schedule_detail::ComputeScheduleRowByRow(const ScheduleInputs& in) {
    return computeSchedule(in, false);
}

void ApplyScheduleResult(ProgramState& state, const ScheduleResult& result) {
    for (int r = 1; r <= result.paymentRows; ++r) {
        const ScheduleRow& row = result.schedule[std::size_t(r)];
        for (int col = 0; col < 8; ++col)
            state.Schedule(r, col) = row[std::size_t(col)];
    }
    if (result.annualView()) {
        state.YearTotals.clear();
        for (int y = 1; y < int(result.yearTotals.size()); ++y) {
            for (int col = 0; col < 8; ++col)
                state.YearTotals(y, col) = result.yearTotals[std::size_t(y)][std::size_t(col)];
        }
    }
    state.PaymentsPerYear = result.paymentsPerYear;
    state.YearsToFinalPayment = result.yearsToFinalPayment;
    state.ScheduleRowsShown = result.scheduleRowsShown;
    state.ScheduleRowCount = result.scheduleRowCount;
    state.ReportText[1] = result.reportText;
    state.PrePayLineCount = result.prePayLineCount;
    state.GraphTitle = result.graphTitle;
}
