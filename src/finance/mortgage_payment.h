#pragma once
// The payment formula of an amortized loan, shared by every calculator that builds a
// schedule. Plain arithmetic on the number types; no state, no widgets.

#include <cmath>
#include <cstdint>
#include <optional>

struct MortgagePayments {
    double monthly = 0.0;       // M, the payment if payments were monthly
    double perPeriod = 0.0;     // the payment of one period of the chosen frequency
    double monthlyFactor = 0.0; // im, the monthly rate factor the payments came from
};

// For a loan of `principal` at `ratePercent` a year (6.5 means 6.5 %) compounded
// `compoundsPerYear` times a year, repaid over `years`:
//   g = 1 + r / c,  D = 1 / g^(c x years),  M = L x im / (1 - D),
//   perPeriod = L x (im x share) / (1 - D)
// with im the monthly rate factor and `share` the payment as a share of the monthly one.
// The rate keeps the 32-bit value of the entered percent, but D is raised in full
// precision: a 32-bit growth factor near 1 is off by up to 6e-8, which over hundreds of
// periods shifts the payment by cents and leaves a plain mortgage with a balance unpaid at
// the end of its term. Empty when there is no payment (D is 1 at 0 % or 0 years, or a
// result is not finite).
std::optional<MortgagePayments> MortgagePayment(double principal, float ratePercent,
                                                int compoundsPerYear, float years, double share);

// Whole cents held as doubles, as the loops that round to the cent keep them: whole numbers
// below kCentsLimit are exact, and so are their sums with kCentsRounding, and adding that
// constant rounds such an amount to a whole number without waiting for a conversion.
inline constexpr double kCentsLimit = 1125899906842624.0;    // 2^50
inline constexpr double kCentsRounding = 6755399441055744.0; // 1.5 * 2^52

// An interest charge of `x` cents (|x| below kCentsLimit) rounded to whole cents, a half away
// from zero as RoundCents takes it; `t` becomes that charge plus kCentsRounding, exactly, so
// that a loop can take the charge into the balance as (B - payment - kCentsRounding) + t.
inline double RoundInterestCents(double x, double& t) {
    t = x + kCentsRounding; // a half to even
    double rounded = t - kCentsRounding;
    if (std::fabs(x - rounded) == 0.5) [[unlikely]] {
        const double away = x > 0.0 ? 1.0 : -1.0;
        if ((rounded - x) * away < 0.0) {
            t += away;
            rounded += away;
        }
    }
    return rounded;
}
