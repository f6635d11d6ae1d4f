// The chart drawn into an image and read back by sampling its pixels: one bar per point,
// heights in the order of the values, extruded bars in 3D, and no colour in monochrome.
#include "graphs/bar_chart_paint.h"
#include "graphs/graph_data.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct Bar {
    int left;
    int right;
    int height; // pixels of the front colour in the bar's middle column
};

QImage Drawn(const BarChartModel& chart, QSize size = {640, 410}) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintBarChart(painter, QRectF(image.rect()), chart);
    return image;
}

// The bars as runs of columns that hold the front colour of a bar.
std::vector<Bar> BarsOf(const QImage& image, const QColor& front) {
    const QRgb wanted = front.rgb();
    const auto count = [&](int x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += image.pixel(x, y) == wanted ? 1 : 0;
        return n;
    };
    std::vector<Bar> bars;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool inBar = x < image.width() && count(x) > 0;
        if (inBar && start < 0)
            start = x;
        if (!inBar && start >= 0) {
            bars.push_back({start, x - 1, count((start + x - 1) / 2)});
            start = -1;
        }
    }
    return bars;
}

BarChartModel Chart(const std::vector<double>& values, bool colour = true, bool threeD = false) {
    BarChartModel chart;
    chart.setTitle(QStringLiteral("Mortgage balance at start of each Year"));
    chart.setPointCount(int(values.size()));
    for (int i = 1; i <= int(values.size()); ++i) {
        chart.setLabel(i, QString::number(i));
        chart.setValue(i, values[std::size_t(i - 1)]);
    }
    chart.setColour(colour);
    chart.setThreeD(threeD);
    return chart;
}

// A balance falling year by year to `points` bars.
std::vector<double> Falling(int points) {
    std::vector<double> values;
    for (int i = 0; i < points; ++i)
        values.push_back(250000.0 * (points - i) / points);
    return values;
}

bool HasColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return true;
        }
    return false;
}

} // namespace

TEST(BarChartImage, OneBarPerPointTallerForLargerValues) {
    for (const QSize size : {QSize(640, 410), QSize(1900, 980)})
        for (int points : {2, 12, 40})
            for (bool threeD : {false, true}) {
                const std::vector<Bar> bars =
                    BarsOf(Drawn(Chart(Falling(points), true, threeD), size), ChartColours::Bar);
                ASSERT_EQ(int(bars.size()), points) << points << " points, 3D " << threeD;
                for (std::size_t i = 1; i < bars.size(); ++i)
                    EXPECT_LT(bars[i].height, bars[i - 1].height) << i << " of " << points;
            }
}

TEST(BarChartImage, ThreeDimensionalBarsShowALitTopAndAShadedSide) {
    const BarChartModel flat = Chart(Falling(12));
    const BarChartModel deep = Chart(Falling(12), true, true);
    const QImage flatImage = Drawn(flat);
    const QImage deepImage = Drawn(deep);
    EXPECT_NE(flatImage, deepImage);
    const auto holds = [](const QImage& image, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour.rgb())
                    return true;
        return false;
    };
    EXPECT_TRUE(holds(deepImage, ChartColours::Bar.lighter(150)));
    EXPECT_TRUE(holds(deepImage, ChartColours::Bar.darker(150)));
    EXPECT_FALSE(holds(flatImage, ChartColours::Bar.lighter(150)));
}

TEST(BarChartImage, MonochromeHasNoColouredPixel) {
    for (bool threeD : {false, true}) {
        BarChartModel chart = Chart(Falling(12), false, threeD);
        chart.setValueAxisTitle(QStringLiteral("Value $"));
        const QImage image = Drawn(chart);
        EXPECT_FALSE(HasColour(image)) << "3D " << threeD;
        EXPECT_EQ(int(BarsOf(image, ChartColours::MonoBar).size()), 12) << "3D " << threeD;
    }
    EXPECT_TRUE(HasColour(Drawn(Chart(Falling(12)))));
}

// One compared mortgage is drawn as two points: its bar stands in the left half, and the
// empty point keeps the right half.
TEST(BarChartImage, AComparisonOfOneRowShowsTwoPoints) {
    ProgramState state;
    state.CurrencySymbol = QStringLiteral("$");
    state.GraphTitle = QStringLiteral(" Total mortgage interest paid");
    state.GraphData(1, 1) = QStringLiteral("Row  1");
    state.GraphData(1, 5) = 175258.1972;
    BarChartModel chart;
    SetUpFlatChart(chart, state, kGraphKindInterest, 1, true);
    const QImage image = Drawn(chart);
    const std::vector<Bar> bars = BarsOf(image, ChartColours::Bar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_LT(bars[0].right, image.width() / 2);
    EXPECT_GT(bars[0].right - bars[0].left, image.width() / 8);
}
