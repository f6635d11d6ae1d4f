#include "tables/schedule_engine.h"

#include "base/dates.h"
#include "base/messages.h"
#include "finance/frequencies.h"
#include "finance/mortgage_payment.h"
#include "finance/payment_dates.h"
#include "tables/payment_loop.h"

#include <QLocale>
#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

ScheduleRows::ScheduleRows(const ScheduleRows& other) {
    *this = other;
}

ScheduleRows& ScheduleRows::operator=(const ScheduleRows& other) {
    if (this != &other) {
        allocateUncleared(other.m_size);
        std::copy_n(other.m_rows.get(), other.m_size, m_rows.get());
    }
    return *this;
}

void ScheduleRows::allocateUncleared(std::size_t count) {
    // A row is a plain array of Money, with trivial copies and destruction, so the storage
    // holds rows as soon as it is allocated. Debug builds fill it with a pattern instead, so
    // that a cell the loop failed to write shows in the tests rather than reading as zero.
    static_assert(std::is_trivially_copyable_v<ScheduleRow> &&
                  std::is_trivially_destructible_v<ScheduleRow>);
    m_rows.reset(count == 0
                     ? nullptr
                     : static_cast<ScheduleRow*>(::operator new(count * sizeof(ScheduleRow))));
#ifndef NDEBUG
    if (count != 0)
        std::memset(static_cast<void*>(m_rows.get()), 0xa5, count * sizeof(ScheduleRow));
#endif
    m_size = count;
}

void ScheduleRows::truncate(std::size_t count) {
    m_size = std::min(m_size, count);
}

void ScheduleRows::Release::operator()(ScheduleRow* rows) const {
    ::operator delete(static_cast<void*>(rows));
}

Money DayCountCell(QDate date) {
    return Money::fromUnits(DateToDayCount(date));
}
QDate CellDate(Money cell) {
    return DayCountToDate(cell.raw() / Money::Scale);
}

