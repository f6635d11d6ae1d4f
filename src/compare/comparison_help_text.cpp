/*
 * Builds the comparison screen's quick help as one text from a fixed table of lines, and gives the
 * zero-based positions where each input's remark begins, so remarks can be matched to the boxes
 * beside them.
 */
#include "compare/comparison_help_text.h"

#include <QStringList>

namespace {

// The example entries (100,000.00, 6.125, 25) and the remarks sit on the lines beside the
// controls they describe, so the empty lines matter.
const char16_t* const kLines[] = {
    u"Click on yellow box to change, start typing in numbers, deletes previous ones, then "
    u"'Calculate'. Results shown in white cells.  Read 'How to Use Programs' for details.",
    u"",
    u"Days shown without 36 in front. If Additional Payments are used in a calculation, * will "
    u"appear before the year number in Retired at End of Year column. Year, Month and Amounts "
    u"with the row number where they were used, shown in lower grid.",
    u"",
    u"100,000.00",
    u"",
    u"",
    u"",
    u"        6.125",
    u"",
    u"",
    u"",
    u"",
    u"            25",
    u"",
    u"",
    u"Click down arrow to select different periods.",
    u"American = Monthly.  Canadian = Semi-Annual.",
    u"",
    u"Click down arrow to select different payment frequencies.",
    u"Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + "
    u"Interest. Mortgage retired earlier.",
    u"",
    u"Click 'Additional Payments'. Type amount beside year, select month option. 'OK' accepts "
    u"all changes, 'Erase all' sets all cells to 0. Effects all calculations unless "
    u"Amortization changed or 'Erase all'. Amounts added to Principal Payment in chosen "
    u"year(s), month.",
    u"",
    u"Click 'Days in Year' to change the way interest is computed. Does not apply to Monthly or "
    u"Semimonthly payments.",
};

} // namespace

QString ComparisonQuickHelpText() {
    QStringList lines;
    // Each entry, empty ones included, becomes one line, so an entry's index in the array is its
    // line number in the result.
    for (const char16_t* line : kLines)
        lines << QString::fromUtf16(line);
    // Joining puts CR LF only between lines, so no line end follows the last one.
    return lines.join(QStringLiteral("\r\n"));
}

QList<int> ComparisonQuickHelpRemarkLines() {
    // Zero-based indexes into kLines: 4 is the 100,000.00 principal example and 24 the Days in
    // Year remark; adding or moving an entry there shifts these.
    return {4, 8, 13, 16, 19, 22, 24};
}
