#include "cli/schedule_output.h"

#include "cli/cli_options.h"

#include "app/dates.h"
#include "app/format_mask.h"

#include <algorithm>

namespace {

constexpr int kGridColumns = 6;

QString columnZeroHeading(const ScheduleInputs& in) {
    if (in.showPayments != kShowAllPayments)
        return QStringLiteral(" Payment  Year");
    return in.viewPaymentDates == 1 ? QStringLiteral(" Payment  Date")
                                    : QStringLiteral("  Payment   No.  Year");
}

QString amountCell(Money value) {
    return FormatMask(value, Mask::Amount3);
}

QString csvField(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.contains(u',') && !trimmed.contains(u'"'))
        return trimmed;
    QString quoted = trimmed;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool isBlankRow(const QStringList& row) {
    return std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); });
}

} // namespace

std::vector<QStringList> ScheduleGridCells(const ScheduleInputs& in, const ScheduleResult& result,
                                           const QLocale& locale) {
    const int shown = result.scheduleRowsShown;
    const bool annual = in.showPayments != kShowAllPayments;
    const bool withDates = in.viewPaymentDates == 1;
    const bool withList = in.prePayCount > 0;
    int rowCount = std::max(23, shown + 4);
    if (withList)
        rowCount += in.prePayCount + 4;
    // The list can hold more lines than PrePayCount when the table was filled from a file.
    rowCount = std::max(rowCount, shown + 6 + int(result.appliedListLines.size()));

    std::vector<QStringList> grid(std::size_t(rowCount) + 1, QStringList(kGridColumns, QString()));
    grid[0] = {columnZeroHeading(in),
               QStringLiteral("Interest Payment"),
               QStringLiteral("Principal Payment"),
               QStringLiteral("Remaining Balance"),
               QStringLiteral("Cumulative Interest"),
               QStringLiteral("Cumulative Principal")};

    for (int r = 1; r <= shown; ++r) {
        const ScheduleRow& row = result.shownRow(r);
        QStringList& cells = grid[std::size_t(r)];
        if (withDates)
            cells[0] = FormatMask(CellDate(row[7]), Mask::ShortDate, locale);
        else if (annual)
            cells[0] = RightAlign(FormatMask(row[1], Mask::Whole4), 4);
        else
            cells[0] = RightAlign(FormatMask(row[1], Mask::Whole4), 4) +
                       RightAlign(FormatMask(row[0], Mask::Whole), 8);
        for (int col = 1; col <= 5; ++col)
            cells[col] = amountCell(row[std::size_t(col + 1)]);
    }

    const ScheduleRow& last = result.shownRow(shown);
    QStringList& total = grid[std::size_t(shown + 2)];
    total[0] = QStringLiteral("Total:");
    for (int col = 3; col <= 5; ++col)
        total[col] = in.currencySymbol + amountCell(last[std::size_t(col + 1)]);

    if (withList) {
        QStringList& heading = grid[std::size_t(shown + 4)];
        heading[0] = QStringLiteral("Additional ");
        heading[1] = QStringLiteral("Payments  ");
        heading[2] = QStringLiteral("Applied  ");
        int r = shown + 6;
        for (const AppliedListLine& line : result.appliedListLines) {
            QStringList& cells = grid[std::size_t(r++)];
            cells[0] =
                QStringLiteral("Year  ") + RightAlign(FormatMask(line.yearNumber, Mask::Whole), 3);
            cells[1] = QStringLiteral(" Month ") +
                       RightAlign(FormatMask(int(line.month), Mask::Whole), 3) + u' ';
            cells[2] = FormatMask(line.amount, Mask::Amount2);
        }
    }
    return grid;
}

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
    out << (mortgage ? "Mortgage Tables" : "Personal Loan Tables") << "\n\n";
    for (const auto& [caption, value] : labels)
        out << caption.leftJustified(34) << value << "\n";
    out << "\n";

    std::vector<QStringList> grid = ScheduleGridCells(in, result);
    while (grid.size() > 1 && isBlankRow(grid.back()))
        grid.pop_back();
    std::array<qsizetype, kGridColumns> widths{};
    for (const QStringList& row : grid)
        for (int col = 0; col < kGridColumns; ++col)
            widths[std::size_t(col)] = std::max(widths[std::size_t(col)], row[col].size());
    for (const QStringList& row : grid) {
        QString line;
        for (int col = 0; col < kGridColumns; ++col) {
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
    const std::vector<QStringList> grid = ScheduleGridCells(in, result);
    for (const QStringList& row : grid) {
        if (isBlankRow(row))
            continue;
        QStringList fields;
        for (const QString& cell : row)
            fields << csvField(cell);
        out << fields.join(u',') << "\n";
    }
}

void WriteScheduleJson(QTextStream& out, const ScheduleInputs& in, const ScheduleResult& result) {
    const bool annual = in.showPayments != kShowAllPayments;
    const bool withDates = in.viewPaymentDates == 1;
    out << "{\"payment\": " << JsonNumber(result.payment)
        << ", \"payment_text\": " << JsonString(FormatMask(result.payment, Mask::Amount2))
        << ", \"rate_factor_text\": " << JsonString(result.labels.periodicR)
        << ", \"days_text\": " << JsonString(result.labels.inDays)
        << ", \"payments_per_year\": " << result.paymentsPerYear
        << ", \"payment_rows\": " << result.paymentRows
        << ", \"years_to_final_payment\": " << JsonNumber(double(result.yearsToFinalPayment))
        << ", \"total_paid\": " << JsonString(result.totalPaid.toFixed4())
        << ", \"interest_savings\": " << JsonNumber(result.interestSavings)
        << ",\n \"additional_payments_applied\": [";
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
            out << ", \"date\": " << JsonString(CellDate(row[7]).toString(u"yyyy-MM-dd"));
        else
            out << ", \"year\": " << (annual ? row[1] : row[0]).raw() / Money::Scale;
        out << ", \"interest\": " << JsonString(row[2].toFixed4())
            << ", \"principal\": " << JsonString(row[3].toFixed4())
            << ", \"balance\": " << JsonString(row[4].toFixed4())
            << ", \"cumulative_interest\": " << JsonString(row[5].toFixed4())
            << ", \"cumulative_principal\": " << JsonString(row[6].toFixed4()) << "}";
    }
    out << "]}\n";
}
