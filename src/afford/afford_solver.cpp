#include "afford/afford_solver.h"

#include "base/money.h"
#include "finance/frequencies.h"
#include "finance/lender_loop.h"
#include "finance/mortgage_payment.h"

#include <cmath>
#include <limits>

namespace {

// The interest rate per month. The formula is the shared one (g = 1 + r / c, g^(c/12) - 1),
// but the affordability values are 64-bit: the rate is divided by 100 in 64 bits and only then
// narrowed to a float. Narrowing the percent first, as the shared factor's float parameter
// would, rounds twice and moves r by one float step for about a quarter of three-decimal rates.
double affordMonthlyRateFactor(double rate, int compoundsPerYear) {
    const float r = float(rate / 100.0);
    const double g = 1.0 + double(r) / compoundsPerYear;
    return Power(g, compoundsPerYear / 12.0) - 1.0;
}

bool isFinite(double x) {
    return std::isfinite(x);
}

// Rates whose fraction does not fit a 32-bit float cannot be narrowed without overflow.
bool rateFitsFloat(double rate) {
    return isFinite(rate) && std::fabs(rate / 100.0) <= double(std::numeric_limits<float>::max());
}

} // namespace

AffordResult SolveAffordability(AffordValues& values, QStringView compounding, SolveFor target,
                                bool toTheCent) {
    double* solved = target == SolveFor::Payment     ? &values.MonthlyPayment
                     : target == SolveFor::Principal ? &values.Principal
                                                     : &values.Years;
    *solved = 0.0;

    const auto fail = [](AffordFailure f) { return AffordResult{f, 0.0}; };

    // An unknown compounding text has no periods per year and so no factor.
    const int m = CompoundsPerYear(compounding);
    if (m <= 0 || !rateFitsFloat(values.AnnualRate))
        return fail(AffordFailure::MissingEntry);
    const double i = affordMonthlyRateFactor(values.AnnualRate, m);
    if (!isFinite(i))
        return fail(AffordFailure::MissingEntry);

    const double P = values.Principal;
    const double N = values.Years;
    const double A = values.MonthlyPayment;
    double result = 0.0;

    switch (target) {
    case SolveFor::Payment: {
        const double d = Power(1.0 + i, 12.0 * N);
        if (P == 0.0)
            return fail(AffordFailure::MissingEntry);
        // d is 1 at 0 % or 0 years: the quotient has no value, it is not a payment of 0.
        if (!isFinite(d) || d - 1.0 == 0.0)
            return fail(AffordFailure::MissingEntry);
        result = ((i * d) * P) / (d - 1.0);
        break;
    }
    case SolveFor::Principal: {
        const double d = Power(1.0 + i, 12.0 * N);
        if (A == 0.0)
            return fail(AffordFailure::MissingEntry);
        if (!isFinite(d) || d - 1.0 == 0.0)
            return fail(AffordFailure::MissingEntry);
        const double perUnit = (i * d) / (d - 1.0);
        if (perUnit == 0.0 || !isFinite(perUnit))
            return fail(AffordFailure::MissingEntry);
        result = A / perUnit;
        break;
    }
    case SolveFor::Years: {
        // Closed form of the annuity; the logarithms have no value when the payment does
        // not exceed the monthly interest, and the divisor is 0 at 0 %.
        const double rest = A - i * P;
        const double growth = 1.0 + i;
        if (!(A > 0.0) || !(rest > 0.0) || !(growth > 0.0))
            return fail(AffordFailure::PaymentTooSmall);
        const double divisor = 12.0 * NaturalLog(growth);
        if (divisor == 0.0 || !isFinite(divisor))
            return fail(AffordFailure::PaymentTooSmall);
        result = (NaturalLog(A) - NaturalLog(rest)) / divisor;
        if (!isFinite(result) || result > kAffordMaxYears)
            return fail(AffordFailure::PaymentTooSmall);
        break;
    }
    }

    if (!isFinite(result))
        return fail(AffordFailure::MissingEntry);

    // The total uses the unrounded solved value together with the given ones.
    const double n = target == SolveFor::Years ? result : N;
    const double a = target == SolveFor::Payment ? result : A;
    const double p = target == SolveFor::Principal ? result : P;
    double total = ((12.0 * n) * a) - p;
    if (!isFinite(total))
        return fail(AffordFailure::MissingEntry);
    if (toTheCent) {
        const std::optional<int64_t> payment = ToCents(a);
        const std::optional<int64_t> principal = ToCents(p);
        const double months = 12.0 * n;
        const int count =
            target == SolveFor::Years ? int(std::ceil(months - 1e-9)) : int(std::lround(months));
        // The interest a lender charges at the rate as typed: the payment and each month's
        // interest to the cent, the last payment settling the balance.
        std::optional<int64_t> interest;
        const std::optional<int32_t> rate = RateMicroOfTyped(values.AnnualRate);
        if (payment && principal && (*principal == 0 || count <= 0)) {
            interest = 0; // nothing lent, or nothing paid back: no interest charged
        } else if (payment && principal && rate) {
            PlanInputs lender;
            lender.principalCents = *principal;
            lender.rateMicro = *rate;
            lender.compoundsPerYear = m;
            lender.termMonths = count;
            lender.paymentCents = *payment;
            DroppedRows rows;
            const PlanOutcome outcome = ComputePlanWithoutSavings(lender, rows);
            if (outcome.ok())
                interest = outcome.result->totalInterest;
        }
        if (!interest)
            return fail(AffordFailure::MissingEntry);
        if (target == SolveFor::Payment)
            result = double(*payment) / 100.0;
        else if (target == SolveFor::Principal)
            result = double(*principal) / 100.0;
        total = double(*interest) / 100.0;
    }

    *solved = result;
    return AffordResult{AffordFailure::None, total};
}

QString AffordFailureText(AffordFailure failure) {
    switch (failure) {
    case AffordFailure::PaymentTooSmall:
        return QStringLiteral("Payment is too small, repayment would take over 40 years.");
    case AffordFailure::MissingEntry:
        return QStringLiteral("Check for a missing entry in yellow input boxes and replace it.");
    case AffordFailure::None: break;
    }
    return QString();
}
