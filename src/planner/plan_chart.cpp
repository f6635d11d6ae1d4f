/*
 * Paints the planner's chart in two panels: on the left, the balance lines with and without the
 * extras; on the right, one stacked bar a year of principal under interest. BuildPlanChartData
 * takes the yearly figures of the given plan, then runs a copy of the plan with its Extra and
 * LumpSum events removed to get the second balance line. PaintPlanChart scales its fonts, pens and
 * margins by how the area compares with 1100 by 560 and splits the area between the two panels.
 * For each panel, drawFrame draws the title, grid and axes and returns the plot rectangle and the
 * rounded top value that the data are scaled against. All series are in cents and are divided by
 * 100 for the axes. PlanChartImage paints the same chart onto a white image.
 */
#include "planner/plan_chart.h"

#include "base/format_mask.h"
#include "planner/plan_grid.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// One colour per series; pensFor chooses between the colour and the grey set.
struct Pens {
    QColor with, without, interest, principal;
};

// Colour, and for grey printers and readers without colour, shades that differ by lightness;
// the line without extras is dashed either way.
Pens pensFor(bool colour) {
    // In colour the with-events line shares its colour with the principal bars, and the without
    // line shares its colour with the interest bars; in grey all four differ.
    if (colour)
        return {QColor(0x1F, 0x5F, 0xBF), QColor(0xD0, 0x50, 0x20), QColor(0xD0, 0x50, 0x20),
                QColor(0x1F, 0x5F, 0xBF)};
    return {QColor(0x20, 0x20, 0x20), QColor(0x80, 0x80, 0x80), QColor(0xB0, 0xB0, 0xB0),
            QColor(0x40, 0x40, 0x40)};
}

// A round step for an axis up to `top`: 1, 2 or 5 times a power of ten, four or five steps.
double axisStep(double top) {
    if (top <= 0)
        return 1;
    const double rough = top / 4.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= rough)
            return f * power;
    return 10 * power;
}

// The mask has no decimal places, so the axis labels show whole currency units after the symbol.
QString axisAmount(const QString& symbol, double units) {
    return symbol + FormatMask(units, u"###,###,##0");
}

// The result of drawFrame: data are placed inside plot and scaled so that the value top reaches
// its upper edge.
struct Panel {
    QRectF plot; // inside the axes
    double top;  // the value at the plot's top, in currency units
};

// Title, value axis with its grid lines and year axis; returns where the data go.
// Years label the middle of their bar, or (`yearEnds`) the end of the year a line reaches.
Panel drawFrame(QPainter& p, const QRectF& area, const QString& title, double maxUnits, int years,
                bool yearEnds, const QString& symbol, const QFont& titleFont,
                const QFont& textFont) {
    p.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont);
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.top(), area.width(), titleMetrics.height()),
               Qt::AlignHCenter, title);
    const double step = axisStep(maxUnits);
    // The top is the maximum rounded up to a whole number of steps. For example, 730 with a step
    // of 200 gives 800, and an axis of four steps.
    const double top = std::max(step, std::ceil(maxUnits / step) * step);
    p.setFont(textFont);
    const QFontMetricsF m(textFont);
    const double labelWidth = m.horizontalAdvance(axisAmount(symbol, top)) + 6;
    // The plot starts 2.4 title heights down, leaving a band under the title where the caller puts
    // the legend. The label column is as wide as the widest label, the top value, plus 6.
    const QRectF plot(area.left() + labelWidth, area.top() + titleMetrics.height() * 2.4,
                      area.width() - labelWidth - 8,
                      area.height() - titleMetrics.height() * 2.4 - m.height() * 1.6);
    // The bound is top + step/2, so that adding the floating-point steps still reaches the top
    // line. With 800 and 200 the grid lines are 0, 200, 400, 600 and 800.
    for (double v = 0; v <= top + step / 2; v += step) {
        const double y = plot.bottom() - plot.height() * v / top;
        p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y - m.height() / 2, labelWidth - 4, m.height()),
                   Qt::AlignRight | Qt::AlignVCenter, axisAmount(symbol, v));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // Year labels at a round interval that leaves room between them.
    const double yearWidth = plot.width() / std::max(1, years);
    int every = 1;
    // The label interval grows 1, 2, 5, 10, 15 and so on until the gap between labels exceeds 2.2
    // widths of "40". For example, 30 years on 330 px give 11 px a year; if "40" is 14 px wide, 1
    // and 2 are too close and 5 is enough, giving labels 5, 10, ... 30.
    while (every * yearWidth < m.horizontalAdvance(QStringLiteral("40")) * 2.2)
        every = every == 1 ? 2 : every == 2 ? 5 : every + 5;
    // With yearEnds, label y sits at the end of year y, where point index y of a balance line
    // falls; otherwise it sits at the middle of bar y. Each label gets a 40 px box centred on that
    // x.
    for (int y = every; y <= years; y += every)
        p.drawText(QRectF(plot.left() + yearWidth * (yearEnds ? y : y - 0.5) - 20,
                          plot.bottom() + 2, 40, m.height()),
                   Qt::AlignHCenter, QString::number(y));
    return {plot, top};
}

