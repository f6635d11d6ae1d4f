/*
 * Keeps labels and values in two vectors of equal length and routes numbered properties onto them.
 * Per-point properties go to a cursor, which auto-advance moves on after each entry, so a screen
 * can stream labels or values in turn. Points outside 1 to the count are refused by set and read
 * as defaults by the accessors.
 */
#include "graphs/bar_chart_model.h"

namespace {

// Nothing sensible draws more bars than a schedule has years and then some; a count beyond
// this is refused rather than allocated.
constexpr int kMaxPoints = 1000;

} // namespace

bool BarChartModel::set(int property, const QVariant& value) {
    switch (property) {
    case ChartProp::CurrentPoint: {
        const int point = value.toInt();
        // Only the lower bound is checked here; a cursor past the count is refused when a label or
        // value arrives.
        if (point < 1)
            return false;
        m_currentPoint = point;
        return true;
    }
    case ChartProp::Draw:
        if (m_drawHook)
            m_drawHook();
        return true;
    case ChartProp::Value: {
        // The cursor has already moved when the range check runs, so with auto-advance a refused
        // value still uses up its point.
        const int point = takePoint();
        if (point > pointCount())
            return false;
        setValue(point, value.toDouble());
        return true;
    }
    case ChartProp::Title: m_title = value.toString(); return true;
    case ChartProp::ChartType:
        if (value.toInt() != ChartType::Flat && value.toInt() != ChartType::ThreeD)
            return false;
        m_threeD = value.toInt() == ChartType::ThreeD;
        return true;
    case ChartProp::Colour: m_colour = value.toInt() != 0; return true;
    case ChartProp::Label:
    case ChartProp::LegendLabel: {
        const int point = takePoint();
        if (point > pointCount())
            return false;
        setLabel(point, value.toString());
        return true;
    }
    case ChartProp::ValueAxisTitle: m_axisTitle = value.toString(); return true;
    case ChartProp::AutoAdvance: m_autoAdvance = value.toInt() != 0; return true;
    case ChartProp::PointCount: {
        const int count = value.toInt();
        if (count < 0 || count > kMaxPoints)
            return false;
        setPointCount(count);
        return true;
    }
    // There is one data set, so accepting 1 changes nothing.
    case ChartProp::DataSet: return value.toInt() == 1;
    default: return false;
    }
}

void BarChartModel::setPointCount(int count) {
    // Growing adds empty labels and zero values; shrinking drops the last points.
    m_labels.resize(std::size_t(qBound(0, count, kMaxPoints)));
    m_values.resize(m_labels.size(), 0.0);
}

QString BarChartModel::label(int point) const {
    return point >= 1 && point <= pointCount() ? m_labels[std::size_t(point - 1)] : QString();
}

double BarChartModel::value(int point) const {
    return point >= 1 && point <= pointCount() ? m_values[std::size_t(point - 1)] : 0.0;
}

void BarChartModel::setLabel(int point, const QString& text) {
    if (point >= 1 && point <= pointCount())
        m_labels[std::size_t(point - 1)] = text;
}

void BarChartModel::setValue(int point, double value) {
    if (point >= 1 && point <= pointCount())
        m_values[std::size_t(point - 1)] = std::isfinite(value) ? value : 0.0;
}

int BarChartModel::takePoint() {
    const int point = m_currentPoint;
    if (m_autoAdvance)
        ++m_currentPoint;
    return point;
}
