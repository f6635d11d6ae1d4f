// Schedules rounded to the cent: every row against a schedule worked out here in whole cents,
// and the sums a lender's statement adds up to.

#include "engine_fixture.h"
#include "finance/frequencies.h"
#include "finance/lender_loop.h"
#include "finance/mortgage_payment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

constexpr Compounding kMonthlyCompounding = Compounding::Monthly;
constexpr Compounding kQuarterly = Compounding::Quarterly;
constexpr Compounding kSemiannual = Compounding::Semiannual;

// One parameter set of the test; `name` becomes the test's name through the lambda that ends the
// instantiation, so it must be a valid identifier. The rate is kept as the float a user types, and
// LenderSchedule rounds it to millionths of a percent before any use.
struct CentsCase {
    const char* name;
    int16_t tableKind;
    double principal;
    float ratePercent;
    float years;
    Compounding compounding;
    PaymentFrequency frequency;
    std::map<int, double> extras; // additional payment by year, in the first month
};

// One payment in whole cents: its interest, its principal part (any additional payment included)
// and the balance left after it.
struct CentsRow {
    int64_t interest, principal, balance;
};

// The schedule as a lender works it at the rate as typed: the payment and each interest charge
// rounded to the cent (a half away from zero), the additional payment of a year added to the
// principal part of its first payment when it stays below the balance less the payment
// before, and a last payment of the balance and its interest. Monthly plans end with their
// last payment. Monthly payments compounded monthly are charged balance x rate / 12 in whole
// numbers; the others at (1 + r/c)^(c/p) - 1, here in long double.
std::vector<CentsRow> LenderSchedule(const CentsCase& c, bool withExtras) {
    const FrequencyRow& freq = FrequencyRowOf(c.frequency);
    const int compounds = CompoundingRowOf(c.compounding).compoundsPerYear;
    // The typed float rounded to millionths of a percent, so binary error in the float never
    // reaches the interest: 7.25f gives 7,250,000, and r below becomes 7,250,000 / 100,000,000 =
    // 0.0725.
    const int64_t micro = std::llround(double(c.ratePercent) * 1e6); // as typed
    const long double r = micro / 100'000'000.0L;
    // g is the growth over one compounding period; i spreads it over the payments of a year, so
    // that compounding c times a year and paying p times give the same yearly growth. For
    // semiannual compounding and monthly payments, i = (1 + r/2)^(2/12) - 1.
    const long double g = 1.0L + r / compounds;
    const long double periods = PaymentPeriodsPerYear(freq, 26.07142857, 52.14285714);
    const long double i = std::pow(g, compounds / periods) - 1.0L;
    // Only this combination takes the integer path in the loop; every other one rounds balance x i
    // in long double.
    const bool exactMonthly = freq.periods == PaymentPeriods::Twelve && compounds == 12;
    const long double monthly = std::pow(g, compounds / 12.0L) - 1.0L;
    // d is the annuity factor over the whole term in compounding periods; the payment is the
    // monthly level payment scaled by the frequency row's share and rounded once, to the cent.
    const long double d = 1.0L - std::pow(g, -compounds * (long double)c.years);
    const int64_t principal = std::llround(c.principal * 100.0);
    const int64_t payment = std::llround((long double)principal * monthly * freq.share / d);
    // Frequencies that run exactly stop at years x 12 payments whatever is left, the last one
    // taking the balance; for the others fixedCount stays 0, which k never equals. The one-month
    // loan gives lround(0.0833... x 12) = 1, so its first payment is its last.
    const int fixedCount = freq.runsExactly ? int(std::lround(c.years * 12.0)) : 0;
    int64_t balance = principal;
    int64_t previousPart = 0;
    std::vector<CentsRow> rows;
    // At most 2100 payments, so a payment that never clears the balance cannot loop forever.
    for (int k = 1; k <= 2100; ++k) {
        // 128 bits because the product outgrows 64: half a trillion is 5e13 cents, which times
        // 7,250,000 is about 3.6e20, above the int64 limit near 9.2e18.
        const __int128 product = __int128(balance) * micro;
        // balance x micro / 1,200,000,000 is the month's interest in cents (millionths of a
        // percent, over 100 and over 12); adding half the divisor before dividing rounds a half
        // up, which for a positive balance is away from zero. 25,000,000 cents at 7,250,000 gives
        // 151,041.67, charged as 151,042.
        const int64_t interest = exactMonthly
                                     ? int64_t((2 * product + 1'200'000'000) / 2'400'000'000)
                                     : std::llround((long double)balance * i);
        int64_t part = payment - interest;
        const int year = (k - 1) / freq.paymentsPerYear + 1;
        // An additional payment goes only with the first payment of its year: with 12 payments a
        // year, with payments 1, 13, 25 and so on.
        if (withExtras && (k - 1) % freq.paymentsPerYear == 0 && c.extras.count(year)) {
            const int64_t extra = std::llround(c.extras.at(year) * 100.0);
            // An extra at or above what the previous payment's principal part would leave of the
            // balance is dropped whole, not cut down to the balance.
            if (extra < balance - previousPart)
                part += extra;
        }
        // The last payment pays exactly the balance, so the final row always ends at zero.
        const bool last = part >= balance || k == fixedCount;
        if (last)
            part = balance;
        balance -= part;
        rows.push_back({interest, part, balance});
        // Kept for the next year's test of its extra.
        previousPart = part;
        if (last)
            break;
    }
    return rows;
}

// The engine's inputs for the same case: every payment shown as its own row, the extras entered
// year by year, amounts rounded to the cent.
ScheduleInputs InputsOf(const CentsCase& c) {
    ScheduleInputs in;
    in.tableKind = c.tableKind;
    in.principal = c.principal;
    in.ratePercent = c.ratePercent;
    in.years = c.years;
    in.compounding = c.compounding;
    in.frequency = c.frequency;
    in.showPayments = kShowAllPayments;
    for (const auto& [year, amount] : c.extras)
        SetPrePayment(in, year, amount);
    in.roundToCents = true;
    return in;
}

// Money holds two digits below the cent (its four-decimal form), so a whole-cent amount leaves
// nothing over 100; a failure names the exact value before the cents are returned.
int64_t Cents(Money m) {
    EXPECT_EQ(m.raw() % 100, 0) << "not whole cents: " << m.toFixed4().toStdString();
    return m.raw() / 100;
}

class CentsScheduleTest : public testing::TestWithParam<CentsCase> {};

TEST_P(CentsScheduleTest, RowsAreTheLendersAndTheColumnsAddUp) {
    const CentsCase& c = GetParam();
    const ScheduleInputs in = InputsOf(c);
    const ScheduleResult r = Computed(in);
    const std::vector<CentsRow> expected = LenderSchedule(c, true);
    // The row counts must agree before rows are read side by side; ASSERT stops the test here
    // rather than indexing past either schedule.
    ASSERT_EQ(r.paymentRows, int(expected.size()));

    const int64_t payment = std::llround(r.payment * 100.0);
    EXPECT_EQ(double(payment) / 100.0, r.payment) << "payment not rounded to the cent";
    int64_t sumInterest = 0;
    int64_t sumPrincipal = 0;
    for (int k = 1; k <= r.paymentRows; ++k) {
        // The engine's rows start at index 1, the worked rows at 0.
        const ScheduleRow& row = r.schedule[std::size_t(k)];
        const CentsRow& want = expected[std::size_t(k - 1)];
        SCOPED_TRACE(testing::Message() << "row " << k << ": " << Amounts(row));
        ASSERT_EQ(Cents(row[ScheduleCol::Interest]), want.interest);
        ASSERT_EQ(Cents(row[ScheduleCol::Principal]), want.principal);
        ASSERT_EQ(Cents(row[ScheduleCol::Balance]), want.balance);
        sumInterest += want.interest;
        sumPrincipal += want.principal;
        ASSERT_EQ(Cents(row[ScheduleCol::CumInterest]), sumInterest);
        ASSERT_EQ(Cents(row[ScheduleCol::CumPrincipal]), sumPrincipal);
        // Every payment but the last is the payment, with its year's additional one.
        const int year = (k - 1) / r.paymentsPerYear + 1;
        ASSERT_EQ(Units(row[ScheduleCol::Number]), k);
        ASSERT_EQ(Units(row[ScheduleCol::Year]), year);
        // An extra counts only where the engine also reports having applied it at this payment, so
        // an extra dropped by the rule in LenderSchedule leaves the row at the plain payment.
        const bool extraRow =
            (k - 1) % r.paymentsPerYear == 0 && c.extras.count(year) &&
            std::any_of(r.additionalPaymentsApplied.begin(), r.additionalPaymentsApplied.end(),
                        [k](const AppliedPrePayment& a) { return a.paymentNumber == k; });
        const int64_t extra = extraRow ? std::llround(c.extras.at(year) * 100.0) : 0;
        // The last payment is the remaining balance with its interest, not the level payment.
        if (k < r.paymentRows) {
            ASSERT_EQ(want.interest + want.principal, payment + extra);
        }
    }
    EXPECT_EQ(sumPrincipal, std::llround(c.principal * 100.0));
    EXPECT_EQ(expected.back().balance, 0);
    EXPECT_EQ(Cents(r.totalPaid), sumInterest + sumPrincipal);
    EXPECT_EQ(std::llround(r.interestSum * 100.0), sumInterest);

    // The year totals add up to the same totals.
    ScheduleInputs annualInputs = in;
    // The same inputs shown a row per year; their interest and principal must sum to the
    // per-payment totals.
    annualInputs.showPayments = kShowAnnual;
    const ScheduleResult annual = Computed(annualInputs);
    int64_t yearInterest = 0;
    int64_t yearPrincipal = 0;
    for (int y = 1; y <= annual.scheduleRowsShown; ++y) {
        yearInterest += Cents(annual.shownRow(y)[ScheduleCol::Interest]);
        yearPrincipal += Cents(annual.shownRow(y)[ScheduleCol::Principal]);
    }
    EXPECT_EQ(yearInterest, sumInterest);
    EXPECT_EQ(yearPrincipal, sumPrincipal);
    EXPECT_EQ(annual.totalPaid, r.totalPaid);

    // Savings are measured against monthly payments over the term, rounded alike and without
    // additional payments; a difference below ten is no saving.
    CentsCase plain = c;
    plain.frequency = kMonthly;
    int64_t plainTotal = 0;
    for (const CentsRow& row : LenderSchedule(plain, false))
        plainTotal += row.interest + row.principal;
    const double savings = double(plainTotal - Cents(r.totalPaid)) / 100.0;
    EXPECT_DOUBLE_EQ(r.interestSavings, savings < 10.0 ? 0.0 : savings);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, CentsScheduleTest,
    testing::Values(
        CentsCase{"MonthlyUS",
                  kTableKindMortgage,
                  250000.0,
                  7.25f,
                  30.0f,
                  kMonthlyCompounding,
                  kMonthly,
                  {}},
        CentsCase{"MonthlyCanadian",
                  kTableKindMortgage,
                  100000.0,
                  10.125f,
                  25.0f,
                  kSemiannual,
                  kMonthly,
                  {}},
        CentsCase{"SemimonthlyCanadian",
                  kTableKindMortgage,
                  180000.55,
                  5.5f,
                  20.0f,
                  kSemiannual,
                  kSemimonthly,
                  {}},
        CentsCase{"Weekly",
                  kTableKindMortgage,
                  100000.0,
                  10.125f,
                  25.0f,
                  kMonthlyCompounding,
                  kOneWeek,
                  {}},
        CentsCase{"BiweeklyAccelerated",
                  kTableKindMortgage,
                  100000.0,
                  10.125f,
                  25.0f,
                  kSemiannual,
                  kBiweeklyAcc,
                  {}},
        CentsCase{"WeeklyAcceleratedWithExtras",
                  kTableKindMortgage,
                  150000.0,
                  6.0f,
                  25.0f,
                  kMonthlyCompounding,
                  kWeeklyAcc,
                  {{1, 5000.0}, {3, 2500.5}, {10, 10000.0}}},
        CentsCase{"MonthlyWithExtras",
                  kTableKindMortgage,
                  250000.0,
                  7.25f,
                  30.0f,
                  kMonthlyCompounding,
                  kMonthly,
                  {{2, 10000.0}, {5, 20000.0}, {29, 99999.0}}},
        CentsCase{
            "CarLoan", kTableKindLoan, 20000.0, 8.5f, 5.0f, kMonthlyCompounding, kMonthly, {}},
        CentsCase{"RepaidByOnePayment",
                  kTableKindLoan,
                  1000.0,
                  12.0f,
                  float(1.0 / 12.0),
                  kMonthlyCompounding,
                  kMonthly,
                  {}},
        CentsCase{"WeeklyFortyYears",
                  kTableKindMortgage,
                  300000.0,
                  9.0f,
                  40.0f,
                  kMonthlyCompounding,
                  kOneWeek,
                  {}},
        // Amounts too large for the quick ways of storing rows and of passing a year without
        // an additional payment.
        CentsCase{"WeeklyHalfATrillion",
                  kTableKindMortgage,
                  5.0e11,
                  7.25f,
                  30.0f,
                  kMonthlyCompounding,
                  kOneWeek,
                  {{2, 1.0e9}}},
        // 5 7/16 %: four decimals, charged as typed.
        CentsCase{"MonthlyFiveAndSevenSixteenths",
                  kTableKindMortgage,
                  320000.0,
                  5.4375f,
                  30.0f,
                  kMonthlyCompounding,
                  kMonthly,
                  {{5, 20000.0}}},
        CentsCase{"MonthlyFortyYearsHighRate",
                  kTableKindMortgage,
                  500000.0,
                  19.75f,
                  40.0f,
                  kQuarterly,
                  kMonthly,
                  {}}),
    [](const testing::TestParamInfo<CentsCase>& info) { return std::string(info.param.name); });

// The schedules rounded to the cent and the planner run on one loop: a plan without events
// has the schedule's rows, for every frequency and compounding.
TEST(CentsSchedule, IsThePlanWithoutEventsRowForRow) {
    // Counts the combinations run, six per frequency (two compoundings by three rates), checked
    // after the loops so that loops which ran nothing fail.
    int cases = 0;
    for (int f = 0; f < kPaymentFrequencyCount; ++f) {
        for (const auto& [compounding, compounds] :
             {std::pair{Compounding::Monthly, 12}, std::pair{Compounding::Semiannual, 2}}) {
            for (const float rate : {6.738f, 14.501f, 5.4375f}) {
                ScheduleInputs in;
                in.principal = 241106.94;
                in.ratePercent = rate;
                in.years = 25.0f;
                in.compounding = compounding;
                in.frequency = PaymentFrequency(f);
                in.showPayments = kShowAllPayments;
                in.roundToCents = true;
                const ScheduleResult schedule = Computed(in);

                PlanInputs plan;
                // 241,106.94 in cents, the schedule's principal.
                plan.principalCents = 24'110'694;
                // The rate rounded from the float as LenderSchedule rounds it, so both sides
                // charge the same rate.
                plan.rateMicro = int32_t(std::lround(double(rate) * 1e6));
                plan.compoundsPerYear = compounds;
                plan.frequency = PaymentFrequency(f);
                // 300 months are the schedule's 25 years.
                plan.termMonths = 300;
                const PlanOutcome outcome = ComputePlan(plan);
                ASSERT_TRUE(outcome.ok());
                const PlanResult& r = *outcome.result;
                SCOPED_TRACE(testing::Message() << "frequency " << f << ", " << compounds
                                                << " compoundings, " << rate << " %");
                ASSERT_EQ(schedule.paymentRows, r.payments());
                EXPECT_EQ(std::llround(schedule.payment * 100.0), r.payment);
                for (const PlanRow& row : r.rows) {
                    // The plan numbers its rows from 1, as the schedule indexes them.
                    const ScheduleRow& s = schedule.schedule[std::size_t(row.number)];
                    ASSERT_EQ(Cents(s[ScheduleCol::Interest]), row.interest) << row.number;
                    ASSERT_EQ(Cents(s[ScheduleCol::Principal]), row.principal) << row.number;
                    ASSERT_EQ(Cents(s[ScheduleCol::Balance]), row.balance) << row.number;
                }
                ++cases;
            }
        }
    }
    EXPECT_EQ(cases, kPaymentFrequencyCount * 6);
}

} // namespace
