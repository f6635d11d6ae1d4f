#include "engine_fixture.h"

#include "finance/frequencies.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

struct WorkedCase {
    const char* name;
    PaymentFrequency frequency;
    double payment; // to the cent
    int paymentsPerYear;
    int rows;
    bool savings;
    double extraInYear25 = 0.0;
};

class WorkedMortgageTest : public ::testing::TestWithParam<WorkedCase> {};

} // namespace

// 100,000 at 10.125 % over 25 years, monthly compounding, 365 days: every frequency, and
// an additional payment too small to show as savings (they save less than $10).
TEST_P(WorkedMortgageTest, PaymentRowsYearsBalanceAndSavings) {
    const WorkedCase& c = GetParam();
    ScheduleInputs in = WorkedMortgage(c.frequency);
    if (c.extraInYear25 > 0.0)
        SetPrePayment(in, 25, c.extraInYear25);
    const ScheduleResult r = Computed(in);
    EXPECT_NEAR(r.payment, c.payment, 0.005);
    EXPECT_EQ(r.paymentsPerYear, c.paymentsPerYear);
    EXPECT_EQ(r.paymentRows, c.rows);
    EXPECT_EQ(r.scheduleRowsShown, c.rows);
    EXPECT_EQ(r.scheduleRowCount, c.rows + 1);
    EXPECT_EQ(r.yearsToFinalPayment, float(double(c.rows) / c.paymentsPerYear));
    EXPECT_EQ(r.interestSavings > 0.0, c.savings);

    // Every row follows from the one before it (each amount is rounded on its own, so they
    // may differ by a ten-thousandth or two), and the final row is settled exactly.
    const int N = r.paymentRows;
    ASSERT_EQ(int(r.schedule.size()), N + 1);
    for (int k = 1; k <= N; ++k) {
        const ScheduleRow& row = r.schedule[std::size_t(k)];
        const ScheduleRow& before = k == 1 ? ScheduleRow{{{}, {}, {}, {}, Money::fromUnits(100000)}}
                                           : r.schedule[std::size_t(k - 1)];
        SCOPED_TRACE(k);
        ASSERT_EQ(Units(row[ScheduleCol::Number]), k);
        ASSERT_EQ(Units(row[ScheduleCol::Year]), (k + c.paymentsPerYear - 1) / c.paymentsPerYear);
        ASSERT_LE(std::llabs((before[ScheduleCol::Balance] - row[ScheduleCol::Principal] -
                              row[ScheduleCol::Balance])
                                 .raw()),
                  2);
        ASSERT_LE(std::llabs((before[ScheduleCol::CumInterest] + row[ScheduleCol::Interest] -
                              row[ScheduleCol::CumInterest])
                                 .raw()),
                  2);
        ASSERT_LE(std::llabs((before[ScheduleCol::CumPrincipal] + row[ScheduleCol::Principal] -
                              row[ScheduleCol::CumPrincipal])
                                 .raw()),
                  2);
        ASSERT_LT(row[ScheduleCol::Balance], before[ScheduleCol::Balance]);
    }
    const ScheduleRow& last = r.schedule[std::size_t(N)];
    const ScheduleRow& before = r.schedule[std::size_t(N - 1)];
    EXPECT_EQ(last[ScheduleCol::Principal], before[ScheduleCol::Balance]);
    EXPECT_TRUE(last[ScheduleCol::Balance].isZero());
    EXPECT_EQ(last[ScheduleCol::CumInterest],
              before[ScheduleCol::CumInterest] + last[ScheduleCol::Interest]);
    EXPECT_LE(std::llabs((last[ScheduleCol::CumPrincipal] - Money::fromUnits(100000)).raw()), 2);
    EXPECT_EQ(r.totalPaid, last[ScheduleCol::CumInterest] + last[ScheduleCol::CumPrincipal]);
}

