#include "tables/schedule_grid.h"

#include "base/format_mask.h"
#include "tables/schedule_cells.h"
#include "widgets/ms_grid.h"

#include <algorithm>

namespace {

constexpr int kHeadingHeightTwips = 500;
// Each column is the grid's default width widened by these twips, so amounts show whole.
constexpr int kWideningTwips[kScheduleGridCols] = {520, 550, 650, 700, 700, 700};

} // namespace

void InitScheduleGrid(MsGrid& grid, int tableKind, int rowsShown, const QString& currencySymbol) {
    MsGrid::Batch batch(grid);
    grid.setCols(kScheduleGridCols);
    grid.setRows(rowsShown);
    grid.setRowHeightTwips(0, kHeadingHeightTwips);
    const QStringList headings = ScheduleGridHeadings(tableKind);
    for (int c = 0; c < kScheduleGridCols; ++c) {
        grid.setColWidthTwips(c, MsGrid::kDefaultColWidthTwips + kWideningTwips[c]);
        grid.setFixedAlignment(c, Qt::AlignHCenter);
        grid.setColAlignment(c, c == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        grid.setText(0, c, headings[c]);
    }
    // The widest texts each column can show: payment and year, a date, the words of the
    // total and the additional payments; interest amounts; amounts no larger than a principal
    // can be, the totals with the currency symbol.
    const QString principal = kWidestPrincipalText.toString();
    const QString amount = kWidestAmountText.toString();
    const QStringList widest[kScheduleGridCols] = {
        {QStringLiteral("9999      40"), QStringLiteral("12/31/2099"),
         QStringLiteral("Additional "), QStringLiteral("Year   40")},
        {amount, QStringLiteral(" Month  12 ")},
        {principal, QStringLiteral("Applied  ")},
        {currencySymbol + principal},
        {currencySymbol + amount},
        {currencySymbol + principal}};
    for (int c = 0; c < kScheduleGridCols; ++c)
        grid.fitColWidth(c, widest[c]);
    grid.setColsShareExtraWidth(true);
    grid.collapseSelection(1, 0);
}

void SizeScheduleGrid(MsGrid& grid, int rows) {
    MsGrid::Batch batch(grid);
    grid.setRows(rows);
    grid.clearRange(1, 0, rows - 1, kScheduleGridCols - 1);
}

void FillScheduleGrid(MsGrid& grid, const std::vector<QStringList>& cells) {
    grid.setRowTexts(cells);
    grid.fitColsToTexts();
}
