// The schedule printout on the recording device: exact lines and columns, page ends and
// footers, and where the list of additional payments goes.
#include "engine_fixture.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_printout.h"

#include <QRegularExpression>
#include <memory>

namespace {

// Compares line by line, so a failure shows the lines as text.
void ExpectLines(const QStringList& actual, const QStringList& expected) {
    // Sizes are compared first, but the loop still checks the lines both lists share, so a page
    // that is too short or too long still shows which lines differ.
    EXPECT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}

// A line built from texts at their columns (column 1 is the first character).
QString Line(std::initializer_list<std::pair<int, QString>> items) {
    // leftJustified pads the line with blanks to column - 1 characters and never cuts it. If an
    // earlier text already reaches past the column, the next text follows it directly. For
    // example, {{2, "a"}, {5, "b"}} gives " a  b".
    QString line;
    for (const auto& [column, text] : items)
        line = line.leftJustified(column - 1) + text;
    return line;
}

struct Printout {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    // Records each printed page as a list of text lines, which the tests read through pages().
    RecordingTextDevice device;
    const std::vector<QStringList>& pages() const { return device.pages(); }
};

// Computes `in` and prints it as the tables screen would after Calculate.
std::unique_ptr<Printout> Print(const ScheduleInputs& in, int16_t fontChoice = 0,
                                const QString& header = QStringLiteral("Our house"),
                                const QString& currencySymbol = QStringLiteral("$")) {
    // Computes the schedule, puts its inputs and results into the state as the tables screen
    // would, fills the screen texts the printout copies, and prints the result to the recording
    // device.
    auto p = std::make_unique<Printout>();
    ProgramState& st = *p->state;
    const ScheduleOutcome outcome = ComputeSchedule(in);
    EXPECT_TRUE(outcome.ok());
    const ScheduleResult& result = *outcome.result;
    st.TableKind = in.tableKind;
    st.LoanInputs.principal = in.principal;
    st.LoanInputs.ratePercent = in.ratePercent;
    st.LoanInputs.years = in.years;
    st.CurrencySymbol = currencySymbol;
    st.PrinterFontChoice = fontChoice;
    st.PrintHeaderLine = header;
    ApplyScheduleResult(st, in, result);
    ScheduleScreenTexts screen;
    const bool loan = in.tableKind == kTableKindLoan;
    // A loan's term is shown in months, so 4 years prints as 48. A mortgage shows its years.
    // Either is right-aligned to 16 characters.
    screen.term = RightAlign(FormatMask(loan ? in.years * 12.0f : in.years, Mask::Whole), 16);
    screen.compounding = CompoundingRowOf(in.compounding).text.toString();
    screen.frequency = FrequencyRowOf(in.frequency).text.toString();
    screen.labels = ScheduleLabelTexts(in, outcome, currencySymbol);
    PrintSchedule(p->device, st, screen,
                  BuildScheduleCells(in, result, currencySymbol, QLocale::c()));
    return p;
}

bool IsRowLine(const QString& line) {
    // A schedule row starts with a number, or a payment number and a year, followed by an amount
    // with two decimals and a blank. Headings, separators, footers and the total line do not
    // match.
    static const QRegularExpression row(QStringLiteral(R"(^ +\d+( +\d+)? +[\d,]*\.\d\d )"));
    return row.match(line).hasMatch();
}

int RowsOn(const QStringList& page) {
    return int(std::count_if(page.begin(), page.end(), IsRowLine));
}

QString Footer(int page) {
    // "Page N " starts at column 40, including its trailing blank.
    return Line({{40, QStringLiteral("Page %1 ").arg(page)}});
}

TEST(SchedulePrintout, FirstPageOfAMortgageLineByLine) {
    ScheduleInputs in = WorkedMortgage(kMonthly, kShowAllPayments);
    const auto p = Print(in);
    // The separator is 75 underscores starting at column 2.
    const QString sep = Line({{2, QString(75, u'_')}});
    const QStringList expected = {
        "",
        " Our house",
        "",
        Line({{32, " Mortgage Table"}}),
        sep,
        "",
        " Principal      Annual        Amortization   Interest           Frequency",
        " amount of      interest      period in      compounding        and type of",
        " mortgage.      rate(%).      years.         periods in year.   each payment",
        "",
        Line({{2, "$100,000.00"},
              {15, "  10.125%"},
              {29, "  25"},
              {40, "         Monthly"},
              {61, "         Monthly"}}),
        sep,
        "",
        " Days   Interest    No. of     No. years  Principal   Total paid    Total of",
        " in     rate        payments   to final   + Interest  over life     interest",
        " year   factor      each year  payment    payment     of mortgage   savings",
        "",
        Line({{2, "Normal"},
              {9, " 0.0084375"},
              {19, "     12"},
              {31, " 25.00"},
              {40, "   $917.53"},
              {53, " $275,258.20"},
              {65, "        $.00"}}),
        sep,
        "",
        "  Payment    Interest   Principal     Remaining    Cumulative     Cumulative",
        " No. Year     Payment     Payment       Balance      Interest      Principal",
        sep,
        "",
        Line({{2, "   1  1"},
              {13, "   843.75"},
              {25, "    73.78"},
              {36, "   99,926.22"},
              {50, "      843.75"},
              {65, "       73.78"}}),
    };
    ASSERT_GE(p->pages().size(), 1u);
    // Only the lines down to the first schedule row are compared; the lines after them are left to
    // the other tests.
    ExpectLines(p->pages()[0].mid(0, expected.size()), expected);
}

// Thirty years paid monthly is 360 rows. At 53 lines a page this gives 29 + 7 × 46 + 9 rows, and
// font choice 1 gives 32 + 6 × 49 + 34, three more rows on each page.
TEST(SchedulePrintout, RowsPerPageAndFootersByLinesPerPage) {
    struct Case {
        const char* name;
        ScheduleInputs in;
        int16_t font;
        std::vector<int> rows; // schedule rows on each page
    };
    ScheduleInputs thirtyYears = WorkedMortgage(kMonthly, kShowAllPayments);
    thirtyYears.years = 30.0f;
    ScheduleInputs loan29 = WorkedMortgage(kMonthly, kShowAllPayments);
    loan29.tableKind = kTableKindLoan;
    loan29.principal = 5000.0f;
    loan29.years = 29.0f / 12.0f;
    const Case cases[] = {
        {"30 years at 53 lines", thirtyYears, 0, {29, 46, 46, 46, 46, 46, 46, 46, 9}},
        {"30 years at 56 lines", thirtyYears, 1, {32, 49, 49, 49, 49, 49, 49, 34}},
        // The last row fills the first page: the next holds the headings and the totals.
        {"29 rows at 53 lines", loan29, 0, {29, 0}},
    };
    for (const Case& c : cases) {
        const auto p = Print(c.in, c.font);
        const std::vector<QStringList>& pages = p->pages();
        ASSERT_EQ(pages.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(RowsOn(pages[i]), c.rows[i]) << c.name << ", page " << i + 1;
            const bool last = i + 1 == pages.size();
            // Every page except the last ends in its footer. The last page ends with the closing
            // lines.
            EXPECT_EQ(pages[i].back() == Footer(int(i) + 1), !last) << c.name << ", page " << i + 1;
            // Later pages start with the empty lines and the column headings.
            if (i > 0) {
                EXPECT_EQ(pages[i][3],
                          " No. Year     Payment     Payment       Balance      Interest"
                          "      Principal")
                    << c.name;
            }
        }
    }
}

TEST(SchedulePrintout, LastPageAfterAFullPageHoldsOnlyTheClosingLines) {
    ScheduleInputs loan29 = WorkedMortgage(kMonthly, kShowAllPayments);
    loan29.tableKind = kTableKindLoan;
    loan29.principal = 5000.0f;
    loan29.years = 29.0f / 12.0f;
    const auto p = Print(loan29);
    ASSERT_EQ(p->pages().size(), 2u);
    const QStringList& last = p->pages()[1];
    // Nine lines: two empty lines, the two heading lines, a separator, a line between, another
    // separator, a line between and the total line.
    ASSERT_EQ(last.size(), 9);
    EXPECT_EQ(last.mid(0, 2), (QStringList{"", ""}));
    EXPECT_EQ(last[2],
              "  Payment    Interest   Principal     Remaining    Cumulative     Cumulative");
    EXPECT_EQ(last[4], Line({{2, QString(75, u'_')}}));
    EXPECT_EQ(last[6], Line({{2, QString(75, u'_')}}));
    EXPECT_TRUE(last[8].startsWith(" Total:")) << last[8].toStdString();
    // The last of the total line's amounts is the principal repaid, which equals the loan's 5,000.
    EXPECT_TRUE(last[8].endsWith("   $5,000.00")) << last[8].toStdString();
}

// 25 year rows leave the counter at 49; the list moves when its lines would pass 53, whatever
// the font.
TEST(SchedulePrintout, AdditionalPaymentsMoveToANewPageWhenTheyWouldNotFit) {
    struct Case {
        int years;
        int16_t font;
        bool moved;
    };
    // Four one-year payments fit on the first page and five do not, in both fonts, so the list's
    // limit does not follow the font's lines per page.
    const Case cases[] = {{4, 0, false}, {5, 0, true}, {5, 1, true}};
    for (const Case& c : cases) {
        ScheduleInputs in = WorkedMortgage(kMonthly, kShowAnnual);
        for (int y = 1; y <= c.years; ++y)
            SetPrePayment(in, y, 1.0);
        const auto p = Print(in, c.font);
        const std::vector<QStringList>& pages = p->pages();
        ASSERT_EQ(pages.size(), c.moved ? 2u : 1u) << c.years;
        const QStringList& first = pages.front();
        EXPECT_EQ(RowsOn(first), 25);
        EXPECT_EQ(first.contains(" Additional  Payments     Applied"), !c.moved) << c.years;
        const QStringList& last = pages.back();
        const qsizetype heading = last.indexOf(" Additional  Payments     Applied");
        ASSERT_GE(heading, 0) << c.years;
        EXPECT_EQ(last[heading - 1], QString()) << c.years;
        EXPECT_EQ(last[heading + 2], " Year   1    Month  1        1.00") << c.years;
        // After the heading come one more line, then one line per year and one closing line.
        EXPECT_EQ(last.size(), heading + 2 + c.years + 1) << c.years;
        if (c.moved) {
            EXPECT_EQ(first.back(), Footer(1));
            // On the new page the heading comes right after the two empty lines, the two heading
            // lines, the separator and the lines around it.
            EXPECT_EQ(heading, 7); // after the empty lines and the column headings
        }
    }
}

TEST(SchedulePrintout, LoanHeadingsAndDatesInTheAnnualView) {
    ScheduleInputs in = WorkedMortgage(kMonthly, kShowAnnual);
    in.tableKind = kTableKindLoan;
    in.principal = 20000.0f;
    in.years = 4.0f;
    in.viewPaymentDates = true;
    in.firstPaymentDate = QDate(2027, 1, 15);
    const auto p = Print(in);
    const QStringList& page = p->pages()[0];
    // A loan's table gets its own title, term label ("in months") and result labels ("No. months",
    // "of the loan").
    EXPECT_EQ(page[3], Line({{32, " Personal Loan Table"}}));
    EXPECT_EQ(page[8],
              " the loan.      rate(%).      in months.     periods in year.   each payment");
    EXPECT_EQ(page[10].mid(28, 4), "  48");
    EXPECT_EQ(page[13],
              " Days   Interest    No. of     No. months Principal   Total paid    Total of");
    EXPECT_EQ(page[15],
              " year   factor      each year  payment    payment     of the loan   savings");
    EXPECT_EQ(page[17].mid(30, 6), " 48.00"); // the label's months
    EXPECT_EQ(page[21],
              "   Year       Payment     Payment       Balance      Interest      Principal");
    EXPECT_EQ(page[24].left(13), " 1/15/2027   ");
    EXPECT_EQ(page[27].left(13), " 1/15/2030   ");
}

// A principal of a million is printed whole, pushing the rate right; the schedule's amounts
// stay whole.
TEST(SchedulePrintout, LargeAmounts) {
    ScheduleInputs in = WorkedMortgage(kMonthly, kShowAnnual);
    in.principal = 1000000.0f;
    const auto p = Print(in, 0, QStringLiteral("Our house"), QStringLiteral("kr"));
    const QStringList& page = p->pages()[0];
    // A principal of a million with "kr" fills the principal's column, so the rate follows it
    // after a single blank.
    EXPECT_TRUE(page[10].startsWith(" kr1,000,000.00 10.125% ")) << page[10].toStdString();
    // Interest of the first year is 100,827.38: ten characters where nine are planned.
    EXPECT_EQ(page[24].toStdString(), Line({{2, "    1"},
                                            {12, "100,827.38"},
                                            {25, " 9,275.90"},
                                            {36, "  990,724.10"},
                                            {50, "  100,827.38"},
                                            {65, "    9,275.90"}})
                                          .toStdString());
    // The total line's amounts carry the currency symbol, and an amount of zero is written as
    // "kr.00".
    EXPECT_EQ(
        p->pages().back().back().toStdString(),
        Line({{2, "Total:"}, {36, "       kr.00"}, {49, "kr1,752,581.97"}, {64, "kr1,000,000.00"}})
            .toStdString());
}

// On paper every figure is whole and parted from its neighbours by a blank at least: a wide
// one starts further left when there is room, else pushes the rest of its line right.
TEST(SchedulePrintout, FiguresPrintWholeAndApart) {
    // The expected inputs line for a principal that fits the planned width. The rate, term and
    // texts stay at their usual columns.
    const auto inputs = [](double principal) {
        return Line({{2, AmountWithSymbol(u"$", FormatMask(principal, Mask::Amount))},
                     {15, "  10.125%"},
                     {29, "  25"},
                     {40, "         Monthly"},
                     {61, "         Monthly"}});
    };
    ScheduleInputs large = WorkedMortgage(kMonthly, kShowAnnual);
    large.principal = 20000000.0;
    large.ratePercent = 7.0f;
    large.years = 30.0f;
    ScheduleInputs wide = WorkedMortgage(kMonthly, kShowAnnual);
    wide.principal = 999999999.0;
    const struct {
        const char* what;
        ScheduleInputs in;
        int line; // on the first page
        QString expected;
    } cases[] = {
        {"inputs, $1,234,567.89",
         [] {
             ScheduleInputs in = WorkedMortgage(kMonthly, kShowAnnual);
             in.principal = 1234567.89;
             return in;
         }(),
         10, inputs(1234567.89)},
        {"inputs, $1,500,000",
         [] {
             ScheduleInputs in = WorkedMortgage(kMonthly, kShowAnnual);
             in.principal = 1500000.0;
             return in;
         }(),
         10, inputs(1500000.0)},
        {"inputs, $999,999,999", wide, 10,
         Line({{2, "$999,999,999.00"},
               {18, "10.125%"},
               {29, "  25"},
               {40, "         Monthly"},
               {61, "         Monthly"}})},
        {"results, $999,999,999", wide, 17,
         Line({{2, "Normal"},
               {9, " 0.0084375"},
               {19, "     12"},
               {31, " 25.00"},
               {38, "$9,175,273.22"},
               {52, "$2,752,581,965.86"},
               {73, "$.00"}})},
        {"year 24 of $20,000,000 at 7 %: a principal payment of a million", large, 47,
         Line({{2, "   24"},
               {12, "585,088.20"},
               {23, "1,011,637.79"},
               {36, "7,804,589.64"},
               {49, "26,126,013.48"},
               {64, "12,195,410.36"}})},
    };
    for (const auto& c : cases) {
        const auto p = Print(c.in);
        // The first page must reach the case's line before that line can be compared.
        ASSERT_GT(p->pages()[0].size(), c.line) << c.what;
        EXPECT_EQ(p->pages()[0][c.line].toStdString(), c.expected.toStdString()) << c.what;
    }
}

// An amount too wide to show whole prints as the mark alone, in the results as on the total
// line, as the grid shows it: "$#####" would read as a figure.
TEST(SchedulePrintout, AmountsTooWideShowTheMarkWithoutTheSymbol) {
    ScheduleInputs in = WorkedMortgage(kMonthly, kShowAnnual);
    in.principal = 999999999.0;
    in.ratePercent = 900.0f;
    in.years = 40.0f;
    const auto p = Print(in);
    // "#####" is right-aligned in the 12 characters of total paid, with no "$" in front.
    EXPECT_EQ(p->pages()[0][17].mid(52, 12).toStdString(), "       #####"); // total paid
    // On the total line the principal still fits, while the total paid shows only the mark.
    EXPECT_EQ(p->pages().back().back().toStdString(),
              // The last of the 480 payments settles the principal: no balance, all of it repaid.
              Line({{2, "Total:"}, {44, "$.00"}, {50, "       #####"}, {63, "$999,999,999.00"}})
                  .toStdString());
}

} // namespace
