#pragma once
// Money, the fixed-point amount type, and the rounding and conversion operations that
// every calculation names. Plain C++ on QtCore strings only; no widgets, no settings.

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// A signed count of ten-thousandths of a currency unit. Sums and differences are exact as
// long as they stay in the 64-bit range: a calculation whose amounts may reach its ends uses
// CheckedSum and CheckedDifference and fails on an empty result; the operators are for sums
// known to fit, and a Debug build stops when one does not. Products with floating values go
// through ToMoney.
class Money {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(int64_t tenThousandths) {
        Money m;
        m.m_raw = tenThousandths;
        return m;
    }
    static constexpr Money fromUnits(int64_t units) { return fromRaw(units * Scale); }

    constexpr int64_t raw() const { return m_raw; }
    constexpr double toDouble() const { return double(m_raw) / double(Scale); }
    constexpr bool isZero() const { return m_raw == 0; }

    static constexpr std::optional<Money> CheckedSum(Money a, Money b) {
        int64_t sum = 0;
        if (__builtin_add_overflow(a.m_raw, b.m_raw, &sum))
            return std::nullopt;
        return fromRaw(sum);
    }
    static constexpr std::optional<Money> CheckedDifference(Money a, Money b) {
        int64_t difference = 0;
        if (__builtin_sub_overflow(a.m_raw, b.m_raw, &difference))
            return std::nullopt;
        return fromRaw(difference);
    }

    constexpr Money operator+(Money o) const { return fitting(CheckedSum(*this, o), o.m_raw > 0); }
    constexpr Money operator-(Money o) const {
        return fitting(CheckedDifference(*this, o), o.m_raw < 0);
    }
    constexpr Money operator-() const { return fitting(CheckedDifference(Money(), *this), true); }
    constexpr Money& operator+=(Money o) { return *this = *this + o; }
    constexpr Money& operator-=(Money o) { return *this = *this - o; }
    constexpr auto operator<=>(const Money&) const = default;

    // Exact value with four decimals: "843.7500", "-0.0012".
    QString toFixed4() const;
    // Exact value without trailing zero decimals, as data files hold it: "843.75", "1000".
    QString toPlain() const;

private:
    // The result of an operator whose caller knows it fits; a Release build that is wrong
    // about that gets the end of the range it went beyond (`upwards`: the upper end) rather
    // than undefined behaviour.
    static constexpr Money fitting(std::optional<Money> result, bool upwards) {
        Q_ASSERT_X(result.has_value(), "Money", "sum or difference beyond the range of Money");
        if (result)
            return *result;
        return fromRaw(upwards ? std::numeric_limits<int64_t>::max()
                               : std::numeric_limits<int64_t>::min());
    }

    int64_t m_raw = 0;
};

namespace money_detail {
// How near a half a product in ten-thousandths lies before the fast rounding may not give the
// careful one's answer: within kNearAHalf of a half the careful rounding judges the value at
// 15 significant digits, so the fast paths take only values whose distance from the nearest
// whole number stays below kClearOfAHalf.
inline constexpr double kNearAHalf = 1e-6;
inline constexpr double kClearOfAHalf = 0.5 - kNearAHalf;

// The careful rounding of ToMoney, for values near a half or near the ends of the range.
std::optional<Money> ToMoneyCareful(double x);

// x rounded to the nearest integer, a half to even: one instruction on every x86-64 (the
// default rounding mode), where std::llrint is a library call because of errno.
inline int64_t RoundHalfEven(double x) {
#if defined(__x86_64__) || defined(_M_X64)
    return _mm_cvtsd_si64(_mm_set_sd(x));
#else
    return std::llrint(x);
#endif
}

// x in ten-thousandths rounded to the nearest integer, with `suspect` set when that may not
// be ToMoney's answer: within a hair of a half, or outside the range of the fast path
// (including NaN). The schedule engine rounds its rows this way and redoes a suspect row.
inline int64_t RoundNearHalfAware(double x, bool& suspect) {
    const double product = x * 10000.0;
    const int64_t nearest = RoundHalfEven(product);
    // Both tests without a branch; written as "not below" so that NaN counts as suspect.
    const bool outOfRange = !(std::fabs(product) < 4.0e18);
    const bool nearAHalf = !(std::fabs(product - double(nearest)) < kClearOfAHalf);
    suspect |= outOfRange | nearAHalf;
    return nearest;
}
} // namespace money_detail

