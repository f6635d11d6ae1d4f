// kestrane-cli: the calculators without a window, for scripting and for checking figures.
// The first argument names the command; everything after it belongs to the command.

#include "cli/commands.h"

#include "cli/chart_option.h"
#include "cli/command_line.h"
#include "cli/printout_option.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QStringList>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void printUsage(QTextStream& stream) {
    stream << "Usage: kestrane-cli <command> [options]\n"
              "       kestrane-cli --help | --version\n\nCommands:\n";
    for (const Command& command : kCommands)
        stream << "  " << QString::fromLatin1(command.name).leftJustified(10) << command.summary
               << "\n";
    stream << "\n'kestrane-cli <command> --help' explains the options of a command.\n";
}

// The full help: the command list, then every command's own help, so that each option of
// each command appears in one place.
int printFullHelp(QTextStream& out) {
    printUsage(out);
    for (const Command& command : kCommands) {
        const QString text = command.commandLine().helpText();
        out << "\n" << QString(72, u'-') << "\n" << text;
        if (!text.endsWith(u'\n'))
            out << "\n";
    }
    return kExitOk;
}

// The status of the command once its output is out: output that did not reach standard
// output (a full disk, a closed device) makes the command a failure, whatever it computed.
int finishOutput(QTextStream& out, QTextStream& err, int status) {
    out.flush();
    QString reason;
    const auto* device = qobject_cast<const QFileDevice*>(out.device());
    if (out.status() != QTextStream::Ok || (device && device->error() != QFileDevice::NoError))
        reason = device ? device->errorString() : QStringLiteral("the output was cut short");
    else if (std::fflush(stdout) != 0 || std::ferror(stdout))
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (reason.isNull())
        return status;
    return WriteFailed(err, QStringLiteral("standard output"), reason);
}

// Qt's own warnings (no runtime folder, a painter that could not start) mean nothing to a
// user of the command line and would mix into what scripts read from standard error; the
// commands say themselves what went wrong. Only a fatal error, which ends the program, is told.
void keepQtMessagesOut(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "kestrane-cli: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(keepQtMessagesOut);
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    // Drawing a PDF or a chart needs fonts, which come with the GUI application; it draws off
    // screen whatever window system the environment names, since a platform without its
    // display (a cron job, a remote shell) would end the program before it drew anything.
    // Every other command keeps to the light core application.
    std::unique_ptr<QCoreApplication> app;
    if (WantsPdfPrintout(raw) || WantsChart(raw)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        printUsage(err);
        return kExitUsage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help"))
        return finishOutput(out, err, printFullHelp(out));
    if (name == QLatin1String("--version")) {
        out << "kestrane-cli " << KESTRANE_VERSION << "\n";
        return finishOutput(out, err, kExitOk);
    }
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name))
            return finishOutput(out, err, command.run(args, out, err));
    }
    err << "kestrane-cli: unknown command '" << name << "'\n\n";
    printUsage(err);
    return kExitUsage;
}
