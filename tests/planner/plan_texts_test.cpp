// The planner's texts and figures: typed amounts and rates read exactly, each event judged
// alone, the time saved in years and months, the year totals and the printout's lines.
#include "planner/plan_grid.h"
#include "planner/plan_texts.h"
#include "planner/planner_printout.h"
#include "tables/housing_costs.h"
#include "tables/refinance.h"

#include <QFile>
#include <gtest/gtest.h>
#include <variant>

namespace {

// Builds level-loan inputs with the principal in cents, the rate in millionths of a percent
// (6'000'000 is 6 %, as ParseRateText reads "6.738" as 6'738'000 below) and the term as years
// times twelve; other fields keep their defaults, so there is no first date and there are no
// events.
PlanInputs Loan(int64_t principalCents, int32_t rateMicro, int years) {
    PlanInputs in;
    in.principalCents = principalCents;
    in.rateMicro = rateMicro;
    in.termMonths = years * 12;
    return in;
}

} // namespace

// Amounts come back as whole cents: "200,000.00" gives 20,000,000 and " $1,234.5 " gives 123,450,
// so surrounding spaces, the currency sign and grouping commas are accepted. A third decimal, a
// minus sign, an empty text, a comma after the point or trailing letters give no value rather than
// a rounded or partial one.
TEST(PlanTexts, ReadsTypedAmountsAndRatesExactlyAndRefusesTheRest) {
    const struct {
        const char* text;
        std::optional<int64_t> cents;
    } amounts[] = {
        {"200,000.00", 20'000'000}, {" $1,234.5 ", 123'450}, {"0.07", 7},
        {"10000", 1'000'000},       {"1.005", std::nullopt}, {"-5", std::nullopt},
        {"", std::nullopt},         {"1.2,3", std::nullopt}, {"12a", std::nullopt},
    };
    for (const auto& c : amounts)
        EXPECT_EQ(ParseCentsText(QString::fromUtf8(c.text), u"$"), c.cents) << c.text;
    // Rates come back in millionths of a percent: "5.4375" gives 5,437,500. "6.7385001" is refused
    // because its seventh decimal has no place in a millionth. The cases expect 99.999 to read and
    // 100 to be refused.
    const struct {
        const char* text;
        std::optional<int32_t> micro;
    } rates[] = {
        {"6.738", 6'738'000},        {"7.25 %", 7'250'000}, {"0", 0},
        {"99.999", 99'999'000},      {"100", std::nullopt}, {"5.4375", 5'437'500},
        {"6.7385001", std::nullopt}, {"six", std::nullopt},
    };
    for (const auto& c : rates)
        EXPECT_EQ(ParseRateText(QString::fromUtf8(c.text)), c.micro) << c.text;
    // PlanRateText writes only the decimals the rate needs: 5,000 millionths shows as 0.005%,
    // while 5,437,500 keeps four places.
    EXPECT_EQ(PlanRateText(6'738'000), "6.738%");
    EXPECT_EQ(PlanRateText(5'000), "0.005%");
    EXPECT_EQ(PlanRateText(5'437'500), "5.4375%");
    // A negative amount puts its sign after the currency symbol, so -7 cents shows as "$-0.07".
    EXPECT_EQ(PlanAmountText(-7, u"$"), "$-0.07");
}

// PlanEventOfTexts returns a variant. It holds the PlanEvent when both entry texts read, and
// otherwise a QString with the reason for refusing them.
TEST(PlanTexts, EventsReadFromTheirEntriesOrRefusedWithTheReason) {
    const auto read = [](PlanEventKind kind, const char* payment, const char* value) {
        return PlanEventOfTexts(kind, QString::fromUtf8(payment), QString::fromUtf8(value), u"$");
    };
    // The range text "12-24" and "$200" fill the payment range 12 to 24 and an amount of 20,000
    // cents.
    PlanEvent extra{PlanEventKind::Extra, 12, 24, 20'000};
    EXPECT_EQ(std::get<PlanEvent>(read(PlanEventKind::Extra, "12-24", "$200")), extra);
    PlanEvent keep{PlanEventKind::RateChangeKeepPayment, 61};
    keep.rateMicro = 5'125'000;
    EXPECT_EQ(std::get<PlanEvent>(read(PlanEventKind::RateChangeKeepPayment, "61", "5.125")), keep);
    // For a balloon, the value text "30" becomes a count of 360, twelve to the unit.
    PlanEvent balloon{PlanEventKind::Balloon};
    balloon.count = 360;
    // The payment box means nothing for a balloon, whatever it holds.
    EXPECT_EQ(std::get<PlanEvent>(read(PlanEventKind::Balloon, "x", "30")), balloon);
    // Each value reads back from the text the table shows for it.
    PlanEvent oddBalloon{PlanEventKind::Balloon};
    // A count of 365 is no whole multiple of twelve, yet it must still read back from the text
    // PlanEventValueText writes for it.
    oddBalloon.count = 365;
    PlanEvent lump{PlanEventKind::LumpSum, 7, 0, 123'456'789};
    // Each event is turned into its payment and value texts and read back again. The writers and
    // the reader must agree for every kind, including a lump sum whose second payment field is 0.
    for (const PlanEvent& e : {extra, keep, balloon, oddBalloon, lump})
        EXPECT_EQ(std::get<PlanEvent>(PlanEventOfTexts(e.kind, PlanEventPaymentText(e),
                                                       PlanEventValueText(e, u"$"), u"$")),
                  e)
            << PlanEventValueText(e, u"$").toStdString();

    // Each refused entry names a word its reason must contain. The cases cover payment 0, a range
    // on a lump sum, a zero or three-decimal amount, a rate of 100, and an interest-only event
    // given as texts.
    const struct {
        PlanEventKind kind;
        const char* payment;
        const char* value;
        const char* reasonHas;
    } refused[] = {
        {PlanEventKind::LumpSum, "0", "100", "payment No."},
        {PlanEventKind::LumpSum, "12-24", "100", "payment No."}, // a range only for extras
        {PlanEventKind::Extra, "5", "0", "amount"},
        {PlanEventKind::LumpSum, "5", "1.001", "amount"},
        {PlanEventKind::RateChange, "5", "100", "rate"},
        {PlanEventKind::InterestOnly, "", "0", "Interest only"},
    };
    // holds_alternative is asserted before std::get. std::get on the other alternative would throw
    // bad_variant_access instead of failing the case with its texts.
    for (const auto& c : refused) {
        const auto result = read(c.kind, c.payment, c.value);
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << c.payment << " " << c.value;
        EXPECT_TRUE(std::get<QString>(result).contains(QString::fromUtf8(c.reasonHas)))
            << std::get<QString>(result).toStdString();
    }
}

// PlanEventProblems returns one text per event, in the events' order, and leaves it empty when
// that event is fine. Every fault is therefore reported against its own event, not just the first
// one found.
TEST(PlanTexts, EveryEventIsJudgedAloneSoEachFaultShows) {
    // Ten years of monthly payments make 120, so payment 121 falls outside "1 to 120" while
    // payment 120 passes.
    PlanInputs in = Loan(10'000'000, 6'000'000, 10); // 120 payments
    PlanEvent late{PlanEventKind::LumpSum, 121, 0, 100};
    PlanEvent fine{PlanEventKind::LumpSum, 120, 0, 100};
    PlanEvent io{PlanEventKind::InterestOnly};
    io.count = 12;
    PlanEvent shortBalloon{PlanEventKind::Balloon};
    shortBalloon.count = 60; // not longer than the term
    // The first interest-only event passes and the repeated one draws "Only one". The 60-payment
    // balloon is refused because it does not outlast the 120-payment term.
    in.events = {late, fine, io, io, shortBalloon};
    const QStringList problems = PlanEventProblems(in);
    ASSERT_EQ(problems.size(), 5);
    EXPECT_TRUE(problems[0].contains("1 to 120")) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].isEmpty());
    EXPECT_TRUE(problems[2].isEmpty());
    EXPECT_TRUE(problems[3].contains("Only one")) << problems[3].toStdString();
    EXPECT_TRUE(problems[4].contains("longer than the term"));

    // After sorting, the interest-only events lead and the two lump sums end in payment order, 120
    // then 121. Only these positions are checked.
    SortPlanEvents(in.events);
    EXPECT_EQ(in.events[0].kind, PlanEventKind::InterestOnly);
    EXPECT_EQ(in.events[3], fine);
    EXPECT_EQ(in.events[4], late);
}

// Besides the rounding cases noted below, 27 monthly payments give "2 years 3 months", 26 two-week
// payments make exactly "1 year", and a unit of one takes the singular word.
TEST(PlanTexts, TimeInYearsAndMonthsRoundedToTheMonth) {
    const struct {
        int payments;
        PaymentFrequency frequency;
        const char* text;
    } cases[] = {
        {0, PaymentFrequency::Monthly, "none"},
        {1, PaymentFrequency::Monthly, "1 month"},
        {27, PaymentFrequency::Monthly, "2 years 3 months"},
        {12, PaymentFrequency::Monthly, "1 year"},
        {26, PaymentFrequency::TwoWeeks, "1 year"},
        {2, PaymentFrequency::OneWeek, "none"},         // 0.46 months
        {3, PaymentFrequency::OneWeek, "1 month"},      // 0.69 months
        {3, PaymentFrequency::Semimonthly, "2 months"}, // 1.5 months, a half up
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanTimeText(c.payments, c.frequency), QString::fromUtf8(c.text)) << c.text;
}

TEST(PlanTexts, SummaryYearTotalsAndPrintoutOfALoanWorkedByHand) {
    // 12,000.00 at 0 % over a year: 1,000.00 a month. A lump sum of 2,000.00 with payment 1
    // pays it off two payments early, the last two months of the plan without it.
    PlanInputs in = Loan(1'200'000, 0, 1);
    // The lump sum of 2,000.00 at payment 1 makes that payment 3,000.00 and leaves 9,000.00. Nine
    // more payments of 1,000.00 then give 10 in all, the last on 2027-10-15. With no interest, the
    // total paid stays 12,000.00.
    in.firstDate = QDate(2027, 1, 15);
    in.events = {{PlanEventKind::LumpSum, 1, 0, 200'000}};
    const PlanOutcome outcome = ComputePlan(in);
    ASSERT_TRUE(outcome.ok());
    const PlanSummaryTexts t = PlanSummary(in, *outcome.result, u"$");
    EXPECT_EQ(t.payment, "$1,000.00");
    EXPECT_EQ(t.payments, "10");
    EXPECT_EQ(t.payoffDate, "2027-10-15");
    EXPECT_EQ(t.totalInterest, "$0.00");
    EXPECT_EQ(t.totalPaid, "$12,000.00");
    EXPECT_EQ(t.timeSaved, "2 months");
    EXPECT_TRUE(t.warning.isEmpty());

    // All ten payments fall in one plan year: 1,200,000 cents paid, 200,000 of them extra, and a
    // closing balance of zero.
    const std::vector<PlanYear> years = PlanYears(in, *outcome.result);
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(years[0].amount, 1'200'000);
    EXPECT_EQ(years[0].extra, 200'000);
    EXPECT_EQ(years[0].balance, 0);
    // Row 1 is the first payment. The 1,000.00 payment plus the 2,000.00 lump makes 3,000.00 paid,
    // all of it principal at 0 %, leaving 9,000.00.
    const std::vector<QStringList> cells = PlanGridCells(in, *outcome.result, false, u"$");
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells[1], (QStringList{"2027-01-15", "0.000%", "$3,000.00", "$0.00", "$3,000.00",
                                     "$2,000.00", "$9,000.00"}));

    // The printout must pad "Time saved" to its column and hold exactly one line for the lump sum.
    const QStringList lines = PlanPrintoutLines({QString(), in, *outcome.result, false, "$"});
    EXPECT_TRUE(lines.contains(QStringLiteral("Time saved            2 months")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter("Lump sum").size() == 1);
}

TEST(PlanTexts, WarnsWhenThePaymentNoLongerCoversTheInterest) {
    // 100,000.00 at 1 % over 30 years pays about 321.64; a rate of 12 % from payment 13 with
    // the payment kept charges 1,000.00 and more a month.
    PlanInputs in = Loan(10'000'000, 1'000'000, 30);
    PlanEvent jump{PlanEventKind::RateChangeKeepPayment, 13};
    jump.rateMicro = 12'000'000;
    in.events = {jump};
    // A 12 % rate on 100,000.00 charges about 1,000.00 a month in interest, more than the kept
    // payment of about 321.64. The warning must therefore name payment 13, where the new rate
    // starts.
    const PlanOutcome outcome = ComputePlan(in);
    ASSERT_TRUE(outcome.ok());
    const PlanSummaryTexts t = PlanSummary(in, *outcome.result, u"$");
    EXPECT_TRUE(t.warning.contains("from payment 13")) << t.warning.toStdString();
}

TEST(PlanTexts, TheGuidesWorkedExampleQuotesThePlannersFigures) {
    // The guide is read from the path given by KESTRANE_GUIDE_PATH. Text from the planner-example
    // anchor onward is collapsed by simplified(), so line breaks in the guide do not split a
    // quoted figure. A change to the calculation or to the guide's wording fails here.
    QFile file(QStringLiteral(KESTRANE_GUIDE_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    const int start = guide.indexOf(QStringLiteral("name=\"planner-example\""));
    ASSERT_GE(start, 0);
    const QString example = guide.mid(start).simplified();

    PlanInputs in = Loan(20'000'000, 6'500'000, 30);
    in.firstDate = QDate(2027, 2, 1);
    const PlanOutcome plain = ComputePlan(in);
    // The same loan gets 200.00 extra from payment 1 and a 10,000.00 lump sum at payment 12. The
    // "before" figures come from the plain plan and the "after" figures from this one.
    in.events = {{PlanEventKind::Extra, 1, 0, 20'000}, {PlanEventKind::LumpSum, 12, 0, 1'000'000}};
    const PlanOutcome planned = ComputePlan(in);
    ASSERT_TRUE(plain.ok() && planned.ok());
    const PlanSummaryTexts before = PlanSummary(in, *plain.result, u"$");
    const PlanSummaryTexts after = PlanSummary(in, *planned.result, u"$");
    for (const QString& figure :
         {before.payment + " a month", before.totalInterest + " of interest",
          after.payments + " payments", after.payoffDate, after.totalInterest,
          after.interestSaved + " saved", after.timeSaved + " sooner"})
        EXPECT_TRUE(example.contains(figure)) << figure.toStdString();
}

// The guide's examples of the costs and of refinancing quote what the core computes; the costs
// per payment are checked against the arithmetic of their definitions.
TEST(PlanTexts, TheGuidesCostsAndRefinanceExamplesQuoteTheCoresFigures) {
    QFile file(QStringLiteral(KESTRANE_GUIDE_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    const int start = guide.indexOf(QStringLiteral("name=\"planner-costs\""));
    ASSERT_GE(start, 0);
    const QString example = guide.mid(start).simplified();
    const auto shown = [](int64_t cents) { return PlanAmountText(cents, u"$"); };

    // $400,000 with 10% down at 6.5% over 30 years.
    PlanInputs in = Loan(36'000'000, 6'500'000, 30);
    LoanCosts costs;
    costs.valueCents = 40'000'000;
    costs.propertyTax = {true, 0, 1'200};
    costs.insuranceCents = 150'000;
    costs.duesCents = 5'000;
    costs.pmiRateMilli = 500;
    costs.pointsMilli = 1'000;
    costs.feesCents = 250'000;
    // Ten percent down on 40,000,000 cents leaves 36,000,000, the loan's principal. The braced
    // argument gives 10 % as 10,000, the same scale as the 1,200 used for the 1.2 % tax.
    EXPECT_EQ(PrincipalAfterDown(costs.valueCents, {true, 0, 10'000}), in.principalCents);
    const PlanOutcome plan = ComputePlan(in);
    ASSERT_TRUE(plan.ok());
    const HousingOutcome housing = ComputeHousing(in, *plan.result, costs);
    ASSERT_TRUE(housing.ok());
    const HousingResult& h = *housing.result;
    // 1.2% of 400,000 over 12; 1,500 over 12; 0.5% of 360,000 over 12.
    EXPECT_EQ(h.first.propertyTax, 40'000);
    EXPECT_EQ(h.first.insurance, 12'500);
    EXPECT_EQ(h.first.mortgageInsurance, 15'000);
    // Mortgage insurance is a flat 15,000 cents a month, charged from payment 1 through the last
    // payment that carries it.
    EXPECT_EQ(h.totalMortgageInsurance, int64_t(h.mortgageInsuranceLastPayment) * 15'000);
    ASSERT_TRUE(h.afterMortgageInsurance.has_value());
    // aprMilli is multiplied by 1,000 before PlanRateText, because that function takes millionths
    // of a percent.
    const LoanDisclosure d = ComputeDisclosure(in, *plan.result, h, costs);
    ASSERT_TRUE(d.ok());
    // The amount financed subtracts the points (1 % of 36,000,000, which is 360,000) and the
    // 250,000 of fees from the principal.
    EXPECT_EQ(d.amountFinanced, 36'000'000 - 360'000 - 250'000);
    EXPECT_EQ(d.financeCharge, d.totalOfPayments - d.amountFinanced);
    for (const QString& figure :
         {shown(h.first.principalInterest) + ".",
          "first housing payment is " + shown(h.first.total()),
          QStringLiteral("with payment %1, the last").arg(h.mortgageInsuranceLastPayment),
          QStringLiteral("payment %1 is ").arg(h.afterMortgageInsurance->payment) +
              shown(h.afterMortgageInsurance->total()),
          QStringLiteral("cancel it after payment %1,").arg(h.mortgageInsuranceRequestPayment),
          "amount financed is " + shown(d.amountFinanced), "add up to " + shown(d.totalOfPayments),
          "finance charge is " + shown(d.financeCharge),
          "APR is " + PlanRateText(d.aprMilli * 1'000)})
        EXPECT_TRUE(example.contains(figure)) << figure.toStdString();

    // $250,000 at 7.25% over 30 years, after payment 36.
    const PlanInputs old = Loan(25'000'000, 7'250'000, 30);
    const PlanOutcome oldPlan = ComputePlan(old);
    ASSERT_TRUE(oldPlan.ok());
    // LoanAsItStands returns the old loan's state after payment 36, including its balance and
    // payments left. The new rate, term, points and costs are then set on that result.
    std::optional<RefinanceInputs> now = LoanAsItStands(old, *oldPlan.result, 36);
    ASSERT_TRUE(now.has_value());
    now->newRateMicro = 5'500'000;
    now->newTermMonths = 360;
    now->pointsMilli = 1'000;
    now->costsCents = 400'000;
    // The refinance is computed twice: first with the costs paid in cash, then with financeCosts
    // set. The guide quotes the new principal, payment and break-even payment from the financed
    // run.
    const RefinanceOutcome cash = ComputeRefinance(*now);
    now->financeCosts = true;
    const RefinanceOutcome financed = ComputeRefinance(*now);
    ASSERT_TRUE(cash.ok() && financed.ok());
    const RefinanceResult& r = *cash.result;
    for (const QString& figure :
         {"owes " + shown(now->balanceCents) + " after payment 36",
          QStringLiteral("%1 payments of ").arg(now->paymentsLeft) + shown(r.oldPayment),
          "(" + shown(r.pointsCents) + ")", "pays " + shown(r.newPayment),
          shown(r.difference) + " saved",
          shown(r.cashCosts) + " paid back after payment " + QString::number(r.breakEvenPayment),
          shown(r.oldInterest) + " on the old loan against " + shown(r.newInterest),
          shown(r.oldTotal) + " against " + shown(r.newTotal),
          "make it " + shown(financed.result->newPrincipal) + " and the payment " +
              shown(financed.result->newPayment),
          QStringLiteral("breaks even after payment %1.").arg(financed.result->breakEvenPayment)})
        EXPECT_TRUE(example.contains(figure)) << figure.toStdString();
    // Paid in cash: the costs and the points.
    EXPECT_EQ(r.cashCosts, 400'000 + r.pointsCents);
}

// PaymentNumberOfDate gives no value without a first date. Otherwise it gives the payment on the
// date or the first one after it. A date before the first payment yields 1, and the count runs
// past the term to 361 rather than stopping.
TEST(PlanTexts, ADateNamesThePaymentOnItOrNextAfterIt) {
    PlanInputs monthly = Loan(10'000'000, 6'000'000, 30);
    EXPECT_EQ(PaymentNumberOfDate(monthly, QDate(2027, 3, 1)), std::nullopt) << "no first date";
    monthly.firstDate = QDate(2027, 1, 15);
    PlanInputs twoWeeks = monthly;
    twoWeeks.frequency = PaymentFrequency::TwoWeeks;
    // Two-week payments from 1 January fall on the 1st, 15th and 29th, so the 29th is payment 3
    // and the 30th is payment 4.
    twoWeeks.firstDate = QDate(2027, 1, 1);
    const struct {
        const PlanInputs& loan;
        QDate date;
        int payment;
    } cases[] = {
        {monthly, QDate(2026, 6, 1), 1},     {monthly, QDate(2027, 1, 15), 1},
        {monthly, QDate(2027, 1, 16), 2},    {monthly, QDate(2056, 12, 15), 360},
        {monthly, QDate(2056, 12, 16), 361}, {twoWeeks, QDate(2027, 1, 29), 3},
        {twoWeeks, QDate(2027, 1, 30), 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaymentNumberOfDate(c.loan, c.date), c.payment)
            << c.date.toString().toStdString();
}
