// The lender's loop against schedules worked out here in integer cents: the payment, each
// interest charge at the rate as typed, the events, the settling last payment and the savings.

#include "finance/lender_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Half a cent and more rounds up, a half away from zero; balances here are never negative.
__int128 RoundedQuotient(__int128 num, int64_t den) {
    // The remainder is compared with half the divisor, so 25/10 gives 2 remainder 5, and 10 >= 10
    // gives 3. This holds only for non-negative operands.
    const __int128 q = num / den;
    const __int128 rem = num % den;
    return 2 * rem >= den ? q + 1 : q;
}

// Monthly interest at millionths of a percent: balance x rate / 100,000,000 / 12.
int64_t MonthlyCharge(int64_t balance, int32_t micro) {
    // Millionths of a percent over 100 × 1,000,000 × 12 gives 1,200,000,000. The 128-bit product
    // keeps balance × micro from overflowing. For example, 500 × 6,000,000 / 1,200,000,000 is 2.5,
    // which rounds to 3.
    return int64_t(RoundedQuotient(__int128(balance) * micro, 1'200'000'000));
}

// The level monthly payment, rounded to the cent, worked in long double.
int64_t LevelPayment(int64_t balance, int32_t micro, int months) {
    // 6,000,000 millionths gives 0.06/12 = 0.005 a month. The payment B·i/(1 − (1+i)^−n) is
    // rounded half up by adding 0.5 and flooring.
    const long double i = micro / 100'000'000.0L / 12.0L;
    const long double p = balance * i / (1.0L - powl(1.0L + i, -months));
    return int64_t(floorl(p + 0.5L));
}

struct RefRow {
    int64_t interest, principal, balance;
};

// A monthly plan compounded monthly: the interest rounded, the principal part what the
// payment and the extra leave, the last payment (or the one that reaches the balance) paying
// the balance and its interest.
std::vector<RefRow> MonthlyReference(int64_t principal, int32_t micro, int months,
                                     const std::vector<int64_t>& extraByPayment = {}) {
    // The payment is fixed once for the whole reference, even when extras end the loan early.
    const int64_t payment = LevelPayment(principal, micro, months);
    std::vector<RefRow> rows;
    int64_t b = principal;
    // The loop stops at the term or once the balance reaches zero, so extras shorten the row list.
    for (int k = 1; k <= months && b > 0; ++k) {
        const int64_t interest = MonthlyCharge(b, micro);
        // Extras are indexed from payment 1. Payments past the vector's end get no extra.
        const int64_t extra = k <= int(extraByPayment.size()) ? extraByPayment[k - 1] : 0;
        int64_t part = payment - interest + extra;
        // The part is capped at the balance, and the term's last payment takes whatever remains,
        // so the last row's balance is always 0.
        if (part >= b || k == months)
            part = b;
        b -= part;
        rows.push_back({interest, part, b});
    }
    return rows;
}

// Only principal, rate and term are set; every other input keeps its default.
PlanInputs Monthly(int64_t principal, int32_t micro, int months) {
    PlanInputs in;
    in.principalCents = principal;
    in.rateMicro = micro;
    in.termMonths = months;
    return in;
}

// A row's amount must be interest plus principal, where principal already includes any extra, as
// in the reference.
void ExpectRows(const PlanResult& r, const std::vector<RefRow>& ref) {
    ASSERT_EQ(r.rows.size(), ref.size());
    for (std::size_t k = 0; k < ref.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "payment " << k + 1);
        EXPECT_EQ(r.rows[k].interest, ref[k].interest);
        EXPECT_EQ(r.rows[k].principal, ref[k].principal);
        EXPECT_EQ(r.rows[k].balance, ref[k].balance);
        EXPECT_EQ(r.rows[k].amount, ref[k].interest + ref[k].principal);
    }
}

// A failed plan is reported with its failure and error codes. An empty result is returned so the
// test continues, though its rows are then empty.
PlanResult Computed(const PlanInputs& in) {
    const PlanOutcome out = ComputePlan(in);
    EXPECT_TRUE(out.ok()) << int(out.failure) << " " << int(out.check.error);
    return out.result.value_or(PlanResult{});
}

TEST(LenderLoop, MonthlyPlansMatchIntegerCentsAtTheRateAsTyped) {
    struct Case {
        const char* name;
        int64_t principal;
        int32_t micro;
        int months;
    } cases[] = {
        {"fourteen and a half percent", 24'110'694, 14'501'000, 31 * 12},
        {"rate with three decimals", 30'000'000, 6'738'000, 30 * 12},
        {"five and seven sixteenths percent", 30'000'000, 5'437'500, 30 * 12},
        {"rate with six decimals", 12'345'678, 4'123'457, 15 * 12},
        {"personal loan of 37 months", 2'500'000, 9'900'000, 37},
        {"high rate", 10'000'000, 30'000'000, 40 * 12},
        {"one payment", 100'000, 5'000'000, 1},
    };
    // Each case's payment and every row must equal the integer-cent reference at the exact typed
    // rate, ending at 0 with nothing unpaid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanResult r = Computed(Monthly(c.principal, c.micro, c.months));
        EXPECT_EQ(r.payment, LevelPayment(c.principal, c.micro, c.months));
        ExpectRows(r, MonthlyReference(c.principal, c.micro, c.months));
        EXPECT_EQ(r.rows.back().balance, 0);
        EXPECT_EQ(r.unpaidBalance, 0);
    }
}

TEST(LenderLoop, ChargesTheLendersInterestWhereA32BitRateWouldNot) {
    // 241,038.95 x 14.501 % / 12 = 2,912.7548...: 2,912.75, not 2,912.76.
    const PlanResult r = Computed(Monthly(24'110'694, 14'501'000, 31 * 12));
    // Index 1 is payment 2, so this is the balance that payment 3's interest is charged on.
    EXPECT_EQ(r.rows[1].balance, 24'103'895);
    EXPECT_EQ(r.rows[2].interest, 291'275);
}

TEST(LenderLoop, AnExactHalfCentRoundsAwayFromZero) {
    // 5.00 at 6 %: 2.5 cents of interest is 3, never the even 2; 1.00: 0.5 is 1, never 0.
    EXPECT_EQ(Computed(Monthly(500, 6'000'000, 12)).rows[0].interest, 3);
    EXPECT_EQ(Computed(Monthly(100, 6'000'000, 12)).rows[0].interest, 1);
    // The helper applies the same half-up rule directly: 3.5 cents becomes 4.
    EXPECT_EQ(lender_detail::MonthlyInterestCents(500, 6'000'000), 3);
    EXPECT_EQ(lender_detail::MonthlyInterestCents(700, 6'000'000), 4); // 3.5
}

TEST(LenderLoop, APrincipalPartThatMeetsTheBalanceIsTheLastPayment) {
    // After payment 1 of 100,000.00 at 6 % over 10 years, a lump sum with payment 2 exactly the
    // balance less the scheduled principal part ends the loan there: no row of zeros follows.
    const PlanInputs plain = Monthly(10'000'000, 6'000'000, 120);
    const std::vector<RefRow> ref = MonthlyReference(10'000'000, 6'000'000, 120);
    const int64_t payment = LevelPayment(10'000'000, 6'000'000, 120);
    const int64_t interest2 = MonthlyCharge(ref[0].balance, 6'000'000);
    PlanInputs in = plain;
    // The lump equals the balance less payment 2's scheduled principal part. Together they meet
    // the balance exactly, reaching the branch that makes this the last payment.
    in.events.push_back({PlanEventKind::LumpSum, 2, 0, ref[0].balance - (payment - interest2)});
    const PlanResult r = Computed(in);
    ASSERT_EQ(r.payments(), 2);
    EXPECT_EQ(r.rows[1].principal, ref[0].balance);
    EXPECT_EQ(r.rows[1].balance, 0);
    EXPECT_EQ(r.rows[1].extra, in.events[0].cents);
    // 120 scheduled payments less the 2 made.
    EXPECT_EQ(r.paymentsSaved, 118);
}

TEST(LenderLoop, ExtrasAndLumpSumsAgainstTheReference) {
    const int64_t L = 25'000'000;
    const int32_t micro = 6'500'000;
    const int months = 360;
    PlanInputs in = Monthly(L, micro, months);
    // The fields are kind, first payment, last payment and cents. An extra with last 0 runs to the
    // end of the loan; a lump sum is paid once.
    in.events.push_back({PlanEventKind::Extra, 13, 60, 20'000});     // 200.00 in years 2 to 5
    in.events.push_back({PlanEventKind::LumpSum, 24, 0, 1'000'000}); // 10,000.00 once
    in.events.push_back({PlanEventKind::Extra, 100, 0, 5'000});      // 50.00 from 100 on
    std::vector<int64_t> extras(months, 0);
    // Mirrors the events in the reference's per-payment extras. Index 23 is payment 24.
    for (int k = 13; k <= 60; ++k)
        extras[std::size_t(k - 1)] += 20'000;
    extras[23] += 1'000'000;
    for (int k = 100; k <= months; ++k)
        extras[std::size_t(k - 1)] += 5'000;
    const std::vector<RefRow> ref = MonthlyReference(L, micro, months, extras);
    const std::vector<RefRow> plain = MonthlyReference(L, micro, months);
    const PlanResult r = Computed(in);
    ExpectRows(r, ref);
    int64_t refInterest = 0, plainInterest = 0;
    for (const RefRow& row : ref)
        refInterest += row.interest;
    for (const RefRow& row : plain)
        plainInterest += row.interest;
    // The totals follow from the reference: total paid is principal plus interest, and interest
    // saved is measured against the plan without events.
    EXPECT_EQ(r.totalInterest, refInterest);
    EXPECT_EQ(r.totalPaid, L + refInterest);
    EXPECT_EQ(r.interestSaved, plainInterest - refInterest);
    EXPECT_EQ(r.paymentsSaved, int(plain.size() - ref.size()));
    // Payment 24 carries the 10,000.00 lump and that month's 200.00 extra: 1,000,000 + 20,000
    // cents.
    EXPECT_EQ(r.rows[23].extra, 1'020'000);
    EXPECT_TRUE(r.notApplied.empty());
}

TEST(LenderLoop, RateChangesRecastOrKeepThePayment) {
    const int64_t L = 20'000'000;
    const PlanResult base = Computed(Monthly(L, 5'000'000, 300));
    // Index 59 is payment 60, so this is the balance the new rate starts on.
    const int64_t before61 = base.rows[59].balance;

    PlanInputs recast = Monthly(L, 5'000'000, 300);
    // The fifth field is the new rate in millionths of a percent.
    recast.events.push_back({PlanEventKind::RateChange, 61, 0, 0, 7'250'000});
    const PlanResult r = Computed(recast);
    // The new payment repays the balance before payment 61 over the 240 payments left.
    const int64_t newPayment = LevelPayment(before61, 7'250'000, 240);
    EXPECT_EQ(r.rows[60].rateMicro, 7'250'000);
    EXPECT_EQ(r.rows[59].rateMicro, 5'000'000);
    EXPECT_EQ(r.rows[60].interest, MonthlyCharge(before61, 7'250'000));
    EXPECT_EQ(r.rows[60].amount, newPayment);
    EXPECT_EQ(r.payments(), 300);
    EXPECT_EQ(r.negativeAmortizationFrom, 0);

    PlanInputs keep = Monthly(L, 5'000'000, 300);
    keep.events.push_back({PlanEventKind::RateChangeKeepPayment, 61, 0, 0, 7'250'000});
    const PlanResult k = Computed(keep);
    EXPECT_EQ(k.rows[60].amount, base.payment);
    // The last payment settles what the kept payment left.
    EXPECT_EQ(k.payments(), 300);
    // The rate went up while the payment stayed level, so the final payment must settle a larger
    // balance than the level payment covers.
    EXPECT_GT(k.rows.back().amount, base.payment);
    EXPECT_EQ(k.rows.back().balance, 0);
}

TEST(LenderLoop, AKeptPaymentBelowTheInterestAddsItToTheBalance) {
    // At 4 % the payment is about 954.83. After a year, 12 % on roughly 196,480 charges about
    // 1,965 a month, so the kept payment falls short.
    PlanInputs in = Monthly(20'000'000, 4'000'000, 360);
    in.events.push_back({PlanEventKind::RateChangeKeepPayment, 13, 0, 0, 12'000'000});
    const PlanResult r = Computed(in);
    const PlanRow& row = r.rows[12];
    EXPECT_EQ(r.negativeAmortizationFrom, 13);
    EXPECT_LT(row.principal, 0);
    // The balance grows by the unpaid interest, interest less amount.
    EXPECT_EQ(row.balance, r.rows[11].balance + (row.interest - row.amount));
    EXPECT_EQ(r.rows.back().balance, 0);
}

TEST(LenderLoop, InterestOnlyThenRecastOverThePaymentsLeft) {
    PlanInputs in = Monthly(30'000'000, 6'000'000, 360);
    // The sixth field counts the interest-only payments: 120 here.
    in.events.push_back({PlanEventKind::InterestOnly, 1, 0, 0, 0, 120});
    const PlanResult r = Computed(in);
    for (int k = 0; k < 120; ++k) {
        EXPECT_EQ(r.rows[std::size_t(k)].principal, 0);
        // The balance never moves in these rows, so each charge is 30,000,000 × 6,000,000 /
        // 1,200,000,000 = 150,000 cents.
        EXPECT_EQ(r.rows[std::size_t(k)].amount, MonthlyCharge(30'000'000, 6'000'000));
    }
    // After the interest-only period the payment is recast over the 240 payments left, and
    // r.payment reports that amortizing payment.
    const int64_t amortizing = LevelPayment(30'000'000, 6'000'000, 240);
    EXPECT_EQ(r.payment, amortizing);
    EXPECT_EQ(r.rows[120].amount, amortizing);
    EXPECT_EQ(r.payments(), 360);
    EXPECT_EQ(r.rows.back().balance, 0);
}

TEST(LenderLoop, ABalloonPaysWhatIsLeftAtTheTerm) {
    // Sized over 30 years, due after 7.
    PlanInputs in = Monthly(40'000'000, 7'000'000, 84);
    // The term of 84 is when the loan falls due. The balloon event's 360 sizes the level payment.
    in.events.push_back({PlanEventKind::Balloon, 1, 0, 0, 0, 360});
    const PlanResult r = Computed(in);
    const int64_t payment = LevelPayment(40'000'000, 7'000'000, 360);
    const std::vector<RefRow> ref = MonthlyReference(40'000'000, 7'000'000, 360);
    ASSERT_EQ(r.payments(), 84);
    EXPECT_EQ(r.payment, payment);
    EXPECT_EQ(r.rows[82].balance, ref[82].balance);
    const int64_t interest84 = MonthlyCharge(ref[82].balance, 7'000'000);
    // The last amount is the balance before payment 84 plus its interest. The balloon is what that
    // exceeds the regular payment by.
    EXPECT_EQ(r.rows[83].amount, ref[82].balance + interest84);
    EXPECT_EQ(r.balloon, ref[82].balance + interest84 - payment);
    EXPECT_EQ(r.rows.back().balance, 0);
}

TEST(LenderLoop, EventsAfterTheLoanIsRepaidAreNotApplied) {
    PlanInputs in = Monthly(1'000'000, 5'000'000, 120);
    // A 9,000.00 lump at payment 10 leaves only a few payments. The events at payments 100 and
    // 110, indices 1 and 2, come after the loan is repaid.
    in.events.push_back({PlanEventKind::LumpSum, 10, 0, 900'000});
    in.events.push_back({PlanEventKind::LumpSum, 100, 0, 1'000});
    in.events.push_back({PlanEventKind::RateChange, 110, 0, 0, 3'000'000});
    const PlanResult r = Computed(in);
    EXPECT_LT(r.payments(), 100);
    EXPECT_EQ(r.notApplied, (std::vector<int>{1, 2}));
}

// A lump sum on the balance's terms (the schedules' yearly additional payment) goes only while
// it stays below the balance less the principal part of the payment before.
TEST(LenderLoop, ALumpSumOnTheBalancesTermsGoesOnlyBelowIt) {
    const PlanInputs plain = Monthly(1'000'000, 6'000'000, 120);
    const std::vector<RefRow> ref = MonthlyReference(1'000'000, 6'000'000, 120);
    // This is the balance before payment 13 less payment 12's principal part.
    const int64_t ceiling = ref[11].balance - ref[11].principal; // before payment 13
    // The lump is tried one cent below the ceiling and at it.
    for (const int64_t cents : {ceiling - 1, ceiling}) {
        PlanInputs in = plain;
        PlanEvent lump{PlanEventKind::LumpSum, 13, 0, cents};
        lump.onlyBelowBalance = true;
        in.events.push_back(lump);
        const PlanResult r = Computed(in);
        const bool goes = cents < ceiling;
        SCOPED_TRACE(goes ? "below" : "at the ceiling");
        // Just below, it is more than the payment's principal part leaves: it repays the loan.
        EXPECT_EQ(r.heldBack, goes ? std::vector<int>{} : std::vector<int>{0});
        EXPECT_EQ(r.payments(), goes ? 13 : 120);
        EXPECT_EQ(r.rows[12].principal, goes ? ref[11].balance : ref[12].principal);
        // When the lump goes, the row's extra is only what the balance needed beyond payment 13's
        // own principal part, which is less than the lump.
        EXPECT_EQ(r.rows[12].extra, goes ? ref[11].balance - ref[12].principal : 0);
    }
}

TEST(LenderLoop, PaymentsAtARatePerPeriodRoundEachCharge) {
    // Weekly payments compounded semiannually: the period rate from the exact decimal rate, each
    // charge of it rounded to the cent; the loan runs until repaid.
    PlanInputs in;
    in.principalCents = 25'000'000;
    in.rateMicro = 7'250'000;
    in.compoundsPerYear = 2;
    in.frequency = PaymentFrequency::OneWeek;
    in.termMonths = 25 * 12;
    const PlanResult r = Computed(in);
    // Half of 7.25 % is 3.625 % a half-year, raised to 2 over 52.14285714 weeks a year, all in
    // long double.
    const long double i = powl(1.0L + 0.0725L / 2.0L, 2.0L / 52.14285714L) - 1.0L;
    int64_t b = in.principalCents;
    for (std::size_t k = 0; k < 5; ++k) {
        // Each charge is rounded half up on the running balance, which then drops by the payment
        // less that interest.
        const int64_t interest = int64_t(floorl(b * i + 0.5L));
        EXPECT_EQ(r.rows[k].interest, interest) << k;
        b -= r.payment - interest;
        EXPECT_EQ(r.rows[k].balance, b);
    }
    EXPECT_EQ(r.rows.back().balance, 0);
    EXPECT_EQ(r.unpaidBalance, 0);
    // The final payment covers the remaining balance and its interest, and never more than a
    // regular payment plus that interest.
    EXPECT_LE(r.rows.back().amount, r.payment + r.rows.back().interest);
}

TEST(LenderLoop, DatesFollowTheFrequency) {
    PlanInputs in = Monthly(1'000'000, 5'000'000, 12);
    in.firstDate = QDate(2027, 1, 31);
    const PlanResult r = Computed(in);
    // A first payment on the 31st lands on the last day of the shorter next month. The twelfth is
    // back on the 31st, so each date counts from the first date and not from the date before it.
    EXPECT_EQ(r.rows[1].date, QDate(2027, 2, 28));
    EXPECT_EQ(r.payoffDate(), QDate(2027, 12, 31));
}

TEST(LenderLoop, RefusesInputsOutsideTheLimits) {
    struct Case {
        const char* name;
        PlanInputs in;
        PlanInputError error;
        int event;
    };
    const PlanInputs ok = Monthly(10'000'000, 6'000'000, 360);
    // `with` adds one event to a copy of the valid plan; `changed` applies one edit to a copy.
    const auto with = [&](PlanEvent e) {
        PlanInputs in = ok;
        in.events.push_back(e);
        return in;
    };
    const auto changed = [&](auto f) {
        PlanInputs in = ok;
        f(in);
        return in;
    };
    // The event index is 0 for the single added event and -1 when the fault is in the plan's own
    // fields.
    const Case cases[] = {
        {"event at payment 0", with({PlanEventKind::LumpSum, 0, 0, 100}),
         PlanInputError::EventPayment, 0},
        {"event beyond the term", with({PlanEventKind::LumpSum, 361, 0, 100}),
         PlanInputError::EventPayment, 0},
        {"extra range reversed", with({PlanEventKind::Extra, 20, 10, 100}),
         PlanInputError::EventPayment, 0},
        {"amount below zero", with({PlanEventKind::Extra, 1, 0, -1}), PlanInputError::EventAmount,
         0},
        {"new rate too high", with({PlanEventKind::RateChange, 5, 0, 0, kMaxLoopRateMicro + 1}),
         PlanInputError::EventRate, 0},
        {"interest only the whole term", with({PlanEventKind::InterestOnly, 1, 0, 0, 0, 360}),
         PlanInputError::InterestOnlyCount, 0},
        {"balloon not above the term", with({PlanEventKind::Balloon, 1, 0, 0, 0, 360}),
         PlanInputError::BalloonTerm, 0},
        {"rate too high", changed([](PlanInputs& in) { in.rateMicro = kMaxLoopRateMicro + 1; }),
         PlanInputError::Rate, -1},
        {"principal beyond what the loop keeps exact",
         changed([](PlanInputs& in) { in.principalCents = kMaxLoopCents + 1; }),
         PlanInputError::Principal, -1},
        {"given payment of nothing", changed([](PlanInputs& in) { in.paymentCents = 0; }),
         PlanInputError::Payment, -1},
        {"no term", changed([](PlanInputs& in) { in.termMonths = 0; }), PlanInputError::Term, -1},
        {"compounding", changed([](PlanInputs& in) { in.compoundsPerYear = 3; }),
         PlanInputError::Compounding, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanOutcome out = ComputePlan(c.in);
        EXPECT_EQ(out.failure, PlanFailure::BadInputs);
        EXPECT_EQ(out.check.error, c.error);
        EXPECT_EQ(out.check.event, c.event);
    }
    // The unchanged plan passes, so each refusal above comes from its one change.
    EXPECT_TRUE(ComputePlan(ok).ok());
}

} // namespace

namespace {

// Random plans of every frequency and compounding, with every kind of event, give the same
// rows and totals whether the rows between changes take the plain path or not.
TEST(LenderLoop, ThePlainPathBetweenChangesChangesNoFigure) {
    // A fixed seed draws the same 300 plans on every run.
    uint64_t seed = 20261214;
    const auto next = [&](int n) {
        // A 64-bit linear congruential step. The upper bits, taken modulo n, give a draw from 0 to
        // n − 1.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((seed >> 33) % uint64_t(n));
    };
    const int compounds[] = {12, 6, 4, 2, 1};
    const double days[] = {365.25, 365.0, 364.0, 363.0, 364.5};
    for (int n = 0; n < 300; ++n) {
        PlanInputs in;
        // The principal is at least 1 cent, formed as a product of two draws.
        in.principalCents = 1 + int64_t(next(1'000'000)) * (1 + next(100'000));
        // Whole thousandths of a percent mostly, finer rates as typed (5.4375 %) at times.
        in.rateMicro =
            (next(4) == 0 ? next(99'999) : next(20'000)) * 1000 + (next(3) == 0 ? next(1000) : 0);
        in.compoundsPerYear = compounds[next(5)];
        in.frequency = PaymentFrequency(next(kPaymentFrequencyCount));
        in.daysInYear = days[next(5)];
        in.termMonths = 12 * (1 + next(40));
        if (next(2))
            in.firstDate = QDate(2027, 1 + next(12), 1 + next(28));
        // Events are placed from payment 1 up to the term's payment count for the drawn frequency.
        const int last = TermPayments(in);
        for (int e = next(8); e > 0; --e) {
            PlanEvent ev;
            ev.kind = PlanEventKind(next(4));
            ev.payment = 1 + next(last);
            ev.cents = int64_t(next(500'000));
            ev.rateMicro = next(15'000) * 1000;
            if (ev.kind == PlanEventKind::Extra && next(2))
                ev.lastPayment = ev.payment + next(last - ev.payment + 1);
            in.events.push_back(ev);
        }
        if (next(5) == 0 && last > 1)
            in.events.push_back({PlanEventKind::InterestOnly, 1, 0, 0, 0, 1 + next(last - 1)});
        if (next(5) == 0 && in.termMonths < 480)
            in.events.push_back({PlanEventKind::Balloon, 1, 0, 0, 0, in.termMonths + 12});
        SCOPED_TRACE(testing::Message() << "plan " << n);
        const PlanOutcome fast = ComputePlan(in);
        const PlanOutcome slow = lender_detail::ComputePlanRowByRow(in);
        // Both paths must fail alike. Refused plans are skipped, since they have no rows.
        ASSERT_EQ(fast.failure, slow.failure);
        if (!fast.ok())
            continue;
        EXPECT_EQ(fast.result->rows, slow.result->rows);
        EXPECT_EQ(fast.result->totalInterest, slow.result->totalInterest);
        EXPECT_EQ(fast.result->totalPaid, slow.result->totalPaid);
        EXPECT_EQ(fast.result->interestSaved, slow.result->interestSaved);
        EXPECT_EQ(fast.result->paymentsSaved, slow.result->paymentsSaved);
        EXPECT_EQ(fast.result->unpaidBalance, slow.result->unpaidBalance);
        EXPECT_EQ(fast.result->negativeAmortizationFrom, slow.result->negativeAmortizationFrom);
    }
}

} // namespace
