/*
 * Table-driven checks of SolveAffordability over worked mortgages, bad compounding texts and
 * arithmetic that overflows or is not a number, and its forty-year limit. It also checks that
 * years it solves keep their fractions, and the padded texts and failure messages the screen
 * shows. The quick help's line layout and the payment's agreement with ComputeSchedule are checked
 * too. Each solver case copies its input, solves the one target and compares the target and the
 * unchanged others.
 */
#include "afford/afford_solver.h"
#include "afford/afford_texts.h"
#include "tables/schedule_engine.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The compounding texts carry their leading blanks; the unpadded "Monthly" case shows that a text
// without them fails with MissingEntry.
const QString kMonthly = QStringLiteral("      Monthly");
const QString kQuarterly = QStringLiteral("    Quarterly");
const QString kAnnual = QStringLiteral("       Annual");

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// NaN never equals anything, so a kNone expectation is tested with std::isnan, never ==.
constexpr double kNone = kNaN; // "no expectation" marker in the table

struct SolveCase {
    const char* name;
    AffordValues in;
    QString compounding;
    SolveFor target;
    AffordFailure failure;
    double solved; // expected solved value (kNone when it fails)
    double total;  // expected total interest (kNone when not checked)
    double tolerance;
};

// A reference to the target's member, so the loop reads the solved value and zeroes it through one
// call.
double& field(AffordValues& v, SolveFor t) {
    return t == SolveFor::Payment     ? v.MonthlyPayment
           : t == SolveFor::Principal ? v.Principal
                                      : v.Years;
}

// P, rate, years, payment
AffordValues V(double p, double r, double n, double a) {
    return AffordValues{p, r, n, a};
}

TEST(SolveAffordability, WorkedCasesAndFailures) {
    using F = AffordFailure;
    using S = SolveFor;
    // The monthly interest on 100,000 at 6.5 %, as the solver derives it (the rate goes
    // through a 32-bit float).
    const double interest = ((1.0 + double(0.065f) / 12.0) - 1.0) * 100000.0;
    // Infinity, for the inputs that must fail like NaN does.
    const double inf = std::numeric_limits<double>::infinity();

    // Solved values are given to four places, hence 5e-5. "Payment equal to the interest" pays
    // exactly the first month's interest, about 541.67 on 100,000 at 6.5 %, so the debt never
    // shrinks. "Payment 550" would take 64.6 years, beyond the forty-year limit.
    const SolveCase cases[] = {
        {"payment monthly", V(100000, 6.5, 25, 0), kMonthly, S::Payment, F::None, 675.2071,
         102562.14, 5e-5},
        {"payment annual", V(100000, 6.5, 25, 0), kAnnual, S::Payment, F::None, 663.6330, 99089.91,
         5e-5},
        {"payment quarterly is four per year", V(100000, 6.5, 25, 0), kQuarterly, S::Payment,
         F::None, 673.0284, 101908.51, 5e-5},
        {"years for 1000", V(100000, 6.5, 0, 1000), kMonthly, S::Years, F::None, 12.0349, 44419.00,
         5e-5},
        {"principal from 675.21", V(0, 6.5, 25, 675.21), kMonthly, S::Principal, F::None,
         100000.4226, kNone, 5e-5},
        {"years with no principal are 0", V(0, 6.5, 0, 1000), kMonthly, S::Years, F::None, 0.0, 0.0,
         1e-12},
        {"payment 550 needs 64.6 years", V(100000, 6.5, 0, 550), kMonthly, S::Years,
         F::PaymentTooSmall, kNone, kNone, 0},
        {"payment 500 below the interest", V(100000, 6.5, 0, 500), kMonthly, S::Years,
         F::PaymentTooSmall, kNone, kNone, 0},
        {"payment equal to the interest", V(100000, 6.5, 0, interest), kMonthly, S::Years,
         F::PaymentTooSmall, kNone, kNone, 0},
        {"years at 0 %", V(100000, 0, 0, 1000), kMonthly, S::Years, F::PaymentTooSmall, kNone,
         kNone, 0},
        {"years with no payment", V(0, 6.5, 0, 0), kMonthly, S::Years, F::PaymentTooSmall, kNone,
         kNone, 0},
        {"payment without principal", V(0, 6.5, 25, 0), kMonthly, S::Payment, F::MissingEntry,
         kNone, kNone, 0},
        {"payment at 0 %", V(100000, 0, 25, 0), kMonthly, S::Payment, F::MissingEntry, kNone, kNone,
         0},
        {"payment over 0 years", V(100000, 6.5, 0, 0), kMonthly, S::Payment, F::MissingEntry, kNone,
         kNone, 0},
        {"principal without payment", V(0, 6.5, 25, 0), kMonthly, S::Principal, F::MissingEntry,
         kNone, kNone, 0},
        {"principal at 0 %", V(0, 0, 25, 1000), kMonthly, S::Principal, F::MissingEntry, kNone,
         kNone, 0},
        {"unknown compounding text", V(100000, 6.5, 25, 0), QStringLiteral("Monthly"), S::Payment,
         F::MissingEntry, kNone, kNone, 0},
        {"unknown compounding when solving years", V(100000, 6.5, 0, 1000), QString(), S::Years,
         F::MissingEntry, kNone, kNone, 0},
        // Arithmetic that overflows or has no value must come back as a failure.
        {"total interest overflows", V(1e308, 6.5, 25, 0), kMonthly, S::Payment, F::MissingEntry,
         kNone, kNone, 0},
        {"growth overflows", V(100000, 1e6, 1e6, 0), kMonthly, S::Payment, F::MissingEntry, kNone,
         kNone, 0},
        {"rate beyond a float", V(100000, 1e300, 25, 0), kMonthly, S::Payment, F::MissingEntry,
         kNone, kNone, 0},
        {"infinite principal", V(inf, 6.5, 25, 0), kMonthly, S::Payment, F::MissingEntry, kNone,
         kNone, 0},
        {"NaN principal", V(kNaN, 6.5, 25, 0), kMonthly, S::Payment, F::MissingEntry, kNone, kNone,
         0},
        {"NaN payment for years", V(100000, 6.5, 0, kNaN), kMonthly, S::Years, F::PaymentTooSmall,
         kNone, kNone, 0},
        {"infinite payment for principal", V(0, 6.5, 25, inf), kMonthly, S::Principal,
         F::MissingEntry, kNone, kNone, 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AffordValues v = c.in;
        const AffordResult r = SolveAffordability(v, c.compounding, c.target);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.ok(), c.failure == AffordFailure::None);
        if (c.failure == AffordFailure::None) {
            // Totals are checked to half a cent, solved values to each row's tolerance.
            EXPECT_NEAR(field(v, c.target), c.solved, c.tolerance);
            if (!std::isnan(c.total)) {
                EXPECT_NEAR(r.TotalInterest, c.total, 0.005);
            }
        } else {
            // Every failing row starts with its target at 0, so this shows a failure writes
            // nothing into it.
            EXPECT_EQ(field(v, c.target), 0.0) << "a failed target stays 0";
        }
        // Only the target changes.
        AffordValues others = c.in;
        AffordValues after = v;
        // Zeroing the target in both copies leaves only the other three fields to compare.
        field(others, c.target) = 0;
        field(after, c.target) = 0;
        // NaN inputs such as "NaN principal" stay NaN, which == alone would report as changed.
        for (auto [x, y] : {std::pair{others.Principal, after.Principal},
                            {others.AnnualRate, after.AnnualRate},
                            {others.Years, after.Years},
                            {others.MonthlyPayment, after.MonthlyPayment}})
            EXPECT_TRUE(x == y || (std::isnan(x) && std::isnan(y)));
    }
}

