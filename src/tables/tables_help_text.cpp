/*
 * Builds the quick help text for the two table kinds from fixed lists of lines, and gives the line
 * positions where the remarks on each control begin. The two functions work as a pair: the indices
 * from TablesQuickHelpRemarkLines count the entries that TablesQuickHelpText joins.
 */
#include "tables/tables_help_text.h"

#include <iterator>

namespace {

// The example entries (100,000.00, 6.125, 25 / 10,000.00, 6.125, 60) and the remarks sit on
// the lines beside the controls they describe, so the empty lines matter.
const char16_t* const kMortgageLines[] = {
    u"Click on yellow box to change, start typing in numbers, deletes previous ones, then "
    u"'Calculate'. Results shown in white cells.  Read 'How to Use Programs' for details.",
    u"",
    u"100,000.00",
    u"",
    u"",
    u"       6.125",
    u"",
    u"",
    u"",
    u"           25",
    u"",
    u"",
    u"Click down arrow to select different compound interest periods.",
    u"American = Monthly.  Canadian = Semi-Annual.",
    u"",
    u"Click down arrow to select different payment frequencies.",
    u"Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + "
    u"Interest. Mortgage retired earlier.",
    u"",
    u"Click 'View Payment Date' to show dates, toggles to 'View Payment No.' for numbers.",
    u"",
    u"Click 'Additional Payments'. Type amount beside year, select month option. 'OK' accepts "
    u"all changes, 'Erase all' sets all cells to 0. Effects all calculations unless "
    u"Amortization changed or 'Erase all'. Amounts added to Principal Payment in chosen "
    u"year(s), month.",
    u"",
    u"Click 'Days in Year' to change the way interest is computed when used with all "
    u"'Frequency and type of each payment' except Monthly and Semimonthly payments.",
    u"",
    u"Show payments. Click option to show All payments or just the Annual totals.",
    u"",
};

// Same layout as the mortgage list, with its remarks at other positions. The indented continuation
// entries are separate lines of the text and count toward the later indices.
const char16_t* const kLoanLines[] = {
    u"                          How to use for Car, Consumer or Personal loans.",
    u"",
    u"10,000.00",
    u"",
    u"",
    u"",
    u"      6.125",
    u"",
    u"",
    u"",
    u"          60",
    u"",
    u"",
    u"",
    u"Monthly.   Almost all Loans are based on monthly compounding.",
    u"",
    u"",
    u"Monthly.   Normally all Loans are based on one payment each month during the",
    u"               payback period.",
    u"",
    u"Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for",
    u"        numbers.",
    u"",
    u"Normally financial institutions do not allow Additional Payments. Use if allowed.",
    u"",
    u"When using accelerated payments, change the Days in Year. Use if allowed.",
    u"",
    u"Show Payments. Click option to show All payments or just the Annual totals.",
    u"",
};

// Every entry, the last included, ends with carriage return and line feed, so each entry becomes
// one line and the text ends with a line break.
template <std::size_t N> QString JoinLines(const char16_t* const (&lines)[N]) {
    QString text;
    for (const char16_t* line : lines) {
        text += QString::fromUtf16(line);
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

QString TablesQuickHelpText(int tableKind) {
    // Any kind other than 1 gets the personal loan text.
    return tableKind == 1 ? JoinLines(kMortgageLines) : JoinLines(kLoanLines);
}

// The indices count entries from 0 and must change with any entry added to or removed from the
// lists. In the loan list, for example, 6 is the entry holding 6.125 and 14 the remark on monthly
// compounding.
QList<int> TablesQuickHelpRemarkLines(int tableKind) {
    if (tableKind == 1)
        return {2, 5, 9, 12, 15, 18, 20, 22, 24};
    return {2, 6, 10, 14, 17, 20, 23, 25, 27};
}
