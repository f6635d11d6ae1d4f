// The comparison printout on the recording device: the table part, the bands of lists at
// their columns, and the page break of the lists part.
#include "compare/comparison_printout.h"

#include "base/money.h"
#include "finance/frequencies.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr Compounding kMonthly = Compounding::Monthly;
const QString kSep = u' ' + QString(76, u'_');

struct Printed {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    Comparison cmp;
    RecordingTextDevice device;
};

// A comparison of `rows` rows; the first `withLists` rows each apply additional payments of
// 100 times the row number, one a year from year 1: `payments(r)` of them, by default one.
std::unique_ptr<Printed> Print(int rows, int withLists, int16_t fontChoice = 0,
                               const std::function<int(int)>& payments = {}) {
    auto p = std::make_unique<Printed>();
    ProgramState& st = *p->state;
    st.CurrencySymbol = QStringLiteral("$");
    st.PrePayMonth = kPrePayMonthFirst;
    StartComparisonState(st);
    for (int r = 1; r <= rows; ++r) {
        st.PrePayTable.clear();
        for (int i = 1; r <= withLists && i <= (payments ? payments(r) : 1); ++i) {
            st.PrePayTable(i, PrePayCol::YearNumber) = Money::fromUnits(i);
            st.PrePayTable(i, PrePayCol::Amount) = Money::fromUnits(100 * r);
        }
        EXPECT_TRUE(AddComparisonRow(st, p->cmp, kMonthly, PaymentFrequency::Monthly).added());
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
    const QString row = p->state->ReportText.section(QStringLiteral("\r\n"), 0, 0);
    ExpectLines(p->device.pages()[0],
                {"", " Offers", "", QString(31, u' ') + " Mortgage Comparisons", kSep, "",
                 " Row, Days   Amorti Retired Number  Amount    Annual    Principal   Total",
                 " Compound   -zation at end  Annual  of        Interest  + Interest  Interest",
                 " Frequency   Period of Year Paymts  Mortgage  Rate      Payment     Payment",
                 kSep, "", row, "", ""},
                "one row");
    EXPECT_TRUE(row.startsWith(" 01 Norm M 1m")) << row.toStdString();
}

// Every figure of a row is printed whole and apart from its neighbours; a wide one pushes the
// rest of the row right.
TEST(ComparisonPrintout, RowsPrintEveryFigureWholeAndApart) {
    const struct {
        const char* symbol;
        double principal;
        float rate;
        float years;
        const char* line;
    } cases[] = {
        {"\u20ac", 20000000.0, 7.0f, 30.0f,
         " 01 Norm M 1m   30   30.00   12 \u20ac20,000,000.00   7.000 \u20ac133,060.50 "
         "\u20ac27,901,779.80"},
        {"$", 999999999.0, 10.125f, 25.0f,
         " 01 Norm M 1m   25   25.00   12 $999,999,999.00  10.125 $9,175,273.22 "
         "$1,752,581,966.86"},
    };
    for (const auto& c : cases) {
        ProgramState st;
        st.CurrencySymbol = QString::fromUtf8(c.symbol);
        st.PrePayMonth = kPrePayMonthFirst;
        StartComparisonState(st);
        st.LoanInputs.principal = c.principal;
        st.LoanInputs.ratePercent = c.rate;
        st.LoanInputs.years = c.years;
        Comparison cmp;
        ASSERT_TRUE(AddComparisonRow(st, cmp, kMonthly, PaymentFrequency::Monthly).added());
        st.PrintHeaderLine = QStringLiteral("Offers");
        RecordingTextDevice device;
        PrintComparison(device, st, cmp);
        ASSERT_GT(device.pages()[0].size(), 11);
        EXPECT_EQ(device.pages()[0][11].toStdString(), c.line);
    }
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

// With 53 lines and 12 rows the lists start at 38; entry lines take it to 41, 44, 47 and 50,
// and band 3's headings would end the page at 53: they open the second page instead.
TEST(ComparisonPrintout, ListsBreakThePageBeforeTheHeadingsThatWouldEndIt) {
    const auto p = Print(12, 12);
    const auto& pages = p->device.pages();
    ASSERT_EQ(pages.size(), 2u);
    const QStringList& second = pages[1];
    ASSERT_GE(second.size(), 12);
    ExpectLines(second.mid(0, 6),
                {"", "", QString(24, u' ') + "* Additional Payments Applied", "", kSep, ""},
                "top of the second page");
    EXPECT_TRUE(second[6].startsWith(QStringLiteral("Yr. Mth Row 11"))) << second[6].toStdString();
    EXPECT_TRUE(second[9].startsWith(QStringLiteral(" 1 1  1,100.00  1 1  1,200.00")))
        << second[9].toStdString();
    EXPECT_EQ(second[10], kSep);
    // The first page ends with band 2's payment line and its separator.
    EXPECT_TRUE(pages[0][pages[0].size() - 3].startsWith(QStringLiteral(" 1 1    600.00")))
        << pages[0][pages[0].size() - 3].toStdString();
}

// However the lists fall on pages: every payment is printed once, a page never ends with
// headings whose entries follow on the next one, every page of lists shows headings above its
// first entry line, and no page holds only empty blocks.
TEST(ComparisonPrintout, ListsNeverLeaveHeadingsOrEmptyBlocksAlone) {
    struct Case {
        const char* name;
        int rows, lists;
        int16_t font;
        std::function<int(int)> payments;
        int pages;
    };
    const Case cases[] = {
        {"Courier, 9 lists of 4: band 2's headings at 56", 12, 9, 1, [](int) { return 4; }, 2},
        {"standard, 12 lists of 1", 12, 12, 0, [](int) { return 1; }, 2},
        {"a band continued on the next page", 12, 3, 0, [](int) { return 12; }, 2},
        {"one long list before short ones", 12, 7, 0, [](int r) { return r == 1 ? 8 : 1; }, 2},
    };
    const QRegularExpression payment(QStringLiteral("\\b\\d+ +\\d+ +[\\d,]+\\.\\d\\d"));
    const QString title = QString(24, u' ') + "* Additional Payments Applied";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = Print(c.rows, c.lists, c.font, c.payments);
        const auto& pages = p->device.pages();
        EXPECT_EQ(int(pages.size()), c.pages);
        int expected = 0;
        for (int r = 1; r <= c.lists; ++r)
            expected += c.payments(r);
        int printed = 0;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            const qsizetype start = pages[page].indexOf(title);
            ASSERT_GE(start, 0);
            QStringList content; // the lists' lines without separators and empty lines
            for (qsizetype i = start + 1; i < pages[page].size(); ++i)
                if (!pages[page][i].trimmed().isEmpty() && pages[page][i] != kSep)
                    content << pages[page][i];
            ASSERT_FALSE(content.isEmpty());
            EXPECT_TRUE(content.first().startsWith(QStringLiteral("Yr. Mth Row")))
                << content.first().toStdString();
            EXPECT_FALSE(content.last().startsWith(QStringLiteral("Yr. Mth Row")))
                << content.last().toStdString();
            for (const QString& line : content)
                for (auto match = payment.globalMatch(line); match.hasNext(); match.next())
                    ++printed;
        }
        EXPECT_EQ(printed, expected);
    }
}

// A band of short lists after a long one prints as many entry lines as its own lists hold.
TEST(ComparisonPrintout, ABandOfShortListsPrintsNoEmptyBlocks) {
    const auto p = Print(6, 6, 0, [](int r) { return r == 1 ? 6 : 1; });
    ASSERT_EQ(p->device.pages().size(), 1u);
    const QStringList& page = p->device.pages()[0];
    const qsizetype heading =
        page.lastIndexOf(QRegularExpression(QStringLiteral("^Yr\\. Mth Row  6")));
    ASSERT_GT(heading, 0);
    ExpectLines(page.mid(heading + 1), {kSep, "", " 1 1    600.00", kSep, ""}, "band 2");
}

} // namespace
