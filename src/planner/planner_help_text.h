#pragma once
// The planner's quick help: a line of what to do, then a remark on each input in the order of
// the screen, each to be set beside the control it explains. QtCore only.

#include <QList>
#include <QString>

// The remarks in their order: principal, rate, term, compounding, frequency, days in year,
// first payment date, costs, events.
inline constexpr int kPlannerHelpRemarks = 9;

// The text, its lines ended by carriage return and line feed.
QString PlannerQuickHelpText();
// The line of the text where each remark begins.
QList<int> PlannerQuickHelpRemarkLines();
