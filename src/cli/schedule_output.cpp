/*
 * Renders a computed ScheduleRun in one of three forms. The text form prints a title, the rounding
 * note when amounts are rounded to cents, the result labels with padded captions, then the grid
 * from BuildScheduleCells with each column right-aligned to its widest cell. CSV hands the
 * schedule's data table to CsvText; JSON builds one object of results, the additional payments
 * applied and one entry per shown row, with amounts as four-decimal texts.
 */
#include "cli/schedule_output.h"

#include "cli/json_output.h"

#include "base/dates.h"
#include "base/format_mask.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_data.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {

// A row is blank when every cell is empty; a row with no cells counts as blank as well.
bool isBlankRow(const QStringList& row) {
    return std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); });
}

} // namespace

void WriteScheduleText(QTextStream& out, const ScheduleRun& run) {
    const ScheduleInputs& in = run.inputs;
    const bool mortgage = in.tableKind == kTableKindMortgage;
    const ScheduleLabels& l = run.labels;
    // The captions change wording between mortgage and loan; the days and rate-factor values are
    // right-aligned to 12 characters, the others printed as the labels hold them.
    const QList<std::pair<QString, QString>> labels = {
        {QStringLiteral("Days in year."), RightAlign(l.days, 12)},
        {QStringLiteral("Interest rate factor."), RightAlign(l.rateFactor, 12)},
        {QStringLiteral("No. of payments each year."), l.paymentsPerYear},
        {mortgage ? QStringLiteral("No. of years to final payment.")
                  : QStringLiteral("No. months to final payment."),
         l.finalPayment},
        {QStringLiteral("Principal+Interest payment."), l.payment},
        {mortgage ? QStringLiteral("Total paid over life of mortgage")
                  : QStringLiteral("Total paid over life of the loan."),
         l.totalPaid},
        {QStringLiteral("Total interest savings."), l.savings},
    };
    out << (mortgage ? "Mortgage Tables" : "Personal Loan Tables") << "\n";
    if (in.roundToCents)
        out << kRoundedToCentNote << "\n";
    out << "\n";
    // Captions are padded to 34 characters and never cut: the 33-character loan total caption gets
    // one space before its value.
    for (const auto& [caption, value] : labels)
        out << caption.leftJustified(34) << value << "\n";
    out << "\n";

    std::vector<QStringList> grid =
        ScheduleGridCells(BuildScheduleCells(in, run.result, run.currencySymbol, QLocale()));
    // Trailing blank rows are dropped, but one row always stays, even when it is blank.
    while (grid.size() > 1 && isBlankRow(grid.back()))
        grid.pop_back();
    // Each column's width starts at zero and grows to its widest cell over all rows; every row
    // must hold kScheduleGridCols cells for the indexing to hold.
    std::array<qsizetype, kScheduleGridCols> widths{};
    for (const QStringList& row : grid)
        for (int col = 0; col < kScheduleGridCols; ++col)
            widths[std::size_t(col)] = std::max(widths[std::size_t(col)], row[col].size());
    for (const QStringList& row : grid) {
        QString line;
        for (int col = 0; col < kScheduleGridCols; ++col) {
            if (col > 0)
                line += u' ';
            line += row[col].rightJustified(widths[std::size_t(col)]);
        }
        // Cells are right-justified, so trailing spaces come only from empty cells at the end of
        // the line; these are trimmed.
        while (line.endsWith(u' '))
            line.chop(1);
        out << line << "\n";
    }
}

// The CSV holds the schedule's plain-value data table, not the display grid the text form prints.
void WriteScheduleCsv(QTextStream& out, const ScheduleRun& run) {
    out << CsvText(ScheduleDataTable(run.inputs, run.result));
}

void WriteScheduleJson(QTextStream& out, const ScheduleRun& run) {
    const ScheduleInputs& in = run.inputs;
    const ScheduleResult& result = run.result;
    // Annual unless every payment is shown; this decides which column gives a row's year when
    // dates are off.
    const bool annual = in.showPayments != kShowAllPayments;
    const bool withDates = in.viewPaymentDates;
    QJsonObject json{
        {QStringLiteral("payment"), result.payment},
        {QStringLiteral("payment_text"), FormatMask(result.payment, Mask::Amount)},
        {QStringLiteral("rate_factor_text"), run.labels.rateFactor},
        {QStringLiteral("days_text"), run.labels.days},
        {QStringLiteral("payments_per_year"), result.paymentsPerYear},
        {QStringLiteral("payment_rows"), result.paymentRows},
        {QStringLiteral("years_to_final_payment"), double(result.yearsToFinalPayment)},
        // The amounts as texts with their four decimals, which a double would not keep.
        {QStringLiteral("total_paid"), result.totalPaid.toFixed4()},
        {QStringLiteral("interest_savings"), result.interestSavings},
    };
    if (in.roundToCents)
        json.insert(QStringLiteral("rounding"), QStringLiteral("cents"));
    QJsonArray applied;
    for (const AppliedPrePayment& a : result.additionalPaymentsApplied)
        applied.append(QJsonObject{{QStringLiteral("year"), a.year},
                                   {QStringLiteral("month"), a.month},
                                   {QStringLiteral("payment"), a.paymentNumber},
                                   {QStringLiteral("amount"), a.amount.toFixed4()}});
    json.insert(QStringLiteral("additional_payments_applied"), applied);
    QJsonArray rows;
    // Rows are numbered from 1 to scheduleRowsShown and read through shownRow, so they are the
    // rows the chosen view shows.
    for (int r = 1; r <= result.scheduleRowsShown; ++r) {
        const ScheduleRow& row = result.shownRow(r);
        QJsonObject item{
            {QStringLiteral("row"), r},
            {QStringLiteral("interest"), row[ScheduleCol::Interest].toFixed4()},
            {QStringLiteral("principal"), row[ScheduleCol::Principal].toFixed4()},
            {QStringLiteral("balance"), row[ScheduleCol::Balance].toFixed4()},
            {QStringLiteral("cumulative_interest"), row[ScheduleCol::CumInterest].toFixed4()},
            {QStringLiteral("cumulative_principal"), row[ScheduleCol::CumPrincipal].toFixed4()},
        };
        // Qt::ISODate gives an empty text outside the years 0 to 9999; a first payment late
        // in 9999 dates later payments beyond it.
        if (withDates)
            item.insert(QStringLiteral("date"),
                        CellDate(row[ScheduleCol::Date]).toString(u"yyyy-MM-dd"));
        else
            item.insert(QStringLiteral("year"),
                        qint64((annual ? row[ScheduleCol::Number] : row[ScheduleCol::Year]).raw() /
                               Money::Scale));
        rows.append(item);
    }
    json.insert(QStringLiteral("rows"), rows);
    WriteJson(out, json);
}
