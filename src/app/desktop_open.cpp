/*
 * Opens a file handed over by the desktop in the calculator its extension names. Nothing is left
 * or changed before all the checks pass: no modal dialog is open, the file is of a known kind, and
 * the screen now shown agrees to give up its work. Only then is that screen left, and the menu
 * opens the calculator that reads the file.
 */
#include "app/desktop_open.h"

#include "app/main_window.h"
#include "base/file_kinds.h"
#include "widgets/calculator_screen.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

std::optional<MenuScreen> ScreenForDataFile(const QString& path) {
    // The extensions are checked in this order, and the first match decides.
    if (HasExtensionOf(*FileKindOfMode(kFileModeMortgage), path))
        return MenuScreen::MortgageTables;
    if (HasExtensionOf(*FileKindOfMode(kFileModeLoan), path))
        return MenuScreen::LoanTables;
    if (HasExtensionOf(*FileKindOfMode(kFileModeComparison), path))
        return MenuScreen::Comparisons;
    if (HasExtensionOf(*FileKindOfMode(kFileModePlan), path))
        return MenuScreen::LoanPlanner;
    return std::nullopt;
}

void BringForward(MainWindow& mainWindow) {
    // A minimized window is restored before it is raised and activated.
    if (mainWindow.isMinimized())
        mainWindow.showNormal();
    mainWindow.raise();
    mainWindow.activateWindow();
}

void OpenFromDesktop(MainWindow& mainWindow, MainMenu& menu, const QString& path) {
    BringForward(mainWindow);
    const QString name = QFileInfo(path).fileName();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A dialog waits for an answer; leaving its screen now would lose what it holds.
        QMessageBox::information(
            modal, mainWindow.windowTitle(),
            QStringLiteral("Close the open window first, then open %1 again.").arg(name));
        return;
    }
    const std::optional<MenuScreen> which = ScreenForDataFile(path);
    if (!which) {
        QMessageBox::information(
            &mainWindow, mainWindow.windowTitle(),
            QStringLiteral("%1 is not a Kestrane file (.KMD, .KLD, .KCD or .KPL).").arg(name));
        return;
    }
    // This comes after the kind check, so an unknown file never drops the current work. A refusal
    // here keeps the screen as it is.
    if (auto* shown = dynamic_cast<CalculatorScreen*>(mainWindow.currentScreen())) {
        // Leaving drops what the screen holds, whatever the file turns out to be.
        if (!shown->mayReplaceWork(name))
            return;
        shown->leaveScreen();
    }
    // The file is read only when the screen the menu opens is a calculator screen.
    if (auto* screen = dynamic_cast<CalculatorScreen*>(menu.openCalculator(*which)))
        screen->openDataFile(path);
}
