#pragma once
// BarChart, the chart control of the graph screens: a widget that shows its BarChartModel,
// painted again whenever the model is drawn or the widget resized. The drawing itself lives
// in bar_chart_paint, so that images and printed pages come from the same code.

#include "graphs/bar_chart_model.h"

#include <QWidget>

class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    // A numbered property, as the graph screens set them; Draw paints the chart again.
    bool set(int property, const QVariant& value) { return m_chart.set(property, value); }
    BarChartModel& chart() { return m_chart; }
    const BarChartModel& chart() const { return m_chart; }

    QSize sizeHint() const override { return {640, 410}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarChartModel m_chart;
};
