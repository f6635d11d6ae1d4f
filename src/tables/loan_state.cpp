/*
 * Puts the loan screens' state into its opening or its leaving shape. StartTablesState sets the
 * table kind. StartLoanState then releases the last visit's tables and loads the kind's default
 * loan, and the view is set afterwards. ReleaseLoanState releases the same tables and resets the
 * view and graph fields for the menu.
 */
#include "tables/loan_state.h"

#include "finance/frequencies.h"
#include "tables/schedule_engine.h"

namespace {

// The tables a calculation fills, and the additional payments entered for it.
void releaseTables(ProgramState& state) {
    state.Schedule.clear();
    state.YearTotals.clear();
    state.GraphData.clear();
    ClearAdditionalPayments(state);
    // The inputs are emptied here. StartLoanState fills them right after, while ReleaseLoanState
    // leaves them empty.
    state.LoanInputs = {};
    state.ReportText.clear();
    state.ScheduleRowCount = 0;
}

} // namespace

const DefaultLoan& DefaultLoanOf(int16_t tableKind) {
    return tableKind == kTableKindMortgage ? kDefaultMortgage : kDefaultPersonalLoan;
}

void StartLoanState(ProgramState& state, const DefaultLoan& loan) {
    releaseTables(state);
    state.LoanInputs.principal = loan.principal;
    state.LoanInputs.ratePercent = loan.ratePercent;
    state.LoanInputs.years = loan.years;
    state.QuickHelpShown = false;
    state.InputChanged = false;
    ApplyDaysInYearChoice(state, kDaysInYearNormal);
}

void StartTablesState(ProgramState& state, int16_t tableKind) {
    state.TableKind = tableKind;
    StartLoanState(state, DefaultLoanOf(tableKind));
    state.ShowPayments = kShowAnnual;
    state.ViewPaymentDates = false;
    state.ScheduleRowsShown = kTablesRowsShownOnOpen;
}

void ReleaseLoanState(ProgramState& state) {
    releaseTables(state);
    state.ShowPayments = 0;
    state.InputChanged = false;
    state.GraphKind = 0;
    state.PrePayLineCount = 0;
    state.ScheduleRowsShown = 0;
    state.PrePayMonth = kPrePayMonthFirst;
}
