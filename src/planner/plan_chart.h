#pragma once
// The planner's chart: on the left the balance at the end of each year with the events and
// without the extras and lump sums, two lines told apart by colour and by dash alike; on the
// right each year's payments split into interest and principal. Drawn with QPainter on any
// device (the screen, a PNG); Qt Gui only, no widgets.

#include "finance/lender_loop.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

struct PlanChartData {
    // The balance at the start (index 0) and at the end of each year.
    std::vector<int64_t> balanceWith;
    std::vector<int64_t> balanceWithout;
    // Paid in each year, from year 1.
    std::vector<int64_t> interest;
    std::vector<int64_t> principal;
    QString currencySymbol;
};

// The chart's figures of a computed plan; the plan without extras and lump sums is run here.
PlanChartData BuildPlanChartData(const PlanInputs& inputs, const PlanResult& result,
                                 const QString& currencySymbol);

void PaintPlanChart(QPainter& painter, const QRectF& area, const PlanChartData& data,
                    bool colour = true);

inline constexpr QSize kPlanChartImageSize(1100, 560);
QImage PlanChartImage(const PlanChartData& data, QSize size = kPlanChartImageSize,
                      bool colour = true);
