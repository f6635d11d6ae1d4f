#include "tables/refinance.h"

#include "base/money.h"
#include "tables/housing_costs.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxPayments = 40 * 12;

bool isRate(int32_t milli) {
    return milli >= 0 && milli <= kMaxRateMilli;
}

// The amounts a loan still pays, each in whole cents.
struct Payments {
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
int64_t monthlyInterest(int64_t balance, int32_t rateMilli, int compoundsPerYear) {
    if (compoundsPerYear == 12)
        return lender_detail::MonthlyInterestCents(balance, rateMilli);
    const double rate = lender_detail::PeriodRate(rateMilli, compoundsPerYear, 12.0);
    return RoundCents(rate * double(balance)).value_or(0);
}

// A level `payment` on `balance` a month, the loop a lender runs: each interest charge rounded
// to the cent, the payment whose principal part reaches the balance the last, and the last of
// `count` payments settling what remains.
std::optional<Payments> paymentsOfLevel(int64_t balance, int32_t rateMilli, int compoundsPerYear,
                                        int64_t payment, int count) {
    Payments p;
    for (int k = 1; k <= count && balance > 0; ++k) {
        const int64_t interest = monthlyInterest(balance, rateMilli, compoundsPerYear);
        const int64_t part = payment - interest;
        if (part < 0)
            return std::nullopt;
        int64_t amount = payment;
        if (part >= balance || k == count) {
            amount = balance + interest;
            balance = 0;
        } else {
            balance -= part;
        }
        p.amounts.push_back(amount);
        p.interest += interest;
        p.paid += amount;
    }
    return p;
}

std::optional<PlanResult> monthlyPlan(int64_t principal, int32_t rateMilli, int compoundsPerYear,
                                      int months) {
    PlanInputs in;
    in.compoundsPerYear = compoundsPerYear;
    in.principalCents = principal;
    in.rateMilli = rateMilli;
    in.termMonths = months;
    PlanOutcome outcome = ComputePlan(in);
    if (!outcome.ok())
        return std::nullopt;
    return std::move(*outcome.result);
}

RefinanceError checkInputs(const RefinanceInputs& in) {
    using E = RefinanceError;
    if (in.balanceCents <= 0 || in.balanceCents > kMaxAmountCents)
        return E::Balance;
    if (!isRate(in.rateMilli))
        return E::Rate;
    if (in.paymentsLeft < 1 || in.paymentsLeft > kMaxPayments)
        return E::PaymentsLeft;
    if (in.paymentCents && (*in.paymentCents <= 0 || *in.paymentCents > kMaxAmountCents))
        return E::Payment;
    if (!isRate(in.newRateMilli))
        return E::NewRate;
    if (in.newTermMonths < 1 || in.newTermMonths > kMaxPayments)
        return E::NewTerm;
    if (!isRate(in.pointsMilli))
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
    if (in.paymentCents) {
        old = paymentsOfLevel(in.balanceCents, in.rateMilli, in.compoundsPerYear, *in.paymentCents,
                              in.paymentsLeft);
        if (!old) {
            outcome.error = RefinanceError::Payment;
            return outcome;
        }
        r.oldPayment = *in.paymentCents;
    } else {
        const std::optional<PlanResult> plan =
            monthlyPlan(in.balanceCents, in.rateMilli, in.compoundsPerYear, in.paymentsLeft);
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
    if (r.newPrincipal > kMaxAmountCents) {
        outcome.error = RefinanceError::NewPrincipal;
        return outcome;
    }
    const std::optional<PlanResult> plan =
        monthlyPlan(r.newPrincipal, in.newRateMilli, in.compoundsPerYear, in.newTermMonths);
    if (!plan) {
        outcome.error = RefinanceError::NewPrincipal;
        return outcome;
    }
    const Payments fresh = paymentsOfPlan(*plan);
    r.newPayment = plan->payment;

    r.difference = r.oldPayment - r.newPayment;
    r.oldPayments = int(old->amounts.size());
    r.newPayments = int(fresh.amounts.size());
    r.oldInterest = old->interest;
    r.newInterest = fresh.interest;
    r.oldTotal = old->paid;
    r.newTotal = fresh.paid + r.cashCosts;

    // Payments saved, payment by payment, a loan that has ended paying nothing.
    const auto amountOf = [](const Payments& p, int k) {
        return std::size_t(k - 1) < p.amounts.size() ? p.amounts[std::size_t(k - 1)] : 0;
    };
    int64_t saved = 0;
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
    const PlanRow& next = plan.rows[std::size_t(afterPayment)];
    RefinanceInputs in;
    in.compoundsPerYear = inputs.compoundsPerYear;
    in.balanceCents = afterPayment == 0 ? inputs.principalCents
                                        : plan.rows[std::size_t(afterPayment - 1)].balance;
    in.rateMilli = next.rateMilli;
    in.paymentsLeft = std::max(TermPayments(inputs) - afterPayment, 1);
    const bool interestOnly =
        std::any_of(inputs.events.begin(), inputs.events.end(), [&](const PlanEvent& e) {
            return e.kind == PlanEventKind::InterestOnly && afterPayment < e.count;
        });
    const int64_t payment = next.amount - next.extra;
    if (!interestOnly &&
        payment > monthlyInterest(in.balanceCents, in.rateMilli, in.compoundsPerYear))
        in.paymentCents = payment;
    return in;
}
