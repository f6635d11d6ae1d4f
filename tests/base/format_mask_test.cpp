/*
 * Checks how FormatMask renders doubles, floats and Money through mask strings, along with the
 * PlainNumber, RightAlign, CurrencyText and FormatMaskAligned helpers built on it. Most tests are
 * tables of value, mask and expected text. Two randomized tests feed many values through every
 * mask shape in kEveryMaskShape. They check that FormatMask's fast paths for Money and double give
 * exactly what format_detail::FormatMaskGeneral gives. Fixed seeds make any failure repeat.
 */
#include "base/format_mask.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <random>

namespace {
// One table row: the value, its mask as UTF-16 text, and the expected UTF-8 output.
struct DoubleCase {
    double value;
    const char16_t* mask;
    const char* text;
};
} // namespace

// The cases fix the mask rules. '#' places show nothing for zero, so 0 and 0.4 by "###" are empty,
// while '0' places force digits ("00" makes 3 into "03"). Integer digits are never cut (12345 by
// "###"). Halves round away from zero (2.5 to 3, -2.5 to -3). A negative that rounds to zero loses
// its sign (-0.004 to ".00"). Grouping is every three digits however many commas the mask holds.
// Optional decimals drop trailing zeros but keep the point (6 to "6.").
TEST(FormatMask, RendersEveryMask) {
    const DoubleCase cases[] = {
        // whole numbers: zero is empty, all digits shown, halves away from zero
        {0, u"###", ""},
        {40, u"###", "40"},
        {12345, u"###", "12345"},
        {2.5, u"###", "3"},
        {-2.5, u"###", "-3"},
        {0.4, u"###", ""},
        {-0.4, u"###", ""},
        {482, u"####", "482"},
        {7, u"##", "7"},
        {0, u"##", ""},
        {3, u"00", "03"},
        {0, u"00", "00"},
        {12, u"00", "12"},
        {123, u"00", "123"},
        // two decimals
        {0, u"###.00", ".00"},
        {0.5, u"###.00", ".50"},
        {25, u"###.00", "25.00"},
        {18.5384615, u"###.00", "18.54"},
        {-0.5, u"###.00", "-.50"},
        {0.005, u"###.00", ".01"},
        {-0.004, u"###.00", ".00"},
        {365.25, u"###.00", "365.25"},
        {0, u".00", ".00"},
        {1000, u".00", "1000.00"},
        // up to two decimals, the point stays
        {6, u"###.##", "6."},
        {6.5, u"###.##", "6.5"},
        {26.0714285714, u"###.##", "26.07"},
        {364.5, u"###.##", "364.5"},
        {0, u"###.##", "."},
        {12.03, u"##.##", "12.03"},
        {0.999, u"###.##", "1."},
        // rates
        {6.125, u"###.000", "6.125"},
        {0.5, u"###.000", ".500"},
        {10.125, u"###.000", "10.125"},
        {2.0005, u"###.000", "2.001"},
        // money, grouped
        {100000, u"####,,###.00", "100,000.00"},
        {1234567.125, u"###,###.00", "1,234,567.13"},
        {0.5, u"###,###.00", ".50"},
        {999.995, u"##,,###.00", "1,000.00"},
        {-1234.5, u"###,,###.00", "-1,234.50"},
        {123456789012.34, u"###,###.00", "123,456,789,012.34"},
        {1e20, u"###,###.00", "100,000,000,000,000,000,000.00"},
        {2.675, u"###,###.00", "2.68"},
        {1.005, u"###,###.00", "1.01"},
        {999, u"###,###.00", "999.00"},
        // rate factor
        {0.00541, u"0.########", "0.00541"},
        {0.0084375000248, u"0.########", "0.0084375"},
        {0, u"0.########", "0."},
        {1, u"0.########", "1."},
        {0.000000005, u"0.########", "0.00000001"},
    };
    // A failure names both the value and the mask.
    for (const auto& c : cases)
        EXPECT_EQ(FormatMask(c.value, QString::fromUtf16(c.mask)).toStdString(), c.text)
            << c.value << " by " << QString::fromUtf16(c.mask).toStdString();
}

// A float is rounded from the shortest decimal that reads back as it, not from its widened double.
// Otherwise 2.675f would show 2.67.
TEST(FormatMask, FloatsRoundFromTheirEnteredDigits) {
    // 2.675f widens to 2.67499995...; the typed value must still show as 2.68.
    EXPECT_EQ(FormatMask(2.675f, Mask::Amount), "2.68");
    EXPECT_EQ(FormatMask(10.125f, Mask::Rate), "10.125");
    EXPECT_EQ(FormatMask(100000.0f, Mask::Amount), "100,000.00");
    EXPECT_EQ(FormatMask(0.0f, Mask::Whole), "");
    // Amounts of eight or nine digits keep them: a typed principal with cents above 100,000.
    EXPECT_EQ(FormatMask(123456.78f, Mask::Amount), "123,456.78");
    // Eight significant digits survive, so 12345678.0f is not rounded to its seven-digit
    // neighbour.
    EXPECT_EQ(FormatMask(12345678.0f, Mask::Amount), "12,345,678.00");
}