// Lays the items out in one row starting at `at`. Boxes are 10 px filled squares with a black
// border, for the bars; the other swatch is a 22 px stroke in the item's own pen, so a dash shows.
// Each item takes 26 px plus its text plus a 16 px gap.
void legend(QPainter& p, QPointF at, const QFont& font,
            const QList<std::pair<QPen, QString>>& items, bool boxes) {
    p.setFont(font);
    const QFontMetricsF m(font);
    double x = at.x();
    for (const auto& [pen, text] : items) {
        const double mid = at.y() + m.height() / 2;
        if (boxes) {
            p.fillRect(QRectF(x, mid - 5, 10, 10), pen.color());
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(QRectF(x, mid - 5, 10, 10));
        } else {
            p.setPen(pen);
            p.drawLine(QPointF(x, mid), QPointF(x + 22, mid));
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 26, at.y() + m.ascent()), text);
        x += 26 + m.horizontalAdvance(text) + 16;
    }
}

} // namespace

// Both balance series start with the principal at index 0, so index i is the balance at the end of
// year i, and the yearly series are one entry shorter.
PlanChartData BuildPlanChartData(const PlanInputs& inputs, const PlanResult& result,
                                 const QString& currencySymbol) {
    PlanChartData data;
    data.currencySymbol = currencySymbol;
    data.balanceWith.push_back(inputs.principalCents);
    for (const PlanYear& y : PlanYears(inputs, result)) {
        data.balanceWith.push_back(y.balance);
        data.interest.push_back(y.interest);
        data.principal.push_back(y.principal);
    }
    PlanInputs plain = inputs;
    std::erase_if(plain.events, [](const PlanEvent& e) {
        return e.kind == PlanEventKind::Extra || e.kind == PlanEventKind::LumpSum;
    });
    data.balanceWithout.push_back(inputs.principalCents);
    // If the plan without extras cannot be computed, balanceWithout keeps only its starting point,
    // and the line lambda in PaintPlanChart skips it.
    if (const PlanOutcome outcome = ComputePlan(plain); outcome.ok())
        for (const PlanYear& y : PlanYears(plain, *outcome.result))
            data.balanceWithout.push_back(y.balance);
    return data;
}

