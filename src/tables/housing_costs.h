#pragma once
// What a home loan costs beyond its principal and interest: the housing payment (property tax,
// home insurance, association dues and mortgage insurance added to each payment of a plan),
// when mortgage insurance ends, and the APR and finance charge of the loan's disclosure.
// Numbers and enums in, numbers out, on a plan the lender's loop computed; Qt Core only.

#include "finance/apr.h"
#include "finance/lender_loop.h"

#include <cstdint>
#include <optional>

// Shares typed as percentages (property tax, mortgage insurance, points, the APR shown) are
// kept in thousandths of a percent, as their boxes take three decimals: 1.25 % is 1,250.
inline constexpr int32_t kShareMilliPerPercent = 1000;
inline constexpr int32_t kMaxShareMilli = 99'999;

// An amount in cents, or a share of some base in thousandths of a percent (20 % is 20000).
struct AmountOrShare {
    bool isShare = false;
    int64_t cents = 0;
    int32_t shareMilli = 0;

    // The amount, or the share of `baseCents` rounded to the cent a half away from zero.
    int64_t of(int64_t baseCents) const;
    bool operator==(const AmountOrShare&) const = default;
};

// The costs a plan may carry. Every field left at zero is a cost the loan does not have.
struct LoanCosts {
    int64_t valueCents = 0;     // the home's value or price; 0 when not given
    AmountOrShare propertyTax;  // a year's, or a share of the value
    int64_t insuranceCents = 0; // home insurance, a year's
    int64_t duesCents = 0;      // association dues, a month's
    int32_t pmiRateMilli = 0;   // mortgage insurance, a year's share of the original loan
    int32_t pointsMilli = 0;    // points, a share of the loan paid at closing
    int64_t feesCents = 0;      // other prepaid finance charges

    bool operator==(const LoanCosts&) const = default;
};

// Whether any cost of the housing payment is given (the value, a tax, insurance, dues or
// mortgage insurance); points and fees belong to the disclosure alone.
bool HasHousingCosts(const LoanCosts& costs);

enum class LoanCostsError : int8_t {
    None,
    Value,           // below zero or beyond kMaxAmountCents
    DownPayment,     // below zero, or above the value
    PropertyTax,     // below zero, beyond kMaxAmountCents or a share above 99.999 %
    Insurance,       // below zero or beyond kMaxAmountCents
    Dues,            // below zero or beyond kMaxAmountCents
    PmiRate,         // outside 0 to 99.999 %
    Points,          // outside 0 to 99.999 %
    Fees,            // below zero or beyond kMaxAmountCents
    NeedsValue,      // a tax share or mortgage insurance without the value they depend on
    NothingLent,     // a down payment of the whole value
    NothingFinanced, // points and fees that take the whole loan
};

LoanCostsError CheckLoanCosts(const LoanCosts& costs, int64_t principalCents);

// The principal of a home bought for `valueCents` with `down` paid down (an amount, or a share
// of the value); empty when the down payment is below zero or above the value.
std::optional<int64_t> PrincipalAfterDown(int64_t valueCents, const AmountOrShare& down);

// One payment's housing costs.
struct HousingLine {
    int payment = 0;               // the payment it shows, from 1
    int64_t principalInterest = 0; // what goes to the loan, extras left out
    int64_t propertyTax = 0;
    int64_t insurance = 0;
    int64_t dues = 0;
    int64_t mortgageInsurance = 0;
    int64_t total() const {
        return principalInterest + propertyTax + insurance + dues + mortgageInsurance;
    }
};

struct HousingResult {
    // Each cost per payment: a year's cost over the payments a year (dues a month's x 12 over
    // them), rounded to the cent a half away from zero.
    int64_t propertyTaxPerPayment = 0;
    int64_t insurancePerPayment = 0;
    int64_t duesPerPayment = 0;
    int64_t mortgageInsurancePerPayment = 0;
    HousingLine first;
    // The payment after mortgage insurance ends, when it ends before the loan does.
    std::optional<HousingLine> afterMortgageInsurance;
    // The last payment charged mortgage insurance; 0 when none is.
    int mortgageInsuranceLastPayment = 0;
    // The first payment after which the balance, extras included, is at or below 80 % of the
    // value, when the borrower may ask to cancel; 0 when the loan carries none.
    int mortgageInsuranceRequestPayment = 0;
    // Over the loan's payments.
    int64_t totalPropertyTax = 0;
    int64_t totalInsurance = 0;
    int64_t totalDues = 0;
    int64_t totalMortgageInsurance = 0;
    int64_t totalHousing = 0; // everything paid: the plan's payments and every cost

    // The mortgage insurance charged with `payment` (from 1).
    int64_t mortgageInsuranceOf(int payment) const {
        return payment >= 1 && payment <= mortgageInsuranceLastPayment ? mortgageInsurancePerPayment
                                                                       : 0;
    }
};

struct HousingOutcome {
    LoanCostsError error = LoanCostsError::None;
    std::optional<HousingResult> result;
    bool ok() const { return error == LoanCostsError::None && result.has_value(); }
};

// The housing payment of the computed `plan` of `inputs`. Runs the plan once more without its
// extras and lump sums, the schedule mortgage insurance ends by.
HousingOutcome ComputeHousing(const PlanInputs& inputs, const PlanResult& plan,
                              const LoanCosts& costs);

// The loan's disclosure.
struct LoanDisclosure {
    AprFailure failure = AprFailure::None;
    int32_t aprMilli = 0; // thousandths of a percent: shown to three decimals
    double aprPercent = 0.0;
    int64_t pointsCents = 0;
    int64_t amountFinanced = 0;  // the principal less points and fees
    int64_t totalOfPayments = 0; // every payment of the plan, mortgage insurance included
    int64_t financeCharge = 0;   // the total of payments less the amount financed
    bool ok() const { return failure == AprFailure::None; }
};

// The APR of the plan's payments as they are made (principal and interest, extras included,
// the settling last payment, and the mortgage insurance of `housing`) against the principal
// less points and fees.
LoanDisclosure ComputeDisclosure(const PlanInputs& inputs, const PlanResult& plan,
                                 const HousingResult& housing, const LoanCosts& costs);
