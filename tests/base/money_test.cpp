/*
 * Checks Money, held as an int64 count of ten-thousandths: ToMoney's conversion from double with
 * halves to even, its range limit, the exact texts, and checked sums and differences. It also
 * checks the 16- and 32-bit rounding helpers, Floor and Truncate, and LeadingNumber's lenient
 * parsing. A randomized test checks that the inline ToMoney matches money_detail::ToMoneyCareful
 * on every value. Where money_detail::RoundNearHalfAware does not flag its result as suspect, that
 * result must match too.
 */
#include "base/money.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <random>

#include <cmath>
#include <limits>

// Halves go to the even raw: 0.00015 is 1.5 ten-thousandths and gives 2, 0.00025 is 2.5 and also
// gives 2, and 0.00005 is 0.5 and gives 0.
TEST(ToMoney, RoundsHalvesToEvenTenThousandth) {
    struct Case {
        double x;
        int64_t raw;
    } cases[] = {
        {0.00005, 0},        {0.00015, 2},     {0.00025, 2},       {-0.00015, -2},
        {917.5305, 9175305}, {1.23456, 12346}, {-1.23454, -12345}, {100000.0, 1000000000},
    };
    for (const auto& c : cases) {
        const auto m = ToMoney(c.x);
        ASSERT_TRUE(m.has_value()) << c.x;
        EXPECT_EQ(m->raw(), c.raw) << c.x;
    }
}

