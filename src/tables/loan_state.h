#pragma once
// The state the loan screens (tables and comparison) start from and leave behind: the
// tables of the last visit released, no additional payments, the days in year in force
// when a screen opens and the default loan of the screen. The screens, kestrane-cli and the
// tests all start here, so every way into a calculation begins alike. QtCore only.

#include "base/program_state.h"

// The loan a screen shows when it opens.
struct DefaultLoan {
    double principal;
    float ratePercent;
    float years; // personal loans are held in years too: 4 years are 48 months
};
inline constexpr DefaultLoan kDefaultMortgage{100000.0, 10.125f, 25.0f};
inline constexpr DefaultLoan kDefaultPersonalLoan{20000.0, 10.125f, 4.0f};

// The loan of a table kind; any kind but kTableKindMortgage is a personal loan.
const DefaultLoan& DefaultLoanOf(int16_t tableKind);

// Rows the tables screen's grid has before anything is calculated.
inline constexpr int16_t kTablesRowsShownOnOpen = 26;

// Releases the tables of a visit and sets the loan inputs to `loan`: no schedule, year
// totals, graph values, report text or additional payments, nothing calculated, the help
// closed, no input changed, and the normal days in year.
void StartLoanState(ProgramState& state, const DefaultLoan& loan);

// The tables screen of `tableKind` as it opens: StartLoanState with the kind's loan, the
// annual view without payment dates and the grid's first rows.
void StartTablesState(ProgramState& state, int16_t tableKind);

// Leaving a loan screen for the menu: its inputs and tables are released, its view and
// graph forgotten, and the additional payments go back to the first month.
void ReleaseLoanState(ProgramState& state);
