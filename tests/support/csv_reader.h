#pragma once
// A strict reader of RFC 4180 text, as a spreadsheet reads a CSV file: lines end in CR LF,
// a quoted value may hold commas, line breaks and doubled quotes. Anything else (a bare line
// feed, a quote inside an unquoted value, text after a closing quote) fails the read.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

inline std::optional<std::vector<QStringList>> ReadCsv(const QString& text) {
    std::vector<QStringList> records;
    QStringList record;
    QString value;
    bool quoted = false;    // inside a quoted value
    bool wasQuoted = false; // the value was quoted and its quote has closed
    bool started = false;   // the record has begun
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                value += c;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                value += c;
                ++i;
            } else {
                quoted = false;
                wasQuoted = true;
            }
            continue;
        }
        started = true;
        if (c == u',') {
            record << value;
            value.clear();
            wasQuoted = false;
        } else if (c == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n')
                return std::nullopt;
            ++i;
            record << value;
            records.push_back(record);
            record.clear();
            value.clear();
            wasQuoted = false;
            started = false;
        } else if (c == u'\n' || wasQuoted) {
            return std::nullopt;
        } else if (c == u'"') {
            if (!value.isEmpty())
                return std::nullopt;
            quoted = true;
        } else {
            value += c;
        }
    }
    if (quoted || started)
        return std::nullopt; // an open quote, or a last line without its CR LF
    return records;
}
