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
    // empty items between and after commas are zero
    auto empty = r.readNumber();
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.value, 0);
    EXPECT_TRUE(r.readNumber());
    EXPECT_EQ(r.readNumber().status, ItemStatus::NoMoreItems);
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
