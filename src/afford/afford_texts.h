#pragma once
// How the affordability values are written in their boxes: fixed-width, right-aligned texts
// with the currency symbol. Shared by the screen and the command-line calculator so both show
// the same characters. QtCore only.

#include <QString>
#include <QStringView>

inline constexpr int kAffordAmountWidth = 16; // principal and payment boxes
inline constexpr int kAffordRateWidth = 14;   // the rate box, before its "%"
inline constexpr int kAffordYearsWidth = 16;
inline constexpr int kAffordTotalWidth = 12; // the total interest box; longer totals are cut

QString AffordAmountText(double value, QStringView currencySymbol);
QString AffordRateText(double value);
// Typed periods are whole; a solved period shows two decimals.
QString AffordTypedYearsText(double value);
QString AffordComputedYearsText(double value);
QString AffordTotalText(double value, QStringView currencySymbol);

// The principal box when the screen opens: three blanks, the symbol and the amount. It is
// narrower than the accepted rendering (which pads to 16), and that is how the box first
// reads.
QString AffordOpeningPrincipalText(double value, QStringView currencySymbol);

// The quick help of the affordability screen: six paragraphs, each followed by an empty line
// except the last, lines separated by carriage return and line feed.
QString AffordQuickHelpText();
