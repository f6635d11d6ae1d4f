#include "tables/schedule_data.h"

#include "base/format_mask.h"

namespace {

constexpr int kAmountColumns = 5;

// To the cent, halves away from zero as the grid rounds them, with no grouping.
QString centsText(Money value) {
    return FormatMask(value, u"0.00");
}

} // namespace

DataTable ScheduleDataTable(const ScheduleInputs& in, const ScheduleResult& result) {
    using namespace ScheduleCol;
    const bool annual = in.showPayments != kShowAllPayments;
    const bool dates = in.viewPaymentDates;
    DataTable table;
    if (!annual)
        table.columns << QStringLiteral("payment");
    table.columns << QStringLiteral("year");
    if (dates)
        table.columns << QStringLiteral("date");
    table.columns << QStringLiteral("interest") << QStringLiteral("principal")
                  << QStringLiteral("balance") << QStringLiteral("cumulative_interest")
                  << QStringLiteral("cumulative_principal");

    const int perYear = std::max<int>(result.paymentsPerYear, 1);
    table.rows.reserve(std::size_t(std::max<int>(result.scheduleRowsShown, 0)));
    for (int r = 1; r <= result.scheduleRowsShown; ++r) {
        const ScheduleRow& row = result.shownRow(r);
        QStringList values;
        values.reserve(table.columns.size());
        if (annual) {
            values << QString::number(r);
        } else {
            // The loop keeps the year only when it shows it; it is the payment's place in
            // whole years of payments all the same.
            const qint64 payment = row[Number].raw() / Money::Scale;
            values << QString::number(payment) << QString::number((payment - 1) / perYear + 1);
        }
        // Qt::ISODate gives an empty text outside the years 0 to 9999.
        if (dates)
            values << CellDate(row[Date]).toString(u"yyyy-MM-dd");
        for (int col = Interest; col <= CumPrincipal; ++col)
            values << centsText(row[std::size_t(col)]);
        table.rows.push_back(std::move(values));
    }
    return table;
}

int ScheduleDataLeadColumns(const DataTable& table) {
    return int(table.columns.size()) - kAmountColumns;
}
