/*
 * Repaints on the model's draw hook, and each paint event draws the chart over the whole widget
 * rect.
 */
#include "graphs/bar_chart.h"

#include "graphs/bar_chart_paint.h"

#include <QPainter>

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_chart.setDrawHook([this] { update(); });
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBarChart(painter, QRectF(rect()), m_chart);
}
