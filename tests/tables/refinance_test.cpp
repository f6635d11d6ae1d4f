// Refinancing: both loans run here in integer cents, the break-even payment counted from the
// payments saved, with the costs paid in cash or added to the new loan.

#include "tables/refinance.h"

#include "finance/lender_loop.h"
#include "whole_cents_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Loan {
    int64_t payment = 0;
    std::vector<int64_t> amounts;
    int64_t interest = 0;
    int64_t paid = 0;
};

// `payment` on `balance` until repaid, the last of `count` payments settling the rest.
Loan Repaid(int64_t balance, int32_t milli, int count, int64_t payment) {
    Loan loan;
    loan.payment = payment;
    for (int k = 1; k <= count && balance > 0; ++k) {
        const int64_t interest = RoundedQuotient(balance * milli, 1'200'000);
        int64_t part = payment - interest;
        if (part >= balance || k == count)
            part = balance;
        balance -= part;
        loan.amounts.push_back(part + interest);
        loan.interest += interest;
        loan.paid += part + interest;
    }
    return loan;
}

Loan Level(int64_t balance, int32_t milli, int count) {
    return Repaid(balance, milli, count, LevelPayment(balance, milli, count));
}

int BreakEven(const Loan& old, const Loan& fresh, int64_t cash) {
    int64_t saved = 0;
    for (std::size_t k = 0; k < std::max(old.amounts.size(), fresh.amounts.size()); ++k) {
        saved += (k < old.amounts.size() ? old.amounts[k] : 0) -
                 (k < fresh.amounts.size() ? fresh.amounts[k] : 0);
        if (saved >= cash)
            return int(k + 1);
    }
    return 0;
}

