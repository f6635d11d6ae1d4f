#include "afford/afford_texts.h"

#include "app/format_mask.h"

QString AffordAmountText(double value, QStringView currencySymbol) {
    return RightAlign(currencySymbol.toString() + FormatMask(value, Mask::Amount3),
                      kAffordAmountWidth);
}

QString AffordRateText(double value) {
    return RightAlign(FormatMask(value, Mask::Rate), kAffordRateWidth) + QLatin1Char('%');
}

QString AffordTypedYearsText(double value) {
    return RightAlign(FormatMask(value, Mask::Whole), kAffordYearsWidth);
}

QString AffordComputedYearsText(double value) {
    return RightAlign(FormatMask(value, Mask::UpToTwoDecimalsShort), kAffordYearsWidth);
}

QString AffordTotalText(double value, QStringView currencySymbol) {
    return RightAlign(currencySymbol.toString() + FormatMask(value, Mask::Amount3),
                      kAffordTotalWidth);
}

QString AffordOpeningPrincipalText(double value, QStringView currencySymbol) {
    return QStringLiteral("   ") + currencySymbol.toString() + FormatMask(value, Mask::Amount3);
}
