#pragma once
// The item encoding shared by the settings, schedule and comparison files: items separated
// by commas, texts in double quotes written as held, numbers in plain decimal with a point
// whatever the locale, lines ended by CR LF. A writer that builds such text (UTF-8), a reader
// with typed reads that report running out of items or an item of the wrong kind, and the
// whole-file read and atomic write every data file goes through. QtCore only.

#include "base/money.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// No sound data file comes near this size; a larger one is refused without being read whole.
inline constexpr qint64 kDataFileSizeLimit = 2 * 1024 * 1024;

// Amounts in data files are below this size, so that their exact form with four decimals
// reads back exactly; principals are held to it as well.
inline constexpr double kFileAmountLimit = 1e11;
// 32-bit values in data files are at most this size: far beyond any rate, term or count of
// days, and far enough inside the float range that their seven-digit form reads back.
inline constexpr double kFileSingleLimit = 1e30;

// The text of a data file: UTF-8 (a leading byte order mark dropped) when the bytes are valid
// UTF-8, else Windows-1252, the character set files of the older platform were written in.
QString DecodeDataText(const QByteArray& bytes);

enum class Oversize { Refuse, ReadPrefix };

// The whole content of the file at `path`; empty when it cannot be opened or read or is not
// a plain file. A file of more than `limit` bytes is refused, or only its first `limit`
// bytes are read (for a file whose items all come first).
std::optional<QByteArray> ReadDataFile(const QString& path, qint64 limit = kDataFileSizeLimit,
                                       Oversize oversize = Oversize::Refuse);

// Replaces the file at `path` with `bytes` whole or not at all (WriteWholeFile): on any
// failure (an unwritable directory, a full disk, a name that is a directory) the old file stays
// as it was, no partial file is left and `failure` (when given) says why. Returns whether the
// new content is in place.
bool WriteDataFile(const QString& path, const QByteArray& bytes, QString* failure = nullptr);

class ItemWriter {
public:
    void text(QStringView value); // without any double quote it holds
    void integer(int64_t value);
    // Numbers take seven (32-bit) or fifteen (64-bit) significant digits, more only where
    // those would read back as another value.
    void single(float value);
    void number(double value);
    void money(Money value); // exact, up to four decimals
    void empty();            // an item written as nothing: two commas follow each other
    void endLine();

    const QByteArray& data() const { return m_data; }

private:
    void separate();
    QByteArray m_data;
    bool m_lineHasItem = false;
};

enum class ItemStatus { Ok, NoMoreItems, WrongKind };

template <typename T> struct Item {
    ItemStatus status = ItemStatus::NoMoreItems;
    T value{};
    explicit operator bool() const { return status == ItemStatus::Ok; }
};

// Puts a read item into `target`; false, leaving `target` as it was, when the item is missing
// or of the wrong kind. Lets a reader chain its items with ||.
template <typename T> bool TakeItem(Item<T> item, T& target) {
    if (!item)
        return false;
    target = item.value;
    return true;
}

class ItemReader {
public:
    // `data` is decoded as DecodeDataText says.
    explicit ItemReader(const QByteArray& data);

    // A quoted item gives the characters between its quotes, line ends included (a text
    // block spans lines); an unquoted one its characters up to the next comma or line end,
    // without surrounding blanks.
    Item<QString> readText();
    // A number is an unquoted item that holds a plain decimal number and nothing else
    // (blanks around it aside, an exponent allowed); an empty or quoted item, any other text,
    // or a value beyond the type's range, is of the wrong kind.
    Item<double> readNumber();
    Item<int16_t> readInt16(); // rounded to the nearest integer
    Item<float> readSingle();  // at most kFileSingleLimit in size
    Item<Money> readMoney();   // below kFileAmountLimit in size

    bool atEnd() const;

private:
    struct Raw {
        bool found = false;
        bool quoted = false;
        QString text;
    };
    Raw next();

    const QString m_data; // const: indexing must never check for a shared copy to detach
    qsizetype m_pos = 0;
    bool m_pendingItem = false; // a comma was read, so an item (maybe empty) follows
};
