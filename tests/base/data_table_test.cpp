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
