/*
 * Checks the comma-separated item format: ItemWriter appends typed items and endLine ends each
 * line with CR LF, while ItemReader reads them back in order, giving each value with a status that
 * tells a good item from a wrong kind or the end.
 */
#include "app/data_items.h"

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
    // Money::fromRaw(10005000) is written as 1000.5, so raw amounts are ten-thousandths, with
    // trailing zeros dropped; texts keep their blanks inside quotes.
    EXPECT_EQ(w.data(), QByteArray("100000,10.125,\"      Monthly\",-3,1000.5,26.07142857\r\n1\r\n"));
}

TEST(ItemReader, ReadsWhatTheWriterWrites) {
    ItemWriter w;
    w.single(0.1f);
    w.text(u" a b ");
    w.integer(7);
    w.money(Money::fromRaw(-12));
    w.endLine();
    w.text(u"");
    w.endLine();
    ItemReader r(w.data());
    EXPECT_EQ(r.readSingle().value, 0.1f);
    EXPECT_EQ(r.readText().value, " a b ");
    EXPECT_EQ(r.readInt16().value, 7);
    EXPECT_EQ(r.readMoney().value, Money::fromRaw(-12));
    EXPECT_EQ(r.readText().value, "");
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readText().status, ItemStatus::NoMoreItems);
}

TEST(ItemReader, FollowsTheReadingRules) {
    // blanks before items, unquoted texts trimmed, LF-only and CR line ends, text after a
    // closing quote ignored, exponent and leading-point numbers, halves to even in integers
    ItemReader r("  1.5e1 , plain text ,\"q\"junk,.5\n2.5\r3.5\n\n\"unterminated\n4");
    EXPECT_DOUBLE_EQ(r.readNumber().value, 15);
    EXPECT_EQ(r.readText().value, "plain text");
    EXPECT_EQ(r.readText().value, "q");
    EXPECT_DOUBLE_EQ(r.readNumber().value, 0.5);
    // Halves round to even: 2.5 gives 2, and 3.5, after the lone CR, gives 4.
    EXPECT_EQ(r.readInt16().value, 2);
    EXPECT_EQ(r.readInt16().value, 4);
    // A quote left open ends at the line end.
    EXPECT_EQ(r.readText().value, "unterminated");
    EXPECT_EQ(r.readInt16().value, 4);
    EXPECT_EQ(r.readInt16().status, ItemStatus::NoMoreItems);
}

TEST(ItemReader, ReportsWrongKinds) {
    ItemReader r("\"text\",99999,1e39,1e300,,");
    // Each wrong item is still used up: "text" is no number, 99999 is beyond 16 bits, 1e39 beyond
    // a float.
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
