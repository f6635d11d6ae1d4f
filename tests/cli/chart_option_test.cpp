// kestrane-cli schedule and compare with --chart: the PNG of the chart, drawn by the
// program itself with no window, and the options it refuses.
#include "support/cli_run.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// When the program does not finish, status stays -1 and the image stays null, so the checks fail
// instead of waiting.
struct Drawn {
    int status = -1;
    QString err;
    QImage image;
};

// Starts the built executable at KESTRANE_CLI_PATH as a separate process, waits up to 60 seconds,
// then loads the PNG it was told to write, giving a null image when there is none.
Drawn RunProgram(const QStringList& args, const QString& png,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KESTRANE_CLI_PATH), args);
    Drawn drawn;
    if (!process.waitForFinished(60000))
        return drawn;
    drawn.status = process.exitCode();
    drawn.err = QString::fromUtf8(process.readAllStandardError());
    drawn.image = QImage(png);
    return drawn;
}

} // namespace

TEST(CliChart, SchedulesAndComparisonsDrawTheirChartIntoAPng) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QStringList args;
        QSize size;
    };
    const QStringList worked = {"schedule", "--principal", "100000", "--rate",
                                "10.125",   "--term",      "25"};
    // Without --size the chart is 960 by 640; --size 640x451 gives exactly that size, and a
    // comparison with --chart-color draws at the default size.
    const Case cases[] = {
        {worked, QSize(960, 640)},
        {worked + QStringList{"--view", "all", "--chart-3d", "--size", "640x451"}, {640, 451}},
        {{"compare", "--row", "rate=6.5", "--row", "rate=7", "--chart-color"}, {960, 640}},
    };
    // Each case writes its own numbered file, so a case never passes on a PNG left by an earlier
    // one.
    int n = 0;
    for (const Case& c : cases) {
        const QString png = dir.filePath(QStringLiteral("chart%1.png").arg(++n));
        const Drawn drawn = RunProgram(c.args + QStringList{"--chart", png}, png);
        const std::string name = c.args.join(u' ').toStdString();
        EXPECT_EQ(drawn.status, kExitOk) << name << drawn.err.toStdString();
        EXPECT_EQ(drawn.image.size(), c.size) << name;
    }
}

// The command line never needs a display: an environment that names a window system that is
// not there (as in a cron job or a remote shell left with the desktop's settings) changes
// nothing.
TEST(CliChart, DrawsWithoutADisplayWhateverPlatformTheEnvironmentNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList worked = {"schedule", "--principal", "100000", "--rate",
                                "10.125",   "--term",      "25"};
    for (const char* platform : {"xcb", "wayland", "xcb;wayland"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        // With these variables removed, neither an X nor a Wayland connection could be made,
        // whichever platform is named.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(variable));
        const QString png = dir.filePath(QStringLiteral("chart.png"));
        const QString pdf = dir.filePath(QStringLiteral("schedule.pdf"));
        const Drawn chart = RunProgram(worked + QStringList{"--chart", png}, png, env);
        EXPECT_EQ(chart.status, kExitOk) << platform << chart.err.toStdString();
        EXPECT_EQ(chart.image.size(), QSize(960, 640)) << platform;
        // For the PDF the loaded image is not used; that the file is there and not empty is
        // checked instead.
        const Drawn printout =
            RunProgram(worked + QStringList{"--printout", "pdf", "--output", pdf}, pdf, env);
        EXPECT_EQ(printout.status, kExitOk) << platform << printout.err.toStdString();
        EXPECT_TRUE(QFileInfo(pdf).size() > 0) << platform;
        // Removing both files keeps the next platform's run from passing on a file this one left.
        QFile::remove(png);
        QFile::remove(pdf);
    }
}

TEST(CliChart, RefusesWhatItCannotDraw) {
    const QStringList worked = {"--principal", "100000", "--rate", "10.125", "--term", "25"};
    // Each --size needs exactly two parts of plain ASCII digits with no leading zero, space or
    // empty part, and 20x20 is too small. --chart-3d or --size without --chart is refused too.
    for (const QStringList& bad : {QStringList{"--chart", "x.png", "--size", "640"},
                                   QStringList{"--chart", "x.png", "--size", "20x20"},
                                   QStringList{"--chart", "x.png", "--size", "640x451x2"},
                                   QStringList{"--chart", "x.png", "--size", "x451"},
                                   QStringList{"--chart", "x.png", "--size", "640x"},
                                   QStringList{"--chart", "x.png", "--size", "000640x451"},
                                   QStringList{"--chart", "x.png", "--size", " 640x451"},
                                   QStringList{"--chart", "x.png", "--size",
                                               QStringView(u"\uff16\uff14\uff10x451").toString()},
                                   QStringList{"--chart-3d"}, QStringList{"--size", "640x451"}}) {
        const CliRun run = RunCli(runScheduleCommand, worked + bad);
        EXPECT_EQ(run.status, kExitUsage) << bad.join(u' ').toStdString();
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("none.png"));
    // The chart's folder does not exist, so the run ends with status 3 and says it cannot write;
    // the png path only names a file that is never drawn.
    const Drawn unwritable = RunProgram(
        {"compare", "--row", "rate=6.5", "--chart", dir.filePath("missing/none.png")}, png);
    EXPECT_EQ(unwritable.status, kExitRefused);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("cannot write")))
        << unwritable.err.toStdString();
}
