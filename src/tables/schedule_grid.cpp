#include "tables/schedule_grid.h"

#include "app/dates.h"
#include "app/format_mask.h"
#include "app/ms_grid.h"
#include "tables/schedule_engine.h"

#include <algorithm>

namespace {

constexpr int kHeadingHeightTwips = 500;
// Each column is the grid's default width widened by these twips, so amounts show whole.
constexpr int kWideningTwips[kScheduleGridCols] = {520, 550, 650, 700, 700, 700};
constexpr int kMinimumGridRows = 23;

constexpr QStringView kHeadingAllPayments = u"  Payment   No.  Year";
constexpr QStringView kHeadingLoanInitial = u" Year Number";
constexpr QStringView kHeadingAnnual = u" Payment  Year";
constexpr QStringView kHeadingDates = u" Payment  Date";
constexpr QStringView kAmountHeadings[] = {u"Interest Payment", u"Principal Payment",
                                           u"Remaining Balance", u"Cumulative Interest",
                                           u"Cumulative Principal"};

QString Amount(Money value) {
    return FormatMask(value, Mask::Amount3);
}

QString WholeNumber(Money value, int width) {
    return RightAlign(FormatMask(value, Mask::Whole4), width);
}

} // namespace

void InitScheduleGrid(MsGrid& grid, int tableKind, int rowsShown) {
    MsGrid::Batch batch(grid);
    grid.setCols(kScheduleGridCols);
    grid.setRows(rowsShown);
    grid.setRowHeightTwips(0, kHeadingHeightTwips);
    for (int c = 0; c < kScheduleGridCols; ++c) {
        grid.setColWidthTwips(c, MsGrid::kDefaultColWidthTwips + kWideningTwips[c]);
        grid.setFixedAlignment(c, Qt::AlignHCenter);
        grid.setColAlignment(c, c == 0 ? Qt::AlignHCenter : Qt::AlignRight);
    }
    grid.setText(0, 0, (tableKind == 1 ? kHeadingAllPayments : kHeadingLoanInitial).toString());
    for (int c = 1; c < kScheduleGridCols; ++c)
        grid.setText(0, c, kAmountHeadings[c - 1].toString());
    grid.collapseSelection(1, 0);
}

void SizeScheduleGrid(MsGrid& grid, int rowsShown, int prePayCount) {
    int rows = std::max(kMinimumGridRows, rowsShown + 4);
    if (prePayCount > 0)
        rows += prePayCount + 4;
    MsGrid::Batch batch(grid);
    grid.setRows(rows);
    grid.clearRange(1, 0, rows - 1, kScheduleGridCols - 1);
}

void FillScheduleGrid(MsGrid& grid, const ProgramState& state) {
    const bool allPayments = state.ShowPayments == kShowAllPayments;
    const bool dates = state.ViewPaymentDates == 1;
    const int shown = state.ScheduleRowsShown;
    const auto& schedule = state.Schedule;

    MsGrid::Batch batch(grid);
    // The annual view keeps its year heading also when the rows show dates.
    grid.setText(
        0, 0,
        (allPayments ? (dates ? kHeadingDates : kHeadingAllPayments) : kHeadingAnnual).toString());

    for (int r = 1; r <= shown && r < kScheduleRows; ++r) {
        QString first;
        if (dates)
            first = FormatMask(CellDate(schedule(r, 7)), Mask::ShortDate);
        else if (allPayments)
            first = WholeNumber(schedule(r, 1), 4) +
                    RightAlign(FormatMask(schedule(r, 0), Mask::Whole), 8);
        else
            first = WholeNumber(schedule(r, 1), 4);
        grid.setText(r, 0, first);
        for (int c = 1; c < kScheduleGridCols; ++c)
            grid.setText(r, c, Amount(schedule(r, c + 1)));
    }

    const int last = std::clamp(shown, 0, kScheduleRows - 1);
    const int totalRow = shown + 2;
    grid.setText(totalRow, 0, QStringLiteral("Total:"));
    for (int c = 3; c <= 5; ++c)
        grid.setText(totalRow, c, state.CurrencySymbol + Amount(schedule(last, c + 1)));

    if (state.PrePayCount <= 0)
        return;
    // The same lines as the list of additional payments applied in ReportText: the years with
    // an amount, in order, as many as the calculation listed.
    grid.setText(shown + 4, 0, QStringLiteral("Additional "));
    grid.setText(shown + 4, 1, QStringLiteral("Payments  "));
    grid.setText(shown + 4, 2, QStringLiteral("Applied  "));
    const int month = state.PrePayMonth == kPrePayMonthFirst ? 1 : state.PrePayMonth + 1;
    int row = shown + 6;
    int lines = 0;
    for (int j = 1; j < kYearRows && lines < state.PrePayLineCount; ++j) {
        const Money amount = state.PrePayTable(j, 2);
        if (amount <= Money())
            continue;
        grid.setText(row, 0,
                     QStringLiteral("Year  ") +
                         RightAlign(FormatMask(state.PrePayTable(j, 1), Mask::Whole), 3));
        grid.setText(row, 1,
                     QStringLiteral(" Month ") + RightAlign(FormatMask(month, Mask::Whole), 3) +
                         QStringLiteral(" "));
        grid.setText(row, 2, FormatMask(amount, Mask::Amount3));
        ++row;
        ++lines;
    }
}
