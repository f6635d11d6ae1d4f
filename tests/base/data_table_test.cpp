// The texts a table of values leaves the program in: CSV, tab-separated and HTML.
#include "base/data_table.h"

#include <gtest/gtest.h>

namespace {

TEST(DataTable, EachTextKeepsEveryValueWhole) {
    const DataTable table{{"name", "amount"},
                          {{"plain", "1.50"}, {"a, b", "say \"hi\""}, {"two\nlines", "<&>\t"}}};
    EXPECT_EQ(CsvText(table), "name,amount\r\n"
                              "plain,1.50\r\n"
                              "\"a, b\",\"say \"\"hi\"\"\"\r\n"
                              "\"two\nlines\",<&>\t\r\n");
    EXPECT_EQ(TabSeparatedText(table), "name\tamount\nplain\t1.50\na, b\tsay \"hi\"\n"
                                       "two lines\t<&> \n");
    EXPECT_EQ(HtmlTableText(table), "<table>\n<tr><th>name</th><th>amount</th></tr>\n"
                                    "<tr><td>plain</td><td>1.50</td></tr>\n"
                                    "<tr><td>a, b</td><td>say &quot;hi&quot;</td></tr>\n"
                                    "<tr><td>two\nlines</td><td>&lt;&amp;&gt;\t</td></tr>\n"
                                    "</table>\n");
}

TEST(DataTable, FiguresTakeTheDecimalMarkOthersStayAsTheyAre) {
    const struct {
        const char* value;
        const char* withComma;
    } cases[] = {
        {"346.80", "346,80"},
        {"-0.50", "-0,50"},
        {"1234567.8901", "1234567,8901"},
        {"12", "12"},
        {"2027-01-15", "2027-01-15"},
        {"monthly", "monthly"},
        {"", ""},
        {"1.2.3", "1.2.3"},
        {"365.25 days", "365.25 days"},
    };
    DataTable table{{"a.b"}, {}};
    for (const auto& c : cases)
        table.rows.push_back({QString::fromUtf8(c.value)});
    const DataTable comma = WithDecimalMark(table, u",");
    EXPECT_EQ(comma.columns, table.columns) << "names are no figures";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(comma.rows[i].value(0), QString::fromUtf8(cases[i].withComma)) << cases[i].value;
    EXPECT_EQ(WithDecimalMark(table, u".").rows, table.rows);
}

TEST(DataTable, PlainNumberOfAMaskedText) {
    const struct {
        const char* text;
        const char* number;
    } cases[] = {
        {"$100,000.00", "100000.00"},
        {"  1,000.00", "1000.00"},
        {"*17.04", "17.04"},
        {".50", "0.50"},
        {"kr 5", "5"},
        {"12 ", "12"},
        {"#####", ""},
        {"", ""},
        {"-.25", "-0.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainNumberOfText(QString::fromUtf8(c.text)), QString::fromUtf8(c.number))
            << c.text;
}

} // namespace
