#include "finance/mortgage_payment.h"

#include "base/money.h"
#include "finance/frequencies.h"

#include <cmath>

std::optional<MortgagePayments> MortgagePayment(double principal, float ratePercent,
                                                int compoundsPerYear, float years, double share) {
    const int c = compoundsPerYear;
    const double im = MonthlyRateFactor(ratePercent, c);
    const double g = GrowthPerCompounding(ratePercent, c);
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

std::optional<int64_t> LenderInterestCents(double principal, double rate, double payment,
                                           int payments) {
    const std::optional<int64_t> start = ToCents(principal);
    const std::optional<int64_t> perPeriod = ToCents(payment);
    if (!start || !perPeriod)
        return std::nullopt;
    constexpr int64_t kLimit = 90'000'000'000'000'000; // cents, well inside Money
    int64_t balance = *start;
    int64_t interestSum = 0;
    for (int k = 1; k <= payments && balance > 0; ++k) {
        const std::optional<int64_t> interest = RoundCents(rate * double(balance));
        if (!interest)
            return std::nullopt;
        const int64_t part = *perPeriod - *interest;
        balance = part >= balance || k == payments ? 0 : balance - part;
        interestSum += *interest;
        if (std::max({balance, -balance, interestSum, -interestSum}) >= kLimit)
            return std::nullopt;
    }
    return interestSum;
}
