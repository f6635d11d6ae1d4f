/*
 * Prints the tables screen's schedule as fixed-column text. SchedulePrinter::run writes the page
 * header, then the title and the input and result rows, each under its three-line headings, then
 * the column headings, one line per schedule row, the totals and the list of additional payments
 * applied. The figures come from the texts the screen shows (term box, choice boxes, result
 * labels) and from the cells the grid shows, not from a new calculation. A running line counter
 * decides where pages end, and each new page repeats the column headings.
 */
#include "tables/schedule_printout.h"

#include "base/format_mask.h"
#include "base/money.h"
#include "print/page_frame.h"
#include "tables/schedule_engine.h"

namespace {

const QString kSeparator = QString(75, u'_');

constexpr QStringView kMortgageTitle = u" Mortgage Table";
constexpr QStringView kLoanTitle = u" Personal Loan Table";

// Each block is three lines whose columns sit over the values printTitleInputsAndResults places at
// columns 2, 15, 29, 40 and 61, so moving a value means moving its heading text with it.
constexpr QStringView kMortgageInputHeadings[] = {
    u"Principal      Annual        Amortization   Interest           Frequency",
    u"amount of      interest      period in      compounding        and type of",
    u"mortgage.      rate(%).      years.         periods in year.   each payment"};
constexpr QStringView kLoanInputHeadings[] = {
    u"Principal      Annual        Length of      Interest           Frequency",
    u"amount of      interest      the loan       compounding        and type of",
    u"the loan.      rate(%).      in months.     periods in year.   each payment"};
constexpr QStringView kMortgageResultHeadings[] = {
    u"Days   Interest    No. of     No. years  Principal   Total paid    Total of",
    u"in     rate        payments   to final   + Interest  over life     interest",
    u"year   factor      each year  payment    payment     of mortgage   savings"};
constexpr QStringView kLoanResultHeadings[] = {
    u"Days   Interest    No. of     No. months Principal   Total paid    Total of",
    u"in     rate        payments   to final   + Interest  over life     interest",
    u"year   factor      each year  payment    payment     of the loan   savings"};

// This first heading line is common to every view; printColumnHeadings adds one of the three lines
// below as the second.
constexpr QStringView kColumnHeading =
    u" Payment    Interest   Principal     Remaining    Cumulative     Cumulative";
constexpr QStringView kColumnHeadingAnnual =
    u"  Year       Payment     Payment       Balance      Interest      Principal";
constexpr QStringView kColumnHeadingAll =
    u"No. Year     Payment     Payment       Balance      Interest      Principal";
constexpr QStringView kColumnHeadingDates =
    u"   Date      Payment     Payment       Balance      Interest      Principal";

// Where the amounts of a schedule line start and how wide they are.
struct AmountColumn {
    int column;
    int width;
};
// printRows and printTotals index these tables by position, so a schedule row may carry at most
// five amounts and the totals at most three.
constexpr AmountColumn kRowAmounts[] = {{13, 9}, {25, 9}, {36, 12}, {50, 12}, {65, 12}};
constexpr AmountColumn kTotals[] = {{36, 12}, {50, 12}, {65, 12}};

// An amount right-aligned to end where its column ends, whole and apart from the one before.
void printAmount(TextDevice& device, AmountColumn at, const QString& text) {
    device.printRightAligned(at.column, at.width, text);
}

// The number a result label shows, read without its blanks, currency symbol and grouping.
double captionNumber(const QString& caption, const QString& currencySymbol) {
    return EnteredNumber(caption, currencySymbol);
}

class SchedulePrinter {
public:
    SchedulePrinter(TextDevice& device, ProgramState& state, const ScheduleScreenTexts& screen,
                    const ScheduleCells& cells)
        : m_device(device), m_state(state), m_screen(screen), m_cells(cells) {}

    void run() {
        BeginPrintPage(m_state, m_device);
        m_device.printAt(kPrintHeaderColumn, m_state.PrintHeaderLine);
        m_device.endLine();
        m_device.endLine();
        printTitleInputsAndResults();
        printColumnHeadings();
        // The counter holds the lines used on the current page. It starts at 24 for the lines
        // above the first row and at 7 after each page break, and a page ends whenever it reaches
        // a multiple of PrintLinesPerPage. With 60 lines a page, for example, the first page takes
        // 36 rows (25 to 60) and each later page takes 53 (8 to 60).
        m_counter = 24;
        printRows();
        separator();
        printTotals();
        printAppliedList();
        FinishPrintout(m_device);
    }

private:
    bool mortgage() const { return m_state.TableKind == kTableKindMortgage; }

    void separator() {
        m_device.printAt(2, kSeparator);
        m_device.endLine();
        m_device.endLine();
    }

    // Prints the three heading lines at column 2, then one blank line under them.
    void headings(const QStringView (&lines)[3]) {
        for (QStringView line : lines) {
            m_device.printAt(2, line.toString());
            m_device.endLine();
        }
        m_device.endLine();
    }

    // The currency symbol goes directly before the masked figure, with no blank between them.
    QString money(double value, QStringView mask) const {
        return m_state.CurrencySymbol + FormatMask(value, mask);
    }

    // The amount of a result label, or the mark of one too wide to show, as the label shows.
    QString labelAmount(const QString& label) const {
        // The label's number is read back and reformatted with the amount mask. The overflow mark
        // is kept as it stands, because it holds no number to read.
        const QString shown = label.trimmed();
        const QString amount =
            shown == kAmountOverflowText
                ? shown
                : FormatMask(captionNumber(label, m_state.CurrencySymbol), Mask::Amount);
        return AmountWithSymbol(m_state.CurrencySymbol, amount);
    }

