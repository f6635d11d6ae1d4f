/*
 * Builds the planner's quick help as one text, with an intro followed by one remark per input, and
 * an empty line after each. The lines are joined with carriage return and line feed.
 * PlannerQuickHelpRemarkLines gives the line on which each remark starts, so the help panel can
 * set each remark beside its control. Both functions depend on this layout of the text.
 */
#include "planner/planner_help_text.h"

#include <QStringList>

namespace {

const char16_t* const kIntro =
    u"Type the loan in the yellow boxes and add its events, then 'Calculate'. The results show "
    u"in the white boxes, the schedule and the chart under them. F1 opens the guide.";

// The remarks' order must match the controls that PlannerScreen::onHelp pairs with them, one for
// one.
const char16_t* const kRemarks[kPlannerHelpRemarks] = {
    u"Principal: the amount borrowed, to the cent.",
    u"Rate: the annual rate as the lender quotes it, up to three decimals.",
    u"Term in years; 2.5 is 30 months.",
    u"Compounding: Monthly in the US, Semiannual in Canada.",
    u"Frequency: how often you pay. Accelerated payments pay half (a quarter) of the monthly "
    u"payment every two weeks (every week).",
    u"Days in year: for weekly and two-weekly payments only.",
    u"First payment date: dates in the schedule; blank for payment numbers.",
    u"Costs: open the group for the housing payment and the APR. A down payment (an amount or "
    u"a % of the value) gives the principal; tax is a year's amount or a % of the value, "
    u"mortgage insurance a year's % of the loan, points a % of it. Leave blank what does not "
    u"apply.",
    u"Events: choose the kind, type the payment No. (a range such as 13-60 for an extra) and "
    u"the amount or rate, press Enter. Click a row to change it with 'Change event'; Delete "
    u"removes it. A red row cannot be used: its reason is beside it.",
};

} // namespace

QString PlannerQuickHelpText() {
    QStringList lines{QString::fromUtf16(kIntro), QString()};
    for (const char16_t* remark : kRemarks)
        lines << QString::fromUtf16(remark) << QString();
    return lines.join(QStringLiteral("\r\n"));
}

QList<int> PlannerQuickHelpRemarkLines() {
    QList<int> lines;
    for (int r = 0; r < kPlannerHelpRemarks; ++r)
        lines << 2 + r * 2;
    return lines;
}
