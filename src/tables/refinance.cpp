/*
 * Compares a loan as it stands with a refinanced one. ComputeRefinance checks the inputs and runs
 * each loan as a monthly plan through ComputePlanWithoutSavings. It then compares payments,
 * interest and totals, and finds the first payment at which the savings add up to the cash paid at
 * closing. LoanAsItStands turns a computed plan, at a chosen payment, into the old-loan half of
 * RefinanceInputs.
 */
#include "tables/refinance.h"

#include "base/money.h"
#include "tables/housing_costs.h"

#include <algorithm>
#include <vector>

namespace {

// Forty years of monthly payments, the limit for both the payments left and the new term.
constexpr int kMaxPayments = 40 * 12;

bool isRate(int32_t micro) {
    return micro >= 0 && micro <= kMaxRateMicro;
}

bool isShare(int32_t milli) {
    return milli >= 0 && milli <= kMaxShareMilli;
}

// The amounts a loan still pays, each in whole cents.
struct Payments {
    // The amount of each plan row in order: payment 1 is at index 0.
    std::vector<int64_t> amounts;
    int64_t interest = 0;
    int64_t paid = 0;
};

Payments paymentsOfPlan(const PlanResult& plan) {
    Payments p;
    for (const PlanRow& row : plan.rows)
        p.amounts.push_back(row.amount);
    p.interest = plan.totalInterest;
    p.paid = plan.totalPaid;
    return p;
}

// A month's interest on `balance`, rounded to the cent a half away from zero: in whole numbers
// when compounded monthly, else at the monthly rate the compounding gives.
int64_t monthlyInterest(int64_t balance, int32_t rateMicro, int compoundsPerYear) {
    // With monthly compounding, the interest is done in whole numbers by lender_detail. Otherwise
    // the annual rate becomes a monthly period rate, and an empty RoundCents result is taken as 0.
    if (compoundsPerYear == 12)
        return lender_detail::MonthlyInterestCents(balance, rateMicro);
    const double rate = lender_detail::PeriodRate(rateMicro, compoundsPerYear, 12.0);
    return RoundCents(rate * double(balance)).value_or(0);
}

// A loan paid monthly over `months` on the lender's loop: the annuity payment, or the level
// `payment` given, which must cover each month's interest.
std::optional<PlanResult> monthlyPlan(int64_t principal, int32_t rateMicro, int compoundsPerYear,
                                      int months, std::optional<int64_t> payment = std::nullopt) {
    // Every other PlanInputs field keeps its default, including a monthly frequency and no events.
    PlanInputs in;
    in.compoundsPerYear = compoundsPerYear;
    in.principalCents = principal;
    in.rateMicro = rateMicro;
    in.termMonths = months;
    in.paymentCents = payment;
    PlanOutcome outcome = ComputePlanWithoutSavings(in);
    // A plan whose payment fails to cover the interest at any point (a nonzero
    // negativeAmortizationFrom) is refused like a failed computation.
    if (!outcome.ok() || outcome.result->negativeAmortizationFrom != 0)
        return std::nullopt;
    return std::move(*outcome.result);
}

// Reports the first failing field, in the order of the checks.
RefinanceError checkInputs(const RefinanceInputs& in) {
    using E = RefinanceError;
    if (in.balanceCents <= 0 || in.balanceCents > kMaxAmountCents)
        return E::Balance;
    if (!isRate(in.rateMicro))
        return E::Rate;
    if (in.paymentsLeft < 1 || in.paymentsLeft > kMaxPayments)
        return E::PaymentsLeft;
    if (in.paymentCents && (*in.paymentCents <= 0 || *in.paymentCents > kMaxAmountCents))
        return E::Payment;
    if (!isRate(in.newRateMicro))
        return E::NewRate;
    if (in.newTermMonths < 1 || in.newTermMonths > kMaxPayments)
        return E::NewTerm;
    if (!isShare(in.pointsMilli))
        return E::Points;
    if (in.costsCents < 0 || in.costsCents > kMaxAmountCents)
        return E::Costs;
    const int c = in.compoundsPerYear;
    if (c != 12 && c != 6 && c != 4 && c != 2 && c != 1)
        return E::Compounding;
    return E::None;
}

} // namespace

