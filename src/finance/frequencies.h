#pragma once
// The compounding and payment frequency choices every calculator offers, the days-in-year
// variants of weekly and two-weekly payments, and the rate factors built from them.
// QtCore and the number types only; no screen, no settings file.

#include "base/program_state.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

// ---------------------------------------------------------------------------------------
// Interest compounding frequency. The texts are what the drop-down boxes list, leading
// blanks included; the index is the one DefaultCompounding stores.
struct CompoundingRow {
    QStringView text;
    int16_t compoundsPerYear;
};

inline constexpr std::array<CompoundingRow, 5> CompoundingChoice{{
    {u"      Monthly", 12},
    {u"    Bimonthly", 6}, // every two months
    {u"    Quarterly", 4},
    {u"   Semiannual", 2},
    {u"       Annual", 1},
}};

// The choices' short names, index for index: what kestrane-cli takes and the CSV of a
// comparison gives.
inline constexpr std::array<QLatin1StringView, 5> CompoundingNames{
    QLatin1StringView("monthly"), QLatin1StringView("bimonthly"), QLatin1StringView("quarterly"),
    QLatin1StringView("semiannual"), QLatin1StringView("annual")};

// Compounding periods per year of the row whose text equals `text` exactly (case and blanks
// count); 0 when no row matches, which a calculation treats as a wrong entry.
int16_t CompoundsPerYear(QStringView text);

// ---------------------------------------------------------------------------------------
// Payment frequency and type.
enum class PaymentPeriods : int8_t {
    Twelve,     // 12 periods a year
    TwentyFour, // 24 periods a year
    TwoWeeks,   // PeriodsPerYear2Weeks of the days-in-year choice
    OneWeek,    // PeriodsPerYear1Week of the days-in-year choice
};

enum class DateStep : int8_t {
    Month,     // one month
    HalfMonth, // odd payments a month apart, each even one 14 days after the odd before it
    TwoWeeks,  // 14 days
    OneWeek,   // 7 days
};

// Payments that run until repaid (not a fixed number) stop this many payments after the
// frequency's years of the term at the latest: room for the rounding of a long plan, and an
// end for one whose payment never repays it.
inline constexpr double kRunOnPayments = 50.0;

struct FrequencyRow {
    QStringView text;
    int16_t paymentsPerYear; // whole payments a year, as PaymentsPerYear holds it
    PaymentPeriods periods;  // periods per year p used in the rate factor
    double share;            // payment as a share of the monthly payment
    DateStep step;
    // How many payments the loop may run: monthly payments stop after 12 x years; the others
    // run until repaid but at most runPerYear x years + 50.
    int16_t runPerYear;
    bool runsExactly; // true for monthly: exactly 12 x years payments
};

inline constexpr std::array<FrequencyRow, 6> FrequencyChoice{{
    {u"      Monthly", 12, PaymentPeriods::Twelve, 1.0, DateStep::Month, 12, true},
    {u"  Semimonthly", 24, PaymentPeriods::TwentyFour, 1.0 / 2.0, DateStep::HalfMonth, 26, false},
    {u"      2 Weeks", 26, PaymentPeriods::TwoWeeks, 12.0 / 26.0, DateStep::TwoWeeks, 26, false},
    {u"      1 Week", 52, PaymentPeriods::OneWeek, 12.0 / 52.0, DateStep::OneWeek, 52, false},
    {u" Biweekly(Acc)", 26, PaymentPeriods::TwoWeeks, 1.0 / 2.0, DateStep::TwoWeeks, 26, false},
    {u"   Weekly(Acc)", 52, PaymentPeriods::OneWeek, 1.0 / 4.0, DateStep::OneWeek, 52, false},
}};

inline constexpr std::array<QLatin1StringView, 6> FrequencyNames{
    QLatin1StringView("monthly"),      QLatin1StringView("semimonthly"),
    QLatin1StringView("2-weeks"),      QLatin1StringView("1-week"),
    QLatin1StringView("biweekly-acc"), QLatin1StringView("weekly-acc")};

// The row whose text equals `text` exactly; nullptr when none does.
const FrequencyRow* FindFrequency(QStringView text);

