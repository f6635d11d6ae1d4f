/*
 * Turns a Comparison's rows and applied-payment lists into DataTable values of plain numbers, and
 * maps those data columns back to the grid columns that show them. The row table rebuilds each
 * row's inputs through ComparisonRowInputsOf and reads its results back from the row texts. The
 * applied-payment tables take each list's label from entry 0 and its year, month and amount from
 * entries 1 onward.
 */
#include "compare/comparison_data.h"

#include "base/format_mask.h"
#include "finance/frequencies.h"

namespace {

// Counts the filled entries from entry 1 up to the first empty When text, at most
// kAppliedMaxPerList; entries 1 and 2 filled and 3 empty gives 2.
int listEntries(const Comparison& cmp, int k) {
    int e = 0;
    while (e < kAppliedMaxPerList && !cmp.AppliedWhen[std::size_t(k)][std::size_t(e + 1)].isEmpty())
        ++e;
    return e;
}

// Formats with the mask 0.00, for the principal column.
QString cents(double value) {
    return FormatMask(value, u"0.00");
}

} // namespace

DataTable ComparisonDataTable(const Comparison& cmp) {
    DataTable table;
    table.columns = {QStringLiteral("row"),
                     QStringLiteral("principal"),
                     QStringLiteral("rate"),
                     QStringLiteral("term_years"),
                     QStringLiteral("compounds_per_year"),
                     QStringLiteral("frequency"),
                     QStringLiteral("payments_per_year"),
                     QStringLiteral("days_in_year"),
                     QStringLiteral("payment"),
                     QStringLiteral("years_to_final_payment"),
                     QStringLiteral("total_interest"),
                     QStringLiteral("additional_payments"),
                     QStringLiteral("additional_total")};
    for (int R = 1; R <= cmp.RowCount; ++R) {
        const Comparison::Texts& t = cmp.RowTexts[std::size_t(R)];
        // Every column starts empty, so a row whose inputs or applied payments cannot be read
        // leaves those columns blank.
        QStringList values(table.columns.size());
        values[0] = QString::number(R);
        // The inputs as the row reads back for "Use These Inputs"; the results as shown.
        if (const std::optional<ComparisonRowInputs> in = ComparisonRowInputsOf(cmp, R)) {
            values[1] = cents(in->principal);
            values[2] = PlainNumber(double(in->ratePercent), 7);
            values[3] = PlainNumber(double(in->years), 7);
            values[4] = QString::number(CompoundingRowOf(in->compounding).compoundsPerYear);
            values[5] = FrequencyNames[std::size_t(in->frequency)];
            // days_in_year stays empty when the row has no days value.
            if (in->daysInYear)
                values[7] = PlainNumber(double(*in->daysInYear), 7);
        }
        // The payments applied, as the row's list shows them (not those entered).
        if (const auto applied = ComparisonAppliedPayments(cmp, R)) {
            Money total;
            // Summed as Money, so the total keeps Money's precision until it is formatted to two
            // decimals.
            for (const auto& [year, amount] : *applied)
                total = total + amount;
            values[11] = QString::number(applied->size());
            values[12] = FormatMask(total, u"0.00");
        }
        // The four result columns read the row texts 3, 6, 2 and 7 back into plain numbers through
        // PlainNumberOfText.
        values[6] = PlainNumberOfText(t[3]);
        values[8] = PlainNumberOfText(t[6]);
        values[9] = PlainNumberOfText(t[2]);
        values[10] = PlainNumberOfText(t[7]);
        table.rows.push_back(values);
    }
    return table;
}

std::vector<std::vector<int>> ComparisonDataColumnsOfGrid() {
    // For each grid column, the data columns it shows: the first holds row, days_in_year,
    // compounds_per_year and frequency, the third years to final payment, additional_payments and
    // additional_total.
    return {{0, 7, 4, 5}, {3}, {9, 11, 12}, {6}, {1}, {2}, {8}, {10}};
}

DataTable AppliedPaymentsDataTable(const Comparison& cmp) {
    // One table with three columns per list and as many rows as the longest list.
    DataTable table;
    int rows = 0;
    for (int k = 0; k < cmp.AppliedListCount; ++k) {
        // Entry 0 of a list's amounts is its label, read as a plain number for the column names: a
        // label reading 2 gives row_2_year, row_2_month and row_2_amount.
        const QString R = PlainNumberOfText(cmp.AppliedAmount[std::size_t(k)][0]);
        for (const char* part : {"year", "month", "amount"})
            table.columns << QStringLiteral("row_%1_%2").arg(R, QLatin1StringView(part));
        rows = std::max(rows, listEntries(cmp, k));
    }
    for (int e = 1; e <= rows; ++e) {
        QStringList values;
        for (int k = 0; k < cmp.AppliedListCount; ++k) {
            const QStringList when =
                cmp.AppliedWhen[std::size_t(k)][std::size_t(e)].split(u' ', Qt::SkipEmptyParts);
            values << when.value(0) << when.value(1)
                   << PlainNumberOfText(cmp.AppliedAmount[std::size_t(k)][std::size_t(e)]);
        }
        table.rows.push_back(values);
    }
    return table;
}

DataTable AppliedPaymentsListTable(const Comparison& cmp) {
    // The same entries as one long table, a row per applied payment with its list's label; only
    // the first kAppliedLists lists are read.
    DataTable table;
    table.columns = {QStringLiteral("row"), QStringLiteral("year"), QStringLiteral("month"),
                     QStringLiteral("amount")};
    for (int k = 0; k < cmp.AppliedListCount && k < kAppliedLists; ++k) {
        const QString R = PlainNumberOfText(cmp.AppliedAmount[std::size_t(k)][0]);
        for (int e = 1; e <= listEntries(cmp, k); ++e) {
            const QStringList when =
                cmp.AppliedWhen[std::size_t(k)][std::size_t(e)].split(u' ', Qt::SkipEmptyParts);
            table.rows.push_back(
                {R, when.value(0), when.value(1),
                 PlainNumberOfText(cmp.AppliedAmount[std::size_t(k)][std::size_t(e)])});
        }
    }
    return table;
}

std::vector<std::vector<int>> AppliedPaymentsDataColumnsOfGrid(const Comparison& cmp,
                                                               int gridColumns) {
    std::vector<std::vector<int>> columns(std::size_t(std::max(gridColumns, 0)));
    for (int k = 0; k < cmp.AppliedListCount && 2 * k + 1 < gridColumns; ++k) {
        columns[std::size_t(2 * k)] = {3 * k, 3 * k + 1};
        columns[std::size_t(2 * k + 1)] = {3 * k + 2};
    }
    return columns;
}
