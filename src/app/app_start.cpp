#include "app/app_start.h"

#include "afford/afford_screen.h"
#include "app/main_window.h"
#include "app/menu_main.h"
#include "base/program_directory.h"
#include "compare/comparison_screen.h"
#include "tables/tables_screen.h"

#include <QCoreApplication>

void RegisterCalculators(MenuMain& menu) {
    // The tables screen serves both modes; the menu sets TableKind before it opens.
    const ScreenFactory tables = [](ProgramState& state, ScreenHost& host) -> QWidget* {
        return new MortgageCalc(state, host);
    };
    menu.setScreen(MenuScreen::MortgageTables, tables);
    menu.setScreen(MenuScreen::LoanTables, tables);
    menu.setScreen(MenuScreen::Comparisons, [](ProgramState& state, ScreenHost& host) {
        return static_cast<QWidget*>(new MortComp(state, host));
    });
    menu.setScreen(MenuScreen::Affordability, [](ProgramState& state, ScreenHost& host) {
        return static_cast<QWidget*>(new MortFindFactor(state, host));
    });
}

MenuMain* StartKestrane(MDIContainer& mainWindow) {
    // The per-user data directory is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrane"));
    auto* menu = new MenuMain(mainWindow);
    RegisterCalculators(*menu);
    mainWindow.setMenu(menu);
    menu->Form_Load(ProgramDirectory());
    mainWindow.showMenu();
    mainWindow.show();
    return menu;
}
