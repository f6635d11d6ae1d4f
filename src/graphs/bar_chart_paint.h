#pragma once
// Draws a BarChartModel with QPainter on any paint device: the screen, a QImage (tests and
// kestrane-cli) or a printer page. Qt Gui only, no widgets.

#include "graphs/bar_chart_model.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace ChartColours {
// The front of a bar, in colour and in monochrome; the lit top and the shaded side of a
// three-dimensional bar are lighter and darker shades of it.
inline const QColor Bar{0x1F, 0x5F, 0xBF};
inline const QColor MonoBar{0xA0, 0xA0, 0xA0};
} // namespace ChartColours

// Paints the whole chart into `area` (title, axes, bars and labels), sizing its text to the
// area so that it reads alike in a small window, a maximized one and a PNG.
void PaintBarChart(QPainter& painter, const QRectF& area, const BarChartModel& chart);

// Paints the chart on a printed page: laid out as in a window of a fixed width with the
// page's proportions, then scaled to fill `page`, so that its text reads the same on every
// printout whatever the size of the window it was shown in.
void PaintBarChartOnPage(QPainter& painter, const QRectF& page, const BarChartModel& chart);

// The picture of a chart that is saved or copied (kestrane-cli --chart, the graph screens):
// the chart painted whole on an opaque image of `size` pixels.
inline constexpr QSize kChartImageSize(960, 640);
QImage BarChartImage(const BarChartModel& chart, QSize size = kChartImageSize);