// Money rounds from its exact raw ten-thousandths. Raw 9175350 is 917.5350, a half that rounds up
// to 917.54, while 9175349 rounds down. Raw -49, which is -0.0049, shows ".00" with no sign.
TEST(FormatMask, MoneyUsesItsExactDigits) {
    EXPECT_EQ(FormatMask(Money::fromRaw(9175350), Mask::Amount), "917.54"); // 917.535
    EXPECT_EQ(FormatMask(Money::fromRaw(9175349), Mask::Amount), "917.53");
    EXPECT_EQ(FormatMask(Money::fromRaw(-9175350), Mask::Amount), "-917.54");
    EXPECT_EQ(FormatMask(Money::fromRaw(-49), Mask::Amount), ".00");
    EXPECT_EQ(FormatMask(Money{}, Mask::PointTwoDecimals), ".00");
    EXPECT_EQ(FormatMask(Money::fromUnits(1000), Mask::Amount), "1,000.00");
    EXPECT_EQ(FormatMask(Money::fromUnits(3), Mask::Whole), "3");
    // The largest raw, 922337203685477.5807, rounds up to .58 without overflowing.
    EXPECT_EQ(FormatMask(Money::fromRaw(std::numeric_limits<int64_t>::max()), Mask::Amount),
              "922,337,203,685,477.58");
}

// Infinity and NaN give empty text rather than digits.
TEST(FormatMask, NotFiniteGivesEmptyText) {
    EXPECT_EQ(FormatMask(std::numeric_limits<double>::infinity(), Mask::Amount), "");
    EXPECT_EQ(FormatMask(std::numeric_limits<double>::quiet_NaN(), Mask::Whole), "");
}

// The second argument counts significant digits: 7 suits widened floats, so 0.1f shows "0.1" and
// 12345678.0f shows "12345680". No exponent form is used (1e-5 gives "0.00001"), and negative zero
// shows as "0".
TEST(PlainNumber, WritesPlainDecimals) {
    EXPECT_EQ(PlainNumber(26.07142857, 15), "26.07142857");
    EXPECT_EQ(PlainNumber(double(6.125f), 7), "6.125");
    EXPECT_EQ(PlainNumber(double(0.1f), 7), "0.1");
    EXPECT_EQ(PlainNumber(double(100000.0f), 7), "100000");
    EXPECT_EQ(PlainNumber(double(12345678.0f), 7), "12345680");
    EXPECT_EQ(PlainNumber(-0.0, 7), "0");
    EXPECT_EQ(PlainNumber(-2.5, 7), "-2.5");
    EXPECT_EQ(PlainNumber(1e-5, 7), "0.00001");
}

// The text is padded on the left to the width; a longer text keeps its first width characters, and
// width 0 gives empty text.
TEST(RightAlign, PadsOrCuts) {
    EXPECT_EQ(RightAlign(u"40", 16), QString(14, u' ') + "40");
    EXPECT_EQ(RightAlign(u"abcdefghijklmnopqrst", 16), "abcdefghijklmnop");
    EXPECT_EQ(RightAlign(u"", 3), "   ");
    EXPECT_EQ(RightAlign(u"abc", 0), "");
}

// Money and doubles take an integer shortcut through the masks; they must render every
// value exactly as the general rendering from the decimal digits does.
const QStringView kEveryMaskShape[] = {Mask::Whole,
                                       Mask::Whole4,
                                       Mask::Whole2,
                                       Mask::TwoDigits,
                                       Mask::TwoDecimals,
                                       Mask::PointTwoDecimals,
                                       Mask::UpToTwoDecimals,
                                       Mask::UpToTwoDecimalsShort,
                                       Mask::Rate,
                                       Mask::Amount,
                                       u"###,,###.00",
                                       u"####,,###.00",
                                       u"##,,###.00",
                                       Mask::RateFactor,
                                       u"0.0000",
                                       u"#,##0.0##"};

