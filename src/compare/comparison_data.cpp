#include "compare/comparison_data.h"

#include "finance/frequencies.h"

#include <cmath>

namespace {

// The list of additional payments that row R filled; -1 when it has none.
int listOfRow(const Comparison& cmp, int R) {
    for (int k = 0; k < cmp.AppliedListCount; ++k) {
        if (cmp.AppliedAmount[std::size_t(k)][0].trimmed() == QString::number(R))
            return k;
    }
    return -1;
}

int listEntries(const Comparison& cmp, int k) {
    int e = 0;
    while (e < kAppliedMaxPerList && !cmp.AppliedWhen[std::size_t(k)][std::size_t(e + 1)].isEmpty())
        ++e;
    return e;
}

// The first column's parts, "01 Norm M 1m": row, days, compounding and frequency.
QStringList choiceValues(const QString& text) {
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    const QString row = QString::number(parts.value(0).toInt()); // "01" is row 1
    const QString days = parts.value(1);
    QString compounds;
    for (const CompoundingRow& choice : CompoundingChoice)
        if (CompoundInitial(choice.text) == parts.value(2))
            compounds = QString::number(choice.compoundsPerYear);
    QString frequency;
    for (std::size_t i = 0; i < FrequencyChoice.size(); ++i)
        if (FrequencyCode(FrequencyChoice[i].text).trimmed() == parts.value(3))
            frequency = FrequencyNames[i];
    // The table shows the days without their leading "36" (363 to 365.25), "Norm" where they
    // do not count.
    const QString daysValue =
        days == u"Norm" ? QString() : PlainNumberOfText(QStringLiteral("36") + days);
    return {row, compounds, frequency, daysValue};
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
        const QStringList choices = choiceValues(t[0]);
        const int k = listOfRow(cmp, R);
        const int entries = k < 0 ? 0 : listEntries(cmp, k);
        qint64 cents = 0;
        for (int e = 1; e <= entries; ++e)
            cents += std::llround(
                PlainNumberOfText(cmp.AppliedAmount[std::size_t(k)][std::size_t(e)]).toDouble() *
                100.0);
        table.rows.push_back(
            {choices[0], PlainNumberOfText(t[4]), PlainNumberOfText(t[5]), PlainNumberOfText(t[1]),
             choices[1], choices[2], PlainNumberOfText(t[3]), choices[3], PlainNumberOfText(t[6]),
             PlainNumberOfText(t[2]), PlainNumberOfText(t[7]), QString::number(entries),
             QString::number(double(cents) / 100.0, 'f', 2)});
    }
    return table;
}

std::vector<std::vector<int>> ComparisonDataColumnsOfGrid() {
    return {{0, 7, 4, 5}, {3}, {9, 11, 12}, {6}, {1}, {2}, {8}, {10}};
}

DataTable AppliedPaymentsDataTable(const Comparison& cmp) {
    DataTable table;
    int rows = 0;
    for (int k = 0; k < cmp.AppliedListCount; ++k) {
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

std::vector<std::vector<int>> AppliedPaymentsDataColumnsOfGrid(const Comparison& cmp,
                                                               int gridColumns) {
    std::vector<std::vector<int>> columns(std::size_t(std::max(gridColumns, 0)));
    for (int k = 0; k < cmp.AppliedListCount && 2 * k + 1 < gridColumns; ++k) {
        columns[std::size_t(2 * k)] = {3 * k, 3 * k + 1};
        columns[std::size_t(2 * k + 1)] = {3 * k + 2};
    }
    return columns;
}
