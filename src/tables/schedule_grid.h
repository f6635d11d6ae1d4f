#pragma once
// Sets up, sizes and fills the tables screen's schedule grid from the program state: the
// headings of each view, one row per payment or year, the Total row and the list of additional
// payments applied. Knows the grid and ProgramState only; no engine, no other controls.

#include "app/program_state.h"

class MsGrid;

inline constexpr int kScheduleGridCols = 6;

// Six columns, the centred headings of the table kind, column 0 centred and the amounts
// right-aligned, `rowsShown` rows; the current cell is row 1, column 0.
void InitScheduleGrid(MsGrid& grid, int tableKind, int rowsShown);

// Row count for the schedule about to be shown: at least 23 rows, else the rows shown + 4,
// and room for the list of additional payments when there is one. Blanks every body cell.
void SizeScheduleGrid(MsGrid& grid, int rowsShown, int prePayCount);

// Writes the heading of column 0 for the view, the rows 1 to ScheduleRowsShown, the Total row
// and the list of additional payments applied, all from the state after a calculation.
void FillScheduleGrid(MsGrid& grid, const ProgramState& state);
