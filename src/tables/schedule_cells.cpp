#include "tables/schedule_cells.h"

#include "base/format_mask.h"

#include <algorithm>

namespace {

constexpr int kMinimumGridRows = 23;

constexpr QStringView kHeadingAllPayments = u"  Payment   No.  Year";
constexpr QStringView kHeadingLoanInitial = u" Year Number";
constexpr QStringView kHeadingAnnual = u" Payment  Year";
constexpr QStringView kHeadingDates = u" Payment  Date";
constexpr QStringView kAmountHeadings[] = {u"Interest Payment", u"Principal Payment",
                                           u"Remaining Balance", u"Cumulative Interest",
                                           u"Cumulative Principal"};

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

QString amountLabel(const QString& symbol, double value) {
    return CurrencyText(symbol, value, Mask::Amount, 12);
}

// The list of additional payments applied, as printouts reproduce it. It lists the years
// with an amount entered and stops once it has as many lines as payments were applied.
void fillAppliedList(const ScheduleInputs& in, ScheduleResult& result) {
    if (in.prePayCount <= 0)
        return;
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = kAppliedListHeading.toString() + lineEnd + lineEnd;
    const int applied = int(result.additionalPaymentsApplied.size());
    const QString month =
        RightAlign(FormatMask(int(PrePayMonthOfCode(in.prePayMonth)), Mask::Whole), 3);
    int lines = 0;
    const int lastYear = std::min<int>(result.yearRows, kMaxYearRows);
    for (int j = 1; j <= lastYear; ++j) {
        const Money yearNumber = in.prePayTable(j, PrePayCol::YearNumber);
        const Money amount = in.prePayTable(j, PrePayCol::Amount);
        if (amount <= Money())
            continue;
        text += QStringLiteral(" Year ") + RightAlign(FormatMask(yearNumber, Mask::Whole), 3) +
                QStringLiteral("    Month") + month +
                RightAlign(FormatMask(amount, Mask::Amount), 12) + lineEnd;
        result.appliedListLines.push_back({yearNumber, PrePayMonthOfCode(in.prePayMonth), amount});
        ++lines;
        if (lines == applied)
            break;
    }
    result.reportText = text;
    result.prePayLineCount = int16_t(lines);
}

} // namespace

QString TitleWithRounding(QStringView title, const ProgramState& state) {
    return TitleWithRounding(title, state.RoundToCents);
}

QString TitleWithRounding(QStringView title, bool roundedToCents) {
    if (!roundedToCents)
        return title.toString();
    return title.toString() + QStringLiteral("   ") + kRoundedToCentNote.toString();
}

void FillScheduleResultTexts(const ScheduleInputs& in, const QString& inDaysText,
                             const QString& periodicRText, ScheduleResult& result) {
    const bool mortgage = in.tableKind == kTableKindMortgage;
    fillAppliedList(in, result);
    // The title's text is static: the result refers to it rather than copying it.
    const QStringView title = mortgage ? kMortgageGraphTitle : kLoanGraphTitle;
    result.graphTitle =
        QString::fromRawData(reinterpret_cast<const QChar*>(title.data()), title.size());

    ScheduleLabels& labels = result.labels;
    labels.inDays = inDaysText;
    labels.periodicR = periodicRText;
    labels.numPmtsYear = FormatMaskAligned(int(result.paymentsPerYear), Mask::Whole, 12);
    labels.inMonthPI = amountLabel(in.currencySymbol, result.payment);
    const double yearsToFinal = double(result.paymentRows) / double(result.paymentsPerYear);
    labels.endMortYear =
        FormatMaskAligned(mortgage ? yearsToFinal : yearsToFinal * 12.0, Mask::TwoDecimals, 12);
    labels.allPayments = amountLabel(in.currencySymbol, result.totalPaid.toDouble());
    labels.totSavd = amountLabel(in.currencySymbol, result.interestSavings);
}

ScheduleRowCells BuildScheduleRowCells(const ScheduleInputs& in, const ScheduleResult& result,
                                       int r, const QLocale& locale) {
    using namespace ScheduleCol;
    const bool annual = in.showPayments != kShowAllPayments;
    const bool dates = in.viewPaymentDates == 1;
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

ScheduleCells BuildScheduleCells(const ScheduleInputs& in, const ScheduleResult& result,
                                 const QLocale& locale, bool withRows) {
    using namespace ScheduleCol;
    ScheduleCells cells;
    cells.annual = in.showPayments != kShowAllPayments;
    cells.dates = in.viewPaymentDates == 1;
    cells.prePayCount = in.prePayCount;
    cells.currencySymbol = in.currencySymbol;

    const int shown = result.scheduleRowsShown;
    if (withRows) {
        cells.rows.reserve(std::size_t(std::max(shown, 0)));
        for (int r = 1; r <= shown; ++r)
            cells.rows.push_back(BuildScheduleRowCells(in, result, r, locale));
    }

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
    QStringList out(kScheduleGridCols, QString());
    const QStringList blank = out;
    const auto blankUntil = [&](int row) {
        for (; r < row; ++r)
            take(blank);
    };
    for (; r <= shown; ++r) {
        const ScheduleRowCells& row = rowAt(r);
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

std::vector<QStringList> ScheduleGridCells(const ScheduleCells& cells) {
    std::vector<QStringList> grid;
    forEachGridRow(
        cells, int(cells.rows.size()),
        [&cells](int r) -> const ScheduleRowCells& { return cells.rows[std::size_t(r - 1)]; },
        [&grid](const QStringList& row) { grid.push_back(row); });
    return grid;
}

void ForEachScheduleGridRow(const ScheduleInputs& in, const ScheduleResult& result,
                            const QLocale& locale,
                            const std::function<void(const QStringList&)>& take) {
    const ScheduleCells frame = BuildScheduleCells(in, result, locale, false);
    ScheduleRowCells row;
    forEachGridRow(
        frame, result.scheduleRowsShown,
        [&](int r) -> const ScheduleRowCells& {
            row = BuildScheduleRowCells(in, result, r, locale);
            return row;
        },
        take);
}
