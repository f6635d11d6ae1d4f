/*
 * Computes the loan payment from the rate factors of frequencies. Both payments divide by 1 - D,
 * so a D of exactly 1 or a non-finite quotient gives an empty result.
 */
#include "finance/mortgage_payment.h"

#include "base/money.h"
#include "finance/frequencies.h"

#include <algorithm>
#include <cmath>

std::optional<MortgagePayments> MortgagePayment(double principal, float ratePercent,
                                                int compoundsPerYear, float years, double share) {
    const int c = compoundsPerYear;
    const double im = MonthlyRateFactor(ratePercent, c);
    const double g = GrowthPerCompounding(ratePercent, c);
    // This is worked in double, so 2.5 years at 12 compoundings a year gives e = 30.
    const double e = double(c) * double(years);
    const double D = 1.0 / Power(g, e);
    const double L = principal;
    MortgagePayments out;
    out.monthlyFactor = im;
    out.monthly = L * im / (1.0 - D);
    out.perPeriod = L * (im * share) / (1.0 - D);
    if (1.0 - D == 0.0 || !std::isfinite(out.perPeriod) || !std::isfinite(out.monthly))
        return std::nullopt;
    return out;
}