// Each 64-bit draw is shifted right by 1 to 62 bits, so magnitudes spread from near the int64
// limit down to single digits; odd n are negated.
TEST(FormatMask, MoneyShortcutAgreesWithTheGeneralRendering) {
    const auto& masks = kEveryMaskShape;
    std::mt19937_64 random(1213);
    std::uniform_int_distribution<int> shift(1, 62);
    for (int n = 0; n < 50'000; ++n) {
        int64_t raw = int64_t(random() >> shift(random));
        // Every fifth raw has its last two digits set to 49, 50 or 51 after truncating toward
        // zero: for n%3 of 0, raw 123456 becomes 123400 + 50 - 1 = 123449.
        if (n % 2)
            raw = -raw;
        // Amounts that end in a half or just beside one at each number of decimals.
        if (n % 5 == 0)
            raw = raw / 100 * 100 + 50 + (n % 3) - 1;
        const Money m = Money::fromRaw(raw);
        for (QStringView mask : masks)
            ASSERT_EQ(FormatMask(m, mask), format_detail::FormatMaskGeneral(m, mask))
                << raw << " " << mask.toString().toStdString();
    }
    // Zero, values around half a cent, and both ends of int64, including the minimum whose
    // negation does not fit.
    for (int64_t raw : {int64_t(0), int64_t(-1), int64_t(49), int64_t(-50), int64_t(9999),
                        std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()})
        for (QStringView mask : masks)
            EXPECT_EQ(FormatMask(Money::fromRaw(raw), mask),
                      format_detail::FormatMaskGeneral(Money::fromRaw(raw), mask))
                << raw;
}

// Values start as fixed edge cases (signed zeros, known ties such as 2.675 and 1.005, 1e9 and its
// neighbour below, 1e15), followed by random powers of ten from 1e-7 to 1e12.
TEST(FormatMask, DoubleShortcutAgreesWithTheGeneralRendering) {
    std::mt19937_64 random(1214);
    std::uniform_real_distribution<double> exponent(-7.0, 12.0);
    std::uniform_int_distribution<int64_t> cents(0, 99'999'999'999);
    std::vector<double> values = {0.0,   -0.0,       0.5,           -0.5, 2.675,
                                  1.005, 0.004951,   999999999.995, 1e9,  1e9 - 0.005,
                                  0.125, -0.0049999, 123456.785,    1e15, 4.35e-7};
    for (int n = 0; n < 150'000; ++n) {
        double v = std::pow(10.0, exponent(random));
        switch (n % 5) {
        case 0: break;
        // A half at the second, third or fourth decimal, and its neighbours a few ulps away.
        case 1: v = (double(cents(random)) + 0.5) / 100.0; break;
        // This is the double just below a half at the third decimal, toward zero.
        case 2: v = std::nextafter((double(cents(random) / 10) + 0.5) / 1000.0, 0.0); break;
        // The offsets of -3 to 3 times 1e-7 shrink to multiples of 1e-11 after dividing by 1e4,
        // placing values a hair on either side of a fourth-decimal half.
        case 3: v = (double(cents(random)) + 0.5 + double(n % 7 - 3) * 1e-7) / 10000.0; break;
        // A half at the eighth decimal, where rate factors end.
        default: v = (double(cents(random) % 10'000'000) + 0.5 + double(n % 5 - 2) * 0.006) / 1e8;
        }
        // Every third value is negated, so halves are tested with both signs.
        if (n % 3 == 0)
            v = -v;
        values.push_back(v);
    }
    for (double v : values)
        for (QStringView mask : kEveryMaskShape)
            ASSERT_EQ(FormatMask(v, mask), format_detail::FormatMaskGeneral(v, mask))
                << std::setprecision(17) << v << " " << mask.toString().toStdString();
}

// The symbol is prefixed and the text right-aligned to the width. A text wider than the width is
// kept whole, not cut, while 1e11 shows five hashes right-aligned to the width. Double and Money
// inputs must give the same text.
TEST(CurrencyText, PadsKeepsWholeOrShowsOverflow) {
    struct Case {
        double value;
        int width;
        const char* text;
    } cases[] = {
        {843.75, 12, "     $843.75"},          {-0.004, 6, "  $.00"},
        {123456789.125, 8, "$123,456,789.13"}, {99999999999.99, 4, "$99,999,999,999.99"},
        {100000000000.0, 8, "   #####"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyText(u"$", c.value, Mask::Amount, c.width), QString::fromLatin1(c.text))
            << c.value;
        EXPECT_EQ(CurrencyText(u"$", *ToMoney(c.value), Mask::Amount, c.width),
                  QString::fromLatin1(c.text))
            << c.value;
    }
    // A multi-character symbol counts toward the width, and the float still rounds from its
    // entered digits.
    EXPECT_EQ(CurrencyText(u"DM ", 2.675f, Mask::Amount, 9), "  DM 2.68");
}

TEST(FormatMaskAligned, IsRightAlignOfTheMaskText) {
    EXPECT_EQ(FormatMaskAligned(26, Mask::Whole, 12), "          26");
    EXPECT_EQ(FormatMaskAligned(1234.5678, Mask::TwoDecimals, 4), "1234");
    EXPECT_EQ(FormatMaskAligned(Money::fromRaw(-12345), Mask::Amount, 7), "  -1.23");
    EXPECT_EQ(FormatMaskAligned(0.0084375, Mask::RateFactor, 10), " 0.0084375");
}
