#pragma once
// The item encoding shared by the settings, schedule and comparison files: items separated
// by commas, texts in double quotes written as held, numbers in plain decimal, lines ended
// by CR LF. A writer that builds such text and a reader with typed reads that report
// running out of items or an item of the wrong kind. QtCore only.

#include "app/money.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

class ItemWriter {
public:
    void text(QStringView value);
    void integer(int64_t value);
    void single(float value);   // at most seven significant digits
    void number(double value);  // at most fifteen significant digits
    void money(Money value);    // exact, up to four decimals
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

class ItemReader {
public:
    explicit ItemReader(QByteArray data);

    // A quoted item gives the characters between its quotes; an unquoted one its characters
    // up to the next comma or line end, without surrounding blanks.
    Item<QString> readText();
    // A number is the leading number of an unquoted item (an empty item is 0); a quoted
    // item, or a value beyond the type's range, is of the wrong kind.
    Item<double> readNumber();
    Item<int16_t> readInt16(); // rounded to the nearest integer
    Item<float> readSingle();
    Item<Money> readMoney();

    bool atEnd() const;

private:
    struct Raw {
        bool found = false;
        bool quoted = false;
        QString text;
    };
    Raw next();

    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_pendingItem = false; // a comma was read, so an item (maybe empty) follows
};
