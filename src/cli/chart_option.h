#pragma once
// The chart options that kestrane-cli's schedule and compare commands share (--chart,
// --chart-3d, --chart-color, --size) and drawing the chart of a calculation into a PNG, from
// the same set-up and drawing code as the graph screens, with no window.

#include "base/program_state.h"
#include "graphs/bar_chart_paint.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QSize>
#include <QString>
#include <QTextStream>
#include <optional>

struct ChartRequest {
    QString file; // empty: no chart asked for
    bool threeD = false;
    bool colour = false;
    QSize size = kChartImageSize;
};

struct ChartOptions {
    QCommandLineOption chart{QStringLiteral("chart"), QString(), QStringLiteral("FILE")};
    QCommandLineOption threeD{QStringLiteral("chart-3d")};
    QCommandLineOption colour{QStringLiteral("chart-color")};
    QCommandLineOption size{QStringLiteral("size"), QString(), QStringLiteral("WxH"),
                            QStringLiteral("960x640")};

    QList<QCommandLineOption> all() const { return {chart, threeD, colour, size}; }
    // The request, or the usage problem in `problem`.
    std::optional<ChartRequest> read(const QCommandLineParser& parser, QString& problem) const;
};

extern const char kChartUsage[];

// Draws the chart of `graphKind` (the balance or the interest chart) with `pointCount`
// points of GraphData into the request's PNG file. Returns the exit status.
int WriteChart(const ChartRequest& request, const ProgramState& state, int16_t graphKind,
               int16_t pointCount, QTextStream& err);

// True when the arguments ask for a chart, which needs the GUI application for fonts.
bool WantsChart(const QStringList& args);