// Payment periods per year p of a frequency, given the days-in-year periods in force.
double PaymentPeriodsPerYear(const FrequencyRow& row, double periodsPerYear2Weeks,
                             double periodsPerYear1Week);

// ---------------------------------------------------------------------------------------
// The choices as the engines take them: each the place of its row in the lists above, which
// is the order of the drop-downs. Texts, file items and command-line words are turned into
// these where they come in (CompoundingOfText, FrequencyOfText).
enum class Compounding : int8_t { Monthly, Bimonthly, Quarterly, Semiannual, Annual };
inline constexpr int kCompoundingCount = int(CompoundingChoice.size());

enum class PaymentFrequency : int8_t {
    Monthly,
    Semimonthly,
    TwoWeeks,
    OneWeek,
    BiweeklyAccelerated,
    WeeklyAccelerated,
};
inline constexpr int kPaymentFrequencyCount = int(FrequencyChoice.size());

inline const CompoundingRow& CompoundingRowOf(Compounding compounding) {
    return CompoundingChoice[std::size_t(compounding)];
}
inline const FrequencyRow& FrequencyRowOf(PaymentFrequency frequency) {
    return FrequencyChoice[std::size_t(frequency)];
}
// The choice whose text equals `text` exactly (case and blanks count); empty when none does.
std::optional<Compounding> CompoundingOfText(QStringView text);
std::optional<PaymentFrequency> FrequencyOfText(QStringView text);
// The compounding of `compoundsPerYear` periods a year; empty for any other count.
std::optional<Compounding> CompoundingOfPeriods(int compoundsPerYear);

// ---------------------------------------------------------------------------------------
// Rate factors for an annual rate in percent (6.5 means 6.5 %), entered as a 32-bit value.
// The rate over 100 is rounded to a float first, as the entered rates are held.
//   g = 1 + r / c;  monthly = g^(c/12) - 1;  periodic = g^(c/p) - 1
double MonthlyRateFactor(float ratePercent, int compoundsPerYear);
// g = 1 + r / c with r the rate over 100 held as a float, as the entered rate is.
double GrowthPerCompounding(float ratePercent, int compoundsPerYear);
double PeriodicRateFactor(float ratePercent, int compoundsPerYear, double periodsPerYear);

// Text of the interest rate factor label: "0.########".
QString PeriodicRText(double factor);
// Text of the days-in-year label: "Normal" for 12 or 24 payments a year, else the days
// ("365.25", "365", "364.5").
QString InDaysText(int paymentsPerYear, float daysInYear);

// ---------------------------------------------------------------------------------------
// Days in the year of weekly and two-weekly payments. The periods of the fixed choices are
// stored eight-decimal constants, not run-time quotients (365 / 14 differs from 26.07142857
// in the ninth decimal, and saved files and worked figures rely on the constants).
struct DaysInYearRow {
    QStringView caption;
    float daysInYear;
    double periodsPerYear2Weeks;
    double periodsPerYear1Week;
};

inline constexpr std::array<DaysInYearRow, 4> DaysInYearChoices{{
    {u"365.25", 365.25f, 26.08928571, 52.17857143},
    {u"365", 365.0f, 26.07142857, 52.14285714},
    {u"364", 364.0f, 26.0, 52.0},
    {u"363", 363.0f, 25.92857143, 51.85714286},
}};

inline constexpr int16_t kDaysInYearNormal = 1; // 365 days, in force when a screen opens
inline constexpr int16_t kDaysInYearTyped = 4;  // the days typed by the user
inline constexpr QStringView kDaysInYearTypedCaption = u"Type in year";

// Sets DaysInYearChoice, DaysInYear, PeriodsPerYear2Weeks and PeriodsPerYear1Week for
// choice 0 to 3 from the table; for choice 4 from `typedDays` x (periods x / 14 and x / 7
// computed in double). Any other choice leaves the state unchanged.
void ApplyDaysInYearChoice(ProgramState& state, int16_t choice, float typedDays = 0.0f);

// A typed number of days is accepted when 363 <= x <= 365.25, the limits the message names.
bool TypedDaysInYearAccepted(double x);
