#include "finance/apr.h"

#include <cmath>

namespace {

// Solved to well within the 0.0001 % the rate is shown to: the bracket closes below a
// hundred-millionth of the annual rate.
constexpr double kAnnualTolerance = 1e-10;
// A rate per period beyond this has no meaning for a loan; a stream that needs more is refused.
constexpr double kMaxPeriodRate = 1e4;
constexpr int kMaxSteps = 400;

// What the stream is worth at `periodRate`, less the amount financed. Falls as the rate rises,
// since every payment is at least zero and one is above it.
double surplus(const std::vector<int64_t>& payments, double amountFinanced, double periodRate) {
    const double v = 1.0 / (1.0 + periodRate);
    // Horner from the last payment: ((a_n v + a_{n-1}) v + ...) v.
    double worth = 0.0;
    for (auto it = payments.rbegin(); it != payments.rend(); ++it)
        worth = (worth + double(*it)) * v;
    return worth - amountFinanced;
}

} // namespace

AprResult SolveApr(const std::vector<int64_t>& payments, int64_t amountFinancedCents,
                   int periodsPerYear) {
    AprResult r;
    if (amountFinancedCents <= 0) {
        r.failure = AprFailure::NothingFinanced;
        return r;
    }
    int64_t total = 0;
    for (int64_t a : payments) {
        if (a < 0) {
            r.failure = AprFailure::NoPayments;
            return r;
        }
        total += a;
    }
    if (payments.empty() || total == 0 || periodsPerYear <= 0) {
        r.failure = AprFailure::NoPayments;
        return r;
    }
    if (total < amountFinancedCents) {
        r.failure = AprFailure::BelowZero;
        return r;
    }
    const double financed = double(amountFinancedCents);
    // A bracket [lo, hi] with the surplus at or above zero at lo and below zero at hi.
    double lo = 0.0;
    double hi = 0.01;
    while (surplus(payments, financed, hi) >= 0.0) {
        lo = hi;
        hi *= 2.0;
        if (hi > kMaxPeriodRate) {
            r.failure = AprFailure::NoSolution;
            return r;
        }
    }
    const double tolerance = kAnnualTolerance / double(periodsPerYear);
    int steps = 0;
    while (hi - lo > tolerance) {
        const double mid = lo + (hi - lo) / 2.0;
        if (surplus(payments, financed, mid) >= 0.0)
            lo = mid;
        else
            hi = mid;
        if (++steps > kMaxSteps || !std::isfinite(mid)) {
            r.failure = AprFailure::NoSolution;
            return r;
        }
    }
    r.percent = (lo + (hi - lo) / 2.0) * double(periodsPerYear) * 100.0;
    r.rateMilli = int32_t(std::llround(r.percent * 1000.0));
    return r;
}
