#include "base/data_items.h"

#include "base/format_mask.h"
#include "base/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep
// their Latin-1 control characters.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kWindows1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// The plain form of `value` with the fewest significant digits from `fewest` up to `most`
// that the reader takes back as the same value. Starting at `fewest` keeps every value that
// form already carried exactly written as it always was; a term of 37 months (3.0833333 years
// as a 32-bit value) needs eight digits, or it reopens as another term.
template <typename Same> QString readingBack(double value, int fewest, int most, const Same& same) {
    QString text;
    for (int digits = fewest; digits <= most; ++digits) {
        text = PlainNumber(value, digits);
        if (same(LeadingNumber(text)))
            break;
    }
    return text;
}

// A number item as writers of these files write it: an optional sign, digits with at most
// one point, an optional exponent. An empty item, a text or a number with anything after it
// is no number: reading it as 0 or as its leading digits would guess at a damaged file.
bool isNumberText(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool anyDigit = false;
    while (digit(i)) {
        ++i;
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (digit(i)) {
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    return i == n;
}

} // namespace

QString DecodeDataText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return FromWindows1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::optional<QByteArray> ReadDataFile(const QString& path, qint64 limit, Oversize oversize) {
    // A directory, a device or a pipe is no data file (reading one could block or never end).
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const bool refuse = oversize == Oversize::Refuse;
    if (refuse && file.size() > limit)
        return std::nullopt;
    QByteArray bytes = file.read(refuse ? limit + 1 : limit);
    if (bytes.size() > limit || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool WriteDataFile(const QString& path, const QByteArray& bytes, QString* failure) {
    return WriteWholeFile(path, bytes, failure);
}

void ItemWriter::separate() {
    if (m_lineHasItem)
        m_data += ',';
    m_lineHasItem = true;
}

void ItemWriter::text(QStringView value) {
    separate();
    m_data += '"';
    // A double quote cannot stand inside a quoted item: it would end the item when read.
    m_data += value.toString().remove(u'"').toUtf8();
    m_data += '"';
}

void ItemWriter::integer(int64_t value) {
    separate();
    m_data += QByteArray::number(qlonglong(value));
}

void ItemWriter::single(float value) {
    separate();
    m_data += readingBack(double(value), 7, 9, [value](double read) {
                  return float(read) == value;
              }).toLatin1();
}

void ItemWriter::number(double value) {
    separate();
    m_data += readingBack(value, 15, 17, [value](double read) { return read == value; }).toLatin1();
}

void ItemWriter::money(Money value) {
    separate();
    m_data += value.toPlain().toLatin1();
}

void ItemWriter::empty() {
    separate();
}

void ItemWriter::endLine() {
    m_data += "\r\n";
    m_lineHasItem = false;
}

ItemReader::ItemReader(const QByteArray& data) : m_data(DecodeDataText(data)) {}

bool ItemReader::atEnd() const {
    if (m_pendingItem)
        return false;
    for (qsizetype i = m_pos; i < m_data.size(); ++i) {
        const QChar c = m_data[i];
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    }
    return true;
}

ItemReader::Raw ItemReader::next() {
    Raw raw;
    const qsizetype n = m_data.size();
    // Blanks and line ends before an item are skipped; a line end separates items like a comma.
    while (m_pos < n) {
        const QChar c = m_data[m_pos];
        if (c == u' ' || c == u'\t')
            ++m_pos;
        else if ((c == u'\r' || c == u'\n') && !m_pendingItem)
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
    if (m_data[m_pos] == u'"') {
        raw.quoted = true;
        start = ++m_pos;
        while (m_pos < n && m_data[m_pos] != u'"')
            ++m_pos;
        end = m_pos;
        if (m_pos < n && m_data[m_pos] == u'"')
            ++m_pos;
        // Anything between the closing quote and the separator is ignored.
        while (m_pos < n && m_data[m_pos] != u',' && m_data[m_pos] != u'\r' &&
               m_data[m_pos] != u'\n')
            ++m_pos;
    } else {
        while (m_pos < n && m_data[m_pos] != u',' && m_data[m_pos] != u'\r' &&
               m_data[m_pos] != u'\n')
            ++m_pos;
        end = m_pos;
    }
    raw.text = m_data.mid(start, end - start);
    if (!raw.quoted)
        raw.text = raw.text.trimmed();
    if (m_pos < n && m_data[m_pos] == u',') {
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
    if (raw.quoted || !isNumberText(raw.text))
        return {ItemStatus::WrongKind, 0.0};
    const double value = LeadingNumber(raw.text);
    if (!std::isfinite(value))
        return {ItemStatus::WrongKind, 0.0};
    return {ItemStatus::Ok, value};
}

Item<int16_t> ItemReader::readInt16() {
    const Item<double> n = readNumber();
    if (!n)
        return {n.status, 0};
    const auto v = RoundToInt16(n.value);
    if (!v)
        return {ItemStatus::WrongKind, 0};
    return {ItemStatus::Ok, *v};
}

Item<float> ItemReader::readSingle() {
    const Item<double> n = readNumber();
    if (!n)
        return {n.status, 0.0f};
    if (std::fabs(n.value) > kFileSingleLimit)
        return {ItemStatus::WrongKind, 0.0f};
    return {ItemStatus::Ok, float(n.value)};
}

Item<Money> ItemReader::readMoney() {
    const Item<double> n = readNumber();
    if (!n)
        return {n.status, Money{}};
    const auto m = std::fabs(n.value) < kFileAmountLimit ? ToMoney(n.value) : std::nullopt;
    if (!m)
        return {ItemStatus::WrongKind, Money{}};
    return {ItemStatus::Ok, *m};
}