ScheduleInputs ScheduleInputsFromState(const ProgramState& state, Compounding compounding,
                                       PaymentFrequency frequency, const QLocale& locale,
                                       QDate today) {
    ScheduleInputs in;
    in.tableKind = state.TableKind;
    in.principal = state.LoanInputs.principal;
    in.ratePercent = float(state.LoanInputs.ratePercent);
    in.years = float(state.LoanInputs.years);
    in.compounding = compounding;
    in.frequency = frequency;
    in.periodsPerYear2Weeks = state.PeriodsPerYear2Weeks;
    in.periodsPerYear1Week = state.PeriodsPerYear1Week;
    in.daysInYear = state.DaysInYear;
    in.showPayments = state.ShowPayments;
    in.viewPaymentDates = state.ViewPaymentDates;
    in.firstPaymentDate = ParseDate(state.FirstPaymentDate, locale, today);
    in.prePayTable = state.PrePayTable;
    in.prePayMonth = state.PrePayMonth;
    in.prePayCount = state.PrePayCount;
    in.roundToCents = state.RoundToCents;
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

// A balance this small left by the loop (a few units, as the payment's rounding leaves) is
// settled by the last payment rather than shown as owing.
constexpr double kSettledRemainder = 6.0;
// Savings below this are the rounding of the payment at work, not money saved, and show as none.
constexpr double kSavingsShownFrom = 10.0;

QDate paymentDate(const LoanPlan& plan, int k, QDate previous) {
    return PaymentDate(plan.frequency->step, *plan.firstDate, k, previous);
}

// The payment loop, the payment dates and the settlement of the final payment. Fills
// result.schedule rows 0..N, the applied additional payments and the loop figures. The dates
// are filled in after the loop, which calls nothing while it runs.
ScheduleFailure runPayments(const ScheduleInputs& in, const LoanPlan& plan, bool pairwise,
                            ScheduleResult& result) {
    PaymentLoopEnd loop;
    if (ScheduleFailure f = RunPaymentLoop(in, plan, pairwise, result, loop);
        f != ScheduleFailure::None)
        return f;
    const bool allPayments = in.showPayments == kShowAllPayments;
    ScheduleRows& rows = result.schedule;
    const int N = loop.N;
    const double B = loop.B;

    if (allPayments && in.viewPaymentDates) {
        QDate date;
        for (int p = 1; p <= N; ++p) {
            date = paymentDate(plan, p, date);
            rows[std::size_t(p)][ScheduleCol::Date] = DayCountCell(date);
        }
    }

    if (N == 0)
        return ScheduleFailure::NoPayment;
    result.paymentRows = int16_t(N);
    result.interestSum = loop.sumI;
    result.finalBalance = loop.balanceOfLastRow;

    // Settle the final payment from the stored amounts: its principal part repays exactly
    // the balance before it, and the overpayment comes off the cumulative principal. A loan
    // repaid by its first payment settles against the principal itself. The last payment of a
    // plan of a fixed number of payments settles whatever is left: at high rates over a long
    // term the payment falls dollars short of the annuity, and a plan run to its term must not
    // end owing money.
    const bool lastOfTerm = plan.frequency->runsExactly && N == plan.paymentsToRun;
    if (B < kSettledRemainder || lastOfTerm) {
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

    const bool withDates = in.viewPaymentDates;
    for (int y = 1; y <= years; ++y) {
        ScheduleRow& row = rows[std::size_t(y)];
        if (withDates)
            // The year's first payment: its date drifts from the first payment's day of the
            // month for payments counted in weeks. (It is an odd payment for semimonthly ones,
            // which needs no previous date.)
            row[ScheduleCol::Date] =
                DayCountCell(paymentDate(plan, (y - 1) * perYear + 1, QDate()));
        else
            row[ScheduleCol::Number] = Money::fromUnits(y);
        for (int col = ScheduleCol::Interest; col <= ScheduleCol::CumPrincipal; ++col)
            row[std::size_t(col)] = totals[std::size_t(y)][std::size_t(col)];
    }
    return ScheduleFailure::None;
}

// With the payments rounded to the cent, savings are measured against what the plain plan pays
// rounded the same way: twelve monthly payments a year over the term, without additional
// payments.
std::optional<double> roundedPlainPlanTotal(const ScheduleInputs& in) {
    ScheduleInputs monthly = in;
    monthly.frequency = PaymentFrequency::Monthly;
    const std::optional<PlanInputs> plain = LenderPlanOf(monthly, in.years);
    if (plain && plain->principalCents == 0)
        return 0.0;
    DroppedRows rows;
    const PlanOutcome outcome = plain ? ComputePlanWithoutSavings(*plain, rows) : PlanOutcome{};
    if (!outcome.ok())
        return std::nullopt;
    return double(plain->principalCents + outcome.result->totalInterest) / 100.0;
}

// The list of additional payments applied, as printouts reproduce it. It lists the years
// with an amount entered and stops once it has as many lines as payments were applied; when
// none was applied it lists every year with an amount.
void listAppliedPayments(const ScheduleInputs& in, ScheduleResult& result) {
    if (in.prePayCount <= 0)
        return;
    const std::size_t applied = result.additionalPaymentsApplied.size();
    const int16_t month = PrePayMonthOfCode(in.prePayMonth);
    const int lastYear = std::min<int>(result.yearRows, kMaxYearRows);
    for (int j = 1; j <= lastYear; ++j) {
        const Money amount = in.prePayTable(j, PrePayCol::Amount);
        if (amount <= Money())
            continue;
        result.appliedListLines.push_back(
            {in.prePayTable(j, PrePayCol::YearNumber), month, amount});
        if (result.appliedListLines.size() == applied)
            break;
    }
    result.prePayLineCount = int16_t(result.appliedListLines.size());
}

// The figures of everything after the plan: the payment loop, the view and the totals, into
// `result`.
ScheduleFailure buildResult(const ScheduleInputs& in, const LoanPlan& plan, bool pairwise,
                            ScheduleResult& result) {
    result.paymentsPerYear = int16_t(plan.paymentsPerYear);
    result.payment = plan.payment;
    result.rateFactor = plan.rate;
    result.plainPlanTotal = plan.plainPlanTotal;
    if (ScheduleFailure f = runPayments(in, plan, pairwise, result); f != ScheduleFailure::None)
        return f;

    const int N = result.paymentRows;
    result.yearsToFinalPayment = float(double(N) / double(plan.paymentsPerYear));
    // Years begun by the payments: N / PaymentsPerYear rounded up.
    result.yearRows = *RoundToInt16(double(result.yearsToFinalPayment) + kYearsBegunRounding);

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
    if (in.roundToCents) {
        // A monthly schedule without additional payments is the plain plan itself.
        const bool plain = plan.frequency->periods == PaymentPeriods::Twelve &&
                           result.additionalPaymentsApplied.empty();
        const std::optional<double> total =
            plain ? totalPaid->toDouble() : roundedPlainPlanTotal(in);
        if (!total)
            return ScheduleFailure::OutOfRange;
        result.plainPlanTotal = *total;
    }
    // Amounts to the cent give savings to the cent, exactly.
    result.interestSavings = in.roundToCents ? double(ToCents(result.plainPlanTotal).value_or(0) -
                                                      totalPaid->raw() / (Money::Scale / 100)) /
                                                   100.0
                                             : plan.plainPlanTotal - totalPaid->toDouble();
    if (result.interestSavings < kSavingsShownFrom)
        result.interestSavings = 0.0;
    listAppliedPayments(in, result);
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
    plan.frequency = &FrequencyRowOf(in.frequency);
    const int c = CompoundingRowOf(in.compounding).compoundsPerYear;
    plan.paymentsPerYear = plan.frequency->paymentsPerYear;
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
    outcome.rates = ScheduleRates{int16_t(plan.paymentsPerYear), in.daysInYear, plan.rate};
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
    if (in.roundToCents) {
        // The lender's payment at the rate as typed, which its loop pays.
        const std::optional<PlanInputs> lender = LenderPlanOf(in, in.years);
        const std::optional<int64_t> payment = !lender                       ? std::nullopt
                                               : lender->principalCents == 0 ? 0
                                                                             : PlanPayment(*lender);
        if (!payment) {
            outcome.failure = ScheduleFailure::OutOfRange;
            return outcome;
        }
        plan.principal = double(lender->principalCents) / 100.0;
        plan.payment = double(*payment) / 100.0;
    }

    const std::optional<int16_t> toRun =
        freq.runsExactly ? RoundToInt16(double(in.years) * 12.0)
                         : RoundToInt16(double(in.years) * freq.runPerYear + kRunOnPayments);
    if (!toRun) {
        outcome.failure = ScheduleFailure::OutOfRange;
        return outcome;
    }
    plan.paymentsToRun = *toRun;
    if (in.prePayMonth < 1 || in.prePayMonth > 12) {
        outcome.failure = ScheduleFailure::BadPrePayMonth;
        return outcome;
    }
    if (in.viewPaymentDates) {
        plan.firstDate = in.firstPaymentDate;
        if (!plan.firstDate) {
            outcome.failure = ScheduleFailure::BadFirstPaymentDate;
            return outcome;
        }
    }

    // The result is built in place, and dropped again on a failure.
    ScheduleResult& result = outcome.result.emplace();
    if (ScheduleFailure f = buildResult(in, plan, pairwise, result); f != ScheduleFailure::None) {
        outcome.failure = f;
        outcome.result.reset();
        return outcome;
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
