#include "cli/schedule_output.h"

#include "cli/cli_options.h"

#include "base/dates.h"
#include "base/format_mask.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_data.h"

#include <algorithm>

namespace {

bool isBlankRow(const QStringList& row) {
    return std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); });
}

} // namespace

void WriteScheduleText(QTextStream& out, const ScheduleInputs& in, const ScheduleResult& result) {
    const bool mortgage = in.tableKind == kTableKindMortgage;
    const ScheduleLabels& l = result.labels;
    const QList<std::pair<QString, QString>> labels = {
        {QStringLiteral("Days in year."), RightAlign(l.inDays, 12)},
        {QStringLiteral("Interest rate factor."), RightAlign(l.periodicR, 12)},
        {QStringLiteral("No. of payments each year."), l.numPmtsYear},
        {mortgage ? QStringLiteral("No. of years to final payment.")
                  : QStringLiteral("No. months to final payment."),
         l.endMortYear},
        {QStringLiteral("Principal+Interest payment."), l.inMonthPI},
        {mortgage ? QStringLiteral("Total paid over life of mortgage")
                  : QStringLiteral("Total paid over life of the loan."),
         l.allPayments},
        {QStringLiteral("Total interest savings."), l.totSavd},
    };
    out << (mortgage ? "Mortgage Tables" : "Personal Loan Tables") << "\n";
    if (in.roundToCents)
        out << kRoundedToCentNote << "\n";
    out << "\n";
    for (const auto& [caption, value] : labels)
        out << caption.leftJustified(34) << value << "\n";
    out << "\n";

    std::vector<QStringList> grid = ScheduleGridCells(BuildScheduleCells(in, result, QLocale()));
    while (grid.size() > 1 && isBlankRow(grid.back()))
        grid.pop_back();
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
        while (line.endsWith(u' '))
            line.chop(1);
        out << line << "\n";
    }
}

void WriteScheduleCsv(QTextStream& out, const ScheduleInputs& in, const ScheduleResult& result) {
    out << CsvText(ScheduleDataTable(in, result));
}

void WriteScheduleJson(QTextStream& out, const ScheduleInputs& in, const ScheduleResult& result) {
    const bool annual = in.showPayments != kShowAllPayments;
    const bool withDates = in.viewPaymentDates == 1;
    out << "{\"payment\": " << JsonNumber(result.payment)
        << ", \"payment_text\": " << JsonString(FormatMask(result.payment, Mask::Amount))
        << ", \"rate_factor_text\": " << JsonString(result.labels.periodicR)
        << ", \"days_text\": " << JsonString(result.labels.inDays)
        << ", \"payments_per_year\": " << result.paymentsPerYear
        << ", \"payment_rows\": " << result.paymentRows
        << ", \"years_to_final_payment\": " << JsonNumber(double(result.yearsToFinalPayment))
        << ", \"total_paid\": " << JsonString(result.totalPaid.toFixed4())
        << ", \"interest_savings\": " << JsonNumber(result.interestSavings);
    if (in.roundToCents)
        out << ", \"rounding\": \"cents\"";
    out << ",\n \"additional_payments_applied\": [";
    bool first = true;
    for (const AppliedPrePayment& a : result.additionalPaymentsApplied) {
        out << (first ? "" : ", ") << "{\"year\": " << a.year << ", \"month\": " << a.month
            << ", \"payment\": " << a.paymentNumber
            << ", \"amount\": " << JsonString(a.amount.toFixed4()) << "}";
        first = false;
    }
    out << "],\n \"rows\": [";
    for (int r = 1; r <= result.scheduleRowsShown; ++r) {
        const ScheduleRow& row = result.shownRow(r);
        out << (r == 1 ? "" : ",\n  ") << "{\"row\": " << r;
        // Qt::ISODate gives an empty text outside the years 0 to 9999; a first payment late
        // in 9999 dates later payments beyond it.
        if (withDates)
            out << ", \"date\": "
                << JsonString(CellDate(row[ScheduleCol::Date]).toString(u"yyyy-MM-dd"));
        else
            out << ", \"year\": "
                << (annual ? row[ScheduleCol::Number] : row[ScheduleCol::Year]).raw() /
                       Money::Scale;
        out << ", \"interest\": " << JsonString(row[ScheduleCol::Interest].toFixed4())
            << ", \"principal\": " << JsonString(row[ScheduleCol::Principal].toFixed4())
            << ", \"balance\": " << JsonString(row[ScheduleCol::Balance].toFixed4())
            << ", \"cumulative_interest\": " << JsonString(row[ScheduleCol::CumInterest].toFixed4())
            << ", \"cumulative_principal\": "
            << JsonString(row[ScheduleCol::CumPrincipal].toFixed4()) << "}";
    }
    out << "]}\n";
}
