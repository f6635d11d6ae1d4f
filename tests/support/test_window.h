#pragma once
// The main window as the screen tests start from, in the one place that builds it:
// NewTestWindow shows it at its first size, with the dollar symbol and additional payments in
// the first month, whatever settings the machine holds; ShowTestMenu puts the menu into it as
// start-up does; StartTestProgram starts the program in a given directory, settings file and
// all, at the size the screen gives it.

#include "app/app_start.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "base/program_state.h"

#include <QString>
#include <memory>

inline std::unique_ptr<MainWindow> NewTestWindow() {
    auto window = std::make_unique<MainWindow>();
    window->resize(960, 676);
    window->show();
    window->state().CurrencySymbol = QStringLiteral("$");
    window->state().PrePayMonth = kPrePayMonthFirst;
    return window;
}

// Builds the menu into `window` with every calculator registered and shows it. With a
// program directory the menu's start-up runs there first, reading the settings file found
// there.
inline MainMenu& ShowTestMenu(MainWindow& window, const QString& programDirectory = {}) {
    auto* menu = new MainMenu(window);
    RegisterCalculators(*menu);
    window.setMenu(menu);
    if (!programDirectory.isNull())
        menu->startUp(programDirectory);
    window.showMenu();
    return *menu;
}

// The program as it starts in `programDirectory`; the menu is the window's menu().
inline std::unique_ptr<MainWindow> StartTestProgram(const QString& programDirectory) {
    auto window = std::make_unique<MainWindow>();
    ShowTestMenu(*window, programDirectory);
    window->show();
    return window;
}
