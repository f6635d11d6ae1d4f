#pragma once
// Inputs and row readers shared by the engine tests: the worked mortgage of 100,000 at
// 10.125 % over 25 years, and rows rendered as their exact stored amounts.

#include "base/dates.h"
#include "base/format_mask.h"
#include "tables/schedule_engine.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr PaymentFrequency kMonthly = PaymentFrequency::Monthly;
inline constexpr PaymentFrequency kSemimonthly = PaymentFrequency::Semimonthly;
inline constexpr PaymentFrequency kTwoWeeks = PaymentFrequency::TwoWeeks;
inline constexpr PaymentFrequency kOneWeek = PaymentFrequency::OneWeek;
inline constexpr PaymentFrequency kBiweeklyAcc = PaymentFrequency::BiweeklyAccelerated;
inline constexpr PaymentFrequency kWeeklyAcc = PaymentFrequency::WeeklyAccelerated;

inline ScheduleInputs WorkedMortgage(PaymentFrequency frequency = kMonthly,
                                     int16_t view = kShowAllPayments) {
    ScheduleInputs in;
    in.tableKind = kTableKindMortgage;
    in.principal = 100000.0f;
    in.ratePercent = 10.125f;
    in.years = 25.0f;
    in.compounding = Compounding::Monthly;
    in.frequency = frequency;
    in.showPayments = view;
    return in;
}

inline void SetPrePayment(ScheduleInputs& in, int year, double amount) {
    in.prePayTable(year, PrePayCol::YearNumber) = Money::fromUnits(year);
    in.prePayTable(year, PrePayCol::Amount) = *ToMoney(amount);
    in.prePayCount = 0;
    for (int y = 1; y < kYearRows; ++y)
        in.prePayCount += in.prePayTable(y, PrePayCol::Amount) > Money() ? 1 : 0;
}

inline ScheduleResult Computed(const ScheduleInputs& in) {
    ScheduleOutcome outcome = ComputeSchedule(in);
    EXPECT_TRUE(outcome.ok()) << "failure " << int(outcome.failure);
    return outcome.result ? *outcome.result : ScheduleResult{};
}

// Interest, principal, balance, cumulative interest and cumulative principal as their exact
// four-decimal values, so a failing row shows whole.
inline std::string Amounts(const ScheduleRow& row) {
    QStringList parts;
    for (int col = ScheduleCol::Interest; col <= ScheduleCol::CumPrincipal; ++col)
        parts << row[std::size_t(col)].toFixed4();
    return parts.join(u' ').toStdString();
}

inline int Units(Money cell) {
    return int(cell.raw() / Money::Scale);
}
