#pragma once
// Arithmetic for the tests of the calculators built on the lender's loop, worked out here
// independently of it: a quotient rounded a half up, and the level monthly payment of a loan
// at a rate in thousandths of a percent.

#include <cmath>
#include <cstdint>

// num / den rounded a half up, for amounts not below zero.
inline int64_t RoundedQuotient(int64_t num, int64_t den) {
    const int64_t q = num / den;
    return 2 * (num % den) >= den ? q + 1 : q;
}

// The monthly payment that repays `balance` cents in `months` at `milli` thousandths of a
// percent a year, rounded to the cent; at no interest, the balance shared out.
inline int64_t LevelPayment(int64_t balance, int32_t milli, int months) {
    const long double i = milli / 100000.0L / 12.0L;
    if (i == 0.0L)
        return RoundedQuotient(balance, months);
    const long double p = balance * i / (1.0L - powl(1.0L + i, -months));
    return int64_t(floorl(p + 0.5L));
}
