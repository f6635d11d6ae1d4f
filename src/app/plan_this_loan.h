#pragma once
// "Plan This Loan…" on the tables screen's grid: the loan the screen holds, with its
// additional payments as lump sums, handed to a new loan planner in its place. Lives in the
// shell, the one part that knows both screens.

class MainMenu;
struct ProgramState;
class QAction;
class TablesScreen;

// Adds the action to the grid's context menu of `tables`, which shows `state`; `menu` opens
// the planner.
QAction* AddPlanThisLoanAction(TablesScreen& tables, ProgramState& state, MainMenu& menu);
