#include "base/data_items.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ItemWriter, WritesLinesOfItems) {
    ItemWriter w;
    w.single(100000.0f);
    w.single(10.125f);
    w.text(u"      Monthly");
    w.integer(-3);
    w.money(Money::fromRaw(10005000));
    w.number(26.07142857);
    w.endLine();
    w.money(Money::fromUnits(1));
    w.endLine();
    EXPECT_EQ(w.data(),
              QByteArray("100000,10.125,\"      Monthly\",-3,1000.5,26.07142857\r\n1\r\n"));
}

TEST(ItemReader, ReadsWhatTheWriterWrites) {
    ItemWriter w;
    w.single(0.1f);
    w.text(u" a b ");
    w.integer(7);
    w.money(Money::fromRaw(-12));
    w.endLine();
    w.text(u"");
    // A quote would end its item early and the comma after it would shift the rest: the
    // writer drops the quotes, and the items after the text are read as written.
    w.text(u"\"Fr\", 12\"");
    w.integer(3);
    w.endLine();
    ItemReader r(w.data());
    EXPECT_EQ(r.readSingle().value, 0.1f);
    EXPECT_EQ(r.readText().value, " a b ");
    EXPECT_EQ(r.readInt16().value, 7);
    EXPECT_EQ(r.readMoney().value, Money::fromRaw(-12));
    EXPECT_EQ(r.readText().value, "");
    EXPECT_EQ(r.readText().value, "Fr, 12");
    EXPECT_EQ(r.readInt16().value, 3);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readText().status, ItemStatus::NoMoreItems);
}

