#pragma once
// The annual percentage rate of a stream of level-spaced payments by the actuarial method: the
// rate per period at which the payments, discounted to the start, are worth the amount
// financed, times the periods a year. Numbers in, numbers out; no Qt, no text.

#include <cstdint>
#include <vector>

// Why a stream has no rate.
enum class AprFailure : int8_t {
    None,
    NothingFinanced, // the amount financed is not above zero
    NoPayments,      // an empty stream, or one with a payment below zero
    BelowZero,       // the payments add up to less than the amount financed
    NoSolution,      // no rate up to the bound makes the payments worth the amount financed
};

struct AprResult {
    AprFailure failure = AprFailure::None;
    double percent = 0.0;  // the annual rate in percent, to within 0.0001 %
    int32_t rateMilli = 0; // the same to three decimals, in thousandths of a percent
    bool ok() const { return failure == AprFailure::None; }
};

// `payments` are in cents, the first one period after the amount financed is advanced, each
// following one a period later; `periodsPerYear` is the number of payments a year.
AprResult SolveApr(const std::vector<int64_t>& payments, int64_t amountFinancedCents,
                   int periodsPerYear);
