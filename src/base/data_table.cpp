/*
 * Writes a DataTable as CSV, tab-separated or HTML text, each writer passing the header row
 * through the same line helper as the rows so that it always comes first, and cleans values for a
 * table: WithDecimalMark rewrites figures in a copy, and PlainNumberOfText strips masked text down
 * to a plain number.
 */
#include "base/data_table.h"

#include <QRegularExpression>

namespace {

void appendCsvValue(QString& out, const QString& value) {
    // Only values that need it are quoted, and each inner quote is doubled, so say "hi" is written
    // as "say ""hi""".
    const bool quote = value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
                       value.contains(u'\r');
    if (!quote) {
        out += value;
        return;
    }
    out += u'"';
    for (QChar c : value) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

void appendCsvLine(QString& out, const QStringList& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += u',';
        appendCsvValue(out, values[i]);
    }
    out += QLatin1StringView("\r\n");
}

void appendTabLine(QString& out, const QStringList& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += u'\t';
        // Works on a copy of the value: a tab or line break left in would split the cell or the
        // row when the text is pasted.
        QString value = values[i];
        for (QChar& c : value)
            if (c == u'\t' || c == u'\n' || c == u'\r')
                c = u' ';
        out += value;
    }
    out += u'\n';
}

void appendHtmlRow(QString& out, const QStringList& values, QLatin1StringView cell) {
    out += QLatin1StringView("<tr>");
    for (const QString& value : values)
        out += u'<' + cell + u'>' + value.toHtmlEscaped() + QLatin1StringView("</") + cell + u'>';
    out += QLatin1StringView("</tr>\n");
}

} // namespace

QString CsvText(const DataTable& table) {
    QString out;
    // A rough guess of 16 characters per cell, with a spare row and column, made only to cut
    // reallocations; the text still grows past it when needed.
    out.reserve(qsizetype(table.rows.size() + 1) * 16 * qsizetype(table.columns.size() + 1));
    appendCsvLine(out, table.columns);
    for (const QStringList& row : table.rows)
        appendCsvLine(out, row);
    return out;
}

QString TabSeparatedText(const DataTable& table) {
    QString out;
    appendTabLine(out, table.columns);
    for (const QStringList& row : table.rows)
        appendTabLine(out, row);
    return out;
}

QString HtmlTableText(const DataTable& table) {
    QString out = QStringLiteral("<table>\n");
    appendHtmlRow(out, table.columns, QLatin1StringView("th"));
    for (const QStringList& row : table.rows)
        appendHtmlRow(out, row, QLatin1StringView("td"));
    return out + QStringLiteral("</table>\n");
}

DataTable WithDecimalMark(const DataTable& table, QStringView decimalMark) {
    // Matches an optional minus, digits, a point and digits with nothing else, so "-1234.50"
    // changes but "1,234.50", "12" and dates are left as they are.
    static const QRegularExpression figure(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    DataTable out = table;
    if (decimalMark == u".")
        return out;
    for (QStringList& row : out.rows) {
        for (QString& value : row) {
            if (figure.match(value).hasMatch())
                value.replace(QChar(u'.'), decimalMark.toString());
        }
    }
    return out;
}

QString PlainNumberOfText(QStringView text) {
    // Skips to the first digit, point or minus: "$1,234.50" becomes "1,234.50", then "1234.50"
    // once the commas are dropped; "#####" leaves nothing, which fails the check below.
    qsizetype start = 0;
    while (start < text.size() && !text[start].isDigit() && text[start] != u'.' &&
           text[start] != u'-')
        ++start;
    QString number;
    for (QChar c : text.mid(start).trimmed()) {
        if (c != u',')
            number += c;
    }
    if (number.startsWith(u'.'))
        number.prepend(u'0');
    else if (number.startsWith(QLatin1StringView("-.")))
        number.insert(1, u'0');
    // The number is only checked here; the cleaned text itself is returned, not a reformatted
    // value.
    bool ok = false;
    number.toDouble(&ok);
    return ok ? number : QString();
}
