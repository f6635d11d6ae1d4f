#pragma once
// The planner's chart on the screen, with the buttons that copy it and save it as a PNG
// picture. Widgets; the drawing is plan_chart's.

#include "planner/plan_chart.h"

#include <QWidget>
#include <optional>

class QPushButton;

class PlanChartCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlanChartCanvas(QWidget* parent);
    void setData(std::optional<PlanChartData> data);
    const std::optional<PlanChartData>& data() const { return m_data; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PlanChartData> m_data;
};

class PlanChartView : public QWidget {
    Q_OBJECT
public:
    explicit PlanChartView(QWidget* parent);
    // The chart of a calculated plan; nothing blanks it.
    void setData(std::optional<PlanChartData> data);

    void onCopyChart();
    void onSaveChart();

    PlanChartCanvas* canvas = nullptr;
    QPushButton* copyChartButton = nullptr;
    QPushButton* saveChartButton = nullptr;
};