INSTANTIATE_TEST_SUITE_P(
    EachFrequency, WorkedMortgageTest,
    ::testing::Values(WorkedCase{"Monthly", kMonthly, 917.53, 12, 300, false},
                      WorkedCase{"Semimonthly", kSemimonthly, 458.76, 24, 595, true},
                      WorkedCase{"TwoWeeks", kTwoWeeks, 423.47, 26, 638, true},
                      WorkedCase{"OneWeek", kOneWeek, 211.74, 52, 1270, true},
                      WorkedCase{"BiweeklyAcc", kBiweeklyAcc, 458.76, 26, 482, true},
                      WorkedCase{"WeeklyAcc", kWeeklyAcc, 229.38, 52, 961, true},
                      WorkedCase{"MonthlyExtra100InYear25", kMonthly, 917.53, 12, 300, false,
                                 100.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeSchedule, MonthlyWorkedRowsWhole) {
    const ScheduleResult r = Computed(WorkedMortgage());
    // 10.125 % a year compounded monthly is 10.125 / 1200 a month (the factor is worked out
    // through powers, so it agrees to far more places than the seven the label shows).
    EXPECT_NEAR(r.rateFactor, 10.125 / 1200.0, 1e-10);
    EXPECT_EQ(r.paymentsPerYear, 12);
    EXPECT_EQ(Amounts(r.schedule[1]), "843.7500 73.7773 99926.2227 843.7500 73.7773");
    EXPECT_EQ(Amounts(r.schedule[2]), "843.1275 74.3998 99851.8229 1686.8775 148.1771");
    EXPECT_EQ(Amounts(r.schedule[150]), "659.5260 258.0013 77908.0414 115537.1398 22091.9586");
    EXPECT_EQ(Amounts(r.schedule[299]), "15.2895 902.2378 909.8510 175250.5204 99090.1490");
    EXPECT_EQ(Amounts(r.schedule[300]), "7.6769 909.8510 0.0000 175258.1973 100000.0000");
    EXPECT_EQ(r.totalPaid.toFixed4(), QStringLiteral("275258.1973"));
    EXPECT_TRUE(r.appliedListLines.empty());
}

TEST(ComputeSchedule, BiweeklyAcceleratedFinalRowsWhole) {
    const ScheduleResult r = Computed(WorkedMortgage(kBiweeklyAcc));
    EXPECT_EQ(Amounts(r.schedule[1]), "387.4757 71.2880 99928.7120 387.4757 71.2880");
    EXPECT_EQ(Amounts(r.schedule[481]), "2.5247 456.2390 195.3248 120860.6459 99804.6752");
    EXPECT_EQ(Amounts(r.schedule[482]), "0.7568 195.3248 0.0000 120861.4027 100000.0000");
}

namespace {

struct PrePayCase {
    const char* name;
    PaymentFrequency frequency;
    int16_t prePayMonth;
    int first; // payments that carry the amounts of years 1 and 2
    int second;
    int monthShown;
};

class PrePayPlacementTest : public ::testing::TestWithParam<PrePayCase> {};

} // namespace

// One thousand in years 1 and 2 go with the first payment of the chosen month of each year;
// the principal part of that payment is its rounded part plus the amount.
TEST_P(PrePayPlacementTest, AmountsEnterTheChosenPaymentOfEachYear) {
    const PrePayCase& c = GetParam();
    ScheduleInputs in = WorkedMortgage(c.frequency);
    in.prePayMonth = c.prePayMonth;
    // The month's check rounds the principal part even of a year without an amount, so the
    // schedule to compare with has the same month.
    const ScheduleResult plain = Computed(in);
    SetPrePayment(in, 1, 1000.0);
    SetPrePayment(in, 2, 1000.0);
    const ScheduleResult r = Computed(in);

    ASSERT_EQ(r.additionalPaymentsApplied.size(), 2u);
    const AppliedPrePayment& a = r.additionalPaymentsApplied[0];
    const AppliedPrePayment& b = r.additionalPaymentsApplied[1];
    EXPECT_EQ(a.paymentNumber, c.first);
    EXPECT_EQ(b.paymentNumber, c.second);
    EXPECT_EQ(a.year, 1);
    EXPECT_EQ(b.year, 2);
    EXPECT_EQ(a.month, c.monthShown);
    EXPECT_EQ(a.amount, Money::fromUnits(1000));

    // Rows before the first amount are the plain schedule's; that payment adds the amount.
    for (int k = 1; k < c.first; ++k)
        ASSERT_EQ(r.schedule[std::size_t(k)], plain.schedule[std::size_t(k)]) << k;
    EXPECT_EQ(r.schedule[std::size_t(c.first)][ScheduleCol::Interest],
              plain.schedule[std::size_t(c.first)][ScheduleCol::Interest]);
    EXPECT_EQ(r.schedule[std::size_t(c.first)][ScheduleCol::Principal],
              plain.schedule[std::size_t(c.first)][ScheduleCol::Principal] +
                  Money::fromUnits(1000));
    EXPECT_LT(r.paymentRows, plain.paymentRows);

    ASSERT_EQ(r.appliedListLines.size(), 2u);
    for (int y : {1, 2}) {
        const AppliedListLine& line = r.appliedListLines[std::size_t(y - 1)];
        EXPECT_EQ(Units(line.yearNumber), y);
        EXPECT_EQ(line.month, c.monthShown);
        EXPECT_EQ(line.amount, Money::fromUnits(1000));
    }
    EXPECT_EQ(r.prePayLineCount, 2);
}

INSTANTIATE_TEST_SUITE_P(
    MonthAndFrequency, PrePayPlacementTest,
    ::testing::Values(PrePayCase{"MonthlyMonth1", kMonthly, 12, 1, 13, 1},
                      PrePayCase{"MonthlyMonth6", kMonthly, 5, 6, 18, 6},
                      PrePayCase{"SemimonthlyMonth1", kSemimonthly, 12, 1, 25, 1},
                      PrePayCase{"SemimonthlyMonth6", kSemimonthly, 5, 11, 35, 6},
                      PrePayCase{"TwoWeeksMonth1", kTwoWeeks, 12, 1, 27, 1},
                      PrePayCase{"BiweeklyAccMonth6", kBiweeklyAcc, 5, 13, 39, 6},
                      PrePayCase{"WeeklyAccMonth1", kWeeklyAcc, 12, 1, 53, 1},
                      PrePayCase{"OneWeekMonth6", kOneWeek, 5, 25, 77, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeSchedule, AdditionalPaymentAbovePrincipalIsSkippedButStillListed) {
    const ScheduleResult plain = Computed(WorkedMortgage());
    ScheduleInputs in = WorkedMortgage();
    SetPrePayment(in, 1, 200000.0);
    const ScheduleResult r = Computed(in);
    // A skipped amount leaves the principal part unrounded where an empty year rounds it
    // to the ten-thousandth, so the two schedules agree to a ten-thousandth or two.
    ASSERT_EQ(r.paymentRows, plain.paymentRows);
    for (int k = 1; k <= r.paymentRows; ++k)
        for (int col = 0; col < 8; ++col)
            ASSERT_LE(std::llabs((r.schedule[std::size_t(k)][std::size_t(col)] -
                                  plain.schedule[std::size_t(k)][std::size_t(col)])
                                     .raw()),
                      2)
                << "payment " << k << " column " << col;
    EXPECT_TRUE(r.additionalPaymentsApplied.empty());
    // The list stops after as many lines as payments were applied; none was, so it runs on.
    EXPECT_EQ(r.prePayLineCount, 1);
    ASSERT_EQ(r.appliedListLines.size(), 1u);
    EXPECT_EQ(r.appliedListLines[0].amount, Money::fromUnits(200000));
}

TEST(ComputeSchedule, MortgageTermsOf41YearsAreRefusedBeforeAnything) {
    ScheduleInputs in = WorkedMortgage();
    in.years = 40.0f;
    ScheduleOutcome ok = ComputeSchedule(in);
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.result->paymentRows, 480);

    in.years = 41.0f;
    ScheduleOutcome refused = ComputeSchedule(in);
    EXPECT_EQ(refused.failure, ScheduleFailure::YearsLimit);
    EXPECT_EQ(FailureMessages(refused.failure), (std::vector<int16_t>{5, 4}));
    EXPECT_FALSE(refused.rates.has_value());

    in.tableKind = kTableKindLoan; // loans are limited when the term is entered, not here
    EXPECT_TRUE(ComputeSchedule(in).ok());
}

TEST(ComputeSchedule, FailuresAreOutcomesWithMessageFour) {
    struct Case {
        const char* name;
        void (*change)(ScheduleInputs&);
        ScheduleFailure failure;
        // Rounded to the cent, where the lender's loop fails otherwise: it takes no term
        // beyond 40 years.
        std::optional<ScheduleFailure> centsFailure = std::nullopt;
    };
    const Case cases[] = {
        {"zero rate", [](ScheduleInputs& in) { in.ratePercent = 0.0f; },
         ScheduleFailure::NoPayment},
        {"zero term", [](ScheduleInputs& in) { in.years = 0.0f; }, ScheduleFailure::NoPayment},
        {"principal beyond Money", [](ScheduleInputs& in) { in.principal = 1e15f; },
         ScheduleFailure::OutOfRange},
        {"largest float principal", [](ScheduleInputs& in) { in.principal = 3.4e38f; },
         ScheduleFailure::OutOfRange},
        {"month code 0", [](ScheduleInputs& in) { in.prePayMonth = 0; },
         ScheduleFailure::BadPrePayMonth},
        {"no first date",
         [](ScheduleInputs& in) {
             in.viewPaymentDates = true;
             in.firstPaymentDate = std::nullopt; // a text that is no date
         },
         ScheduleFailure::BadFirstPaymentDate},
        // A 45-year loan paid weekly would need some 2340 rows.
        {"more than 2100 rows",
         [](ScheduleInputs& in) {
             in.tableKind = kTableKindLoan;
             in.years = 45.0f;
             in.frequency = PaymentFrequency::OneWeek;
         },
         ScheduleFailure::TooManyRows, ScheduleFailure::OutOfRange},
        {"year rows beyond 45",
         [](ScheduleInputs& in) {
             in.tableKind = kTableKindLoan;
             in.years = 50.0f;
             in.showPayments = kShowAnnual;
         },
         ScheduleFailure::TooManyYears, ScheduleFailure::OutOfRange},
    };
    // Rounded to the cent the schedule runs on the lender's loop, which fails with the same
    // message.
    for (const bool cents : {false, true}) {
        for (const Case& c : cases) {
            ScheduleInputs in = WorkedMortgage();
            in.roundToCents = cents;
            c.change(in);
            const ScheduleOutcome outcome = ComputeSchedule(in);
            EXPECT_EQ(outcome.failure, cents ? c.centsFailure.value_or(c.failure) : c.failure)
                << c.name << (cents ? " to the cent" : "");
            EXPECT_FALSE(outcome.result.has_value()) << c.name;
            EXPECT_EQ(FailureMessages(outcome.failure), std::vector<int16_t>{4}) << c.name;
        }
    }
}

TEST(ComputeSchedule, ZeroRateStillGivesTheLabelsShownBeforeThePayment) {
    ScheduleInputs in = WorkedMortgage(kTwoWeeks);
    in.ratePercent = 0.0f;
    const ScheduleOutcome outcome = ComputeSchedule(in);
    EXPECT_EQ(outcome.failure, ScheduleFailure::NoPayment);
    ASSERT_TRUE(outcome.rates.has_value());
    EXPECT_EQ(outcome.rates->paymentsPerYear, 26);
    EXPECT_EQ(outcome.rates->daysInYear, 365.0f);
    EXPECT_EQ(outcome.rates->rateFactor, 0.0);
}

TEST(ComputeSchedule, WeeklyFortyYearsAt363DaysStaysBelow2100Rows) {
    for (PaymentFrequency frequency : {kOneWeek, kWeeklyAcc}) {
        ScheduleInputs in = WorkedMortgage(frequency);
        in.years = 40.0f;
        in.periodsPerYear2Weeks = 25.92857143;
        in.periodsPerYear1Week = 51.85714286;
        in.daysInYear = 363.0f;
        const ScheduleResult r = Computed(in);
        EXPECT_LT(r.paymentRows, 2100);
        EXPECT_GT(r.paymentRows, 1000);
        EXPECT_TRUE(r.schedule[std::size_t(r.paymentRows)][ScheduleCol::Balance].isZero());
    }
    ScheduleInputs plain = WorkedMortgage(kOneWeek);
    plain.years = 40.0f;
    plain.periodsPerYear1Week = 51.85714286;
    EXPECT_EQ(Computed(plain).paymentRows, 2061);
}

// A one-month loan is repaid by its first payment; that row settles against the principal,
// not against an empty row 0.
TEST(ComputeSchedule, LoanRepaidByItsFirstPaymentSettlesAgainstThePrincipal) {
    ScheduleInputs in;
    in.tableKind = kTableKindLoan;
    in.principal = 1000.0f;
    in.ratePercent = 12.0f;
    in.years = float(1.0 / 12.0);
    in.compounding = Compounding::Monthly;
    in.frequency = PaymentFrequency::Monthly;
    in.showPayments = kShowAllPayments;
    const ScheduleResult r = Computed(in);
    ASSERT_EQ(r.paymentRows, 1);
    EXPECT_EQ(Amounts(r.schedule[1]), "10.0000 1000.0000 0.0000 10.0000 1000.0000");
    EXPECT_EQ(r.totalPaid.toFixed4(), QStringLiteral("1010.0000"));
    EXPECT_EQ(r.yearsToFinalPayment, float(1.0 / 12.0));

    // In the annual view a result under half a year still counts as a result.
    in.showPayments = kShowAnnual;
    const ScheduleResult annual = Computed(in);
    EXPECT_EQ(annual.scheduleRowsShown, 1);
    EXPECT_EQ(annual.scheduleRowCount, 1);
    EXPECT_EQ(Amounts(annual.schedule[1]), "10.0000 1000.0000 0.0000 10.0000 1000.0000");
}

namespace {

struct PlainMortgage {
    double principal;
    float ratePercent;
    float years;
    QStringView compounding;
};

// Mortgages across amounts, rates, terms and every compounding; several of them were left
// with up to $30 unpaid while the discount was raised in 32 bits.
const PlainMortgage kPlainMortgages[] = {
    {100000.0, 10.125f, 25.0f, u"      Monthly"}, {250000.0, 3.75f, 30.0f, u"      Monthly"},
    {654321.37, 6.875f, 40.0f, u"      Monthly"}, {10000.0, 17.9f, 1.0f, u"    Bimonthly"},
    {800000.0, 2.25f, 15.0f, u"    Quarterly"},   {123456.78, 8.5f, 20.0f, u"   Semiannual"},
    {45000.0, 12.0f, 7.0f, u"       Annual"},     {399999.99, 4.99f, 35.0f, u"   Semiannual"},
    {750000.0, 7.125f, 40.0f, u"       Annual"},  {31415.92, 0.5f, 10.0f, u"    Quarterly"},
    {500000.0, 5.3f, 30.0f, u"    Bimonthly"},    {275000.0, 9.99f, 3.0f, u"      Monthly"},
};

} // namespace

// A plain monthly schedule pays the loan off in exactly its term, and its payment is the
// standard annuity of the monthly rate factor.
TEST(ComputeSchedule, PlainMonthlyMortgagesArePaidOffAndPayTheAnnuity) {
    for (const PlainMortgage& m : kPlainMortgages) {
        ScheduleInputs in = WorkedMortgage();
        in.principal = m.principal;
        in.ratePercent = m.ratePercent;
        in.years = m.years;
        in.compounding = *CompoundingOfText(m.compounding);
        SCOPED_TRACE(testing::Message()
                     << m.principal << " at " << m.ratePercent << " % over " << m.years << " years,"
                     << m.compounding.toString().toStdString());
        const ScheduleResult r = Computed(in);
        const int n = int(m.years) * 12;
        const double i =
            MonthlyRateFactor(m.ratePercent, CompoundingRowOf(in.compounding).compoundsPerYear);
        const double annuity = m.principal * i / (1.0 - std::pow(1.0 + i, -n));
        EXPECT_NEAR(r.payment / annuity, 1.0, 1e-9);
        EXPECT_EQ(r.paymentRows, n);
        EXPECT_LT(std::fabs(r.finalBalance), 6.0);
        EXPECT_TRUE(r.schedule[std::size_t(r.paymentRows)][ScheduleCol::Balance].isZero());
    }
}

// At high rates the payment, worked out with a 32-bit growth factor, falls a few dollars
// short of the annuity over a long term; the last of the fixed number of monthly payments still
// repays what is left, so a schedule run to its term never ends owing money.
TEST(ComputeSchedule, TheLastMonthlyPaymentOfTheTermSettlesWhatIsLeft) {
    struct Case {
        float ratePercent;
        float years;
    };
    for (const Case c : {Case{30.0f, 40.0f}, Case{34.0f, 40.0f}, Case{48.0f, 40.0f},
                         Case{50.0f, 40.0f}, Case{41.5f, 30.0f}, Case{45.0f, 30.0f}}) {
        SCOPED_TRACE(testing::Message() << c.ratePercent << " % over " << c.years << " years");
        for (const int16_t view : {kShowAllPayments, kShowAnnual}) {
            ScheduleInputs in = WorkedMortgage(kMonthly, view);
            in.ratePercent = c.ratePercent;
            in.years = c.years;
            const ScheduleResult r = Computed(in);
            ASSERT_EQ(r.paymentRows, int(c.years) * 12);
            EXPECT_FLOAT_EQ(r.yearsToFinalPayment, c.years);
            const ScheduleRow& last = r.shownRow(r.scheduleRowsShown);
            EXPECT_TRUE(last[ScheduleCol::Balance].isZero()) << Amounts(last);
            EXPECT_EQ(last[ScheduleCol::CumPrincipal], Money::fromUnits(100000)) << Amounts(last);
            EXPECT_EQ(r.totalPaid, last[ScheduleCol::CumInterest] + Money::fromUnits(100000));
        }
    }
}

// The principal keeps every cent typed: its first interest is computed from 654,321.37, not
// from the nearest 32-bit value 654,321.375.
TEST(ComputeSchedule, PrincipalKeepsItsCents) {
    ScheduleInputs in = WorkedMortgage();
    in.principal = 654321.37;
    const ScheduleResult r = Computed(in);
    EXPECT_EQ(r.schedule[1][ScheduleCol::Interest], *ToMoney(654321.37 * r.rateFactor));
    EXPECT_EQ(r.schedule[1][ScheduleCol::Interest].toFixed4(), QStringLiteral("5520.8366"));
    EXPECT_EQ(r.schedule[std::size_t(r.paymentRows)][ScheduleCol::CumPrincipal].toFixed4(),
              QStringLiteral("654321.3700"));
}

// The payment loop with its amounts rounded pairwise, and vouched for after each stretch, must
// give exactly what it gives with every amount rounded on its own: the rows, and the
// additional payments its checks applied on amounts rounded the same way. Random mortgages and
// loans of every frequency, with and without additional payments, in both views, including
// huge principals and rates that leave the range of the pairwise rounding.
TEST(ComputeSchedule, PairwiseRoundingGivesTheRowsOfTheRowByRowRounding) {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> cents(1.0, 1e8);
    std::uniform_int_distribution<int> pick(0, 1 << 30);
    int compared = 0;
    for (int n = 0; n < 3000; ++n) {
        ScheduleInputs in = WorkedMortgage(PaymentFrequency(pick(random) % kPaymentFrequencyCount),
                                           n % 3 == 0 ? kShowAnnual : kShowAllPayments);
        in.compounding = Compounding(pick(random) % kCompoundingCount);
        in.principal = std::round(cents(random)) / 100.0 * (n % 50 == 0 ? 1e7 : 1.0);
        in.ratePercent = float(pick(random) % 25000) / 1000.0f + 0.125f;
        if (n % 40 == 0)
            in.ratePercent *= 60.0f; // interest far beyond the principal
        in.years = float(1 + pick(random) % 40);
        const DaysInYearRow& days = DaysInYearChoices[std::size_t(n % 4)];
        in.daysInYear = days.daysInYear;
        in.periodsPerYear2Weeks = days.periodsPerYear2Weeks;
        in.periodsPerYear1Week = days.periodsPerYear1Week;
        in.prePayMonth = int16_t(1 + pick(random) % 12);
        if (n % 2 == 0)
            for (int y = 1; y <= 40; y += 1 + pick(random) % 7)
                SetPrePayment(in, y, double(pick(random) % 500000) / 100.0);
        // Amounts that lower the principal part, even below zero, and loans that run past the
        // last year of the table.
        if (n % 14 == 0)
            SetPrePayment(in, 1 + pick(random) % 5, -double(pick(random) % 5000000) / 100.0);
        if (n % 25 == 0) {
            in.tableKind = kTableKindLoan;
            in.years = float(46 + pick(random) % 5);
        }
        if (n == 0) {
            // The weekly 40-year mortgage at 363 days: its cumulative interest of row 1801 lies
            // within a hair of a half ten-thousandth.
            in = WorkedMortgage(kOneWeek);
            in.years = 40.0f;
            in.daysInYear = DaysInYearChoices[3].daysInYear;
            in.periodsPerYear2Weeks = DaysInYearChoices[3].periodsPerYear2Weeks;
            in.periodsPerYear1Week = DaysInYearChoices[3].periodsPerYear1Week;
        }
        const ScheduleOutcome pairwise = ComputeSchedule(in);
        const ScheduleOutcome rowByRow = schedule_detail::ComputeScheduleRowByRow(in);
        ASSERT_EQ(pairwise.failure, rowByRow.failure) << n;
        if (!rowByRow.ok())
            continue;
        const ScheduleResult& a = *pairwise.result;
        const ScheduleResult& b = *rowByRow.result;
        ASSERT_EQ(a.schedule.size(), b.schedule.size()) << n;
        for (std::size_t r = 0; r < a.schedule.size(); ++r)
            ASSERT_EQ(a.schedule[r], b.schedule[r]) << "schedule " << n << " row " << r;
        ASSERT_EQ(a.additionalPaymentsApplied, b.additionalPaymentsApplied) << n;
        ASSERT_EQ(a.yearTotals, b.yearTotals) << n;
        ASSERT_EQ(a.interestSum, b.interestSum) << n;
        ASSERT_EQ(a.finalBalance, b.finalBalance) << n;
        ASSERT_EQ(a.appliedListLines.size(), b.appliedListLines.size()) << n;
        ASSERT_EQ(a.totalPaid, b.totalPaid) << n;
        ASSERT_EQ(a.interestSavings, b.interestSavings) << n;
        ++compared;
    }
    EXPECT_GT(compared, 2000);
}
