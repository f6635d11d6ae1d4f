/*
 * Turns a computed schedule into text: the labels, the applied-payments report, cell strings for
 * each shown row, and a grid of string rows. A grid has a heading, the rows, a total line, an
 * optional applied-payments list, and blank rows up to a minimum count. BuildScheduleCells formats
 * the totals and applied list, and the rows too if asked. ScheduleGridCells lays out rows already
 * built, while ForEachScheduleGridRow builds each row as it is laid out and hands it straight to a
 * callback. Both go through forEachGridRow, so their layout is identical. ApplyScheduleResult
 * copies a result into ProgramState.
 */
#include "tables/schedule_cells.h"

#include "base/format_mask.h"
#include "finance/frequencies.h"

#include <algorithm>

namespace {

// The grid never has fewer rows than this, heading included; the missing rows are blank.
constexpr int kMinimumGridRows = 23;

// The spaces line each first-column heading up over its cells. headings() puts the chosen one
// before the five amount headings, in the order of a row's amount cells.
constexpr QStringView kHeadingAllPayments = u"  Payment   No.  Year";
constexpr QStringView kHeadingLoanInitial = u" Year Number";
constexpr QStringView kHeadingAnnual = u" Payment  Year";
constexpr QStringView kHeadingDates = u" Payment  Date";
constexpr QStringView kAmountHeadings[] = {u"Interest Payment", u"Principal Payment",
                                           u"Remaining Balance", u"Cumulative Interest",
                                           u"Cumulative Principal"};

// Amount cells in the Amount mask without a currency symbol; the grid adds the symbol only to
// totals.
QString amountText(Money value) {
    return ShownAmount(value, Mask::Amount);
}

QStringList headings(QStringView first) {
    QStringList row{first.toString()};
    for (QStringView heading : kAmountHeadings)
        row << heading.toString();
    return row;
}

} // namespace

namespace {

// A currency label padded to a width of 12.
QString amountLabel(QStringView symbol, double value) {
    return CurrencyText(symbol, value, Mask::Amount, 12);
}

} // namespace

QString DaysLabelText(const ScheduleRates& rates) {
    return InDaysText(rates.paymentsPerYear, rates.daysInYear);
}

QString RateFactorLabelText(const ScheduleRates& rates) {
    return PeriodicRText(rates.rateFactor);
}

// Days and the rate factor need only the rates, so they are filled even when there is no result.
// For the final payment, 180 payment rows at 12 a year show 15.00 for a mortgage and 180.00 for a
// loan.
ScheduleLabels ScheduleLabelTexts(const ScheduleInputs& in, const ScheduleOutcome& outcome,
                                  QStringView currencySymbol) {
    ScheduleLabels labels;
    if (outcome.rates) {
        labels.days = DaysLabelText(*outcome.rates);
        labels.rateFactor = RateFactorLabelText(*outcome.rates);
    }
    if (!outcome.result)
        return labels;
    const ScheduleResult& result = *outcome.result;
    labels.paymentsPerYear = FormatMaskAligned(int(result.paymentsPerYear), Mask::Whole, 12);
    labels.payment = amountLabel(currencySymbol, result.payment);
    const double yearsToFinal = double(result.paymentRows) / double(result.paymentsPerYear);
    const bool mortgage = in.tableKind == kTableKindMortgage;
    labels.finalPayment =
        FormatMaskAligned(mortgage ? yearsToFinal : yearsToFinal * 12.0, Mask::TwoDecimals, 12);
    labels.totalPaid = amountLabel(currencySymbol, result.totalPaid.toDouble());
    labels.savings = amountLabel(currencySymbol, result.interestSavings);
    return labels;
}

QStringView ScheduleGraphTitle(int tableKind) {
    return tableKind == kTableKindMortgage ? kMortgageGraphTitle : kLoanGraphTitle;
}

// Empty when prePayCount is not above 0, even if the result has applied lines. Each line ends in
// CR LF.
QString AppliedListText(const ScheduleInputs& in, const ScheduleResult& result) {
    if (in.prePayCount <= 0)
        return QString();
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = kAppliedListHeading.toString() + lineEnd + lineEnd;
    for (const AppliedListLine& line : result.appliedListLines)
        text += QStringLiteral(" Year ") + RightAlign(FormatMask(line.yearNumber, Mask::Whole), 3) +
                QStringLiteral("    Month") +
                RightAlign(FormatMask(int(line.month), Mask::Whole), 3) +
                RightAlign(FormatMask(line.amount, Mask::Amount), 12) + lineEnd;
    return text;
}