TEST(Refinance, ComparesBothLoansFromNow) {
    // 200,000 left at 7 % over 300 payments, against 6 % over 25 years with a point and
    // 3,000 of costs.
    struct Case {
        const char* name;
        RefinanceInputs in;
        Loan old;
        int64_t newPrincipal;
        int32_t newRate;
        int64_t cash;
        int breakEven; // worked by hand where it says something on its own
    };
    const Loan old7 = Level(20'000'000, 7'000, 300);
    const Loan given = Repaid(20'000'000, 7'000, 300, 160'000);
    // Costs of 3,000 and a point of 200,000 paid in cash: 5,000.00.
    const Case cases[] = {
        {"costs in cash",
         {20'000'000, 7'000'000, 300, std::nullopt, 6'000'000, 300, 1'000, 300'000},
         old7,
         20'000'000,
         6'000,
         500'000,
         -1},
        // Added to the loan: 203,000 and a point of it, 2,030.00; nothing paid in cash, so the
        // lower payment pays back with the first.
        {"costs financed",
         {20'000'000, 7'000'000, 300, std::nullopt, 6'000'000, 300, 1'000, 300'000, true},
         old7,
         20'503'000,
         6'000,
         0,
         1},
        // The same rate, the costs added to the loan: every payment is higher, never paid back.
        {"never, financed at the same rate",
         {20'000'000, 7'000'000, 300, std::nullopt, 7'000'000, 300, 0, 300'000, true},
         old7,
         20'300'000,
         7'000,
         0,
         0},
        // A higher rate never pays back costs paid in cash.
        {"never, a higher rate",
         {20'000'000, 7'000'000, 300, std::nullopt, 8'000'000, 300, 0, 100'000},
         old7,
         20'000'000,
         8'000,
         100'000,
         0},
        // A larger payment made now: the loan ends sooner, the shorter new loan saves later.
        {"a payment of 1,600 now",
         {20'000'000, 7'000'000, 300, 160'000, 6'000'000, 240, 0, 250'000},
         given,
         20'000'000,
         6'000,
         250'000,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RefinanceOutcome out = ComputeRefinance(c.in);
        ASSERT_TRUE(out.ok()) << int(out.error);
        const RefinanceResult& r = *out.result;
        const Loan fresh = Level(c.newPrincipal, c.newRate, c.in.newTermMonths);
        EXPECT_EQ(r.oldPayment, c.old.payment);
        EXPECT_EQ(r.newPayment, fresh.payment);
        EXPECT_EQ(r.difference, c.old.payment - fresh.payment);
        EXPECT_EQ(r.newPrincipal, c.newPrincipal);
        EXPECT_EQ(r.cashCosts, c.cash);
        EXPECT_EQ(r.oldPayments, int(c.old.amounts.size()));
        EXPECT_EQ(r.newPayments, int(fresh.amounts.size()));
        EXPECT_EQ(r.oldInterest, c.old.interest);
        EXPECT_EQ(r.newInterest, fresh.interest);
        EXPECT_EQ(r.oldTotal, c.old.paid);
        EXPECT_EQ(r.newTotal, fresh.paid + c.cash);
        const int breakEven = BreakEven(c.old, fresh, c.cash);
        EXPECT_EQ(r.breakEvenPayment, breakEven);
        if (c.breakEven >= 0) {
            EXPECT_EQ(breakEven, c.breakEven);
        }
    }
    // Costs in cash: 1,413.56 against 1,288.60 saves 124.96 a payment, 5,000.00 after 41.
    const RefinanceResult cash = *ComputeRefinance({20'000'000, 7'000'000, 300, std::nullopt,
                                                    6'000'000, 300, 1'000, 300'000})
                                      .result;
    EXPECT_EQ(cash.difference, 12'496);
    EXPECT_EQ(cash.breakEvenPayment, 41);
}

TEST(Refinance, TakesThePlanAsItStandsAtAPayment) {
    // 200,000 at 7 % over 30 years with 100 more a month: after payment 60 the balance of the
    // plan's row 60, the term's 300 payments left, and the payment in force without the extra.
    PlanInputs in;
    in.principalCents = 20'000'000;
    in.rateMicro = 7'000'000;
    in.termMonths = 360;
    in.events = {{PlanEventKind::Extra, 1, 0, 10'000},
                 {PlanEventKind::RateChange, 61, 0, 0, 8'000'000}};
    const PlanResult plan = *ComputePlan(in).result;
    const std::optional<RefinanceInputs> now = LoanAsItStands(in, plan, 60);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->balanceCents, plan.rows[59].balance);
    EXPECT_EQ(now->rateMicro, 8'000'000); // the change that comes with payment 61
    EXPECT_EQ(now->paymentsLeft, 300);
    EXPECT_EQ(now->paymentCents, plan.rows[60].amount - 10'000);
    // Its old loan runs as the plan would without the extra from here.
    RefinanceInputs refinance = *now;
    refinance.newRateMicro = 6'000'000;
    refinance.newTermMonths = 300;
    const RefinanceOutcome out = ComputeRefinance(refinance);
    ASSERT_TRUE(out.ok());
    const Loan rest = Repaid(now->balanceCents, 8'000, 300, *now->paymentCents);
    EXPECT_EQ(out.result->oldInterest, rest.interest);

    // Before the first payment: the whole loan; during an interest-only start, the level
    // payment over the payments left.
    EXPECT_EQ(LoanAsItStands(in, plan, 0)->balanceCents, 20'000'000);
    PlanInputs interestOnly = in;
    interestOnly.events = {{PlanEventKind::InterestOnly, 1, 0, 0, 0, 24}};
    const PlanResult io = *ComputePlan(interestOnly).result;
    EXPECT_FALSE(LoanAsItStands(interestOnly, io, 12)->paymentCents.has_value());
    // Beyond the plan, or payments other than monthly: none.
    EXPECT_FALSE(LoanAsItStands(in, plan, plan.payments()).has_value());
    PlanInputs weekly = in;
    weekly.frequency = PaymentFrequency::OneWeek;
    EXPECT_FALSE(LoanAsItStands(weekly, *ComputePlan(weekly).result, 10).has_value());
}

TEST(Refinance, RefusesInputsOutsideTheLimits) {
    const RefinanceInputs good{20'000'000, 7'000'000, 300, std::nullopt, 6'000'000, 300, 0, 0};
    const auto with = [&](auto change) {
        RefinanceInputs in = good;
        change(in);
        return in;
    };
    const struct Case {
        const char* name;
        RefinanceInputs in;
        RefinanceError error;
    } cases[] = {
        {"good", good, RefinanceError::None},
        {"no balance", with([](auto& in) { in.balanceCents = 0; }), RefinanceError::Balance},
        {"rate of 100 %", with([](auto& in) { in.rateMicro = 100'000'000; }), RefinanceError::Rate},
        {"no payments left", with([](auto& in) { in.paymentsLeft = 0; }),
         RefinanceError::PaymentsLeft},
        {"a payment below the interest", with([](auto& in) { in.paymentCents = 116'666; }),
         RefinanceError::Payment},
        {"new rate below zero", with([](auto& in) { in.newRateMicro = -1; }),
         RefinanceError::NewRate},
        {"new term of 41 years", with([](auto& in) { in.newTermMonths = 492; }),
         RefinanceError::NewTerm},
        {"costs below zero", with([](auto& in) { in.costsCents = -1; }), RefinanceError::Costs},
        {"compounding 3 times a year", with([](auto& in) { in.compoundsPerYear = 3; }),
         RefinanceError::Compounding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeRefinance(c.in).error, c.error);
    }
}

} // namespace
