#pragma once
// The format masks that turn numbers and dates into the texts every screen, printout and
// file shows. Pure functions of their arguments (the locale is passed in), so they are
// tested without a window.

#include "base/money.h"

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
// The general rendering from the decimal digits, which FormatMask shortcuts in integer
// arithmetic; kept so the two can be compared.
QString FormatMaskGeneral(Money value, QStringView mask);
// The same for a double, from its 15 significant digits.
QString FormatMaskGeneral(double value, QStringView mask);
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
// RightAlign(FormatMask(value, mask), n), with one allocation instead of two.
QString FormatMaskAligned(double value, QStringView mask, int n);
QString FormatMaskAligned(Money value, QStringView mask, int n);
inline QString FormatMaskAligned(int value, QStringView mask, int n) {
    return FormatMaskAligned(double(value), mask, n);
}
// As RightAlign, but a text longer than n is kept whole: for amounts, where a cut would show a
// wrong figure.
QString RightAlignWhole(QStringView text, int n);

// The widest amounts the boxes, labels and grid columns are made to show whole: an amount
// at most as large as a principal can be typed (below one billion), and an interest or total
// below a hundred billion, which such a principal reaches only at rates beyond 200 %.
inline constexpr QStringView kWidestPrincipalText = u"999,999,999.99";
inline constexpr QStringView kWidestAmountText = u"99,999,999,999.99";
// What an amount shows when it is wider still: a cut amount would show a wrong figure.
inline constexpr QStringView kAmountOverflowText = u"#####";

// An amount by a money mask, or kAmountOverflowText when it is wider than kWidestAmountText.
template <typename Number> QString ShownAmount(Number value, QStringView mask) {
    QString text = FormatMask(value, mask);
    if (text.size() > kWidestAmountText.size())
        return kAmountOverflowText.toString();
    return text;
}

// `symbol` in front of an amount text, except before kAmountOverflowText: "$#####" would
// read as a figure.
inline QString AmountWithSymbol(QStringView symbol, const QString& amount) {
    return amount == kAmountOverflowText ? amount : symbol.toString() + amount;
}

// An amount with the currency symbol in front, right-aligned in `width` characters as boxes
// and labels show amounts. A longer one is shown whole, not cut (its box or label has room
// for it); one wider than kWidestAmountText shows as kAmountOverflowText.
// `symbol` and `amount` side by side, right-aligned in `width` characters or whole when longer.
QString PaddedCurrencyText(QStringView symbol, QStringView amount, int width);
QString CurrencyText(QStringView symbol, double value, QStringView mask, int width);
QString CurrencyText(QStringView symbol, float value, QStringView mask, int width);
QString CurrencyText(QStringView symbol, Money value, QStringView mask, int width);
