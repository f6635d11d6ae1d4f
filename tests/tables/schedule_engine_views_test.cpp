/*
 * Tests the annual view, the payment dates, and the conversion between the program state and the
 * engine's inputs. Most tests build inputs with WorkedMortgage, run Computed or ComputeSchedule,
 * and check the result against fixed values or against an all-payments run of the same inputs.
 * YearFromPayments rebuilds year rows from payment rows, so the annual view is checked against
 * sums the test works out itself. ScheduleInputsFromState reads the state into inputs, and
 * ApplyScheduleResult writes a result back into the state.
 */
#include "engine_fixture.h"
#include "tables/schedule_cells.h"

#include <QLocale>

namespace {

// Reads a row's Date cell back as a QDate through CellDate, so dates can be compared directly.
QDate DateOf(const ScheduleRow& row) {
    return CellDate(row[ScheduleCol::Date]);
}

// Sums of the all-payments rows of one year, as the annual view must show them.
ScheduleRow YearFromPayments(const ScheduleResult& payments, int year) {
    // Each year holds paymentsPerYear consecutive payment rows, starting from row 1.
    const int perYear = payments.paymentsPerYear;
    ScheduleRow sum{};
    // Year y spans payments (y-1)*perYear+1 to y*perYear, clipped to paymentRows so a partial last
    // year stops at the final payment. For example, biweekly accelerated year 19 runs from 469 to
    // min(494, 482) = 482.
    for (int j = (year - 1) * perYear + 1; j <= std::min(year * perYear, int(payments.paymentRows));
         ++j) {
        const ScheduleRow& row = payments.schedule[std::size_t(j)];
        sum[ScheduleCol::Interest] += row[ScheduleCol::Interest];
        sum[ScheduleCol::Principal] += row[ScheduleCol::Principal];
        // Interest and principal add up over the year, while the balance and the two running
        // totals take the year's last row. The number, year and date cells stay zero, which is why
        // callers compare only through Amounts.
        sum[ScheduleCol::Balance] = row[ScheduleCol::Balance];
        sum[ScheduleCol::CumInterest] = row[ScheduleCol::CumInterest];
        sum[ScheduleCol::CumPrincipal] = row[ScheduleCol::CumPrincipal];
    }
    return sum;
}

} // namespace

// In the annual view, paymentRows and totalPaid must equal the all-payments run, while the shown
// rows and the row count drop to one per year, with no extra row.
TEST(AnnualView, YearRowsSumThePaymentsOfEachYear) {
    struct Case {
        PaymentFrequency frequency;
        int years;
        int rowCount;
    };
    // 300 monthly payments make 25 full years. 482 biweekly accelerated payments at 26 a year make
    // 18 full years plus a partial 19th.
    for (const Case c : {Case{kMonthly, 25, 25}, Case{kBiweeklyAcc, 19, 19}}) {
        const ScheduleResult payments = Computed(WorkedMortgage(c.frequency));
        const ScheduleResult annual = Computed(WorkedMortgage(c.frequency, kShowAnnual));
        ASSERT_TRUE(annual.annualView());
        EXPECT_EQ(annual.scheduleRowsShown, c.years);
        EXPECT_EQ(annual.yearRows, c.years);
        EXPECT_EQ(annual.scheduleRowCount, c.rowCount);
        EXPECT_EQ(annual.paymentRows, payments.paymentRows);
        EXPECT_EQ(annual.totalPaid, payments.totalPaid);
        for (int y = 1; y <= c.years; ++y) {
            SCOPED_TRACE(y);
            const ScheduleRow& row = annual.shownRow(y);
            EXPECT_EQ(Units(row[ScheduleCol::Number]), y);
            EXPECT_EQ(Amounts(row), Amounts(YearFromPayments(payments, y)));
            // yearTotals is indexed by year from 1 and holds the same amounts as the shown row.
            EXPECT_EQ(Amounts(annual.yearTotals[std::size_t(y)]), Amounts(row));
        }
        // Rows after the last year keep the payment rows of the computation.
        EXPECT_EQ(annual.schedule[std::size_t(c.years + 1)][ScheduleCol::Principal],
                  payments.schedule[std::size_t(c.years + 1)][ScheduleCol::Principal]);
    }
    // The last of the 19 years at 26 payments is partial: payments 469 to 482.
    const ScheduleResult annual = Computed(WorkedMortgage(kBiweeklyAcc, kShowAnnual));
    // The partial last year still ends with a zero balance and exactly 100000 repaid.
    EXPECT_EQ(Amounts(annual.shownRow(19)), "169.0093 5990.9998 0.0000 120861.4027 100000.0000");
    EXPECT_EQ(Amounts(annual.shownRow(1)), "9981.7497 1946.1055 98053.8945 9981.7497 1946.1055");
}

