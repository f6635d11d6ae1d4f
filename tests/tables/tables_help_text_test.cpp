// The quick help texts of the tables screen: exact lines, line ends and the blank lines that
// line the remarks up with the input boxes.
#include "tables/tables_help_text.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList LinesOf(const QString& text) {
    // Every line, the last one included, ends with CR LF: nothing may follow the last one.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << line.toStdString();
    return lines;
}

struct LineCase {
    int tableKind;
    int lineNumber; // from 1
    const char* text;
};

TEST(TablesQuickHelpText, MortgageAndLoanTextsHaveTheirExactLines) {
    const LineCase cases[] = {
        {1, 1,
         "Click on yellow box to change, start typing in numbers, deletes previous ones, then "
         "'Calculate'. Results shown in white cells.  Read 'How to Use Programs' for details."},
        {1, 2, ""},
        {1, 3, "100,000.00"},
        {1, 6, "       6.125"},
        {1, 10, "           25"},
        {1, 14, "American = Monthly.  Canadian = Semi-Annual."},
        {1, 19,
         "Click 'View Payment Date' to show dates, toggles to 'View Payment No.' for numbers."},
        {1, 25, "Show payments. Click option to show All payments or just the Annual totals."},
        {1, 26, ""},
        {2, 1, "                          How to use for Car, Consumer or Personal loans."},
        {2, 3, "10,000.00"},
        {2, 7, "      6.125"},
        {2, 11, "          60"},
        {2, 19, "               payback period."},
        {2, 22, "        numbers."},
        {2, 28, "Show Payments. Click option to show All payments or just the Annual totals."},
        {2, 29, ""},
    };
    for (const auto& c : cases) {
        const QStringList lines = LinesOf(TablesQuickHelpText(c.tableKind));
        ASSERT_GE(lines.size(), c.lineNumber);
        EXPECT_EQ(lines[c.lineNumber - 1], QString::fromUtf8(c.text))
            << "kind " << c.tableKind << " line " << c.lineNumber;
    }
}

TEST(TablesQuickHelpText, LineCountsAndRemarkPositionsFollowTheControls) {
    const QStringList mortgage = LinesOf(TablesQuickHelpText(1));
    ASSERT_EQ(mortgage.size(), 26);
    // Only these lines carry text; all others are the empty spacer lines.
    const QList<int> mortgageText = {1, 3, 6, 10, 13, 14, 16, 17, 19, 21, 23, 25};
    for (int i = 1; i <= 26; ++i)
        EXPECT_EQ(mortgage[i - 1].isEmpty(), !mortgageText.contains(i)) << "mortgage line " << i;

    const QStringList loan = LinesOf(TablesQuickHelpText(2));
    ASSERT_EQ(loan.size(), 29);
    const QList<int> loanText = {1, 3, 7, 11, 15, 18, 19, 21, 22, 24, 26, 28};
    for (int i = 1; i <= 29; ++i)
        EXPECT_EQ(loan[i - 1].isEmpty(), !loanText.contains(i)) << "loan line " << i;

    // Any kind other than mortgages gets the personal loan text.
    EXPECT_EQ(TablesQuickHelpText(0), TablesQuickHelpText(2));
}

} // namespace
