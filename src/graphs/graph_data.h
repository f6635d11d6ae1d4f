#pragma once
// The data and the set-up of the two charts: the balance at the start of each year from the
// schedule the tables screen left in the state, and the entries that put a chart's points,
// titles, type and colour into a BarChartModel, flat or three-dimensional. QtCore and the
// program state only, so kestrane-cli and the graph screens draw from the same steps.

#include "base/program_state.h"
#include "graphs/bar_chart_model.h"

#include <QStringView>
#include <cstdint>

// GraphKind: which screen opened the chart.
inline constexpr int16_t kGraphKindInterest = 1; // the comparison screen
inline constexpr int16_t kGraphKindBalance = 4;  // the tables screen

inline constexpr QStringView kValueAxisTitle = u"Value ";

// Fills GraphData with the balance at the start of each year, from either view of the
// schedule: point 1 the principal, point i + 1 the balance after year i; a loan that ends
// inside a year gives the balance after its final payment. Returns the number of points to
// draw (the years, a final part year counted whole); the point after them is built but not
// drawn. Reads the schedule and changes nothing else, so a later printout is the same.
int16_t BuildBalanceGraphData(ProgramState& state);

// The flat chart of GraphData points 1 to `pointCount`, with the title, the labels along
// the axis and the colour setting; a single point is drawn as two, the second from the row
// after it (empty for the comparison). The interest chart (kGraphKindInterest) also gets its
// value-axis title and the currency symbol on its axis. Ends with a draw.
void SetUpFlatChart(BarChartModel& chart, const ProgramState& state, int16_t graphKind,
                    int16_t pointCount, bool printInColor);

// The same points as extruded bars: only the colour and the type change; ends with a draw.
void SetUpThreeDChart(BarChartModel& chart, bool printInColor);