// Starting on the 31st, each month keeps day 31 where it exists and otherwise takes the month's
// last day. Row 14 falls in February 2028, a leap year, so it is the 29th.
TEST(PaymentDates, MonthlyDatesKeepTheDayOrTakeTheMonthsLastDay) {
    ScheduleInputs in = WorkedMortgage();
    in.viewPaymentDates = true;
    in.firstPaymentDate = QDate(2027, 1, 31);
    const ScheduleResult r = Computed(in);
    EXPECT_EQ(DateOf(r.schedule[1]), QDate(2027, 1, 31));
    EXPECT_EQ(DateOf(r.schedule[2]), QDate(2027, 2, 28));
    EXPECT_EQ(DateOf(r.schedule[3]), QDate(2027, 3, 31));
    EXPECT_EQ(DateOf(r.schedule[4]), QDate(2027, 4, 30));
    EXPECT_EQ(DateOf(r.schedule[14]), QDate(2028, 2, 29));
    EXPECT_EQ(DateOf(r.schedule[300]), QDate(2051, 12, 31));
    // With dates the year column is not written.
    EXPECT_TRUE(r.schedule[14][ScheduleCol::Year].isZero());
    // Turning dates on leaves the amounts of the rows unchanged.
    EXPECT_EQ(Amounts(r.schedule[1]), "843.7500 73.7773 99926.2227 843.7500 73.7773");
}

TEST(PaymentDates, StepsOfEachFrequencyAcrossMonthEndsAndLeapDays) {
    struct Case {
        PaymentFrequency frequency;
        const char* first;
        std::vector<QDate> dates; // payments 1, 2, 3, ...
    };
    // 2100 is not a leap year, so a week after February 26 is March 5. In 2028 the same step lands
    // on March 4.
    const Case cases[] = {
        // Odd payments a month apart, even ones 14 days after the odd before them.
        {kSemimonthly,
         "2028-01-31",
         {QDate(2028, 1, 31), QDate(2028, 2, 14), QDate(2028, 2, 29), QDate(2028, 3, 14),
          QDate(2028, 3, 31), QDate(2028, 4, 14)}},
        {kTwoWeeks, "2028-02-20", {QDate(2028, 2, 20), QDate(2028, 3, 5), QDate(2028, 3, 19)}},
        {kBiweeklyAcc, "2027-12-25", {QDate(2027, 12, 25), QDate(2028, 1, 8)}},
        {kWeeklyAcc, "2028-02-26", {QDate(2028, 2, 26), QDate(2028, 3, 4), QDate(2028, 3, 11)}},
        {kOneWeek, "2100-02-26", {QDate(2100, 2, 26), QDate(2100, 3, 5)}},
    };
    for (const Case& c : cases) {
        ScheduleInputs in = WorkedMortgage(c.frequency);
        in.viewPaymentDates = true;
        // The first date is parsed as ISO yyyy-MM-dd, so the cases do not depend on the locale.
        in.firstPaymentDate = QDate::fromString(QString::fromLatin1(c.first), Qt::ISODate);
        const ScheduleResult r = Computed(in);
        // Only the listed leading payments are checked for each frequency.
        for (std::size_t k = 1; k <= c.dates.size(); ++k)
            EXPECT_EQ(DateOf(r.schedule[k]), c.dates[k - 1]) << c.first << " payment " << k;
    }
}

