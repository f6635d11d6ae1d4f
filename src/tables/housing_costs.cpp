/*
 * Checks loan costs, spreads yearly costs over the payments, finds when mortgage insurance ends,
 * and works out the disclosure. Amounts are int64 cents and shares are thousandths of a percent;
 * products go through __int128 and a single divideRoundingHalfAway, so each figure is rounded
 * once. ComputeHousing takes a plan already computed from the same inputs and gives no result when
 * the costs fail their check or the plan has no rows. Its result feeds ComputeDisclosure, which
 * adds mortgage insurance to each payment before SolveApr rates them.
 */
#include "tables/housing_costs.h"

#include <algorithm>

namespace {

// Shares are thousandths of a percent: a share of a base is base x share / 100,000.
constexpr int64_t kShareDivisor = 100'000;
constexpr int32_t kWholeShareMilli = 100 * kShareMilliPerPercent;
// Mortgage insurance ends by itself once the scheduled balance reaches 78 % of the value, may
// be cancelled on request at 80 %, and is not charged on a loan that starts at 80 % or below.
constexpr int64_t kEndsAtPercent = 78;
constexpr int64_t kRequestAtPercent = 80;

// Rounds num / den to the nearest whole, with halves away from zero, for a positive den: 5 / 2
// gives (10 + 2) / 4 = 3, and -5 / 2 gives -3.
int64_t divideRoundingHalfAway(__int128 num, __int128 den) {
    const __int128 a = num < 0 ? -num : num;
    const __int128 q = (2 * a + den) / (2 * den);
    return int64_t(num < 0 ? -q : q);
}

bool isAmount(int64_t cents) {
    return cents >= 0 && cents <= kMaxAmountCents;
}

bool isRate(int32_t milli) {
    return milli >= 0 && milli <= kMaxShareMilli;
}

bool isAmountOrShare(const AmountOrShare& a) {
    return a.isShare ? isRate(a.shareMilli) : isAmount(a.cents);
}

// Whether `balance` lies above `percent` % of `value`, in whole numbers.
bool above(int64_t balance, int64_t value, int64_t percent) {
    // Multiplying the balance by 100 avoids a division: 160,000 against 80 % of 200,000 compares
    // 16,000,000 with 16,000,000, which is not above.
    return __int128(balance) * 100 > __int128(value) * percent;
}

// The plan without its extras and lump sums: the schedule mortgage insurance ends by.
std::vector<PlanRow> scheduledRows(const PlanInputs& inputs, const PlanResult& plan) {
    PlanInputs plain = inputs;
    std::erase_if(plain.events, [](const PlanEvent& e) {
        return e.kind == PlanEventKind::Extra || e.kind == PlanEventKind::LumpSum;
    });
    // With no extras or lump sums to drop, the plan's own rows serve without recomputing.
    if (plain.events.size() == inputs.events.size())
        return plan.rows;
    PlanOutcome outcome = ComputePlan(plain);
    // A failed plan gives no rows, so ComputeHousing counts every balance before payments after
    // the first as zero.
    return outcome.ok() ? std::move(outcome.result->rows) : std::vector<PlanRow>();
}

HousingLine lineOf(const HousingResult& h, const PlanRow& row) {
    HousingLine line;
    line.payment = row.number;
    line.principalInterest = row.amount - row.extra;
    line.propertyTax = h.propertyTaxPerPayment;
    line.insurance = h.insurancePerPayment;
    line.dues = h.duesPerPayment;
    line.mortgageInsurance = h.mortgageInsuranceOf(row.number);
    return line;
}

} // namespace

int64_t AmountOrShare::of(int64_t baseCents) const {
    if (!isShare)
        return cents;
    // Example: a base of 20,000,000 cents at 1,250 gives 25,000,000,000 / 100,000 = 250,000 cents,
    // which is 1.25 %.
    return divideRoundingHalfAway(__int128(baseCents) * shareMilli, kShareDivisor);
}

std::optional<int64_t> PrincipalAfterDown(int64_t valueCents, const AmountOrShare& down) {
    // A share may run from 0 to 100 %; a cents amount must not be negative.
    if (down.isShare ? (down.shareMilli < 0 || down.shareMilli > kWholeShareMilli) : down.cents < 0)
        return std::nullopt;
    const int64_t downCents = down.of(valueCents);
    if (downCents > valueCents)
        return std::nullopt;
    return valueCents - downCents;
}

bool HasHousingCosts(const LoanCosts& c) {
    return c.valueCents != 0 || c.propertyTax != AmountOrShare() || c.insuranceCents != 0 ||
           c.duesCents != 0 || c.pmiRateMilli != 0;
}

LoanCostsError CheckLoanCosts(const LoanCosts& c, int64_t principalCents) {
    using E = LoanCostsError;
    if (!isAmount(c.valueCents))
        return E::Value;
    if (!isAmountOrShare(c.propertyTax))
        return E::PropertyTax;
    if (!isAmount(c.insuranceCents))
        return E::Insurance;
    if (!isAmount(c.duesCents))
        return E::Dues;
    if (!isRate(c.pmiRateMilli))
        return E::PmiRate;
    if (!isRate(c.pointsMilli))
        return E::Points;
    if (!isAmount(c.feesCents))
        return E::Fees;
    // A share of the value, or any mortgage insurance rate, needs a value to work from.
    if (c.valueCents == 0 &&
        (c.pmiRateMilli > 0 || (c.propertyTax.isShare && c.propertyTax.shareMilli > 0)))
        return E::NeedsValue;
    const int64_t points = AmountOrShare{true, 0, c.pointsMilli}.of(principalCents);
    // Example: 20,000,000 cents of principal at 1,000 gives 200,000 cents of points; after fees,
    // what is left must stay above zero.
    if (principalCents - points - c.feesCents <= 0)
        return E::NothingFinanced;
    return E::None;
}

