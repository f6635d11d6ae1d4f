/*
 * Turns affordability values into the texts their boxes show. Each number goes through a format
 * mask, amounts get the currency symbol, and the result is padded to its box's width from the
 * header. The opening principal is the one text left unpadded. The screen's quick help is also
 * built here from fixed paragraphs.
 */
#include "afford/afford_texts.h"

#include "base/format_mask.h"

#include <QStringList>

QString AffordAmountText(double value, QStringView currencySymbol) {
    return CurrencyText(currencySymbol, value, Mask::Amount, kAffordAmountWidth);
}

QString AffordRateText(double value) {
    // The "%" is appended after the padding, so it sits outside the 14-character rate width
    // instead of taking one of its places.
    return RightAlign(FormatMask(value, Mask::Rate), kAffordRateWidth) + QLatin1Char('%');
}

QString AffordTypedYearsText(double value) {
    return RightAlign(FormatMask(value, Mask::Whole), kAffordYearsWidth);
}

QString AffordComputedYearsText(double value) {
    // A solved period can carry a fraction, so it uses a mask that allows decimals, at the same
    // width as typed years.
    return RightAlign(FormatMask(value, Mask::UpToTwoDecimalsShort), kAffordYearsWidth);
}

QString AffordTotalText(double value, QStringView currencySymbol) {
    return CurrencyText(currencySymbol, value, Mask::Amount, kAffordTotalWidth);
}

QString AffordOpeningPrincipalText(double value, QStringView currencySymbol) {
    return QStringLiteral("   ") + currencySymbol.toString() + FormatMask(value, Mask::Amount);
}

QString AffordQuickHelpText() {
    static const char* const paragraphs[] = {
        "Calculations are automatic, change the values in any yellow input box and on leaving "
        "the box the new result is calculated and shown in the white box, with Total Interest "
        "Paid in green.",
        "The type of calculation depends on which option button is active and will have a white "
        "result box beside it.",
        "For example, to find out how much Principal you could afford for a given Monthly "
        "payment.",
        "Click 'Calculate for Principal'",
        "Type in Monthly payment, leave the box by pressing <Enter>, click another box or "
        "'Calculate', results will show in white box.",
        "When using 'Calculate for Years', box will show results to two decimal places but will "
        "only allow whole year input.",
    };
    QStringList lines;
    // Each literal is read as Latin-1; the paragraphs hold only plain ASCII characters.
    for (const char* p : paragraphs)
        lines << QString::fromLatin1(p);
    return lines.join(QStringLiteral("\r\n\r\n"));
}