    void printTitleInputsAndResults() {
        const QString& symbol = m_state.CurrencySymbol;
        m_device.printAt(32, TitleWithRounding(mortgage() ? kMortgageTitle : kLoanTitle, m_state));
        m_device.endLine();
        separator();
        headings(mortgage() ? kMortgageInputHeadings : kLoanInputHeadings);

        // A principal wider than its 11 columns is printed whole and pushes the rate right.
        m_device.printAt(2, RightAlignWhole(money(m_state.LoanInputs.principal, Mask::Amount), 11));
        printAmount(m_device, {15, 8}, FormatMask(m_state.LoanInputs.ratePercent, Mask::Rate));
        m_device.print(QStringLiteral("%"));
        // Only LeadingNumber of the term box's text is printed, as a whole number right-aligned in
        // 4 columns.
        m_device.printAt(29, RightAlign(FormatMask(LeadingNumber(m_screen.term), Mask::Whole), 4));
        m_device.printAt(40, RightAlign(m_screen.compounding, 16));
        m_device.printAt(61, RightAlign(m_screen.frequency, 16));
        m_device.endLine();
        separator();
        headings(mortgage() ? kMortgageResultHeadings : kLoanResultHeadings);

        const ScheduleLabels& l = m_screen.labels;
        // The days caption is printed as it stands; the other figures are read back from their
        // captions and reformatted with their own masks.
        m_device.printAt(2, l.days);
        m_device.printAt(
            9, RightAlign(FormatMask(captionNumber(l.rateFactor, symbol), Mask::RateFactor), 10));
        // A count of payments, whole as the screen shows it.
        m_device.printAt(
            19, RightAlign(FormatMask(captionNumber(l.paymentsPerYear, symbol), Mask::Whole), 7));
        m_device.printAt(
            31,
            RightAlign(FormatMask(captionNumber(l.finalPayment, symbol), Mask::TwoDecimals), 6));
        printAmount(m_device, {40, 10}, labelAmount(l.payment));
        printAmount(m_device, {53, 12}, labelAmount(l.totalPaid));
        printAmount(m_device, {65, 12}, labelAmount(l.savings));
        m_device.endLine();
        separator();
    }

    void printColumnHeadings() {
        m_device.printAt(2, kColumnHeading.toString());
        m_device.endLine();
        // When the annual flag is set, its heading wins over the dates heading; with neither flag
        // set, the numbered heading is used.
        const QStringView second = m_cells.annual  ? kColumnHeadingAnnual
                                   : m_cells.dates ? kColumnHeadingDates
                                                   : kColumnHeadingAll;
        m_device.printAt(2, second.toString());
        m_device.endLine();
        separator();
    }

    // Two blank lines come before "Page" and the page number at column 40. The next page then
    // starts through BeginPrintPage and repeats the column headings. The caller decides what the
    // line counter becomes afterwards.
    void endPage() {
        m_device.endLine();
        m_device.endLine();
        m_device.printAt(40, QStringLiteral("Page"));
        m_device.printNumber(m_device.pageNumber());
        m_device.newPage();
        BeginPrintPage(m_state, m_device);
        m_device.endLine();
        printColumnHeadings();
    }

    void printRows() {
        for (const ScheduleRowCells& row : m_cells.rows) {
            // The first column holds the date in the dates view. In the annual view it holds the
            // number in 5 columns; otherwise it holds the number and year in 4 and 3 columns.
            if (m_cells.dates)
                m_device.printAt(2, row.date);
            else if (m_cells.annual)
                m_device.printAt(2, RightAlign(row.number, 5));
            else
                m_device.printAt(2, RightAlign(row.number, 4) + RightAlign(row.year, 3));
            for (std::size_t c = 0; c < row.amounts.size(); ++c)
                printAmount(m_device, kRowAmounts[c], row.amounts[c]);
            m_device.endLine();
            ++m_counter;
            // The test for a positive PrintLinesPerPage keeps the modulo away from zero; with zero
            // or less, the schedule runs on without page breaks.
            if (m_state.PrintLinesPerPage > 0 && m_counter % m_state.PrintLinesPerPage == 0) {
                endPage();
                m_counter = 7;
            }
        }
    }

    void printTotals() {
        m_device.printAt(2, QStringLiteral("Total:"));
        for (std::size_t c = 0; c < m_cells.totals.size(); ++c)
            printAmount(m_device, kTotals[c],
                        AmountWithSymbol(m_state.CurrencySymbol, m_cells.totals[c]));
        m_device.endLine();
    }

    void printAppliedList() {
        const QString& list = m_state.ReportText;
        // An empty ReportText prints nothing at all, not even the blank line before the list.
        if (list.isEmpty())
            return;
        // The list keeps to one page when it can; 53 whatever the font.
        if (m_state.PrePayLineCount + m_counter > kLinesPerPageStandard)
            endPage();
        m_device.endLine();
        m_device.printAt(2, QString());
        m_device.printLines(list);
        m_device.endLine();
    }

    TextDevice& m_device;
    ProgramState& m_state;
    const ScheduleScreenTexts& m_screen;
    const ScheduleCells& m_cells;
    // Lines used on the current page, set by run and reset by printRows after each page break.
    int m_counter = 0;
};

} // namespace

void PrintSchedule(TextDevice& device, ProgramState& state, const ScheduleScreenTexts& screen,
                   const ScheduleCells& cells) {
    // The printer holds only references, so it is built and run within this one call.
    SchedulePrinter(device, state, screen, cells).run();
}
