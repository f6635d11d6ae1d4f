// Kestrane: a calculator for home mortgages and personal loans.
//
// How data flows. The main window, MainWindow, owns the one ProgramState and shows one
// full-size screen at a time; every screen and dialog is handed that record and exchanges
// values with the others only through it. A yellow entry box (EntryBehaviour) accepts what
// the user typed when the focus leaves it, stores the number in ProgramState (LoanInputs,
// or a screen's own values) and shows it again formatted. Calculate reads ProgramState,
// runs the engine of its calculator (schedule, comparison or affordability, in kestrane_core
// without widgets), and the engine writes its results back into ProgramState: Schedule,
// the totals, GraphData, ReportText. From there the screen fills its white result labels
// and grid, the file code writes the .KMD/.KLD/.KCD files, the printouts print, and the
// graph screens draw their charts. Nothing reads a box of another screen, and the personal
// settings travel the same way, loaded from Personal.Mtg at start into ProgramState.
#include "app/app_start.h"
#include "app/desktop_open.h"
#include "app/instance_channel.h"
#include "app/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {
const char* const kUsage =
    "Usage: kestrane [FILE]\n"
    "       kestrane --version | --help\n"
    "Starts the Kestrane mortgage and loan calculator. FILE, a schedule (.kmd, .kld) or a\n"
    "comparison (.kcd) in any letter case, opens in its calculator as its Open button would\n"
    "open it; when Kestrane already runs for this user, the running one opens it.\n"
    "Scripted calculations: kestrane-cli --help\n";
} // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed, so they work without a display too.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kestrane %s\n", KESTRANE_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv); // takes Qt's own options out of the arguments
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1 || (args.size() == 1 && args.first().startsWith(u'-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Made absolute now: start-up moves into the program's directory.
    const QString file = args.isEmpty() ? QString() : QFileInfo(args.first()).absoluteFilePath();

    InstanceChannel channel;
    if (channel.sendToRunning(file))
        return 0;
    channel.listen(); // without the socket this Kestrane simply runs alone

    MainWindow mainWindow;
    MainMenu* menu = StartKestrane(mainWindow);
    OpenHandedOverFiles(mainWindow, *menu, &channel);
    if (!file.isEmpty())
        QTimer::singleShot(0, menu,
                           [&mainWindow, menu, file] { OpenFromDesktop(mainWindow, *menu, file); });
    return app.exec();
}