void PaintPlanChart(QPainter& p, const QRectF& area, const PlanChartData& data, bool colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    // An area of 1100 by 560, the default image size, gives a scale of 1. For example, 550 by 280
    // gives 0.5: a 16 * 0.5 = 8 px title and a 6 px text raised to its floor of 7. The scale is
    // clamped to the range 0.45 to 2.
    const double scale =
        std::clamp(std::min(area.width() / 1100.0, area.height() / 560.0), 0.45, 2.0);
    QFont titleFont = QGuiApplication::font();
    titleFont.setBold(true);
    titleFont.setPixelSize(std::max(8, int(std::lround(16 * scale))));
    QFont textFont = QGuiApplication::font();
    textFont.setPixelSize(std::max(7, int(std::lround(12 * scale))));
    const Pens pens = pensFor(colour);
    const QString& symbol = data.currencySymbol;
    // Index 0 is the start, so 31 balance points make 30 years. The longer series decides, so both
    // lines share one year scale.
    const int years = int(std::max(data.balanceWith.size(), data.balanceWithout.size())) - 1;
    const double margin = 10 * scale;
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    // The balance panel takes 52% of the width, and the bars get what is left after a gap of two
    // margins.
    const QRectF left(inner.left(), inner.top(), inner.width() * 0.52, inner.height());
    const QRectF right(left.right() + margin * 2, inner.top(),
                       inner.right() - left.right() - margin * 2, inner.height());
    const double lineHeight = QFontMetricsF(titleFont).height();

    // Balances, in currency units for the axis.
    int64_t maxBalance = 1;
    for (const auto* series : {&data.balanceWith, &data.balanceWithout})
        for (int64_t b : *series)
            maxBalance = std::max(maxBalance, b);
    const Panel balance = drawFrame(p, left, QStringLiteral("Balance at the end of each year"),
                                    double(maxBalance) / 100.0, std::max(1, years), true, symbol,
                                    titleFont, textFont);
    const QPen withPen(pens.with, std::max(1.5, 2.5 * scale));
    QPen withoutPen(pens.without, std::max(1.5, 2.5 * scale));
    withoutPen.setStyle(Qt::DashLine);
    // Point i lies at i / years of the plot's width. A series of fewer than two points draws
    // nothing.
    const auto line = [&](const std::vector<int64_t>& series, const QPen& pen) {
        if (series.size() < 2)
            return;
        QPainterPath path;
        for (std::size_t i = 0; i < series.size(); ++i) {
            const QPointF point(balance.plot.left() +
                                    balance.plot.width() * double(i) / std::max(1, years),
                                balance.plot.bottom() - balance.plot.height() * double(series[i]) /
                                                            100.0 / balance.top);
            i == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    // The dashed line is drawn first, so the solid line lies on top wherever the two coincide.
    line(data.balanceWithout, withoutPen);
    line(data.balanceWith, withPen);
    legend(p, QPointF(balance.plot.left() + 6, left.top() + lineHeight * 1.1), textFont,
           {{withPen, QStringLiteral("With the events")},
            {withoutPen, QStringLiteral("Without extras")}},
           false);

    // Interest over principal, a bar a year.
    int64_t maxPaid = 1;
    // Negative parts count as zero, here and in the height lambda, so the axis top matches the
    // tallest stack drawn.
    for (std::size_t i = 0; i < data.interest.size(); ++i)
        maxPaid = std::max(maxPaid, std::max<int64_t>(0, data.interest[i]) +
                                        std::max<int64_t>(0, data.principal[i]));
    // The bar count comes from interest; principal is indexed with the same i, so it must have at
    // least as many entries, as BuildPlanChartData makes sure by pushing both together.
    const int barYears = int(data.interest.size());
    const Panel paid = drawFrame(p, right, QStringLiteral("Interest and principal each year"),
                                 double(maxPaid) / 100.0, std::max(1, barYears), false, symbol,
                                 titleFont, textFont);
    const double slot = paid.plot.width() / std::max(1, barYears);
    // Each bar is 70% of its year slot, at least 1 px wide, and centred in the slot.
    const double barWidth = std::max(1.0, slot * 0.7);
    const auto height = [&](int64_t cents) {
        return paid.plot.height() * double(std::max<int64_t>(0, cents)) / 100.0 / paid.top;
    };
    for (int i = 0; i < barYears; ++i) {
        const double x = paid.plot.left() + slot * i + (slot - barWidth) / 2;
        const double hp = height(data.principal[std::size_t(i)]);
        const double hi = height(data.interest[std::size_t(i)]);
        // Principal sits at the bottom, and interest is stacked above it from the top of the
        // principal.
        p.fillRect(QRectF(x, paid.plot.bottom() - hp, barWidth, hp), pens.principal);
        p.fillRect(QRectF(x, paid.plot.bottom() - hp - hi, barWidth, hi), pens.interest);
    }
    legend(p, QPointF(paid.plot.left() + 6, right.top() + lineHeight * 1.1), textFont,
           {{QPen(pens.principal), QStringLiteral("Principal")},
            {QPen(pens.interest), QStringLiteral("Interest")}},
           true);
    // The state saved at the start is restored, giving the caller's painter back with its own pen,
    // brush, font and render hints.
    p.restore();
}

QImage PlanChartImage(const PlanChartData& data, QSize size, bool colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPlanChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), data, colour);
    return image;
}
