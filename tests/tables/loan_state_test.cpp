// Starting a loan screen: whatever an earlier visit left in the state, the screen computes
// what it computes in a fresh program.
#include "engine_fixture.h"
#include "finance/frequencies.h"
#include "tables/loan_state.h"
#include "tables/schedule_cells.h"

#include <memory>

namespace {

// What a visit leaves behind: a calculation of another loan with additional payments, typed
// days, payment dates and every payment shown.
void UseForAnotherLoan(ProgramState& state) {
    state.LoanInputs = {5000.0, 3.5f, 7.0f};
    state.PrePayYears = 7;
    for (int year = 1; year <= 7; ++year) {
        state.PrePayTable(year, PrePayCol::YearNumber) = Money::fromUnits(year);
        state.PrePayTable(year, PrePayCol::Amount) = Money::fromUnits(100);
    }
    RecountAdditionalPayments(state);
    ApplyDaysInYearChoice(state, kDaysInYearTyped, 364.5f);
    state.ShowPayments = kShowAllPayments;
    state.ViewPaymentDates = true;
    state.FirstPaymentDate = QStringLiteral("not a date");
    state.ScheduleRowCount = 85;
    state.ReportText = QStringLiteral("applied");
    state.InputChanged = true;
    state.QuickHelpShown = true;
}

std::string Computed(const ProgramState& state, PaymentFrequency frequency) {
    const ScheduleInputs in = ScheduleInputsFromState(state, Compounding::Monthly, frequency,
                                                      QLocale::c(), QDate(2027, 1, 15));
    const ScheduleOutcome outcome = ComputeSchedule(in);
    if (!outcome.ok())
        return "failure " + std::to_string(int(outcome.failure));
    const ScheduleLabels l = ScheduleLabelTexts(in, outcome, state.CurrencySymbol);
    return QStringList{l.days, l.payment, l.finalPayment, l.totalPaid, l.savings}
               .join(u'|')
               .toStdString() +
           " rows " + std::to_string(outcome.result->scheduleRowsShown);
}

TEST(LoanState, StartingTheTablesAfterAnotherVisitComputesTheDefaultLoan) {
    struct Case {
        int16_t kind;
        PaymentFrequency frequency; // weekly payments read the days in year
        const char* payment;
    };
    const Case cases[] = {{kTableKindMortgage, kMonthly, "$917.53"},
                          {kTableKindMortgage, kWeeklyAcc, "$229.38"},
                          {kTableKindLoan, kMonthly, "$508.45"}};
    for (const Case& c : cases) {
        // The program starts with the dollar and additional payments in the first month.
        auto fresh = std::make_unique<ProgramState>();
        fresh->CurrencySymbol = QStringLiteral("$");
        fresh->PrePayMonth = kPrePayMonthFirst;
        StartTablesState(*fresh, c.kind);
        auto used = std::make_unique<ProgramState>();
        used->CurrencySymbol = QStringLiteral("$");
        used->PrePayMonth = kPrePayMonthFirst;
        StartTablesState(*used, c.kind == kTableKindLoan ? kTableKindMortgage : kTableKindLoan);
        UseForAnotherLoan(*used);
        ReleaseLoanState(*used);
        StartTablesState(*used, c.kind);

        const std::string expected = Computed(*fresh, c.frequency);
        EXPECT_NE(expected.find(c.payment), std::string::npos) << expected;
        EXPECT_EQ(Computed(*used, c.frequency), expected) << c.payment;
        EXPECT_EQ(used->PrePayCount, 0);
        EXPECT_FALSE(used->InputChanged);
        EXPECT_FALSE(used->QuickHelpShown);
        EXPECT_EQ(used->ScheduleRowCount, 0);
        EXPECT_TRUE(used->ReportText.isEmpty());
    }
}

} // namespace