// Copies schedule rows 1 to paymentRows, leaving row 0 alone. Year totals are cleared and refilled
// only in the annual view; otherwise the earlier ones stay.
void ApplyScheduleResult(ProgramState& state, const ScheduleInputs& in,
                         const ScheduleResult& result) {
    for (int r = 1; r <= result.paymentRows; ++r) {
        const ScheduleRow& row = result.schedule[std::size_t(r)];
        for (int col = 0; col < 8; ++col)
            state.Schedule(r, col) = row[std::size_t(col)];
    }
    if (result.annualView()) {
        state.YearTotals.clear();
        for (int y = 1; y < int(result.yearTotals.size()); ++y) {
            for (int col = 0; col < 8; ++col)
                state.YearTotals(y, col) = result.yearTotals[std::size_t(y)][std::size_t(col)];
        }
    }
    state.PaymentsPerYear = result.paymentsPerYear;
    state.YearsToFinalPayment = result.yearsToFinalPayment;
    state.ScheduleRowsShown = result.scheduleRowsShown;
    state.ScheduleRowCount = result.scheduleRowCount;
    state.ReportText = AppliedListText(in, result);
    state.PrePayLineCount = result.prePayLineCount;
    state.GraphTitle = ScheduleGraphTitle(in.tableKind).toString();
}

QString TitleWithRounding(QStringView title, const ProgramState& state) {
    return TitleWithRounding(title, state.RoundToCents);
}

// The rounding note follows the title after three spaces, and only when the amounts were rounded
// to cents.
QString TitleWithRounding(QStringView title, bool roundedToCents) {
    if (!roundedToCents)
        return title.toString();
    return title.toString() + QStringLiteral("   ") + kRoundedToCentNote.toString();
}

// A row shows either a date or a number. The year cell is filled only in the all-payments view
// without dates, which is the only layout that prints it.
ScheduleRowCells BuildScheduleRowCells(const ScheduleInputs& in, const ScheduleResult& result,
                                       int r, const QLocale& locale) {
    using namespace ScheduleCol;
    const bool annual = in.showPayments != kShowAllPayments;
    const bool dates = in.viewPaymentDates;
    const ScheduleRow& row = result.shownRow(r);
    ScheduleRowCells c;
    if (dates)
        c.date = FormatMask(CellDate(row[Date]), Mask::ShortDate, locale);
    else
        c.number = FormatMask(row[Number], Mask::Whole4);
    if (!dates && !annual)
        c.year = FormatMask(row[Year], Mask::Whole);
    for (int col = Interest; col <= CumPrincipal; ++col)
        c.amounts[std::size_t(col - Interest)] = amountText(row[std::size_t(col)]);
    return c;
}

// With `withRows` false this builds the frame only (totals and applied list), which
// ForEachScheduleGridRow fills one row at a time.
ScheduleCells BuildScheduleCells(const ScheduleInputs& in, const ScheduleResult& result,
                                 QStringView currencySymbol, const QLocale& locale, bool withRows) {
    using namespace ScheduleCol;
    ScheduleCells cells;
    cells.annual = in.showPayments != kShowAllPayments;
    cells.dates = in.viewPaymentDates;
    cells.prePayCount = in.prePayCount;
    cells.currencySymbol = currencySymbol.toString();

    const int shown = result.scheduleRowsShown;
    if (withRows) {
        cells.rows.reserve(std::size_t(std::max(shown, 0)));
        for (int r = 1; r <= shown; ++r)
            cells.rows.push_back(BuildScheduleRowCells(in, result, r, locale));
    }

    // The totals come from the last shown row, and from row 0 when none are shown.
    const ScheduleRow& last = result.shownRow(std::max(shown, 0));
    cells.totals = {amountText(last[Balance]), amountText(last[CumInterest]),
                    amountText(last[CumPrincipal])};

    for (const AppliedListLine& line : result.appliedListLines)
        cells.applied.push_back({FormatMask(line.yearNumber, Mask::Whole),
                                 FormatMask(int(line.month), Mask::Whole),
                                 FormatMask(line.amount, Mask::Amount)});
    return cells;
}

QStringList ScheduleGridHeadings(int tableKind) {
    return headings(tableKind == kTableKindMortgage ? kHeadingAllPayments : kHeadingLoanInitial);
}