// A year row carries the date of the year's first payment, which for the two-weekly and weekly
// payments drifts a day or two a year from the first payment's day of the month.
TEST(PaymentDates, AnnualViewDatesEachYearByItsFirstPayment) {
    // Every frequency starts on a leap day, which the monthly steps cannot keep in later years.
    for (const PaymentFrequency frequency :
         {kMonthly, kSemimonthly, kTwoWeeks, kOneWeek, kBiweeklyAcc, kWeeklyAcc}) {
        SCOPED_TRACE(int(frequency));
        ScheduleInputs in = WorkedMortgage(frequency);
        in.viewPaymentDates = true;
        in.firstPaymentDate = QDate(2028, 2, 29);
        const ScheduleResult payments = Computed(in);
        in.showPayments = kShowAnnual;
        const ScheduleResult annual = Computed(in);
        ASSERT_GT(annual.scheduleRowsShown, 15);
        for (int y = 1; y <= annual.scheduleRowsShown; ++y) {
            // Year y's first payment in the all-payments run is row (y-1)*paymentsPerYear+1. With
            // weekly payments, year 2 starts at row 53.
            const std::size_t first = std::size_t((y - 1) * payments.paymentsPerYear + 1);
            EXPECT_EQ(DateOf(annual.shownRow(y)), DateOf(payments.schedule[first])) << "year " << y;
        }
    }
    // 250,000 at 7.25 % over 40 years, weekly from 2027-01-15: year 2 begins with payment 53,
    // year 36 with payment 1821.
    ScheduleInputs in = WorkedMortgage(kOneWeek, kShowAnnual);
    in.principal = 250000.0f;
    in.ratePercent = 7.25f;
    in.years = 40.0f;
    in.viewPaymentDates = true;
    in.firstPaymentDate = QDate(2027, 1, 15);
    const ScheduleResult r = Computed(in);
    EXPECT_EQ(DateOf(r.shownRow(1)), QDate(2027, 1, 15));
    // Payment 53 comes 52 weeks, or 364 days, after 2027-01-15, which is 2028-01-14.
    EXPECT_EQ(DateOf(r.shownRow(2)), QDate(2028, 1, 14));
    EXPECT_EQ(DateOf(r.shownRow(36)), QDate(2061, 12, 2));
}

// The state's text is read as a date where the engine's inputs are made: the short date of the
// locale, or yyyy-MM-dd; a text that is no date leaves none.
TEST(PaymentDates, TheShortDateOfTheLocaleIsAccepted) {
    ProgramState state;
    state.ViewPaymentDates = true;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 14);
    // Each case pairs a text with the date it should give; "soon" is no date, so it must leave
    // firstPaymentDate empty.
    for (const auto& [text, date] :
         {std::pair{"1/15/2027", std::optional<QDate>(QDate(2027, 1, 15))},
          std::pair{"2027-01-15", std::optional<QDate>(QDate(2027, 1, 15))},
          std::pair{"soon", std::optional<QDate>()}}) {
        state.FirstPaymentDate = QString::fromLatin1(text);
        // The locale and today's date are passed in rather than taken from the machine. Under the
        // US locale the short date puts the month first, so 1/15/2027 is January 15.
        ScheduleInputs in = ScheduleInputsFromState(state, Compounding::Monthly,
                                                    PaymentFrequency::Monthly, us, today);
        EXPECT_EQ(in.firstPaymentDate, date) << text;
    }
    ScheduleInputs in = WorkedMortgage();
    in.viewPaymentDates = true;
    in.firstPaymentDate = QDate(2027, 1, 15);
    // A monthly step from January 15 keeps the day, so payment 2 falls on February 15.
    EXPECT_EQ(DateOf(Computed(in).schedule[2]), QDate(2027, 2, 15));
}

