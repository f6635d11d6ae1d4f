// Kestrane: a calculator for home mortgages and personal loans.
//
// How data flows. The main window MDIContainer owns the one ProgramState and shows one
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
#include "app/main_window.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Answered before any window system is needed, so they work without a display too.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kestrane %s\n", KESTRANE_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: kestrane [--version | --help]\n"
                        "Starts the Kestrane mortgage and loan calculator.\n"
                        "Scripted calculations: kestrane-cli --help\n");
            return 0;
        }
    }
    QApplication app(argc, argv);
    MDIContainer mainWindow;
    StartKestrane(mainWindow);
    return app.exec();
}
