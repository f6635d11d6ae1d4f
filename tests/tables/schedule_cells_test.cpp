// The schedule-cell builder: the grid layout the screen and kestrane-cli share.
#include "engine_fixture.h"
#include "tables/schedule_cells.h"

namespace {

// A table read from a file can carry more years than PrePayCount says; every line the
// calculation listed gets a grid row, none is cut at the end of the grid.
TEST(ScheduleCells, GridHoldsEveryListedAdditionalPayment) {
    ScheduleInputs in = WorkedMortgage(kMonthly, kShowAnnual);
    for (int year : {1, 2, 3, 4, 5, 6})
        SetPrePayment(in, year, 100.0 * year);
    in.prePayCount = 1;
    const ScheduleResult result = Computed(in);
    ASSERT_EQ(result.appliedListLines.size(), 6u);

    const std::vector<QStringList> grid =
        ScheduleGridCells(BuildScheduleCells(in, result, QLocale::c()));
    const int shown = result.scheduleRowsShown;
    ASSERT_EQ(int(grid.size()), shown + 6 + 6);
    EXPECT_EQ(grid[std::size_t(shown + 4)][0], QStringLiteral("Additional "));
    EXPECT_EQ(grid[std::size_t(shown + 6)],
              (QStringList{"Year    1", " Month   1 ", "100.00", "", "", ""}));
    EXPECT_EQ(grid[std::size_t(shown + 11)][0], QStringLiteral("Year    6"));
    EXPECT_EQ(grid[std::size_t(shown + 11)][2], QStringLiteral("600.00"));
}

// Rows taken one at a time are the rows of the whole grid, in every view and with or without
// the list of additional payments.
TEST(ScheduleCells, RowsOneAtATimeAreTheGridsRows) {
    struct Case {
        int16_t view;
        int16_t dates;
        int prePayYears;
        float years;
    };
    const Case cases[] = {{kShowAllPayments, 0, 3, 25.0f},
                          {kShowAllPayments, 1, 0, 25.0f},
                          {kShowAnnual, 0, 2, 25.0f},
                          {kShowAnnual, 1, 0, 25.0f},
                          {kShowAllPayments, 0, 0, 0.5f}}; // fewer rows than the grid's least
    for (const Case& c : cases) {
        ScheduleInputs in = WorkedMortgage(kMonthly, c.view);
        in.viewPaymentDates = c.dates;
        in.firstPaymentDate = QDate(2027, 1, 15);
        in.years = c.years;
        for (int year = 1; year <= c.prePayYears; ++year)
            SetPrePayment(in, year, 250.0 * year);
        const ScheduleResult result = Computed(in);
        std::vector<QStringList> taken;
        ForEachScheduleGridRow(in, result, QLocale::c(),
                               [&taken](const QStringList& row) { taken.push_back(row); });
        EXPECT_EQ(taken, ScheduleGridCells(BuildScheduleCells(in, result, QLocale::c())))
            << c.view << " " << c.dates << " " << c.prePayYears;
    }
}

} // namespace
