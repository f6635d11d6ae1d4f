// The comparison printout on the recording device: the table part, the bands of lists at
// their columns, and the page break of the lists part.
#include "compare/comparison_printout.h"

#include "base/money.h"
#include "finance/frequencies.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kMonthly = CompoundingChoice[0].text.toString();
const QString kSep = u' ' + QString(76, u'_');

struct Printed {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    Comparison cmp;
    RecordingTextDevice device;
};

// A comparison of `rows` rows; the first `withLists` rows each apply an additional payment
// in year 1 (row r also in year 2 when r is listed in `twoPayments`).
std::unique_ptr<Printed> Print(int rows, int withLists, int16_t fontChoice = 0) {
    auto p = std::make_unique<Printed>();
    ProgramState& st = *p->state;
    st.CurrencySymbol = QStringLiteral("$");
    st.PrePayMonth = kPrePayMonthFirst;
    StartComparisonState(st);
    for (int r = 1; r <= rows; ++r) {
        st.PrePayTable.clear();
        if (r <= withLists) {
            st.PrePayTable(1, PrePayCol::YearNumber) = Money::fromUnits(1);
            st.PrePayTable(1, PrePayCol::Amount) = Money::fromUnits(100 * r);
        }
        EXPECT_TRUE(
            AddComparisonRow(st, p->cmp, kMonthly, FrequencyChoice[0].text.toString()).added());
    }
    st.PrintHeaderLine = QStringLiteral("Offers");
    st.PrinterFontChoice = fontChoice;
    PrintComparison(p->device, st, p->cmp);
    return p;
}

void ExpectLines(const QStringList& actual, const QStringList& expected, const char* what) {
    EXPECT_EQ(actual.size(), expected.size()) << what;
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << what << ", line " << i + 1;
}

TEST(ComparisonPrintout, OneRowWithoutListsIsOnePage) {
    const auto p = Print(1, 0);
    ASSERT_EQ(p->device.pages().size(), 1u);
    const QString row = p->state->ReportText[1].section(QStringLiteral("\r\n"), 0, 0);
    ExpectLines(p->device.pages()[0],
                {"", " Offers", "", QString(31, u' ') + " Mortgage Comparisons", kSep, "",
                 " Row, Days   Amorti Retired Number  Amount    Annual    Principal   Total",
                 " Compound   -zation at end  Annual  of        Interest  + Interest  Interest",
                 " Frequency   Period of Year Paymts  Mortgage  Rate      Payment     Payment",
                 kSep, "", row, "", ""},
                "one row");
    EXPECT_TRUE(row.startsWith(" 01 Norm M 1m")) << row.toStdString();
}

// Twelve rows fill 36 counted lines and are never split; without lists, one page.
TEST(ComparisonPrintout, TwelveRowsStayOnTheFirstPage) {
    const auto p = Print(12, 0);
    ASSERT_EQ(p->device.pages().size(), 1u);
    EXPECT_EQ(p->device.pages()[0].size(), 11 + 2 * 12 + 1);
}

TEST(ComparisonPrintout, BandsOfListsAtTheirColumns) {
    struct Case {
        const char* name;
        int lists;
        // Where the heading of each list starts, band by band.
        std::vector<std::vector<int>> columns;
    };
    const Case cases[] = {
        {"six lists", 6, {{1, 17, 33, 49, 65}, {1}}},
        {"eleven lists", 11, {{1, 17, 33, 49, 65}, {1, 17, 33, 49, 65}, {1}}},
        {"twelve lists", 12, {{1, 17, 33, 49, 65}, {1, 17, 33, 49, 65}, {1, 16}}},
    };
    for (const Case& c : cases) {
        // At 56 lines even the sixth entry line ends on the first page: no page of a title.
        const auto p = Print(c.lists, c.lists, 1);
        ASSERT_EQ(p->device.pages().size(), 1u) << c.name;
        const QStringList& page = p->device.pages()[0];
        int band = 0;
        int row = 1;
        for (const QString& line : page) {
            if (!line.startsWith(QStringLiteral("Yr. Mth Row")))
                continue;
            ASSERT_LT(band, int(c.columns.size())) << c.name;
            QString expected;
            for (int col : c.columns[std::size_t(band)])
                expected =
                    expected.leftJustified(col - 1) + QStringLiteral("Yr. Mth Row%1").arg(row++, 3);
            EXPECT_EQ(line.trimmed(), expected.trimmed()) << c.name << ", band " << band + 1;
            EXPECT_EQ(line.left(expected.size()), expected) << c.name << ", band " << band + 1;
            ++band;
        }
        EXPECT_EQ(band, int(c.columns.size())) << c.name;
        // Each entry line is followed by the separator and an empty line.
        const qsizetype first = page.indexOf(QStringLiteral("                        * Additional "
                                                            "Payments Applied"));
        ASSERT_GT(first, 0) << c.name;
        EXPECT_EQ(page[first + 1], kSep);
        EXPECT_EQ(page[first + 4], kSep);
        EXPECT_TRUE(page[first + 6].startsWith(QStringLiteral(" 1 1    100.00   1 1    200.00")))
            << page[first + 6].toStdString();
    }
}

// With 53 lines and 12 rows the lists start at 38; entry lines take it to 41, 44, 47, 50 and
// 53, and the page breaks after the fifth.
TEST(ComparisonPrintout, ListsBreakThePageAfterTheFifthEntryLine) {
    const auto p = Print(12, 12);
    const auto& pages = p->device.pages();
    ASSERT_EQ(pages.size(), 2u);
    const QStringList& second = pages[1];
    ASSERT_GE(second.size(), 9);
    ExpectLines(second.mid(0, 6),
                {"", "", QString(24, u' ') + "* Additional Payments Applied", "", kSep, ""},
                "top of the second page");
    // Band 3's payment line, the one after the break.
    EXPECT_TRUE(second[6].startsWith(QStringLiteral(" 1 1  1,100.00  1 1  1,200.00")))
        << second[6].toStdString();
    EXPECT_EQ(second[7], kSep);
    // The first page ends with band 3's headings and their separator.
    EXPECT_TRUE(pages[0][pages[0].size() - 3].startsWith(QStringLiteral("Yr. Mth Row 11")));
}

} // namespace
