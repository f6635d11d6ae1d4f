// The texts of a schedule: the result labels, the list of additional payments and the grid
// layout the screen, the printout and kestrane-cli share.
#include "engine_fixture.h"
#include "tables/schedule_cells.h"

namespace {

// The labels as the tables screen shows them, right-aligned in twelve, for a mortgage, a
// personal loan (its term in months) and a result with no figures beyond its rates.
TEST(ScheduleCells, LabelsOfTheResultFigures) {
    const ScheduleInputs mortgage = WorkedMortgage();
    const ScheduleLabels m = ScheduleLabelTexts(mortgage, ComputeSchedule(mortgage), u"$");
    EXPECT_EQ(m.days, QStringLiteral("Normal"));
    EXPECT_EQ(m.rateFactor, QStringLiteral("0.0084375"));
    EXPECT_EQ(m.paymentsPerYear, QStringLiteral("          12"));
    EXPECT_EQ(m.payment, QStringLiteral("     $917.53"));
    EXPECT_EQ(m.finalPayment, QStringLiteral("       25.00"));
    EXPECT_EQ(m.totalPaid, QStringLiteral(" $275,258.20"));
    EXPECT_EQ(m.savings, QStringLiteral("        $.00"));

    ScheduleInputs loan = WorkedMortgage(kOneWeek);
    loan.tableKind = kTableKindLoan;
    loan.years = 2.0f;
    loan.daysInYear = 364.0f;
    const ScheduleLabels l = ScheduleLabelTexts(loan, ComputeSchedule(loan), u"EUR");
    EXPECT_EQ(l.days, QStringLiteral("364"));
    EXPECT_EQ(l.finalPayment, QStringLiteral("       24.00")); // months
    EXPECT_TRUE(l.payment.trimmed().startsWith(QStringLiteral("EUR")));

    ScheduleInputs zeroRate = WorkedMortgage(kTwoWeeks);
    zeroRate.ratePercent = 0.0f;
    const ScheduleLabels z = ScheduleLabelTexts(zeroRate, ComputeSchedule(zeroRate), u"$");
    EXPECT_EQ(z.days, QStringLiteral("365"));
    EXPECT_EQ(z.rateFactor, QStringLiteral("0."));
    EXPECT_TRUE(z.payment.isEmpty());
    EXPECT_TRUE(z.totalPaid.isEmpty());

    ScheduleInputs tooLong = WorkedMortgage();
    tooLong.years = 41.0f;
    const ScheduleLabels t = ScheduleLabelTexts(tooLong, ComputeSchedule(tooLong), u"$");
    EXPECT_TRUE(t.days.isEmpty());
    EXPECT_TRUE(t.rateFactor.isEmpty());
}

// The report's list: a heading whenever additional payments were entered, a line for each year
// listed; nothing when none were entered.
TEST(ScheduleCells, AppliedListTextAndGraphTitle) {
    ScheduleInputs in = WorkedMortgage();
    in.prePayMonth = PrePayCodeOfMonth(6);
    SetPrePayment(in, 1, 1000.0);
    SetPrePayment(in, 2, 1234.5);
    EXPECT_EQ(AppliedListText(in, Computed(in)),
              QStringLiteral("Additional  Payments     Applied\r\n\r\n"
                             " Year   1    Month  6    1,000.00\r\n"
                             " Year   2    Month  6    1,234.50\r\n"));
    const ScheduleInputs plain = WorkedMortgage();
    EXPECT_TRUE(AppliedListText(plain, Computed(plain)).isEmpty());

    EXPECT_EQ(ScheduleGraphTitle(kTableKindMortgage),
              QStringLiteral("Mortgage balance at start of each Year"));
    EXPECT_EQ(ScheduleGraphTitle(kTableKindLoan),
              QStringLiteral("Personal Loan balance at start of each Year"));
}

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
        ScheduleGridCells(BuildScheduleCells(in, result, u"$", QLocale::c()));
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
        bool dates;
        int prePayYears;
        float years;
    };
    const Case cases[] = {{kShowAllPayments, false, 3, 25.0f},
                          {kShowAllPayments, true, 0, 25.0f},
                          {kShowAnnual, false, 2, 25.0f},
                          {kShowAnnual, true, 0, 25.0f},
                          {kShowAllPayments, false, 0, 0.5f}}; // fewer rows than the grid's least
    for (const Case& c : cases) {
        ScheduleInputs in = WorkedMortgage(kMonthly, c.view);
        in.viewPaymentDates = c.dates;
        in.firstPaymentDate = QDate(2027, 1, 15);
        in.years = c.years;
        for (int year = 1; year <= c.prePayYears; ++year)
            SetPrePayment(in, year, 250.0 * year);
        const ScheduleResult result = Computed(in);
        std::vector<QStringList> taken;
        ForEachScheduleGridRow(in, result, u"$", QLocale::c(),
                               [&taken](const QStringList& row) { taken.push_back(row); });
        EXPECT_EQ(taken, ScheduleGridCells(BuildScheduleCells(in, result, u"$", QLocale::c())))
            << c.view << " " << c.dates << " " << c.prePayYears;
    }
}

} // namespace
