/*
 * Checks locale-ordered short date formatting, date parsing and month and day arithmetic. The
 * three locales are built explicitly, so the expected texts never depend on the machine's own
 * settings. Parsing takes a fixed today, so yearless text and two-digit years resolve the same way
 * on every run.
 */
#include "base/dates.h"
#include "base/format_mask.h"

#include <gtest/gtest.h>

namespace {
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
const QLocale de(QLocale::German, QLocale::Germany);
// Yearless text such as "3/5" takes this year, as the expected 2026 results show.
const QDate today(2026, 12, 13);
} // namespace

TEST(ShortDate, IsNumericWithFourDigitYearInLocaleOrder) {
    const QDate d(2027, 3, 5);
    EXPECT_EQ(FormatMask(d, Mask::ShortDate, us), "3/5/2027");
    EXPECT_EQ(FormatMask(d, Mask::ShortDate, QLocale::c()), "3/5/2027");
    EXPECT_EQ(FormatMask(d, Mask::ShortDate, uk), "05/03/2027");
    EXPECT_EQ(FormatMask(d, Mask::ShortDate, de), "05.03.2027");
    // An invalid QDate gives empty text.
    EXPECT_EQ(FormatMask(QDate(), Mask::ShortDate, us), "");
}

TEST(ParseDate, AcceptsShortIsoAndYearlessForms) {
    struct Case {
        const char* text;
        const QLocale* locale;
        QDate expected;
    } cases[] = {
        {"3/5/2027", &us, {2027, 3, 5}},   {" 12/31/2026 ", &us, {2026, 12, 31}},
        {"2027-03-05", &us, {2027, 3, 5}}, {"2027-03-05", &uk, {2027, 3, 5}},
        {"05/03/2027", &uk, {2027, 3, 5}}, {"5.3.2027", &de, {2027, 3, 5}},
        {"3/5", &us, {2026, 3, 5}},        {"3/5/27", &us, {2027, 3, 5}},
        {"3/5/45", &us, {1945, 3, 5}},     {"2/29/2028", &us, {2028, 2, 29}},
    };
    // Two-digit years land in different centuries: "27" reads as 2027 and "45" as 1945, so the
    // choice depends on where the number falls, not on a fixed prefix.
    for (const auto& c : cases) {
        const auto d = ParseDate(QString::fromLatin1(c.text), *c.locale, today);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(*d, c.expected) << c.text;
    }
}

// A day past the month's end, month 13 in US order, February 29 in a non-leap year, too many
// parts, a bare number, an oversized year, a month name and zero parts are all refused.
TEST(ParseDate, RefusesTextThatIsNoDate) {
    for (const char* text : {"", "   ", "hello", "2/30/2027", "13/1/2027", "2/29/2027", "1/2/3/4",
                             "12", "99999/1/1", "Jan 5 2027", "0/0/2027"})
        EXPECT_FALSE(ParseDate(QString::fromLatin1(text), us, today).has_value()) << text;
}

TEST(DateArithmetic, MonthEndsAndLeapYears) {
    // A day past the end of the target month is clamped to that month's last day, leap February
    // included.
    EXPECT_EQ(AddMonths({2027, 1, 31}, 1), QDate(2027, 2, 28));
    EXPECT_EQ(AddMonths({2028, 1, 31}, 1), QDate(2028, 2, 29));
    EXPECT_EQ(AddMonths({2028, 2, 29}, 12), QDate(2029, 2, 28));
    EXPECT_EQ(AddDays({2028, 2, 22}, 7), QDate(2028, 2, 29));
    EXPECT_EQ(DateToDayCount({1899, 12, 30}), 0);
    // The count is a plain day difference: January 1, 1900 lies two days after day zero.
    EXPECT_EQ(DateToDayCount({1900, 1, 1}), 2);
    EXPECT_EQ(DayCountToDate(DateToDayCount({2027, 1, 15})), QDate(2027, 1, 15));
}