// A value is written in seven (32-bit) or fifteen (64-bit) significant digits when those
// read back as the same value, so such files stay as they were; otherwise with the fewest
// digits that do.
TEST(ItemWriter, NumbersReadBackAsTheSameValue) {
    const struct {
        float single;
        const char* text;
    } singles[] = {
        {6.1f, "6.1"},
        {365.25f, "365.25"},
        {7.0f / 12.0f, "0.5833333"},
        {37.0f / 12.0f, "3.0833333"},      // a loan of 37 months, in years
        {float(364.3333333), "364.33334"}, // typed days
        {float(7.1234567), "7.1234565"},   // a rate typed with more digits than shown
        {float(123456.78), "123456.78"},
    };
    for (const auto& c : singles) {
        ItemWriter w;
        w.single(c.single);
        EXPECT_EQ(w.data(), QByteArray(c.text)) << c.text;
        EXPECT_EQ(ItemReader(w.data()).readSingle().value, c.single) << c.text;
    }
    const struct {
        double number;
        const char* text;
    } numbers[] = {
        {26.07142857, "26.07142857"},
        {123456789.12, "123456789.12"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& c : numbers) {
        ItemWriter w;
        w.number(c.number);
        EXPECT_EQ(w.data(), QByteArray(c.text)) << c.text;
        EXPECT_EQ(ItemReader(w.data()).readNumber().value, c.number) << c.text;
    }
    // Every loan term of whole months, held in years as a 32-bit value.
    for (int months = 1; months <= 480; ++months) {
        const float years = float(months / 12.0);
        ItemWriter w;
        w.single(years);
        EXPECT_EQ(ItemReader(w.data()).readSingle().value, years) << months << " months";
    }
}

TEST(ItemReader, FollowsTheReadingRules) {
    // blanks before items, unquoted texts trimmed, LF-only and CR line ends, text after a
    // closing quote ignored, exponent and leading-point numbers, halves to even in integers,
    // a quoted text that spans lines
    ItemReader r("  1.5e1 , plain text ,\"q\"junk,.5\n2.5\r3.5\n\n\"two\r\nlines\"\n4");
    EXPECT_DOUBLE_EQ(r.readNumber().value, 15);
    EXPECT_EQ(r.readText().value, "plain text");
    EXPECT_EQ(r.readText().value, "q");
    EXPECT_DOUBLE_EQ(r.readNumber().value, 0.5);
    EXPECT_EQ(r.readInt16().value, 2);
    EXPECT_EQ(r.readInt16().value, 4);
    EXPECT_EQ(r.readText().value, "two\r\nlines");
    EXPECT_EQ(r.readInt16().value, 4);
    EXPECT_EQ(r.readInt16().status, ItemStatus::NoMoreItems);
    // an unterminated quote runs to the end
    ItemReader open("\"a\n1,2");
    EXPECT_EQ(open.readText().value, "a\n1,2");
    EXPECT_TRUE(open.atEnd());
}

TEST(ItemReader, ReportsWrongKinds) {
    ItemReader r("\"text\",99999,1e39,1e300,,");
    EXPECT_EQ(r.readNumber().status, ItemStatus::WrongKind);
    EXPECT_EQ(r.readInt16().status, ItemStatus::WrongKind);
    EXPECT_EQ(r.readSingle().status, ItemStatus::WrongKind);
    EXPECT_EQ(r.readMoney().status, ItemStatus::WrongKind);
    // No writer leaves a number empty: an empty item where a number is due is no number.
    EXPECT_EQ(r.readNumber().status, ItemStatus::WrongKind);
    EXPECT_EQ(r.readNumber().status, ItemStatus::WrongKind);
    EXPECT_EQ(r.readNumber().status, ItemStatus::NoMoreItems);

    // Neither is a text, nor a number with anything after it; the writers' forms are.
    for (const char* text : {"abc", "12abc", "1 2", "1.2.3", "1e", "e5", ".", "-", "$5"}) {
        ItemReader bad(text);
        EXPECT_EQ(bad.readNumber().status, ItemStatus::WrongKind) << text;
    }
    for (const char* text : {"12", "-3", "+4", " 0.5 ", ".5", "5.", "5E+07", "1.5e-3"}) {
        ItemReader good(text);
        EXPECT_EQ(good.readNumber().status, ItemStatus::Ok) << text;
    }
}

TEST(DataText, IsUtf8ElseWindows1252) {
    const struct {
        const char* what;
        QByteArray bytes;
        QStringView text;
    } cases[] = {
        {"UTF-8 euro and pound", "\"\xE2\x82\xAC\",\"\xC2\xA3\"", u"\"\u20AC\",\"\u00A3\""},
        {"byte order mark dropped",
         "\xEF\xBB\xBF"
         "1",
         u"1"},
        {"older platform's pound", "\"\xA3\"", u"\"\u00A3\""},
        {"older platform's euro", "\"\x80\"", u"\"\u20AC\""},
        {"one bad byte makes the whole file Windows-1252", "\xC2\xA3\xA3", u"\u00C2\u00A3\u00A3"},
        {"plain ASCII", "1,\"$\"\r\n", u"1,\"$\"\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeDataText(c.bytes), c.text.toString()) << c.what;

    ItemWriter w;
    w.text(u"\u20AC");
    EXPECT_EQ(w.data(), QByteArray("\"\xE2\x82\xAC\""));
    EXPECT_EQ(ItemReader(w.data()).readText().value, QString(QChar(0x20AC)));
}

TEST(DataFile, ReadsOnlyPlainFilesWithinTheLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.kmd");
    ASSERT_TRUE(WriteDataFile(path, "12345"));
    EXPECT_EQ(ReadDataFile(path, 5), QByteArray("12345"));
    EXPECT_FALSE(ReadDataFile(path, 4)) << "larger than the limit";
    EXPECT_FALSE(ReadDataFile(dir.filePath("missing.kmd")));
    EXPECT_FALSE(ReadDataFile(dir.path())) << "a directory";
    EXPECT_FALSE(ReadDataFile(QStringLiteral("/dev/zero"))) << "a device never ends";
}

TEST(DataFile, AFailedWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.kmd");
    ASSERT_TRUE(WriteDataFile(path, "old"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    EXPECT_FALSE(WriteDataFile(dir.filePath("sub"), "new")) << "a name that is a directory";
    EXPECT_TRUE(QFileInfo(dir.filePath("sub")).isDir());
    EXPECT_FALSE(WriteDataFile(dir.filePath("none/a.kmd"), "new")) << "a missing directory";

    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFile(dir.filePath("probe")).open(QIODevice::WriteOnly); // root
    EXPECT_EQ(WriteDataFile(path, "new"), writable);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!writable) {
        EXPECT_EQ(ReadDataFile(path), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.kmd"});
    }
}