// The payment for exactly 40 years is the boundary: a cent more gives just under 40 years, a cent
// less gives PaymentTooSmall.
TEST(SolveAffordability, FortyYearsIsTheLongestPeriod) {
    AffordValues forty = V(100000, 6.5, 40, 0);
    ASSERT_TRUE(SolveAffordability(forty, kMonthly, SolveFor::Payment).ok());

    AffordValues justAbove = V(100000, 6.5, 0, forty.MonthlyPayment + 0.01);
    ASSERT_TRUE(SolveAffordability(justAbove, kMonthly, SolveFor::Years).ok());
    EXPECT_LT(justAbove.Years, 40.0);
    EXPECT_GT(justAbove.Years, 39.9);

    AffordValues justBelow = V(100000, 6.5, 0, forty.MonthlyPayment - 0.01);
    EXPECT_EQ(SolveAffordability(justBelow, kMonthly, SolveFor::Years).failure,
              AffordFailure::PaymentTooSmall);
}

// At 1,000 a month the solver gives about 12.0349 years. 12 × 12.0349 × 1,000 − 100,000 is about
// 44,419, while 12.03 years would give 44,360, about 59 less; the second check proves the
// unrounded years are used.
TEST(SolveAffordability, SolvedYearsAreNotRounded) {
    AffordValues v = V(100000, 6.5, 0, 1000);
    const AffordResult r = SolveAffordability(v, kMonthly, SolveFor::Years);
    ASSERT_TRUE(r.ok());
    // With the years rounded to 12.03 the total would be 44,360.00.
    EXPECT_NEAR(r.TotalInterest, 12.0 * v.Years * 1000.0 - 100000.0, 1e-9);
    EXPECT_GT(std::fabs(r.TotalInterest - (12.0 * 12.03 * 1000.0 - 100000.0)), 50.0);
}

