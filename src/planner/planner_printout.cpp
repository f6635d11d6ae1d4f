/*
 * Lays out a computed plan as fixed-width text and sends it to a TextDevice. PlanPrintoutLines
 * builds everything above the schedule from the plan-text functions, so the printout reads as the
 * screen does. PrintPlan prints those lines, then the schedule cells from PlanGridCells padded
 * into fixed columns. After every linesPerPage schedule rows it starts a new page, with the column
 * heading repeated and a page number at the foot.
 */
#include "planner/planner_printout.h"

#include "base/format_mask.h"
#include "finance/frequencies.h"
#include "planner/plan_grid.h"
#include "planner/plan_texts.h"
#include "tables/costs_data.h"

namespace {

// Every caption is padded to this width, so all values start in one column.
constexpr int kCaptionWidth = 22;
// The first column holds a date; the amounts a balance of up to a billion with its symbol.
constexpr int kColumnWidths[kPlanGridCols] = {11, 9, 15, 15, 15, 15, 16};

// Each cell is right-aligned to its column's width; a row with fewer cells gets empty ones from
// value(c).
QString scheduleLine(const QStringList& cells) {
    QString line;
    for (int c = 0; c < kPlanGridCols; ++c)
        line += RightAlignWhole(cells.value(c), kColumnWidths[c]);
    return line;
}

} // namespace

QStringList PlanPrintoutLines(const PlanPrintout& plan) {
    const PlanInputs& in = plan.inputs;
    QStringList lines;
    const auto item = [&](QStringView caption, const QString& value) {
        lines << caption.toString().leftJustified(kCaptionWidth) + value;
    };
    lines << QStringLiteral("Loan Plan") << QString();
    item(u"Principal", PlanAmountText(in.principalCents, plan.currencySymbol));
    item(u"Annual rate", PlanRateText(in.rateMicro));
    // A term of whole years prints in years and any other term in months, so 30 months reads "30
    // months".
    item(u"Term", in.termMonths % 12 == 0 ? QStringLiteral("%1 years").arg(in.termMonths / 12)
                                          : QStringLiteral("%1 months").arg(in.termMonths));
    // The compounding name is found by its count per year. A count with no row prints no
    // compounding line.
    for (const CompoundingRow& row : CompoundingChoice)
        if (row.compoundsPerYear == in.compoundsPerYear)
            item(u"Compounding", row.text.trimmed().toString());
    item(u"Paid", FrequencyChoice[std::size_t(in.frequency)].text.trimmed().toString());
    item(u"Days in year", PlainNumber(in.daysInYear, 6));
    if (in.firstDate)
        item(u"First payment", in.firstDate->toString(Qt::ISODate));
    lines << QString();
    if (in.events.empty()) {
        lines << QStringLiteral("No events.");
    } else {
        lines << QStringLiteral("Events");
        int n = 0;
        // Events are numbered from 1 in a width of 3. The negative field width of 26
        // left-justifies the kind's name.
        for (const PlanEvent& e : in.events)
            lines << QStringLiteral("%1. %2").arg(++n, 3).arg(PlanEventKindText(e.kind), -26) +
                         RightAlign(PlanEventPaymentText(e), 9) +
                         RightAlignWhole(PlanEventValueText(e, plan.currencySymbol), 18);
    }
    lines << QString();
    const PlanSummaryTexts t = PlanSummary(in, plan.result, plan.currencySymbol);
    item(u"Payment", t.payment);
    item(u"Payments", t.payments);
    if (!t.payoffDate.isEmpty())
        item(u"Payoff date", t.payoffDate);
    item(u"Total interest", t.totalInterest);
    item(u"Total paid", t.totalPaid);
    // The summary always fills the balloon text, but the line is printed only for a balloon above
    // zero.
    if (plan.result.balloon > 0)
        item(u"Balloon", t.balloon);
    item(u"Interest saved", t.interestSaved);
    item(u"Time saved", t.timeSaved);
    if (!t.warning.isEmpty())
        lines << t.warning;
    if (plan.housing)
        lines << QString() << HousingTextLines(*plan.housing, plan.currencySymbol);
    if (plan.disclosure)
        lines << QString() << DisclosureTextLines(*plan.disclosure, plan.currencySymbol);
    return lines;
}

void PrintPlan(TextDevice& device, const PlanPrintout& plan) {
    device.setFont(PrintFont::Standard);
    if (!plan.header.isEmpty()) {
        device.printAt(2, plan.header);
        device.endLine();
        device.endLine();
    }
    for (const QString& line : PlanPrintoutLines(plan)) {
        device.printAt(2, line);
        device.endLine();
    }
    device.endLine();
    const std::vector<QStringList> cells =
        PlanGridCells(plan.inputs, plan.result, plan.yearTotals, plan.currencySymbol);
    const QString heading = scheduleLine(cells.front());
    // At least one line per page keeps the modulo below clear of a zero divisor.
    const int perPage = std::max(1, plan.linesPerPage);
    device.printAt(2, heading);
    device.endLine();
    // Row 0 of the cells is the heading, which is already printed.
    for (std::size_t r = 1; r < cells.size(); ++r) {
        // A device that reports failure ends the printing at once, before the footer and
        // endDocument.
        if (!device.ok())
            return;
        device.printAt(2, scheduleLine(cells[r]));
        device.endLine();
        // The page break comes after every perPage rows except after the last row, so no page
        // holds only a heading. The last page's number is printed after the loop.
        if (int(r) % perPage == 0 && r + 1 < cells.size()) {
            device.endLine();
            device.printAt(40, QStringLiteral("Page %1").arg(device.pageNumber()));
            device.endLine();
            device.newPage();
            device.printAt(2, heading);
            device.endLine();
        }
    }
    device.endLine();
    device.printAt(40, QStringLiteral("Page %1").arg(device.pageNumber()));
    device.endLine();
    device.endDocument();
}
