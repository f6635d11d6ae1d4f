#pragma once
// Sets up, sizes and fills the tables screen's schedule grid: its column widths and
// alignments, and the cell texts that the schedule-cell builder gives. Knows the grid and
// those texts only; no engine, no other controls.

#include <QStringList>
#include <vector>

class MsGrid;

// Six columns, the centred headings of the table kind, column 0 centred and the amounts
// right-aligned, `rowsShown` rows; the current cell is row 1, column 0. Each column is wide
// enough for the widest text it can show (amounts with `currencySymbol` in the total row),
// and the columns share any width the grid has beyond that.
void InitScheduleGrid(MsGrid& grid, int tableKind, int rowsShown, const QString& currencySymbol);

// Gives the grid `rows` rows and blanks every body cell.
void SizeScheduleGrid(MsGrid& grid, int rows);

// Writes the cells of ScheduleGridCells, row 0 (the headings) included, into a grid that
// SizeScheduleGrid gave as many rows.
void FillScheduleGrid(MsGrid& grid, const std::vector<QStringList>& cells);