// Amounts fill 16 characters, totals 12, rates 15. A total wider than 12 still shows whole up to
// "$99,999,999,999.99"; from 100,000,000,000 on it shows "#####", padded to the total's 12.
TEST(AffordTexts, RenderAsTheBoxesShowThem) {
    const QString dollar = QStringLiteral("$");
    EXPECT_EQ(AffordAmountText(675.2071, dollar), QStringLiteral("         $675.21"));
    EXPECT_EQ(AffordTotalText(102562.14, dollar), QStringLiteral(" $102,562.14"));
    // A total wider than its 12 characters shows whole, never cut to a wrong figure; one too
    // wide for any box shows as "#####".
    EXPECT_EQ(AffordTotalText(1234567.89, dollar), QStringLiteral("$1,234,567.89"));
    EXPECT_EQ(AffordTotalText(99999999999.99, dollar), QStringLiteral("$99,999,999,999.99"));
    EXPECT_EQ(AffordTotalText(100000000000.0, dollar), QStringLiteral("       #####"));
    EXPECT_EQ(AffordRateText(6.5), QStringLiteral("         6.500%"));
    EXPECT_EQ(AffordTypedYearsText(25), QStringLiteral("              25"));
    // The computed years are shown to two places (12.0349 as 12.03) though the value itself keeps
    // them all.
    EXPECT_EQ(AffordComputedYearsText(12.0349), QStringLiteral("           12.03"));
    // The opening principal takes the currency text given, "DM" here as well as "$".
    EXPECT_EQ(AffordOpeningPrincipalText(100000, QStringLiteral("DM")),
              QStringLiteral("   DM100,000.00"));
}

TEST(AffordFailureText, NamesEachFailure) {
    EXPECT_EQ(AffordFailureText(AffordFailure::PaymentTooSmall),
              QStringLiteral("Payment is too small, repayment would take over 40 years."));
    EXPECT_EQ(AffordFailureText(AffordFailure::MissingEntry),
              QStringLiteral("Check for a missing entry in yellow input boxes and replace it."));
    // No failure gives no message, so the screen shows nothing.
    EXPECT_TRUE(AffordFailureText(AffordFailure::None).isEmpty());
}

} // namespace

TEST(AffordQuickHelpText, SixParagraphsSeparatedByEmptyLines) {
    // Lines are split at carriage return and line feed, the ending the quick help panel expects.
    const QStringList lines = AffordQuickHelpText().split(QStringLiteral("\r\n"));
    // Six paragraphs at even indices 0 to 10 with five empty lines between them make 11 parts.
    ASSERT_EQ(lines.size(), 11);
    for (int k = 1; k < lines.size(); k += 2)
        EXPECT_TRUE(lines[k].isEmpty()) << k;
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Calculations are automatic, change")));
    EXPECT_EQ(lines[6], QStringLiteral("Click 'Calculate for Principal'"));
    EXPECT_TRUE(lines[10].endsWith(QStringLiteral("but will only allow whole year input.")));
    // A trailing line ending would make split return a twelfth, empty part.
    EXPECT_FALSE(AffordQuickHelpText().endsWith(QStringLiteral("\n")));
}

// The tables and the affordability calculators give one monthly payment for one mortgage.
TEST(SolveAffordability, PaymentAgreesWithTheTablesEngine) {
    // Rate and years are floats, the width the schedule inputs take them at; both sides get the
    // same values widened to double.
    struct Case {
        double principal;
        float rate;
        float years;
        const QString& compounding;
    };
    const Case cases[] = {{100000.0, 10.125f, 25.0f, kMonthly},
                          {250000.0, 6.5f, 30.0f, kMonthly},
                          {654321.37, 3.25f, 40.0f, kQuarterly},
                          {45000.0, 12.0f, 7.0f, kAnnual},
                          {800000.0, 4.75f, 15.0f, kMonthly}};
    for (const Case& c : cases) {
        AffordValues values{c.principal, double(c.rate), double(c.years), 0.0};
        ASSERT_EQ(SolveAffordability(values, c.compounding, SolveFor::Payment).failure,
                  AffordFailure::None);
        ScheduleInputs in;
        in.principal = c.principal;
        in.ratePercent = c.rate;
        in.years = c.years;
        // The optional from CompoundingOfText is dereferenced unchecked, so each case must use one
        // of the padded texts it knows.
        in.compounding = *CompoundingOfText(c.compounding);
        // Only monthly payments are compared; quarterly and annual vary the compounding alone.
        in.frequency = PaymentFrequency::Monthly;
        const ScheduleOutcome outcome = ComputeSchedule(in);
        ASSERT_TRUE(outcome.ok());
        // A ratio within 1e-12 checks agreement relative to size, from 45,000 to 800,000 of
        // principal.
        EXPECT_NEAR(outcome.result->payment / values.MonthlyPayment, 1.0, 1e-12)
            << c.principal << " at " << c.rate;
    }
}
