// The housing payment, mortgage insurance and the APR against figures worked out here: each
// cost per payment in integer cents, the payment mortgage insurance ends with from a schedule
// run here, and the APR checked by discounting the payments at the rates either side of it.

#include "tables/housing_costs.h"

#include "whole_cents_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The balances after each payment of a monthly loan, an extra with every payment.
std::vector<int64_t> Balances(int64_t principal, int32_t milli, int months, int64_t extra = 0) {
    // A monthly loan run in whole cents with the rate in thousandths of a percent: interest is b x
    // milli / 1,200,000 (over 1,000, 100 and 12), so 22,500,000 cents at 6,000 owe 112,500 in the
    // first month. `extra` joins every payment's principal part; the payment that would reach the
    // balance, or the last one, takes it all, and the list stops once it is zero.
    const int64_t payment = LevelPayment(principal, milli, months);
    std::vector<int64_t> balances;
    int64_t b = principal;
    for (int k = 1; k <= months && b > 0; ++k) {
        const int64_t interest = RoundedQuotient(b * milli, 1'200'000);
        int64_t part = payment - interest + extra;
        if (part >= b || k == months)
            part = b;
        b -= part;
        balances.push_back(b);
    }
    return balances;
}

// Plan inputs for a monthly loan; the plan takes millionths of a percent, a thousand times the
// milli given here. Frequency, compounding and events keep their defaults.
PlanInputs Monthly(int64_t principal, int32_t milli, int months) {
    PlanInputs in;
    in.principalCents = principal;
    in.rateMicro = milli * 1000;
    in.termMonths = months;
    return in;
}

struct Costed {
    PlanResult plan;
    HousingResult housing;
    LoanDisclosure disclosure;
};

// The three stages run in order, each feeding the next: housing takes the plan, the disclosure
// takes both. A failed stage is reported and replaced by a default result so the remaining checks
// still run.
Costed Computed(const PlanInputs& in, const LoanCosts& costs) {
    Costed run;
    const PlanOutcome plan = ComputePlan(in);
    EXPECT_TRUE(plan.ok());
    run.plan = plan.result.value_or(PlanResult{});
    const HousingOutcome housing = ComputeHousing(in, run.plan, costs);
    EXPECT_TRUE(housing.ok()) << int(housing.error);
    run.housing = housing.result.value_or(HousingResult{});
    run.disclosure = ComputeDisclosure(in, run.plan, run.housing, costs);
    return run;
}

