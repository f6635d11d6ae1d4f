#include "graphs/bar_chart_paint.h"

#include "base/format_mask.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// The size the chart's text is designed for; larger areas get larger text, but less than in
// proportion, so that a maximized chart holds more room rather than only bigger letters.
constexpr double kDesignWidth = 640.0;
constexpr double kDesignHeight = 410.0;
// A printed chart is laid out as in a window this wide, then scaled to the page.
constexpr double kPrintedWidth = 960.0;

// Gridlines are grey but lighter than a monochrome bar, so tests and eyes tell them apart.
const QColor kGrid{0xD8, 0xD8, 0xD8};
const QColor kAxis{0x40, 0x40, 0x40};

// The labels along the axis thin out to every 2nd, 5th, 10th ... label when they would
// touch; the tick under every bar keeps each bar countable.
constexpr int kLabelSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};

struct Fonts {
    QFont title;
    QFont axisTitle;
    QFont text;
};

Fonts fontsFor(const QRectF& area) {
    const double ratio = std::min(area.width() / kDesignWidth, area.height() / kDesignHeight);
    const double scale = std::clamp(std::sqrt(std::max(ratio, 0.01)), 0.7, 2.5);
    Fonts fonts;
    fonts.title = QGuiApplication::font();
    fonts.title.setBold(true);
    fonts.title.setPixelSize(std::max(8, int(std::lround(15.0 * scale))));
    fonts.axisTitle = fonts.title;
    fonts.axisTitle.setPixelSize(std::max(7, int(std::lround(12.0 * scale))));
    fonts.text = QGuiApplication::font();
    fonts.text.setBold(false);
    fonts.text.setPixelSize(std::max(7, int(std::lround(11.0 * scale))));
    return fonts;
}

// Round steps for the value axis: 1, 2, 2.5 or 5 times a power of ten, about `wanted`
// of them from 0 to the top.
double niceStep(double top, int wanted) {
    const double raw = top / std::max(wanted, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= raw * (1.0 - 1e-9))
            return factor * power;
    return 10.0 * power;
}

QString axisNumber(double value, double step, const QString& prefix) {
    const bool whole = std::abs(step - std::round(step)) < 1e-9;
    const QString digits = FormatMask(value, whole ? u"###,##0" : u"###,##0.00");
    if (value < 0.0)
        return u'-' + prefix + digits.mid(1);
    return prefix + digits;
}

// The step between labels shown along the axis so that none touches its neighbour.
int labelStep(const BarChartModel& chart, const QFontMetricsF& metrics, double slot) {
    double widest = 0.0;
    for (int i = 1; i <= chart.pointCount(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(chart.label(i)));
    const double needed = widest + metrics.averageCharWidth() * 1.5;
    for (int step : kLabelSteps)
        if (step * slot >= needed)
            return step;
    return kLabelSteps[std::size(kLabelSteps) - 1];
}

// Every label when they fit; else the first and every step-th (every other one from the
// first when the step is 2, so the first bar keeps its label).
bool labelShown(int point, int step) {
    if (step <= 1)
        return true;
    if (step == 2)
        return point % 2 == 1;
    return point == 1 || point % step == 0;
}

struct Shades {
    QColor front;
    QColor top;
    QColor side;
    QColor outline;
};

Shades shadesFor(bool colour) {
    if (colour)
        return {ChartColours::Bar, ChartColours::Bar.lighter(150), ChartColours::Bar.darker(150),
                ChartColours::Bar.darker(220)};
    return {ChartColours::MonoBar, QColor(0xD4, 0xD4, 0xD4), QColor(0x70, 0x70, 0x70),
            QColor(0x20, 0x20, 0x20)};
}

} // namespace