TEST(ApplyScheduleResult, WritesTheResultFieldsAndKeepsLaterRows) {
    ProgramState state;
    // Row 301 lies past the 300 payments plus the header row. It must survive, because only the
    // rows of the new result are written.
    state.Schedule(301, ScheduleCol::Balance) =
        Money::fromUnits(123); // from an earlier calculation
    state.ReportText = QStringLiteral("old");
    ScheduleInputs in = WorkedMortgage();
    SetPrePayment(in, 3, 500.0);
    const ScheduleResult r = Computed(in);
    ApplyScheduleResult(state, in, r);

    EXPECT_EQ(state.PaymentsPerYear, 12);
    EXPECT_EQ(state.ScheduleRowsShown, r.paymentRows);
    EXPECT_EQ(state.ScheduleRowCount, r.paymentRows + 1);
    EXPECT_EQ(state.YearsToFinalPayment, r.yearsToFinalPayment);
    // The report uses CRLF line ends and lists the single additional payment of year 3.
    EXPECT_EQ(state.ReportText, QStringLiteral("Additional  Payments     Applied\r\n\r\n"
                                               " Year   3    Month  1      500.00\r\n"));
    EXPECT_EQ(state.PrePayLineCount, 1);
    EXPECT_EQ(state.GraphTitle, QStringLiteral("Mortgage balance at start of each Year"));
    // Every computed payment row is copied into the state's schedule, all eight columns.
    for (int k = 1; k <= r.paymentRows; ++k)
        for (int col = 0; col < 8; ++col)
            ASSERT_EQ(state.Schedule(k, col), r.schedule[std::size_t(k)][std::size_t(col)]);
    EXPECT_EQ(state.Schedule(301, ScheduleCol::Balance), Money::fromUnits(123));

    // Applying an annual result to the same state replaces the year rows and clears the report.
    // The new inputs carry no additional payments, so the line count drops to 0.
    const ScheduleInputs annualInputs = WorkedMortgage(kMonthly, kShowAnnual);
    const ScheduleResult annual = Computed(annualInputs);
    ApplyScheduleResult(state, annualInputs, annual);
    EXPECT_EQ(state.ScheduleRowsShown, 25);
    EXPECT_EQ(state.ScheduleRowCount, 25);
    ScheduleRow year25{};
    // The annual figures are read from the state's YearTotals grid, not from its schedule.
    for (int col = 0; col < 8; ++col)
        year25[std::size_t(col)] = state.YearTotals(25, col);
    EXPECT_EQ(Amounts(year25), Amounts(annual.shownRow(25)));
    EXPECT_TRUE(state.ReportText.isEmpty());
    EXPECT_EQ(state.PrePayLineCount, 0);
}

TEST(ScheduleInputsFromState, TakesTheScreenInputsFromTheState) {
    ProgramState state;
    // With the loan table kind, principal, rate and years come from LoanInputs.
    state.TableKind = kTableKindLoan;
    state.LoanInputs = {20000.0f, 10.125f, 4.0f};
    state.PeriodsPerYear2Weeks = 26.0;
    state.PeriodsPerYear1Week = 52.0;
    state.DaysInYear = 364.0f;
    state.ShowPayments = kShowAllPayments;
    state.PrePayMonth = 3;
    state.PrePayCount = 1;
    // Pre-payment table cells are carried into the inputs unchanged.
    state.PrePayTable(2, 2) = Money::fromUnits(50);
    const ScheduleInputs in = ScheduleInputsFromState(state, Compounding::Monthly,
                                                      PaymentFrequency::OneWeek, QLocale::c(), {});
    EXPECT_EQ(in.tableKind, kTableKindLoan);
    EXPECT_EQ(in.principal, 20000.0f);
    EXPECT_EQ(in.years, 4.0f);
    EXPECT_EQ(in.periodsPerYear1Week, 52.0);
    EXPECT_EQ(in.prePayTable(2, 2), Money::fromUnits(50));
    EXPECT_EQ(in.daysInYear, 364.0f);
    EXPECT_EQ(in.prePayMonth, 3);
}

// When the payments never catch up with the interest the loop stops at its bound with the
// balance outstanding: no settlement, and the partial last year ends at the last payment.
TEST(AnnualView, UnpaidBalanceAtTheBoundEndsTheLastYearAtTheLastPayment) {
    ScheduleInputs in = WorkedMortgage(kOneWeek);
    in.years = 1.0f;
    // At one period a year, each weekly period charges a full year's interest. The payment, sized
    // for 52 weeks, can then never cover the interest, so the balance grows.
    in.periodsPerYear1Week = 1.0; // a year's interest every week
    const ScheduleResult payments = Computed(in);
    // The loop bound allows 50 rows past the term's 52 payments and stops there with the balance
    // unpaid.
    ASSERT_EQ(payments.paymentRows, 52 + 50);
    const ScheduleRow& last = payments.schedule[102];
    EXPECT_GT(last[ScheduleCol::Balance], Money::fromUnits(100000));
    // Even without settlement, totalPaid is still the last row's cumulative interest plus
    // cumulative principal.
    EXPECT_EQ(last[ScheduleCol::CumInterest] + last[ScheduleCol::CumPrincipal], payments.totalPaid);

    in.showPayments = kShowAnnual;
    const ScheduleResult annual = Computed(in);
    ASSERT_EQ(annual.scheduleRowsShown, 2);
    EXPECT_EQ(Amounts(annual.shownRow(2)), Amounts(YearFromPayments(payments, 2)));
    // The second year covers payments 53 to 102 and ends with the unpaid balance of the last
    // payment.
    EXPECT_EQ(annual.shownRow(2)[ScheduleCol::Balance], last[ScheduleCol::Balance]);
}
