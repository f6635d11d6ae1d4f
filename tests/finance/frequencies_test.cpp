/*
 * Checks the lookups behind the frequency boxes: box texts mapped to compounding counts and to
 * payment frequency rows, and the periodic rate factors derived from a rate and a compounding
 * count. It also covers the days-in-year choice, its accepted range and the texts shown for these
 * values. The lookups match the drop-down texts exactly, leading blanks and case included, and
 * give zero, null or an empty optional for anything else. The rate tests compare against closed
 * forms built from the 32-bit rate widened to double.
 */
#include "finance/frequencies.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CompoundsPerYear, MatchesTheBoxTextExactly) {
    // The texts carry their leading blanks exactly as the boxes list them; 0 is the answer for a
    // text that matches no row.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("      Monthly"), 12},
        {QStringLiteral("    Bimonthly"), 6},
        {QStringLiteral("    Quarterly"), 4},
        {QStringLiteral("   Semiannual"), 2},
        {QStringLiteral("       Annual"), 1},
        // Without its blanks, or in another case, a text matches no row.
        {QStringLiteral("Monthly"), 0},
        {QStringLiteral("      monthly"), 0},
        {QString(), 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CompoundsPerYear(text), expected) << text.toStdString();
}

TEST(FrequencyChoice, PlainAndAcceleratedChoicesDifferOnlyInTheirShare) {
    // Both rows are found by exact text, and both make 26 payments a year.
    const FrequencyRow* plain = FindFrequency(u"      2 Weeks");
    const FrequencyRow* accelerated = FindFrequency(u" Biweekly(Acc)");
    ASSERT_TRUE(plain && accelerated);
    EXPECT_EQ(plain->paymentsPerYear, 26);
    EXPECT_EQ(accelerated->paymentsPerYear, 26);
    // For the plain two-week row, the periods a year are the first figure passed, 26.07142857, and
    // not its 26 payments.
    EXPECT_DOUBLE_EQ(PaymentPeriodsPerYear(*plain, 26.07142857, 52.14285714), 26.07142857);
    // The share is the part of the monthly payment paid each period. Plain two weeks pays 12/26 of
    // it, so 26 payments make 12 months' worth. Accelerated biweekly pays exactly half, so its 26
    // payments make 13.
    EXPECT_DOUBLE_EQ(plain->share, 12.0 / 26.0);
    EXPECT_DOUBLE_EQ(accelerated->share, 0.5);
    EXPECT_EQ(FindFrequency(u"   Weekly(Acc)")->share, 0.25);
    EXPECT_EQ(FindFrequency(u"1 Week"), nullptr);
}

TEST(RateFactor, WorkedFactors) {
    const float rate = 10.125f;
    // The 32-bit rate over 100, divided by 12: slightly above 0.0084375.
    EXPECT_NEAR(MonthlyRateFactor(rate, 12), 0.0084375000248, 1e-13);
    // With 12 periods a year, the periodic factor must equal the monthly factor bit for bit.
    EXPECT_EQ(PeriodicRateFactor(rate, 12, 12.0), MonthlyRateFactor(rate, 12));
    EXPECT_EQ(PeriodicRText(MonthlyRateFactor(rate, 12)), QStringLiteral("0.0084375"));
    // With semiannual compounding the half-year rate 0.10125/2 is spread over six months as a
    // sixth root: 1.050625 to the power 1/6, less 1, is about 0.0082648.
    EXPECT_NEAR(MonthlyRateFactor(rate, 2), std::pow(1.0 + double(0.10125f) / 2, 1.0 / 6) - 1,
                1e-15);
    EXPECT_NEAR(MonthlyRateFactor(rate, 2), 0.0082648, 1e-7);
    // 12 % compounded quarterly is 3 % a quarter, so a month grows by the cube root of 1.03.
    const int quarterly = CompoundsPerYear(u"    Quarterly");
    EXPECT_NEAR(MonthlyRateFactor(12.0f, quarterly), std::pow(1.0 + double(0.12f) / 4, 1.0 / 3) - 1,
                1e-15);
    EXPECT_NEAR(MonthlyRateFactor(12.0f, quarterly), 0.0099016, 1e-7);
    // With annual compounding the month's factor is the twelfth root of 1.10125, less 1.
    EXPECT_NEAR(MonthlyRateFactor(rate, 1), std::pow(1.0 + double(0.10125f), 1.0 / 12) - 1, 1e-15);
    // The monthly-compounded rate 1 + 0.10125/12 is raised to 12 over the periods a year, here the
    // 365-day two-week count.
    EXPECT_NEAR(PeriodicRateFactor(rate, 12, 26.07142857),
                std::pow(1.0 + double(0.10125f) / 12, 12 / 26.07142857) - 1, 1e-15);
    EXPECT_EQ(PeriodicRText(0.0), QStringLiteral("0."));
}