namespace {

// The grid rows of `cells` with its `shown` schedule rows from `rowAt` (1..shown), in order.
void forEachGridRow(const ScheduleCells& cells, int shown,
                    const std::function<const ScheduleRowCells&(int)>& rowAt,
                    const std::function<void(const QStringList&)>& take) {
    // For example, with 30 rows shown, a prePayCount of 2 and 2 applied lines, the count is
    // max(23, 34) + 6 = 40 lines. Rows 1 to 30 follow the heading, then a blank line, the total at
    // 32, a blank, the list heading at 34, a blank, the lines at 36 and 37, and blanks up to 39.
    const bool withList = cells.prePayCount > 0;
    int rowCount = std::max(kMinimumGridRows, shown + 4);
    if (withList)
        rowCount += cells.prePayCount + 4;
    // A table read from a file can list more years than PrePayCount counts; the grid grows
    // to show them all rather than cutting the list.
    if (withList && !cells.applied.empty())
        rowCount = std::max(rowCount, shown + 6 + int(cells.applied.size()));

    // The annual view keeps its year heading also when the rows show dates.
    take(headings(cells.annual ? kHeadingAnnual
                               : (cells.dates ? kHeadingDates : kHeadingAllPayments)));
    int r = 1;
    // `out` is reused for each line, and `blank` keeps an all-empty copy to reset it from.
    QStringList out(kScheduleGridCols, QString());
    const QStringList blank = out;
    const auto blankUntil = [&](int row) {
        for (; r < row; ++r)
            take(blank);
    };
    for (; r <= shown; ++r) {
        const ScheduleRowCells& row = rowAt(r);
        // A date fills the first column alone. The annual view right-aligns the number in 4, and
        // the all-payments view adds the year in 8 more.
        if (cells.dates)
            out[0] = row.date;
        else if (cells.annual)
            out[0] = RightAlign(row.number, 4);
        else
            out[0] = RightAlign(row.number, 4) + RightAlign(row.year, 8);
        for (int c = 1; c < kScheduleGridCols; ++c)
            out[c] = row.amounts[std::size_t(c - 1)];
        take(out);
    }

    blankUntil(shown + 2);
    out = blank;
    out[0] = QStringLiteral("Total:");
    // Columns 3 onward take the balance, cumulative interest and cumulative principal totals, each
    // with the symbol.
    for (int c = 3; c < kScheduleGridCols; ++c)
        out[c] = AmountWithSymbol(cells.currencySymbol, cells.totals[std::size_t(c - 3)]);
    take(out);
    ++r;

    if (withList) {
        blankUntil(shown + 4);
        out = blank;
        out[0] = QStringLiteral("Additional ");
        out[1] = QStringLiteral("Payments  ");
        out[2] = QStringLiteral("Applied  ");
        take(out);
        ++r;
        blankUntil(shown + 6);
        out = blank;
        // `out` is reset once before the loop, since each line overwrites the same first three
        // columns.
        for (const AppliedLineCells& line : cells.applied) {
            out[0] = QStringLiteral("Year  ") + RightAlign(line.year, 3);
            out[1] = QStringLiteral(" Month ") + RightAlign(line.month, 3) + u' ';
            out[2] = line.amount;
            take(out);
            ++r;
        }
    }
    blankUntil(rowCount);
}

} // namespace

// Lays out the rows stored in `cells`, so `cells` must have been built with its rows; otherwise
// only the frame is laid out.
std::vector<QStringList> ScheduleGridCells(const ScheduleCells& cells) {
    std::vector<QStringList> grid;
    forEachGridRow(
        cells, int(cells.rows.size()),
        [&cells](int r) -> const ScheduleRowCells& { return cells.rows[std::size_t(r - 1)]; },
        [&grid](const QStringList& row) { grid.push_back(row); });
    return grid;
}

// Keeps one row at a time. The reference handed back is overwritten by the next call, which is
// safe because forEachGridRow finishes with a row before asking for the next.
void ForEachScheduleGridRow(const ScheduleInputs& in, const ScheduleResult& result,
                            QStringView currencySymbol, const QLocale& locale,
                            const std::function<void(const QStringList&)>& take) {
    const ScheduleCells frame = BuildScheduleCells(in, result, currencySymbol, locale, false);
    ScheduleRowCells row;
    forEachGridRow(
        frame, result.scheduleRowsShown,
        [&](int r) -> const ScheduleRowCells& {
            row = BuildScheduleRowCells(in, result, r, locale);
            return row;
        },
        take);
}
