#pragma once
// What a bar chart shows: one data set of points, each a label and a value, a title, an
// optional value-axis title, flat or three-dimensional bars, colour or monochrome. The
// graph screens fill it through numbered properties, in the order their steps name them;
// everything else uses the typed setters. QtCore only: the drawing lives in bar_chart_paint.

#include <QString>
#include <QVariant>
#include <cmath>
#include <functional>
#include <vector>

// The numbered properties a graph screen sets.
namespace ChartProp {
enum : int {
    CurrentPoint = 1, // the point the next label or value goes to (from 1)
    Draw = 7,         // draws the chart as set up
    Value = 16,       // the value of the current point
    Title = 18,
    ChartType = 19, // ChartType::Flat or ChartType::ThreeD
    Colour = 36,    // 0 monochrome, anything else colour (the screens pass -1)
    Label = 25,     // the label of the current point
    ValueAxisTitle = 26,
    AutoAdvance = 27, // 1: each label or value moves on to the next point
    LegendLabel = 28, // a label too; drawn along the axis like Label
    PointCount = 30,
    DataSet = 31, // the one data set there is: 1
};
} // namespace ChartProp

namespace ChartType {
inline constexpr int Flat = 3;
inline constexpr int ThreeD = 4;
} // namespace ChartType

class BarChartModel {
public:
    // Sets a numbered property; false for an identifier or value the chart does not take,
    // which changes nothing.
    bool set(int property, const QVariant& value);

    int pointCount() const { return int(m_values.size()); }
    void setPointCount(int count);
    // Points are numbered from 1; a point beyond the count reads as an empty label and 0.
    QString label(int point) const;
    double value(int point) const;
    void setLabel(int point, const QString& text);
    void setValue(int point, double value);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    const QString& valueAxisTitle() const { return m_axisTitle; }
    void setValueAxisTitle(const QString& title) { m_axisTitle = title; }
    // Written in front of every number of the value axis (the currency symbol of an amount
    // axis); empty for plain numbers.
    const QString& valuePrefix() const { return m_valuePrefix; }
    void setValuePrefix(const QString& prefix) { m_valuePrefix = prefix; }

    bool threeD() const { return m_threeD; }
    void setThreeD(bool on) { m_threeD = on; }
    bool colour() const { return m_colour; }
    void setColour(bool on) { m_colour = on; }

    // Called by Draw, so that a widget showing the chart paints it again.
    void setDrawHook(std::function<void()> hook) { m_drawHook = std::move(hook); }

private:
    // Where the next per-point entry goes; moves on after each entry when auto-advance is on.
    int takePoint();

    std::vector<QString> m_labels;
    std::vector<double> m_values;
    QString m_title;
    QString m_axisTitle;
    QString m_valuePrefix;
    bool m_threeD = false;
    bool m_colour = false;
    int m_currentPoint = 1;
    bool m_autoAdvance = false;
    std::function<void()> m_drawHook;
};
