/*
 * Renders a computed comparison for kestrane-cli compare, reading the record and the program state
 * without changing either. The JSON gathers the row texts, the lower grid cell by cell, the
 * counters, the graph points, the labels and the refusals into one object for WriteJson. The CSV
 * is ComparisonDataTable passed through CsvText. The text is the state's report block with its
 * line endings made '\n', followed by the lists of applied payments in bands of five side by side.
 */
#include "cli/compare_output.h"

#include "base/messages.h"
#include "cli/json_output.h"
#include "compare/comparison_data.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {

QJsonArray textsArray(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

} // namespace

void WriteComparisonJson(QTextStream& out, const ProgramState& state, const Comparison& cmp,
                         const ComparisonExtras& extras) {
    QJsonArray rows;
    // Rows are read from index 1 to RowCount, so slot 0 of RowTexts is never written out; with
    // RowCount 3 the slots 1, 2 and 3 are read.
    for (int r = 1; r <= cmp.RowCount; ++r) {
        const Comparison::Texts& texts = cmp.RowTexts[std::size_t(r)];
        rows.append(textsArray(QStringList(texts.begin(), texts.end())));
    }
    QJsonObject json{{QStringLiteral("rows"), rows},
                     {QStringLiteral("text_block"), state.ReportText}};
    // The key is present only when the comparison rounds to cents; its absence means it does not.
    if (ComparisonRoundsToCents(cmp, state))
        json.insert(QStringLiteral("rounding"), QStringLiteral("cents"));

    QJsonArray lowerRows;
    // The grid is written row by row: each inner array holds LowerColumns cells of one of the
    // LowerRows rows.
    for (int r = 0; r < cmp.LowerRows; ++r) {
        QStringList cells;
        for (int c = 0; c < cmp.LowerColumns; ++c)
            cells << cmp.LowerCell(r, c);
        lowerRows.append(textsArray(cells));
    }
    json.insert(QStringLiteral("lower"), QJsonObject{{QStringLiteral("columns"), cmp.LowerColumns},
                                                     {QStringLiteral("rows"), cmp.LowerRows},
                                                     {QStringLiteral("cells"), lowerRows}});

    json.insert(QStringLiteral("counters"),
                QJsonObject{
                    {QStringLiteral("RowCount"), cmp.RowCount},
                    {QStringLiteral("AppliedListCount"), cmp.AppliedListCount},
                    {QStringLiteral("LowerNextColumn"), cmp.LowerNextColumn},
                    {QStringLiteral("AppliedMaxEntries"), cmp.AppliedMaxEntries},
                    {QStringLiteral("GroupEntries1"), cmp.GroupEntries1},
                    {QStringLiteral("GroupEntries2"), cmp.GroupEntries2},
                    {QStringLiteral("GroupEntries3"), cmp.GroupEntries3},
                    {QStringLiteral("AppliedLastList"), cmp.AppliedLastList},
                    {QStringLiteral("LowerColumns"), cmp.LowerColumns},
                    {QStringLiteral("LowerRows"), cmp.LowerRows},
                });

    QJsonArray points;
    // One point per row, taking GraphData column 1 as the label and column 5, read as a double, as
    // the total interest.
    for (int r = 1; r <= cmp.RowCount; ++r)
        points.append(
            QJsonObject{{QStringLiteral("label"), state.GraphData(r, 1).toString()},
                        {QStringLiteral("total_interest"), state.GraphData(r, 5).toDouble()}});
    json.insert(QStringLiteral("graph"), QJsonObject{{QStringLiteral("title"), state.GraphTitle},
                                                     {QStringLiteral("rows"), points}});
    json.insert(QStringLiteral("labels"),
                QJsonObject{{QStringLiteral("days"), extras.days},
                            {QStringLiteral("rate_factor"), extras.rateFactor}});

    QJsonArray refused;
    for (const RowRefusal& r : extras.refusals)
        refused.append(QJsonObject{{QStringLiteral("row"), r.position},
                                   {QStringLiteral("code"), r.code},
                                   {QStringLiteral("message"), MessageText(r.code)}});
    // The refusals array is always present, empty when every row was added.
    json.insert(QStringLiteral("refusals"), refused);
    WriteJson(out, json);
}

void WriteComparisonCsv(QTextStream& out, const Comparison& cmp) {
    out << CsvText(ComparisonDataTable(cmp));
}

void WriteComparisonText(QTextStream& out, const ProgramState& state, const Comparison& cmp) {
    if (ComparisonRoundsToCents(cmp, state))
        out << kRoundedToCentNote << "\n\n";
    QString block = state.ReportText;
    // Report lines end in CR LF in the state; they are printed with '\n' alone.
    out << block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (cmp.AppliedMaxEntries == 0)
        return;
    out << "* Additional Payments Applied\n\n";
    constexpr int kListsPerBand = 5;
    constexpr int kListWidth = 16;
    // Lists are printed five to a band: with AppliedListCount 7 the bands hold lists 0 to 4 and 5
    // to 6.
    for (int first = 0; first < cmp.AppliedListCount; first += kListsPerBand) {
        const int last = std::min(first + kListsPerBand, cmp.AppliedListCount) - 1;
        // Line e of a band holds entry e of each of its lists, each padded to 16 characters, so
        // the lists stand in columns.
        for (int e = 0; e <= kAppliedMaxPerList; ++e) {
            QString line;
            for (int k = first; k <= last; ++k)
                line += (cmp.AppliedWhen[std::size_t(k)][std::size_t(e)] +
                         cmp.AppliedAmount[std::size_t(k)][std::size_t(e)])
                            .leftJustified(kListWidth);
            while (line.endsWith(u' '))
                line.chop(1);
            // A line empty in every list of the band ends the band, so no entry below it in that
            // band is printed.
            if (line.isEmpty())
                break;
            out << line << "\n";
        }
        out << "\n";
    }
}
