#include "compare/comparison_help_text.h"

#include <QStringList>
#include <gtest/gtest.h>

// The example entries stand on the lines beside their boxes, so their line numbers matter;
// the last line has no line end.
TEST(ComparisonHelpText, LinesAndExampleEntriesInPlace) {
    const QString text = ComparisonQuickHelpText();
    EXPECT_FALSE(text.endsWith(QStringLiteral("\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 25);
    const std::pair<int, const char*> placed[] = {
        {5, "100,000.00"},
        {9, "        6.125"},
        {14, "            25"},
        {17, "Click down arrow to select different periods."},
        {18, "American = Monthly.  Canadian = Semi-Annual."},
        {25, "Click 'Days in Year' to change the way interest is computed. Does not apply to "
             "Monthly or Semimonthly payments."},
    };
    for (const auto& [number, line] : placed)
        EXPECT_EQ(lines[number - 1].toStdString(), line) << "line " << number;
    for (int number : {2, 4, 6, 7, 8, 10, 11, 12, 13, 15, 16, 19, 22, 24})
        EXPECT_TRUE(lines[number - 1].isEmpty()) << "line " << number;
    // Line 3 is two sentences run together without a blank added between them.
    EXPECT_TRUE(lines[2].contains(u"column. Year, Month"));
}