TEST(InDaysText, NormalForMonthlyAndSemimonthlyElseTheDays) {
    // Monthly (12) and semimonthly (24) show Normal whatever days are given. Other frequencies
    // show the days with no trailing zeros.
    EXPECT_EQ(InDaysText(12, 365.0f), QStringLiteral("Normal"));
    EXPECT_EQ(InDaysText(24, 363.0f), QStringLiteral("Normal"));
    EXPECT_EQ(InDaysText(26, 365.25f), QStringLiteral("365.25"));
    EXPECT_EQ(InDaysText(52, 365.0f), QStringLiteral("365"));
    EXPECT_EQ(InDaysText(26, 364.5f), QStringLiteral("364.5"));
}

TEST(DaysInYear, FixedChoicesUseTheStoredConstantsTypedOnesTheQuotients) {
    ProgramState state;
    ApplyDaysInYearChoice(state, 1);
    EXPECT_EQ(state.DaysInYearChoice, 1);
    EXPECT_EQ(state.DaysInYear, 365.0f);
    EXPECT_EQ(state.PeriodsPerYear2Weeks, 26.07142857);
    EXPECT_NE(state.PeriodsPerYear2Weeks, 365.0 / 14.0);
    EXPECT_EQ(state.PeriodsPerYear1Week, 52.14285714);
    // Choice 0 gives 365.25 days and 365.25/7 rounded to eight decimals. Choice 3 gives the
    // two-week count of 363/14.
    ApplyDaysInYearChoice(state, 0);
    EXPECT_EQ(state.DaysInYear, 365.25f);
    EXPECT_EQ(state.PeriodsPerYear1Week, 52.17857143);
    ApplyDaysInYearChoice(state, 3);
    EXPECT_EQ(state.PeriodsPerYear2Weeks, 25.92857143);

    // A typed year records choice 4 and computes the counts as quotients: 364.5/14 =
    // 26.0357142857... and 364.5/7.
    ApplyDaysInYearChoice(state, kDaysInYearTyped, 364.5f);
    EXPECT_EQ(state.DaysInYearChoice, 4);
    EXPECT_EQ(state.DaysInYear, 364.5f);
    EXPECT_DOUBLE_EQ(state.PeriodsPerYear2Weeks, 26.035714285714285);
    EXPECT_DOUBLE_EQ(state.PeriodsPerYear1Week, 364.5 / 7.0);

    // An unknown choice leaves both the choice and the days as they were, even though days were
    // passed.
    ApplyDaysInYearChoice(state, 7, 300.0f); // no such choice: nothing changes
    EXPECT_EQ(state.DaysInYearChoice, 4);
    EXPECT_EQ(state.DaysInYear, 364.5f);
}

// "Must be between 363 and 365.25 days": the limits are days too.
TEST(DaysInYear, TypedDaysLieFrom363To365Point25BothIncluded) {
    // Both bounds are included. 0.0 shows that an unset value is refused.
    const struct {
        double days;
        bool accepted;
    } cases[] = {
        {362.99, false}, {363.0, true},   {363.01, true}, {365.24, true},
        {365.25, true},  {365.26, false}, {400.0, false}, {0.0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedDaysInYearAccepted(c.days), c.accepted) << c.days;
    // Held as a float, as the dialog holds them.
    EXPECT_TRUE(TypedDaysInYearAccepted(double(365.25f)));
    EXPECT_TRUE(TypedDaysInYearAccepted(double(363.0f)));
}

// The drop-downs' texts, exactly as listed, are the only texts that name a choice.
TEST(Choices, TextsNameTheirChoiceAndNothingElseDoes) {
    // Every text in both tables maps back to the enum value of its own index.
    for (int i = 0; i < kCompoundingCount; ++i)
        EXPECT_EQ(CompoundingOfText(CompoundingChoice[std::size_t(i)].text), Compounding(i));
    for (int i = 0; i < kPaymentFrequencyCount; ++i)
        EXPECT_EQ(FrequencyOfText(FrequencyChoice[std::size_t(i)].text), PaymentFrequency(i));
    // Texts without their blanks, in another case, empty or unknown name no choice in either
    // table.
    for (const char* text : {"Monthly", "Daily", "", "      monthly", "1 Week"}) {
        EXPECT_FALSE(CompoundingOfText(QString::fromLatin1(text))) << text;
        EXPECT_FALSE(FrequencyOfText(QString::fromLatin1(text))) << text;
    }
    // Four compounds a year map to Quarterly; 3 maps to no choice.
    EXPECT_EQ(CompoundingOfPeriods(4), Compounding::Quarterly);
    EXPECT_FALSE(CompoundingOfPeriods(3));
}
