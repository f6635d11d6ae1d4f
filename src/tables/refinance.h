#pragma once
// Whether refinancing pays: the loan as it stands (its balance, rate and payments left, and
// the payment made, or the level payment that repays it) against a new loan with its points
// and closing costs, paid in cash or added to the loan. Monthly payments in whole cents on the
// lender's loop. Numbers in, numbers out; Qt Core only.

#include "finance/lender_loop.h"

#include <cstdint>
#include <optional>

struct RefinanceInputs {
    int64_t balanceCents = 0;
    int32_t rateMicro = 0; // millionths of a percent, as typed
    int paymentsLeft = 0;
    // The payment made now; empty for the level payment that repays the balance over the
    // payments left. A given payment runs until the loan is repaid, the last of the payments
    // left settling what remains.
    std::optional<int64_t> paymentCents;
    int32_t newRateMicro = 0;
    int newTermMonths = 0;
    int32_t pointsMilli = 0; // a share of the new loan, in thousandths of a percent
    int64_t costsCents = 0;  // closing costs
    // Costs and points added to the new loan (points then reckoned on balance + costs), instead
    // of paid in cash.
    bool financeCosts = false;
    // Compounding periods a year of both loans (12, 6, 4, 2 or 1).
    int compoundsPerYear = 12;

    bool operator==(const RefinanceInputs&) const = default;
};

enum class RefinanceError : int8_t {
    None,
    Balance,      // not above zero, or beyond kMaxAmountCents
    Rate,         // outside 0 to 99.999 %
    PaymentsLeft, // not 1 to 480
    Payment,      // not above zero, beyond kMaxAmountCents, or below the first interest charge
    NewRate,      // outside 0 to 99.999 %
    NewTerm,      // not 1 to 480 months
    Points,       // outside 0 to 99.999 %
    Costs,        // below zero or beyond kMaxAmountCents
    NewPrincipal, // the new loan with its costs beyond kMaxAmountCents
    Compounding,  // not 12, 6, 4, 2 or 1 a year
};

struct RefinanceResult {
    int64_t oldPayment = 0;
    int64_t newPayment = 0;
    int64_t difference = 0; // oldPayment - newPayment: saved with each payment when above 0
    int64_t newPrincipal = 0;
    int64_t pointsCents = 0;
    int64_t cashCosts = 0; // paid at closing: costs and points unless financed, else 0
    // The first payment after which the payments saved add up to the cash costs; 0 never.
    int breakEvenPayment = 0;
    int oldPayments = 0; // the payments each loan still makes
    int newPayments = 0;
    int64_t oldInterest = 0; // the interest left to pay on each
    int64_t newInterest = 0;
    int64_t oldTotal = 0; // from now: the payments, and for the new loan the cash costs
    int64_t newTotal = 0;
};

struct RefinanceOutcome {
    RefinanceError error = RefinanceError::None;
    std::optional<RefinanceResult> result;
    bool ok() const { return error == RefinanceError::None && result.has_value(); }
};

RefinanceOutcome ComputeRefinance(const RefinanceInputs& in);

// The loan of a computed plan of monthly payments as it stands after payment `afterPayment`
// (0 for before the first, up to the plan's payments less one): the balance, the rate in force,
// the term's payments left and the payment in force (none during an interest-only start or when
// it no longer covers the interest: then the level payment over the payments left), with the
// plan's compounding. The new loan's fields are left for the caller. Empty for other payment
// frequencies or a payment outside the plan.
std::optional<RefinanceInputs> LoanAsItStands(const PlanInputs& inputs, const PlanResult& plan,
                                              int afterPayment);