HousingOutcome ComputeHousing(const PlanInputs& inputs, const PlanResult& plan,
                              const LoanCosts& costs) {
    HousingOutcome outcome;
    outcome.error = CheckLoanCosts(costs, inputs.principalCents);
    if (outcome.error != LoanCostsError::None || plan.rows.empty()) {
        if (outcome.error == LoanCostsError::None)
            outcome.error = LoanCostsError::NothingLent;
        return outcome;
    }
    const int64_t perYear = FrequencyRowOf(inputs.frequency).paymentsPerYear;
    HousingResult& h = outcome.result.emplace();
    // Each cost is worked out in one division from what was typed, so that a share is not
    // rounded twice: a year's tax at 1.25 % of the value over 12 payments is value x 1250 /
    // (100,000 x 12).
    h.propertyTaxPerPayment =
        costs.propertyTax.isShare
            ? divideRoundingHalfAway(__int128(costs.valueCents) * costs.propertyTax.shareMilli,
                                     kShareDivisor * perYear)
            : divideRoundingHalfAway(costs.propertyTax.cents, perYear);
    h.insurancePerPayment = divideRoundingHalfAway(costs.insuranceCents, perYear);
    // Dues are monthly, so they are taken twelve times a year over the payments: 10,000 cents at
    // 26 payments a year give 120,000 / 26, rounded to 4,615.
    h.duesPerPayment = divideRoundingHalfAway(__int128(costs.duesCents) * 12, perYear);
    // The yearly rate is charged on the original principal, not on the falling balance.
    h.mortgageInsurancePerPayment = divideRoundingHalfAway(
        __int128(inputs.principalCents) * costs.pmiRateMilli, kShareDivisor * perYear);

    const int64_t value = costs.valueCents;
    // A loan that starts at exactly 80 % of the value or less carries none.
    const bool carriesInsurance = costs.pmiRateMilli > 0 && value > 0 &&
                                  above(inputs.principalCents, value, kRequestAtPercent);
    if (carriesInsurance) {
        const std::vector<PlanRow> scheduled = scheduledRows(inputs, plan);
        // Insurance runs through half the term at most, and never past the plan's last payment.
        const int lastAllowed = std::min(TermPayments(inputs) / 2, plan.payments());
        for (int k = 1; k <= lastAllowed; ++k) {
            // The balance before payment k is the scheduled balance after payment k - 1, at index
            // k - 2; past the schedule it counts as zero.
            const int64_t before = k == 1 ? inputs.principalCents
                                   : std::size_t(k - 2) < scheduled.size()
                                       ? scheduled[std::size_t(k - 2)].balance
                                       : 0;
            if (!above(before, value, kEndsAtPercent))
                break;
            h.mortgageInsuranceLastPayment = k;
        }
        // Cancelling on request follows the actual rows, extras included, while the end above
        // follows the scheduled ones.
        for (const PlanRow& row : plan.rows) {
            if (!above(row.balance, value, kRequestAtPercent)) {
                h.mortgageInsuranceRequestPayment = row.number;
                break;
            }
        }
    } else {
        h.mortgageInsurancePerPayment = 0;
    }

    h.first = lineOf(h, plan.rows.front());
    const int after = h.mortgageInsuranceLastPayment + 1;
    // The second line is shown only when insurance ends before the plan's last payment.
    if (h.mortgageInsuranceLastPayment > 0 && after <= plan.payments())
        h.afterMortgageInsurance = lineOf(h, plan.rows[std::size_t(after - 1)]);
    const int64_t n = plan.payments();
    h.totalPropertyTax = h.propertyTaxPerPayment * n;
    h.totalInsurance = h.insurancePerPayment * n;
    h.totalDues = h.duesPerPayment * n;
    // Insurance is counted only for payments 1 to its last payment.
    h.totalMortgageInsurance = h.mortgageInsurancePerPayment * h.mortgageInsuranceLastPayment;
    h.totalHousing = plan.totalPaid + h.totalPropertyTax + h.totalInsurance + h.totalDues +
                     h.totalMortgageInsurance;
    return outcome;
}

LoanDisclosure ComputeDisclosure(const PlanInputs& inputs, const PlanResult& plan,
                                 const HousingResult& housing, const LoanCosts& costs) {
    LoanDisclosure d;
    d.pointsCents = AmountOrShare{true, 0, costs.pointsMilli}.of(inputs.principalCents);
    // This is the same difference that CheckLoanCosts requires to be above zero.
    d.amountFinanced = inputs.principalCents - d.pointsCents - costs.feesCents;
    std::vector<int64_t> payments;
    payments.reserve(plan.rows.size());
    for (const PlanRow& row : plan.rows) {
        payments.push_back(row.amount + housing.mortgageInsuranceOf(row.number));
        d.totalOfPayments += payments.back();
    }
    d.financeCharge = d.totalOfPayments - d.amountFinanced;
    const AprResult apr =
        SolveApr(payments, d.amountFinanced, FrequencyRowOf(inputs.frequency).paymentsPerYear);
    d.failure = apr.failure;
    d.aprMilli = apr.rateMilli;
    d.aprPercent = apr.percent;
    return d;
}
