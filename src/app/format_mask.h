#pragma once
// The format masks that turn numbers and dates into the texts every screen, printout and
// file shows. Pure functions of their arguments (the locale is passed in), so they are
// tested without a window.

#include "app/money.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace Mask {
inline constexpr QStringView Whole = u"###";
inline constexpr QStringView Whole4 = u"####";
inline constexpr QStringView Whole2 = u"##";
inline constexpr QStringView TwoDigits = u"00";
inline constexpr QStringView TwoDecimals = u"###.00";
inline constexpr QStringView PointTwoDecimals = u".00";
inline constexpr QStringView UpToTwoDecimals = u"###.##";
inline constexpr QStringView UpToTwoDecimalsShort = u"##.##";
inline constexpr QStringView Rate = u"###.000";
// Amounts group thousands and show two decimals; masks written with more '#' or doubled
// commas render the same, so this one mask stands for all of them.
inline constexpr QStringView Amount = u"###,###.00";
inline constexpr QStringView RateFactor = u"0.########";
inline constexpr QStringView ShortDate = u"Short Date";
} // namespace Mask

// Numeric masks: '#' a digit or nothing, '0' a digit or zero, ',' in the integer part groups
// by thousands, '.' the decimal point. The value is rounded to the mask's decimals with
// halves away from zero; integer digits beyond the mask are all shown.
//
// A double is rounded from its decimal form at 15 significant digits, a float from its
// shortest decimal form that reads back as the same float (the digits it was entered in),
// so a typed 2.675 shows as 2.68; Money from its exact digits. A value that rounds to zero shows
// without a minus sign. A value that is not finite gives an empty text.
QString FormatMask(double value, QStringView mask);
QString FormatMask(float value, QStringView mask);
QString FormatMask(Money value, QStringView mask);
inline QString FormatMask(int value, QStringView mask) {
    return FormatMask(double(value), mask);
}
namespace format_detail {
// The general rendering of Money from its decimal digits, which FormatMask shortcuts in
// integer arithmetic; kept so the two can be compared.
QString FormatMaskGeneral(Money value, QStringView mask);
} // namespace format_detail
// Dates: only the "Short Date" mask; an invalid date gives an empty text.
QString FormatMask(QDate date, QStringView mask, const QLocale& locale);

// A number in plain decimal form with at most `significantDigits` digits, no exponent, no
// trailing zero decimals and no grouping ("26.07142857", "0.5", "100000"), as data files
// hold numbers. Not-finite values give "0".
QString PlainNumber(double value, int significantDigits);

// A text of exactly n characters: the text at the right end with blanks in front; a text
// longer than n is cut to its first n characters.
QString RightAlign(QStringView text, int n);

// An amount with the currency symbol in front, right-aligned in `width` characters as boxes
// and labels show amounts.
template <typename Number>
QString CurrencyText(QStringView symbol, Number value, QStringView mask, int width) {
    return RightAlign(symbol.toString() + FormatMask(value, mask), width);
}