// The limit lies between 9.2e14 and 1e15 in magnitude; infinity and NaN also give no value.
TEST(ToMoney, RefusesValuesOutsideTheRange) {
    EXPECT_FALSE(ToMoney(1e15).has_value());
    EXPECT_FALSE(ToMoney(-1e15).has_value());
    EXPECT_FALSE(ToMoney(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(ToMoney(std::nan("")).has_value());
    EXPECT_TRUE(ToMoney(9.2e14).has_value());
}

TEST(Money, TextsAreExact) {
    // toFixed4 always writes four decimals with a leading zero, while toPlain drops trailing zeros
    // and a bare point.
    EXPECT_EQ(Money::fromRaw(8437500).toFixed4(), "843.7500");
    EXPECT_EQ(Money::fromRaw(-12).toFixed4(), "-0.0012");
    EXPECT_EQ(Money::fromRaw(8437500).toPlain(), "843.75");
    EXPECT_EQ(Money::fromRaw(10000000).toPlain(), "1000");
    // The int64 minimum prints correctly even though its magnitude has no int64.
    EXPECT_EQ(Money::fromRaw(std::numeric_limits<int64_t>::min()).toFixed4(),
              "-922337203685477.5808");
    EXPECT_EQ((Money::fromRaw(5) + Money::fromRaw(-7)).raw(), -2);
}

TEST(Money, CheckedSumsAndDifferencesAreEmptyBeyondTheRange) {
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    constexpr int64_t bottom = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t a, b;
        std::optional<int64_t> sum, difference;
    };
    // An empty result means the raw sum or difference leaves int64. Zero minus the minimum is one
    // such case, because the negated minimum does not fit.
    const Case cases[] = {
        {5, -7, -2, 12},
        {top, 1, std::nullopt, top - 1},
        {top, -1, top - 1, std::nullopt},
        {bottom, -1, std::nullopt, bottom + 1},
        {bottom, 1, bottom + 1, std::nullopt},
        {0, bottom, bottom, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto sum = Money::CheckedSum(Money::fromRaw(c.a), Money::fromRaw(c.b));
        const auto difference = Money::CheckedDifference(Money::fromRaw(c.a), Money::fromRaw(c.b));
        EXPECT_EQ(sum.has_value(), c.sum.has_value()) << c.a << " + " << c.b;
        EXPECT_EQ(difference.has_value(), c.difference.has_value()) << c.a << " - " << c.b;
        if (sum && c.sum) {
            EXPECT_EQ(sum->raw(), *c.sum);
        }
        if (difference && c.difference) {
            EXPECT_EQ(difference->raw(), *c.difference);
        }
    }
}

// Halves go to even (12.5 to 12, 13.5 to 14, -2.5 to -2). A result outside the target type's
// range, or NaN, gives no value, while 32767.4 still fits. Floor rounds down and Truncate rounds
// toward zero.
TEST(RoundToInt, HalvesToEvenAndRangeIsChecked) {
    EXPECT_EQ(*RoundToInt16(12.5), 12);
    EXPECT_EQ(*RoundToInt16(13.5), 14);
    EXPECT_EQ(*RoundToInt16(-2.5), -2);
    EXPECT_EQ(*RoundToInt16(32767.4), 32767);
    EXPECT_FALSE(RoundToInt16(32767.6).has_value());
    EXPECT_FALSE(RoundToInt16(-32768.6).has_value());
    EXPECT_FALSE(RoundToInt16(std::nan("")).has_value());
    EXPECT_EQ(*RoundToInt32(2.5), 2);
    EXPECT_FALSE(RoundToInt32(3e9).has_value());
    EXPECT_EQ(Floor(-2.5), -3);
    EXPECT_EQ(Truncate(-2.5), -2);
}

// Leading blanks are skipped, and text with no number at its start gives 0. Reading stops at the
// first character that cannot continue the number ("100,000.00" gives 100, "1.2.3" gives 1.2).
// Inner spaces and newlines are skipped ("1 000" gives 1000). An incomplete exponent is ignored
// ("5e+" gives 5), and a huge negative exponent underflows to 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    struct Case {
        const char16_t* text;
        double value;
    } cases[] = {
        {u" 6.125%", 6.125},
        {u"$100", 0},
        {u"100,000.00", 100},
        {u"1.2.3", 1.2},
        {u"", 0},
        {u"  ", 0},
        {u"1 000", 1000},
        {u"\t-4.5abc", -4.5},
        {u"+7", 7},
        {u"1e3", 1000},
        {u"2E-2x", 0.02},
        {u"5e", 5},
        {u"5e+", 5},
        {u".5", 0.5},
        {u"-", 0},
        {u"--5", 0},
        {u"12\n34", 1234},
        {u"1e-99999", 0},
        {u"3.", 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
    // An overflowing exponent gives infinity, keeping the sign.
    EXPECT_TRUE(std::isinf(LeadingNumber(u"1e400")));
    EXPECT_TRUE(std::isinf(LeadingNumber(u"9e99999999999")));
    EXPECT_LT(LeadingNumber(u"-1e400"), 0);
}

// The inline fast rounding must give exactly what the careful one gives: on random values of
// every magnitude, on exact halves of a ten-thousandth and on their neighbours, and at the
// ends of the range.
TEST(ToMoney, FastPathAgreesWithTheCarefulRounding) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 15);
    std::uniform_int_distribution<int64_t> tenThousandths(-4'000'000'000'000'000,
                                                          4'000'000'000'000'000);
    // Both paths must agree on whether a value fits and on its raw. RoundNearHalfAware is held to
    // the careful answer only when it does not report its result as suspect.
    auto check = [](double x) {
        const std::optional<Money> fast = ToMoney(x);
        const std::optional<Money> careful = money_detail::ToMoneyCareful(x);
        ASSERT_EQ(fast.has_value(), careful.has_value()) << x;
        if (fast) {
            ASSERT_EQ(fast->raw(), careful->raw()) << std::setprecision(17) << x;
            bool suspect = false;
            const int64_t nearest = money_detail::RoundNearHalfAware(x, suspect);
            if (!suspect) {
                ASSERT_EQ(nearest, careful->raw()) << std::setprecision(17) << x;
            }
        }
    };
    for (int n = 0; n < 1'000'000; ++n) {
        check(mantissa(random) * std::pow(10.0, exponent(random)));
        // A half of a ten-thousandth, written as decimals are, and the doubles next to it.
        const double half = (double(tenThousandths(random) >> (n % 40)) + 0.5) / 1e4;
        check(half);
        check(std::nextafter(half, 0.0));
        check(std::nextafter(half, 1e300));
    }
    // Fixed cases: small ties, values beside the range limit on both sides, a huge value, NaN and
    // infinity.
    for (double x : {0.00015, -0.00015, 0.00005, 2.5e-4, 9.2e14, -9.2e14, 9.3e14, 4e14, 1e300,
                     std::nan(""), std::numeric_limits<double>::infinity()})
        check(x);
}
