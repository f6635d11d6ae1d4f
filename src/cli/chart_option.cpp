/*
 * Reads the chart options into a ChartRequest and draws the chart of a calculation into a PNG
 * file. ChartOptions::read pulls the file, the 3D and colour flags and the size from a parser that
 * has already parsed, checks the size's form and range, and refuses the picture options without a
 * chart file. WriteChart sets up a BarChartModel, renders it at the requested size and saves it
 * through WriteWholeFile. WantsChart scans the raw arguments, so it works before any parser
 * exists.
 */
#include "cli/chart_option.h"

#include "base/whole_file.h"
#include "cli/commands.h"
#include "graphs/bar_chart_paint.h"
#include "graphs/graph_data.h"

#include <QImage>
#include <optional>

namespace {

// Both bounds apply to width and height alike, and are checked only after readSize has accepted
// the text.
constexpr int kMinChartSide = 100;
constexpr int kMaxChartSide = 8000;

// "WIDTHxHEIGHT", each one to five ASCII digits. Read by hand: every command reads this
// option, and compiling a regular expression cost a schedule in CSV a tenth of its time.
std::optional<QSize> readSize(QStringView text) {
    // Only the first 'x' splits the text, so "960x640x1" leaves "640x1" as the height, which the
    // digit check refuses.
    const qsizetype x = text.indexOf(u'x');
    if (x < 0)
        return std::nullopt;
    const auto side = [](QStringView digits) -> std::optional<int> {
        // Five digits at most keep the value at or below 99999, so the sum below cannot overflow
        // an int.
        if (digits.isEmpty() || digits.size() > 5)
            return std::nullopt;
        int value = 0;
        for (QChar c : digits) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            // For "960" the value runs 9, 96, 960.
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    const std::optional<int> width = side(text.left(x));
    const std::optional<int> height = side(text.mid(x + 1));
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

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
    // The size option's default is "960x640", so without --size this reads the default rather than
    // empty text.
    const std::optional<QSize> sides = readSize(parser.value(size));
    if (!sides) {
        problem = QStringLiteral("--size takes WIDTHxHEIGHT, for example 960x640");
        return std::nullopt;
    }
    request.size = *sides;
    // For example, 50x640 fails the lower bound and 9000x100 fails the upper one.
    if (std::min(request.size.width(), request.size.height()) < kMinChartSide ||
        std::max(request.size.width(), request.size.height()) > kMaxChartSide) {
        problem = QStringLiteral("--size takes sides from %1 to %2 pixels")
                      .arg(kMinChartSide)
                      .arg(kMaxChartSide);
        return std::nullopt;
    }
    // Uses isSet rather than the size itself, because the size always holds the default. The size
    // checks come first, so a malformed --size without --chart reports the size problem.
    if (request.file.isEmpty() && (request.threeD || request.colour || parser.isSet(size))) {
        problem = QStringLiteral("--chart-3d, --chart-color and --size go with --chart FILE");
        return std::nullopt;
    }
    return request;
}

int WriteChart(const ChartRequest& request, const ProgramState& state, int16_t graphKind,
               int16_t pointCount, QTextStream& err) {
    BarChartModel chart;
    // The flat set-up always runs; the 3D set-up runs on the same model afterwards, and only with
    // --chart-3d.
    SetUpFlatChart(chart, state, graphKind, pointCount, request.colour);
    if (request.threeD)
        SetUpThreeDChart(chart, request.colour);
    const QImage image = BarChartImage(chart, request.size);
    QString failure;
    // The lambda's result tells WriteWholeFile whether the PNG was written; on failure WriteFailed
    // reports it and gives the exit status.
    if (!WriteWholeFile(
            request.file, [&image](QIODevice& file) { return image.save(&file, "PNG"); }, &failure))
        return WriteFailed(err, request.file, failure);
    return kExitOk;
}

// "--chart-3d" and "--chart-color" match neither test, so only "--chart" and "--chart=FILE" count.
bool WantsChart(const QStringList& args) {
    for (const QString& arg : args)
        if (arg == QLatin1String("--chart") || arg.startsWith(QLatin1String("--chart=")))
            return true;
    return false;
}