RefinanceOutcome ComputeRefinance(const RefinanceInputs& in) {
    RefinanceOutcome outcome;
    outcome.error = checkInputs(in);
    if (outcome.error != RefinanceError::None)
        return outcome;
    RefinanceResult r;

    // The loan as it stands.
    std::optional<Payments> old;
    // When the old plan fails with the given payment (for example, one below the interest), the
    // error is Payment. When the level-payment plan fails, the error is Balance.
    if (in.paymentCents) {
        const std::optional<PlanResult> plan = monthlyPlan(
            in.balanceCents, in.rateMicro, in.compoundsPerYear, in.paymentsLeft, in.paymentCents);
        if (plan)
            old = paymentsOfPlan(*plan);
        if (!old) {
            outcome.error = RefinanceError::Payment;
            return outcome;
        }
        r.oldPayment = *in.paymentCents;
    } else {
        const std::optional<PlanResult> plan =
            monthlyPlan(in.balanceCents, in.rateMicro, in.compoundsPerYear, in.paymentsLeft);
        if (!plan) {
            outcome.error = RefinanceError::Balance;
            return outcome;
        }
        old = paymentsOfPlan(*plan);
        r.oldPayment = plan->payment;
    }

    // The new loan, with what it costs to take.
    const int64_t base = in.balanceCents + (in.financeCosts ? in.costsCents : 0);
    r.pointsCents = AmountOrShare{true, 0, in.pointsMilli}.of(base);
    r.newPrincipal = in.financeCosts ? base + r.pointsCents : in.balanceCents;
    r.cashCosts = in.financeCosts ? 0 : in.costsCents + r.pointsCents;
    // Points and costs can push the new principal over the limit even when the balance and costs
    // were each within it.
    if (r.newPrincipal > kMaxAmountCents) {
        outcome.error = RefinanceError::NewPrincipal;
        return outcome;
    }
    const std::optional<PlanResult> plan =
        monthlyPlan(r.newPrincipal, in.newRateMicro, in.compoundsPerYear, in.newTermMonths);
    if (!plan) {
        outcome.error = RefinanceError::NewPrincipal;
        return outcome;
    }
    const Payments fresh = paymentsOfPlan(*plan);
    r.newPayment = plan->payment;

    // Positive when the new payment is lower.
    r.difference = r.oldPayment - r.newPayment;
    r.oldPayments = int(old->amounts.size());
    r.newPayments = int(fresh.amounts.size());
    r.oldInterest = old->interest;
    r.newInterest = fresh.interest;
    r.oldTotal = old->paid;
    // Only the new loan's total carries the closing cash, so the two totals compare everything
    // paid from now on.
    r.newTotal = fresh.paid + r.cashCosts;

    // Payments saved, payment by payment, a loan that has ended paying nothing.
    const auto amountOf = [](const Payments& p, int k) {
        return std::size_t(k - 1) < p.amounts.size() ? p.amounts[std::size_t(k - 1)] : 0;
    };
    int64_t saved = 0;
    // The loop runs to the longer loan's end, and the running sum can fall as well as rise. For
    // example, with 6,000.00 of cash costs and 150.00 saved each month, the sum first reaches
    // 6,000.00 at k = 40. If it never does, breakEvenPayment stays 0. With no cash costs,
    // break-even is payment 1 whenever the first payment saves anything or nothing.
    for (int k = 1; k <= std::max(r.oldPayments, r.newPayments); ++k) {
        saved += amountOf(*old, k) - amountOf(fresh, k);
        if (saved >= r.cashCosts) {
            r.breakEvenPayment = k;
            break;
        }
    }
    outcome.result = r;
    return outcome;
}

std::optional<RefinanceInputs> LoanAsItStands(const PlanInputs& inputs, const PlanResult& plan,
                                              int afterPayment) {
    if (inputs.frequency != PaymentFrequency::Monthly || afterPayment < 0 ||
        afterPayment >= plan.payments())
        return std::nullopt;
    // rows[afterPayment] is the next payment's row, since rows[0] is payment 1.
    const PlanRow& next = plan.rows[std::size_t(afterPayment)];
    RefinanceInputs in;
    in.compoundsPerYear = inputs.compoundsPerYear;
    // Before any payment the balance is the principal; otherwise it is the balance left by the
    // previous row.
    in.balanceCents = afterPayment == 0 ? inputs.principalCents
                                        : plan.rows[std::size_t(afterPayment - 1)].balance;
    in.rateMicro = next.rateMicro;
    // Clamped to 1, so a plan that has run past its term still leaves one payment.
    in.paymentsLeft = std::max(TermPayments(inputs) - afterPayment, 1);
    const bool interestOnly =
        std::any_of(inputs.events.begin(), inputs.events.end(), [&](const PlanEvent& e) {
            // e.count is the number of interest-only payments. For example, with a count of 12,
            // afterPayment 11 still has an interest-only next payment.
            return e.kind == PlanEventKind::InterestOnly && afterPayment < e.count;
        });
    // The next row's extra is taken out, so only the scheduled payment carries over.
    const int64_t payment = next.amount - next.extra;
    // The payment must be strictly above one month's interest. Otherwise it is left empty and
    // ComputeRefinance uses the level payment over the payments left.
    if (!interestOnly &&
        payment > monthlyInterest(in.balanceCents, in.rateMicro, in.compoundsPerYear))
        in.paymentCents = payment;
    return in;
}
