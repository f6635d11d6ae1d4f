/*
 * Builds and reads the comma-separated item text. The writer appends each item to one byte buffer,
 * with a comma before every item but the first on a line; endLine adds CR LF and starts a new
 * line. The reader keeps a position and a flag saying a comma still awaits its item, and next()
 * cuts out one raw item. Every numeric read goes through readNumber, and a value that does not fit
 * the requested type is reported as WrongKind.
 */
#include "app/data_items.h"

#include "app/format_mask.h"

#include <cmath>
#include <limits>

// The flag records that the line already holds an item, so a comma only ever goes between items,
// and endLine clears it.
void ItemWriter::separate() {
    if (m_lineHasItem)
        m_data += ',';
    m_lineHasItem = true;
}

void ItemWriter::text(QStringView value) {
    separate();
    m_data += '"';
    m_data += value.toUtf8();
    m_data += '"';
}

void ItemWriter::integer(int64_t value) {
    separate();
    m_data += QByteArray::number(qlonglong(value));
}

void ItemWriter::single(float value) {
    separate();
    // A float keeps seven significant digits and a double fifteen (below), so each reads back as
    // its own type.
    m_data += PlainNumber(double(value), 7).toLatin1();
}

void ItemWriter::number(double value) {
    separate();
    m_data += PlainNumber(value, 15).toLatin1();
}

void ItemWriter::money(Money value) {
    separate();
    m_data += value.toPlain().toLatin1();
}

void ItemWriter::endLine() {
    m_data += "\r\n";
    m_lineHasItem = false;
}

ItemReader::ItemReader(QByteArray data) : m_data(std::move(data)) {}

// A comma still waiting for its item means one more (empty) item follows, so the reader is not at
// the end even when only blanks remain.
bool ItemReader::atEnd() const {
    if (m_pendingItem)
        return false;
    for (qsizetype i = m_pos; i < m_data.size(); ++i) {
        const char c = m_data[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

ItemReader::Raw ItemReader::next() {
    Raw raw;
    const qsizetype n = m_data.size();
    // Blanks and line ends before an item are skipped; a line end separates items like a comma.
    while (m_pos < n) {
        const char c = m_data[m_pos];
        if (c == ' ' || c == '\t')
            ++m_pos;
        else if ((c == '\r' || c == '\n') && !m_pendingItem)
            ++m_pos;
        else
            break;
    }
    if (m_pos >= n) {
        if (m_pendingItem) { // "a,": an empty last item
            m_pendingItem = false;
            raw.found = true;
        }
        return raw;
    }
    raw.found = true;
    m_pendingItem = false;
    qsizetype start = m_pos;
    qsizetype end;
    // A quoted text ends at its closing quote or at a line end, so a missing closing quote cannot
    // pull in the next line.
    if (m_data[m_pos] == '"') {
        raw.quoted = true;
        start = ++m_pos;
        while (m_pos < n && m_data[m_pos] != '"' && m_data[m_pos] != '\r' && m_data[m_pos] != '\n')
            ++m_pos;
        end = m_pos;
        if (m_pos < n && m_data[m_pos] == '"')
            ++m_pos;
        // Anything between the closing quote and the separator is ignored.
        while (m_pos < n && m_data[m_pos] != ',' && m_data[m_pos] != '\r' && m_data[m_pos] != '\n')
            ++m_pos;
    } else {
        while (m_pos < n && m_data[m_pos] != ',' && m_data[m_pos] != '\r' && m_data[m_pos] != '\n')
            ++m_pos;
        end = m_pos;
    }
    raw.text = QString::fromUtf8(m_data.constData() + start, end - start);
    // Unquoted text loses its surrounding blanks, while quoted text keeps them: ` "a b" ` gives "a
    // b" with its space.
    if (!raw.quoted)
        raw.text = raw.text.trimmed();
    // Consuming the comma sets the flag, so "a,,b" gives "a", an empty item, then "b". The second
    // comma is found at once as an item of zero length.
    if (m_pos < n && m_data[m_pos] == ',') {
        ++m_pos;
        m_pendingItem = true;
    }
    return raw;
}

Item<QString> ItemReader::readText() {
    Raw raw = next();
    if (!raw.found)
        return {ItemStatus::NoMoreItems, {}};
    return {ItemStatus::Ok, raw.text};
}

Item<double> ItemReader::readNumber() {
    Raw raw = next();
    if (!raw.found)
        return {ItemStatus::NoMoreItems, 0.0};
    if (raw.quoted)
        return {ItemStatus::WrongKind, 0.0};
    const double value = LeadingNumber(raw.text);
    if (!std::isfinite(value))
        return {ItemStatus::WrongKind, 0.0};
    return {ItemStatus::Ok, value};
}

Item<int16_t> ItemReader::readInt16() {
    const Item<double> n = readNumber();
    // A failed read passes its own status through, so running out stays NoMoreItems instead of
    // becoming WrongKind.
    if (!n)
        return {n.status, 0};
    const auto v = RoundToInt16(n.value);
    // An empty result from the rounding is reported as an item of the wrong kind.
    if (!v)
        return {ItemStatus::WrongKind, 0};
    return {ItemStatus::Ok, *v};
}

Item<float> ItemReader::readSingle() {
    const Item<double> n = readNumber();
    if (!n)
        return {n.status, 0.0f};
    // A magnitude beyond float's largest, such as 1e39, is refused rather than turned into
    // infinity.
    if (std::fabs(n.value) > double(std::numeric_limits<float>::max()))
        return {ItemStatus::WrongKind, 0.0f};
    return {ItemStatus::Ok, float(n.value)};
}

Item<Money> ItemReader::readMoney() {
    const Item<double> n = readNumber();
    if (!n)
        return {n.status, Money{}};
    const auto m = ToMoney(n.value);
    if (!m)
        return {ItemStatus::WrongKind, Money{}};
    return {ItemStatus::Ok, *m};
}