// Rounds to the nearest ten-thousandth, an exact half to the even neighbour. Empty when x
// is not finite or lies beyond the range of Money. Inline because the schedule engine calls
// it five times a row: values that are clearly off a half and well inside the range take
// the fast path, everything else the careful one, which gives the same result there.
inline std::optional<Money> ToMoney(double x) {
    const double product = x * double(Money::Scale);
    if (std::fabs(product) < 4.0e18) { // false for NaN and infinities
        const int64_t nearest = money_detail::RoundHalfEven(product);
        // Below 2^52 the difference is exact; above it every double is whole.
        if (std::fabs(product - double(nearest)) < money_detail::kClearOfAHalf)
            return Money::fromRaw(nearest);
    }
    return money_detail::ToMoneyCareful(x);
}

// A count of cents rounded to a whole one, a half away from zero, as lenders round a payment
// and each interest charge. Empty when it is not finite or lies beyond the cents that Money
// holds.
inline std::optional<int64_t> RoundCents(double cents) {
    if (!(std::fabs(cents) < 9.0e16)) // false for NaN and infinities
        return std::nullopt;
    // The one-instruction rounding takes a half to the even neighbour; the rest tells an exact
    // half (it is exact: below 2^52 the two lie within a unit of each other, above it every
    // double is whole). A loop that rounds each row keeps on without waiting for that test,
    // which is nearly always false, where a rounding by the rest would stall it on every row.
    int64_t nearest = money_detail::RoundHalfEven(cents);
    const double rest = cents - double(nearest);
    if (rest == 0.5 && cents > 0.0) [[unlikely]]
        ++nearest;
    else if (rest == -0.5 && cents < 0.0) [[unlikely]]
        --nearest;
    return nearest;
}
// An amount rounded to the nearest cent, a half away from zero; in cents.
inline std::optional<int64_t> ToCents(double x) {
    return RoundCents(x * 100.0);
}

// Round to the nearest integer, an exact half to the even one. Empty when out of range.
std::optional<int16_t> RoundToInt16(double x);
std::optional<int32_t> RoundToInt32(double x);

double Floor(double x);
double Truncate(double x);

// Reads the number at the start of a text, ignoring blanks, tabs and line ends anywhere:
// an optional sign, digits with at most one decimal point, an optional exponent. Reading
// stops at the first other character (a comma or a currency symbol); no number gives 0.
// Magnitudes beyond the double range give an infinity of the read sign.
double LeadingNumber(QStringView text);

// The number in an entry box as the user means it. A box that still holds its formatted
// text (the currency symbol in front, grouping commas, a percent sign) would read as 0 or
// stop at the first comma; those characters are taken out before the number is read.
// Typed text holds none of them and reads as LeadingNumber reads it.
double EnteredNumber(QStringView text, QStringView currencySymbol);
// The entered text without that formatting and without blanks: what the user typed.
QString EnteredDigits(QStringView text, QStringView currencySymbol);

// Amount boxes and the additional payments take amounts below one billion, typed in at most
// 13 characters: every result such amounts give is shown whole.
inline constexpr double kAmountEntryLimit = 1e9;
inline constexpr int kAmountEntryMaxChars = 13;

// A plain decimal with at most `decimals` decimals as a whole number of its last place, as
// the whole-cents calculators read amounts and rates typed: "6.738" with 3 is 6738, "200.5"
// with 2 is 20050. No sign, no exponent, no grouping; anything else is empty.
std::optional<int64_t> ScaledDecimal(QStringView text, int decimals);

double Power(double a, double b);
double NaturalLog(double x);