TEST(HousingCosts, EachCostPerPaymentIsItsYearOverThePaymentsRoundedAwayFromZero) {
    LoanCosts costs;
    costs.valueCents = 25'000'000;
    costs.propertyTax = {true, 0, 1'250}; // 1.25 % of 250,000 = 3,125.00 a year
    costs.insuranceCents = 100'002;       // 1,000.02 a year: 8,333.5 cents a month
    costs.duesCents = 5'000;              // 50.00 a month
    const struct Case {
        const char* name;
        PaymentFrequency frequency;
        int64_t tax, insurance, dues;
    } cases[] = {
        // 312,500 / 12 = 26,041.67; 100,002 / 12 = 8,333.5; 5,000 x 12 / 12.
        {"monthly", PaymentFrequency::Monthly, 26'042, 8'334, 5'000},
        // 312,500 / 26 = 12,019.23; 100,002 / 26 = 3,846.23; 60,000 / 26 = 2,307.69.
        {"two-weekly", PaymentFrequency::TwoWeeks, 12'019, 3'846, 2'308},
        // 312,500 / 52 = 6,009.62; 100,002 / 52 = 1,923.12; 60,000 / 52 = 1,153.85.
        {"weekly", PaymentFrequency::OneWeek, 6'010, 1'923, 1'154},
    };
    // The same loan for each frequency, so only the number of payments a year changes the
    // division.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanInputs in = Monthly(20'000'000, 6'000, 360);
        in.frequency = c.frequency;
        const Costed run = Computed(in, costs);
        EXPECT_EQ(run.housing.propertyTaxPerPayment, c.tax);
        EXPECT_EQ(run.housing.insurancePerPayment, c.insurance);
        EXPECT_EQ(run.housing.duesPerPayment, c.dues);
        // The first payment's principal and interest are the plan's level payment; the costs only
        // add to it.
        EXPECT_EQ(run.housing.first.principalInterest, run.plan.payment);
        EXPECT_EQ(run.housing.first.total(), run.plan.payment + c.tax + c.insurance + c.dues);
        const int64_t n = run.plan.payments();
        // Each of the n payments carries the same three costs.
        EXPECT_EQ(run.housing.totalHousing,
                  run.plan.totalPaid + n * (c.tax + c.insurance + c.dues));
    }
    // A tax typed as a year's amount is divided the same way: 3,125.00 / 12.
    costs.propertyTax = {false, 312'500, 0};
    EXPECT_EQ(Computed(Monthly(20'000'000, 6'000, 360), costs).housing.propertyTaxPerPayment,
              26'042);
}

// 90 % of a 250,000 home at 6 % over 30 years, mortgage insurance 0.5 % a year: 93.75 a month
// (225,000 x 0.5 % / 12) while the scheduled balance before a payment is above 195,000 (78 %),
// at most to payment 180; cancellable once the balance is at or below 200,000 (80 %).
TEST(HousingCosts, MortgageInsuranceEndsAt78PercentOfTheScheduleAndNeverPastHalfTheTerm) {
    struct Case {
        const char* name;
        int64_t principal;
        int32_t rateMilli;
        int64_t extra; // with every payment: moves the request payment, not the end
    } cases[] = {
        {"90 % loan", 22'500'000, 6'000, 0},
        {"90 % loan with extras", 22'500'000, 6'000, 20'000},
        {"97 % loan at a high rate, ended by half the term", 24'250'000, 12'000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = 360;
        PlanInputs in = Monthly(c.principal, c.rateMilli, n);
        if (c.extra > 0)
            in.events = {{PlanEventKind::Extra, 1, 0, c.extra}};
        LoanCosts costs;
        costs.valueCents = 25'000'000;
        costs.pmiRateMilli = 500;
        const Costed run = Computed(in, costs);

        // The end follows the schedule without extras: walk payments up to half the term (180) and
        // keep the last one whose balance before it is still above 19,500,000, 78 % of the
        // 25,000,000 value. The balance before payment 1 is the principal, before payment k the
        // balance after k - 1.
        const std::vector<int64_t> scheduled = Balances(c.principal, c.rateMilli, n);
        int last = 0;
        for (int k = 1; k <= n / 2; ++k) {
            const int64_t before = k == 1 ? c.principal : scheduled[std::size_t(k - 2)];
            if (before <= 19'500'000)
                break;
            last = k;
        }
        // The request follows the balances actually paid, extras included: the index of the first
        // balance at or below 20,000,000 (80 %), plus one to turn that index into a payment
        // number.
        const std::vector<int64_t> actual = Balances(c.principal, c.rateMilli, n, c.extra);
        int request = 0;
        while (actual[std::size_t(request)] > 20'000'000)
            ++request;
        ++request;

        // 22,500,000 x 500 / 1,200,000 = 9,375 cents, the 93.75 a month of the heading.
        const int64_t perPayment = RoundedQuotient(c.principal * 500, 1'200'000);
        EXPECT_EQ(run.housing.mortgageInsurancePerPayment, perPayment);
        EXPECT_EQ(run.housing.mortgageInsuranceLastPayment, last);
        EXPECT_EQ(run.housing.mortgageInsuranceRequestPayment, request);
        EXPECT_EQ(run.housing.totalMortgageInsurance, perPayment * last);
        EXPECT_EQ(run.housing.first.mortgageInsurance, perPayment);
        ASSERT_TRUE(run.housing.afterMortgageInsurance.has_value());
        // The payment after the last charged one is the same plan payment without the insurance.
        EXPECT_EQ(run.housing.afterMortgageInsurance->payment, last + 1);
        EXPECT_EQ(run.housing.afterMortgageInsurance->mortgageInsurance, 0);
        EXPECT_EQ(run.housing.afterMortgageInsurance->principalInterest, run.plan.payment);
    }
    // The first case worked apart: payments of 1,348.99 bring 225,000.00 to 195,000 or below
    // with payment 103 (the last charged), to 200,000 or below with payment 89.
    PlanInputs in = Monthly(22'500'000, 6'000, 360);
    LoanCosts costs{25'000'000, {}, 0, 0, 500};
    const Costed run = Computed(in, costs);
    EXPECT_EQ(run.plan.payment, 134'899);
    EXPECT_EQ(run.housing.mortgageInsuranceLastPayment, 103);
    EXPECT_EQ(run.housing.mortgageInsuranceRequestPayment, 89);
}

// 80 % of 25,000,000 is 20,000,000; one cent more is enough to be charged.
TEST(HousingCosts, ALoanAtOrBelow80PercentCarriesNoMortgageInsurance) {
    struct Case {
        const char* name;
        int64_t principal;
        bool carries;
    } cases[] = {
        {"80 % exactly", 20'000'000, false},
        {"79 %", 19'750'000, false},
        {"a cent above 80 %", 20'000'001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Costed run =
            Computed(Monthly(c.principal, 6'000, 360), LoanCosts{25'000'000, {}, 0, 0, 500});
        // Mortgage insurance shows in all four places or in none of them.
        EXPECT_EQ(run.housing.mortgageInsuranceLastPayment > 0, c.carries);
        EXPECT_EQ(run.housing.mortgageInsuranceRequestPayment > 0, c.carries);
        EXPECT_EQ(run.housing.first.mortgageInsurance > 0, c.carries);
        EXPECT_EQ(run.housing.afterMortgageInsurance.has_value(), c.carries);
        if (!c.carries) {
            EXPECT_EQ(run.housing.totalMortgageInsurance, 0);
        }
    }
}

// The worth of the payments at an annual rate in percent, discounted a month at a time.
double WorthAt(const std::vector<int64_t>& payments, double annualPercent) {
    // Payment k is discounted k months at a twelfth of the annual rate. The worth falls as the
    // rate rises, which the APR checks below rely on to bracket the rate.
    const double i = annualPercent / 1200.0;
    double worth = 0.0;
    for (std::size_t k = 0; k < payments.size(); ++k)
        worth += double(payments[k]) / std::pow(1.0 + i, double(k + 1));
    return worth;
}

TEST(HousingCosts, AprMakesThePaymentsWorthTheAmountFinanced) {
    struct Case {
        const char* name;
        int64_t principal;
        int32_t rateMilli;
        LoanCosts costs;
        bool equalsRate;
    } cases[] = {
        {"plain loan", 20'000'000, 6'000, {}, true},
        {"plain loan at the lender's rate", 24'110'694, 14'501, {}, true},
        {"no interest", 1'200'000, 0, {}, true},
        {"two points", 20'000'000, 6'000, {0, {}, 0, 0, 0, 2'000}, false},
        {"points and fees", 20'000'000, 6'000, {0, {}, 0, 0, 0, 1'000, 300'000}, false},
        {"mortgage insurance", 22'500'000, 6'000, {25'000'000, {}, 0, 0, 500}, false},
        {"no interest, a fee", 1'200'000, 0, {0, {}, 0, 0, 0, 0, 10'000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Costed run = Computed(Monthly(c.principal, c.rateMilli, 360), c.costs);
        const LoanDisclosure& d = run.disclosure;
        ASSERT_TRUE(d.ok()) << int(d.failure);
        // Points are a share of the principal in thousandths of a percent: a pointsMilli of 2,000
        // on 20,000,000 is 400,000 cents.
        const int64_t points = RoundedQuotient(c.principal * c.costs.pointsMilli, 100'000);
        EXPECT_EQ(d.pointsCents, points);
        EXPECT_EQ(d.amountFinanced, c.principal - points - c.costs.feesCents);
        std::vector<int64_t> payments;
        int64_t total = 0;
        for (const PlanRow& row : run.plan.rows) {
            // Each payment as the borrower makes it, with whatever mortgage insurance is charged
            // at that payment number.
            payments.push_back(row.amount + run.housing.mortgageInsuranceOf(row.number));
            total += payments.back();
        }
        EXPECT_EQ(d.totalOfPayments, total);
        EXPECT_EQ(d.financeCharge, total - d.amountFinanced);
        // Without costs the APR is the note rate; points, fees or mortgage insurance lower the
        // amount financed or add to the payments, and lift it.
        if (c.equalsRate)
            EXPECT_EQ(d.aprMilli, c.rateMilli);
        else
            EXPECT_GT(d.aprMilli, c.rateMilli);
        // Three decimals: the true rate lies within half a thousandth of a percent of it, and
        // the unrounded one within 0.0001 % of where the worth meets the amount financed.
        const double shown = d.aprMilli / 1000.0;
        // A worth at or above the amount financed half a thousandth below the shown rate, and at
        // or below it half a thousandth above, puts the root within that band; the max keeps a
        // zero rate from going below zero.
        EXPECT_GE(WorthAt(payments, std::max(shown - 0.0005, 0.0)), double(d.amountFinanced));
        EXPECT_LE(WorthAt(payments, shown + 0.0005), double(d.amountFinanced));
        EXPECT_GE(WorthAt(payments, d.aprPercent - 0.0001), double(d.amountFinanced));
        EXPECT_LE(WorthAt(payments, d.aprPercent + 0.0001), double(d.amountFinanced));
    }
}

// A negative payment is refused as no payments, and payments that sum to less than the amount
// financed would need a rate below zero.
TEST(HousingCosts, StreamsWithoutARateFailAloud) {
    const struct Case {
        const char* name;
        std::vector<int64_t> payments;
        int64_t financed;
        AprFailure failure;
    } cases[] = {
        {"nothing financed", {100, 100}, 0, AprFailure::NothingFinanced},
        {"no payments", {}, 100, AprFailure::NoPayments},
        {"a payment below zero", {300, -100}, 100, AprFailure::NoPayments},
        {"payments short of the amount", {40, 40}, 100, AprFailure::BelowZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SolveApr(c.payments, c.financed, 12).failure, c.failure);
    }
    // Twelve monthly payments of 100 for 1,100 financed: 1.3647 % a month, 16.376 % a year.
    const AprResult r = SolveApr(std::vector<int64_t>(12, 10'000), 110'000, 12);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.rateMilli, 16'376);
}

TEST(HousingCosts, RefusesCostsOutsideTheLimits) {
    constexpr int64_t principal = 20'000'000;
    // A default LoanCosts with one change made to it; each captureless lambda converts to the
    // function pointer taken here.
    const auto with = [](void (*change)(LoanCosts&)) {
        LoanCosts costs;
        change(costs);
        return costs;
    };
    const struct Case {
        const char* name;
        LoanCosts costs;
        LoanCostsError error;
    } cases[] = {
        {"none", {}, LoanCostsError::None},
        {"value below zero", with([](LoanCosts& c) { c.valueCents = -1; }), LoanCostsError::Value},
        {"tax below zero", with([](LoanCosts& c) {
             c.propertyTax = {false, -1, 0};
         }),
         LoanCostsError::PropertyTax},
        {"tax share beyond 99.999 %", with([](LoanCosts& c) {
             // 100,000 thousandths of a percent is 100 %, the first share past 99.999 %.
             c.valueCents = 1;
             c.propertyTax = {true, 0, 100'000};
         }),
         LoanCostsError::PropertyTax},
        {"insurance below zero", with([](LoanCosts& c) { c.insuranceCents = -1; }),
         LoanCostsError::Insurance},
        {"dues below zero", with([](LoanCosts& c) { c.duesCents = -1; }), LoanCostsError::Dues},
        {"mortgage insurance of 100 %", with([](LoanCosts& c) {
             // 100,000 thousandths of a percent, a mortgage insurance rate of 100 %.
             c.valueCents = 1;
             c.pmiRateMilli = 100'000;
         }),
         LoanCostsError::PmiRate},
        {"points below zero", with([](LoanCosts& c) { c.pointsMilli = -1; }),
         LoanCostsError::Points},
        {"fees below zero", with([](LoanCosts& c) { c.feesCents = -1; }), LoanCostsError::Fees},
        {"mortgage insurance without a value", with([](LoanCosts& c) { c.pmiRateMilli = 500; }),
         LoanCostsError::NeedsValue},
        {"tax share without a value", with([](LoanCosts& c) {
             // A share needs a value to be taken of, as mortgage insurance does.
             c.propertyTax = {true, 0, 1'000};
         }),
         LoanCostsError::NeedsValue},
        {"fees of the whole loan", with([](LoanCosts& c) { c.feesCents = principal; }),
         LoanCostsError::NothingFinanced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckLoanCosts(c.costs, principal), c.error);
    }
    // The down payment: an amount or a share of the value, never above it.
    EXPECT_EQ(PrincipalAfterDown(25'000'000, {true, 0, 10'000}), 22'500'000);
    EXPECT_EQ(PrincipalAfterDown(25'000'000, {false, 5'000'000, 0}), 20'000'000);
    EXPECT_EQ(PrincipalAfterDown(25'000'000, {false, 25'000'001, 0}), std::nullopt);
    EXPECT_EQ(PrincipalAfterDown(25'000'000, {true, 0, 100'001}), std::nullopt);
}

} // namespace
