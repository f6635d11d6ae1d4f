#pragma once
// The payment formula of an amortized loan, shared by every calculator that builds a
// schedule. Plain arithmetic on the number types; no state, no widgets.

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

// The interest a lender charges on `principal` repaid by at most `payments` payments of
// `payment` at `rate` per period, with the principal, the payment and each period's interest
// rounded to the cent (a half away from zero); the payment that repays the balance, or else
// the last, pays the balance and its interest. In cents; empty when an amount lies beyond the
// range of Money. The schedule engine's rounded loop works each row the same way.
std::optional<int64_t> LenderInterestCents(double principal, double rate, double payment,
                                           int payments);
