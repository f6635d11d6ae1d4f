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

namespace {

// The lender's loop in whole cents as integers from payment k on, for balances and sums
// beyond what doubles keep exact.
std::optional<int64_t> lenderInterestFrom(int k, int64_t balance, int64_t interestSum, double rate,
                                          int64_t perPeriod, int payments) {
    constexpr int64_t kLimit = 90'000'000'000'000'000; // cents, well inside Money
    for (; k <= payments && balance > 0; ++k) {
        const std::optional<int64_t> interest = RoundCents(rate * double(balance));
        if (!interest)
            return std::nullopt;
        const int64_t part = perPeriod - *interest;
        balance = part >= balance || k == payments ? 0 : balance - part;
        interestSum += *interest;
        if (std::max({balance, -balance, interestSum, -interestSum}) >= kLimit)
            return std::nullopt;
    }
    return interestSum;
}

} // namespace

std::optional<int64_t> LenderInterestCents(double principal, double rate, double payment,
                                           int payments) {
    const std::optional<int64_t> start = ToCents(principal);
    const std::optional<int64_t> perPeriod = ToCents(payment);
    if (!start || !perPeriod)
        return std::nullopt;
    // Whole cents as doubles while they stay exact, so that a payment waits on one product and
    // two sums; the integers take over, from the same payment, where they would not.
    if (!(std::max(std::abs(*start), std::abs(*perPeriod)) < int64_t(kCentsLimit)))
        return lenderInterestFrom(1, *start, 0, rate, *perPeriod, payments);
    const double P = double(*perPeriod);
    double B = double(*start);
    double sum = 0.0;
    int k = 1;
    {
        for (; k <= payments && B > 0.0; ++k) {
            const double x = rate * B;
            if (!(std::fabs(x) < kCentsLimit)) [[unlikely]]
                break;
            double t = 0.0;
            const double I = RoundInterestCents(x, t);
            const double next = P - I >= B || k == payments ? 0.0 : (B - P - kCentsRounding) + t;
            if (!(std::max(std::fabs(next), std::fabs(sum + I)) < kCentsLimit)) [[unlikely]]
                break;
            B = next;
            sum += I;
        }
    }
    return lenderInterestFrom(k, int64_t(B), int64_t(sum), rate, *perPeriod, payments);
}
