/*
 * Turns drop-down texts and counts into compounding and payment-frequency rows, enum values and
 * counts by linear search of the fixed tables, builds interest rate factors from an annual
 * percentage, formats the factor and days-in-year labels, and writes a days-in-year choice into
 * the program state. Every lookup compares texts exactly and reports no match as 0, nullptr or an
 * empty optional.
 */
#include "finance/frequencies.h"

#include "base/format_mask.h"
#include "base/money.h"

#include <cmath>

// The first row whose text matches wins; the blanks padding the texts must match too.
int16_t CompoundsPerYear(QStringView text) {
    for (const CompoundingRow& row : CompoundingChoice) {
        if (row.text == text)
            return row.compoundsPerYear;
    }
    return 0;
}

// The pointer refers into the constant table, so it stays valid for the whole program.
const FrequencyRow* FindFrequency(QStringView text) {
    for (const FrequencyRow& row : FrequencyChoice) {
        if (row.text == text)
            return &row;
    }
    return nullptr;
}

double PaymentPeriodsPerYear(const FrequencyRow& row, double periodsPerYear2Weeks,
                             double periodsPerYear1Week) {
    switch (row.periods) {
    case PaymentPeriods::Twelve: return 12.0;
    case PaymentPeriods::TwentyFour: return 24.0;
    case PaymentPeriods::TwoWeeks: return periodsPerYear2Weeks;
    case PaymentPeriods::OneWeek: return periodsPerYear1Week;
    }
    // Reached only for a value outside the four the switch names.
    return 12.0;
}

namespace {} // namespace

// The rate over 100 is rounded to a float before the division in double: 6.5 gives 0.065f, and
// with c = 12 g is about 1.0054167. A compounds count of 0, as CompoundsPerYear gives for an
// unknown text, must be caught before calling.
double GrowthPerCompounding(float ratePercent, int compoundsPerYear) {
    const float r = float(double(ratePercent) / 100.0);
    return 1.0 + double(r) / double(compoundsPerYear);
}

double MonthlyRateFactor(float ratePercent, int compoundsPerYear) {
    const double g = GrowthPerCompounding(ratePercent, compoundsPerYear);
    // The exponent c/12 spreads the compounding over a month: quarterly (c = 4) gives g^(1/3) - 1.
    return Power(g, double(compoundsPerYear) / 12.0) - 1.0;
}

double PeriodicRateFactor(float ratePercent, int compoundsPerYear, double periodsPerYear) {
    const double g = GrowthPerCompounding(ratePercent, compoundsPerYear);
    // With two-weekly payments at 365 days p is 26.07142857, so the exponent is c / 26.07142857.
    return Power(g, double(compoundsPerYear) / periodsPerYear) - 1.0;
}

QString PeriodicRText(double factor) {
    return FormatMask(factor, Mask::RateFactor);
}

QString InDaysText(int paymentsPerYear, float daysInYear) {
    // These frequencies do not depend on the days in the year.
    if (paymentsPerYear == 12 || paymentsPerYear == 24)
        return QStringLiteral("Normal");
    // The shortest text that reads back as the same float: "365.25", "365", "364.5".
    const QString shortest = QString::number(daysInYear, 'g', QLocale::FloatingPointShortest);
    const qsizetype point = shortest.indexOf(u'.');
    // No point and no exponent means a whole number: 365 takes the whole mask, 365.25 and 364.5
    // the two-decimal one.
    if (point < 0 && !shortest.contains(u'e'))
        return FormatMask(daysInYear, Mask::Whole);
    return FormatMask(daysInYear, Mask::UpToTwoDecimals);
}

void ApplyDaysInYearChoice(ProgramState& state, int16_t choice, float typedDays) {
    if (choice >= 0 && choice < int16_t(DaysInYearChoices.size())) {
        const DaysInYearRow& row = DaysInYearChoices[std::size_t(choice)];
        state.DaysInYearChoice = choice;
        state.DaysInYear = row.daysInYear;
        state.PeriodsPerYear2Weeks = row.periodsPerYear2Weeks;
        state.PeriodsPerYear1Week = row.periodsPerYear1Week;
    } else if (choice == kDaysInYearTyped) {
        state.DaysInYearChoice = choice;
        state.DaysInYear = typedDays;
        state.PeriodsPerYear2Weeks = double(typedDays) / 14.0;
        state.PeriodsPerYear1Week = double(typedDays) / 7.0;
    }
}

bool TypedDaysInYearAccepted(double x) {
    // The limits themselves are days a year can have, as the fixed choices 363 and 365.25 show.
    return x >= 363.0 && x <= 365.25;
}

// The index becomes the enum value, which holds only while the enum lists its members in the
// table's order.
std::optional<Compounding> CompoundingOfText(QStringView text) {
    for (std::size_t i = 0; i < CompoundingChoice.size(); ++i)
        if (CompoundingChoice[i].text == text)
            return Compounding(i);
    return std::nullopt;
}

std::optional<PaymentFrequency> FrequencyOfText(QStringView text) {
    for (std::size_t i = 0; i < FrequencyChoice.size(); ++i)
        if (FrequencyChoice[i].text == text)
            return PaymentFrequency(i);
    return std::nullopt;
}

// Matches the count, not the text: 4 gives Quarterly, 3 gives nothing.
std::optional<Compounding> CompoundingOfPeriods(int compoundsPerYear) {
    for (std::size_t i = 0; i < CompoundingChoice.size(); ++i)
        if (CompoundingChoice[i].compoundsPerYear == compoundsPerYear)
            return Compounding(i);
    return std::nullopt;
}
