#include "cli/chart_option.h"

#include "cli/commands.h"
#include "graphs/bar_chart_paint.h"
#include "graphs/graph_data.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int kMinChartSide = 100;
constexpr int kMaxChartSide = 8000;

} // namespace

const char kChartUsage[] =
    R"(  --chart FILE           also draw the chart of the calculation into FILE (a PNG), as
                         the graph screen shows it when it opens: flat, monochrome
  --chart-3d             three-dimensional bars
  --chart-color          in colour
  --size WxH             the picture's size in pixels (default 960x640)
)";

std::optional<ChartRequest> ChartOptions::read(const QCommandLineParser& parser,
                                               QString& problem) const {
    ChartRequest request;
    request.file = parser.value(chart);
    request.threeD = parser.isSet(threeD);
    request.colour = parser.isSet(colour);
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = sizePattern.match(parser.value(size));
    if (!match.hasMatch()) {
        problem = QStringLiteral("--size takes WIDTHxHEIGHT, for example 960x640");
        return std::nullopt;
    }
    request.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(request.size.width(), request.size.height()) < kMinChartSide ||
        std::max(request.size.width(), request.size.height()) > kMaxChartSide) {
        problem = QStringLiteral("--size takes sides from %1 to %2 pixels")
                      .arg(kMinChartSide)
                      .arg(kMaxChartSide);
        return std::nullopt;
    }
    if (request.file.isEmpty() && (request.threeD || request.colour || parser.isSet(size))) {
        problem = QStringLiteral("--chart-3d, --chart-color and --size go with --chart FILE");
        return std::nullopt;
    }
    return request;
}

int WriteChart(const ChartRequest& request, const ProgramState& state, int16_t graphKind,
               int16_t pointCount, QTextStream& err) {
    BarChartModel chart;
    SetUpFlatChart(chart, state, graphKind, pointCount, request.colour);
    if (request.threeD)
        SetUpThreeDChart(chart, request.colour);
    QImage image(request.size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        PaintBarChart(painter, QRectF(image.rect()), chart);
    }
    if (!image.save(request.file, "PNG")) {
        err << "kestrane-cli: cannot write " << request.file << "\n";
        return kExitRefused;
    }
    return kExitOk;
}

bool WantsChart(const QStringList& args) {
    for (const QString& arg : args)
        if (arg == QLatin1String("--chart") || arg.startsWith(QLatin1String("--chart=")))
            return true;
    return false;
}