void PaintBarChart(QPainter& painter, const QRectF& area, const BarChartModel& chart) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, Qt::white);
    if (area.width() < 40.0 || area.height() < 40.0) {
        painter.restore();
        return;
    }
    const Fonts fonts = fontsFor(area);
    // Measured in the painter's logical pixels, which a printer's painter is scaled to: the
    // metrics of a high-resolution device itself do not match what it draws.
    const QFontMetricsF titleMetrics(fonts.title);
    const QFontMetricsF axisMetrics(fonts.axisTitle);
    const QFontMetricsF textMetrics(fonts.text);
    const double margin = std::max(6.0, textMetrics.height() * 0.8);
    const double tick = textMetrics.height() * 0.35;

    // Title along the top.
    QRectF free = area.adjusted(margin, margin * 0.6, -margin, -margin * 0.6);
    painter.setPen(Qt::black);
    if (!chart.title().trimmed().isEmpty()) {
        painter.setFont(fonts.title);
        const QRectF titleBox(free.left(), free.top(), free.width(), titleMetrics.height());
        painter.drawText(
            titleBox, Qt::AlignCenter,
            titleMetrics.elidedText(chart.title().trimmed(), Qt::ElideRight, titleBox.width()));
        free.setTop(titleBox.bottom() + margin * 0.8);
    }

    // Value-axis title, turned to read upwards along the left edge.
    if (!chart.valueAxisTitle().trimmed().isEmpty()) {
        painter.setFont(fonts.axisTitle);
        const double height = axisMetrics.height();
        painter.save();
        painter.translate(free.left() + height / 2.0, free.center().y());
        painter.rotate(-90.0);
        const double length = free.height();
        painter.drawText(QRectF(-length / 2.0, -height / 2.0, length, height), Qt::AlignCenter,
                         axisMetrics.elidedText(chart.valueAxisTitle(), Qt::ElideRight, length));
        painter.restore();
        free.setLeft(free.left() + height + margin * 0.5);
    }

    // The value scale: 0 (or the lowest value) to a round top in round steps.
    const int count = chart.pointCount();
    double low = 0.0;
    double high = 0.0;
    for (int i = 1; i <= count; ++i) {
        low = std::min(low, chart.value(i));
        high = std::max(high, chart.value(i));
    }
    if (high - low <= 0.0)
        high = low + 1.0;
    // A little room above the tallest bar, so that it never ends on the frame's top line.
    high += (high - low) * 0.03;
    const double labelBand = textMetrics.height() + tick + margin * 0.3;
    const double plotHeightGuess = free.height() - labelBand;
    const int wantedSteps = std::clamp(int(plotHeightGuess / (textMetrics.height() * 2.2)), 2, 10);
    const double step = niceStep(high - low, wantedSteps);
    const double top = std::ceil(high / step - 1e-9) * step;
    const double bottom = std::floor(low / step + 1e-9) * step;
    const int steps = std::max(1, int(std::lround((top - bottom) / step)));

    double numberWidth = 0.0;
    for (int s = 0; s <= steps; ++s)
        numberWidth = std::max(numberWidth, textMetrics.horizontalAdvance(axisNumber(
                                                bottom + s * step, step, chart.valuePrefix())));

    QRectF plot(free.left() + numberWidth + tick + margin * 0.4,
                free.top() + textMetrics.height() / 2, 0, 0);
    plot.setRight(free.right() - textMetrics.averageCharWidth());
    plot.setBottom(free.bottom() - labelBand);
    if (plot.width() < 10.0 || plot.height() < 10.0) {
        painter.restore();
        return;
    }

    const int columns = std::max(count, 1);
    // Three-dimensional bars stand out of the plot by a depth taken from its top and right.
    double depth = 0.0;
    if (chart.threeD()) {
        depth = std::min(plot.width() / columns * 0.28, plot.height() * 0.08);
        depth = std::max(depth, 2.0);
        plot.setTop(plot.top() + depth);
        plot.setRight(plot.right() - depth);
    }
    const double slot = plot.width() / columns;
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - bottom) / (top - bottom) * plot.height();
    };

    // Grid and scale: the lines run along the back wall of a three-dimensional chart.
    painter.setFont(fonts.text);
    for (int s = 0; s <= steps; ++s) {
        const double value = bottom + s * step;
        const double y = yOf(value);
        if (chart.threeD()) {
            painter.setPen(QPen(kGrid, 0));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + depth, y - depth));
            painter.drawLine(QPointF(plot.left() + depth, y - depth),
                             QPointF(plot.right() + depth, y - depth));
        } else if (s > 0) {
            painter.setPen(QPen(kGrid, 0));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        painter.setPen(QPen(kAxis, 0));
        painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
        painter.setPen(Qt::black);
        const QRectF numberBox(free.left(), y - textMetrics.height() / 2, numberWidth,
                               textMetrics.height());
        painter.drawText(numberBox, Qt::AlignRight | Qt::AlignVCenter,
                         axisNumber(value, step, chart.valuePrefix()));
    }
    if (chart.threeD()) {
        painter.setPen(QPen(kGrid, 0));
        painter.drawLine(QPointF(plot.left() + depth, plot.top() - depth),
                         QPointF(plot.left() + depth, plot.bottom() - depth));
        painter.drawLine(QPointF(plot.right() + depth, plot.top() - depth),
                         QPointF(plot.right() + depth, plot.bottom() - depth));
        painter.drawLine(QPointF(plot.right(), plot.bottom()),
                         QPointF(plot.right() + depth, plot.bottom() - depth));
    }

    // The bars, left to right: the gap between two bars is wider than the depth, so no
    // bar hides a part of its neighbour.
    const Shades shades = shadesFor(chart.colour());
    const double barWidth = slot * (chart.threeD() ? 0.55 : 0.6);
    const double zeroY = yOf(std::clamp(0.0, bottom, top));
    for (int i = 1; i <= count; ++i) {
        const double left = plot.left() + (i - 1) * slot + (slot - barWidth) / 2.0;
        const double valueY = yOf(chart.value(i));
        QRectF front(QPointF(left, std::min(valueY, zeroY)),
                     QPointF(left + barWidth, std::max(valueY, zeroY)));
        if (front.height() < 0.5)
            continue; // an empty point: its place and label stay
        painter.setPen(QPen(shades.outline, 0));
        painter.setBrush(shades.front);
        painter.drawRect(front);
        if (chart.threeD()) {
            const QPointF lift(depth, -depth);
            painter.setBrush(shades.top);
            painter.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + lift,
                                           front.topRight() + lift, front.topRight()}));
            painter.setBrush(shades.side);
            painter.drawPolygon(QPolygonF({front.topRight(), front.topRight() + lift,
                                           front.bottomRight() + lift, front.bottomRight()}));
        }
    }
    painter.setBrush(Qt::NoBrush);

    // Axes over the bars' feet, then a tick and maybe a label under every bar.
    painter.setPen(QPen(kAxis, 0));
    painter.drawLine(QPointF(plot.left(), plot.top() - depth), QPointF(plot.left(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));
    const int shownStep = labelStep(chart, textMetrics, slot);
    painter.setPen(Qt::black);
    for (int i = 1; i <= count; ++i) {
        const double centre = plot.left() + (i - 0.5) * slot;
        painter.setPen(QPen(kAxis, 0));
        painter.drawLine(QPointF(centre, plot.bottom()), QPointF(centre, plot.bottom() + tick));
        if (!labelShown(i, shownStep))
            continue;
        painter.setPen(Qt::black);
        const double width = slot * shownStep;
        painter.drawText(
            QRectF(centre - width / 2.0, plot.bottom() + tick, width, textMetrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, chart.label(i));
    }
    painter.restore();
}

void PaintBarChartOnPage(QPainter& painter, const QRectF& page, const BarChartModel& chart) {
    if (page.isEmpty())
        return;
    const double scale = page.width() / kPrintedWidth;
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    PaintBarChart(painter, QRectF(0, 0, kPrintedWidth, page.height() / scale), chart);
    painter.restore();
}

QImage BarChartImage(const BarChartModel& chart, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintBarChart(painter, QRectF(image.rect()), chart);
    return image;
}
