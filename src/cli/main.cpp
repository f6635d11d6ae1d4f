// kestrane-cli: the calculators without a window, for scripting and for checking figures.
// The first argument names the command; everything after it belongs to the command.

#include "cli/commands.h"

#include "cli/chart_option.h"
#include "cli/command_line.h"
#include "cli/printout_option.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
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

} // namespace

int main(int argc, char* argv[]) {
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    // Drawing a PDF or a chart needs fonts, which come with the GUI application; it runs
    // without a display. Every other command keeps to the light core application.
    std::unique_ptr<QCoreApplication> app;
    if (WantsPdfPrintout(raw) || WantsChart(raw)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
        return printFullHelp(out);
    if (name == QLatin1String("--version")) {
        out << "kestrane-cli " << KESTRANE_VERSION << "\n";
        return kExitOk;
    }
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name))
            return command.run(args, out, err);
    }
    err << "kestrane-cli: unknown command '" << name << "'\n\n";
    printUsage(err);
    return kExitUsage;
}
