/*
 * Starts the program. It sets the application's name and icon, registers a factory for each
 * calculator screen with the main menu, starts the menu from the program directory and shows the
 * window. It also routes files dropped on the window, or handed over through the instance channel,
 * to the desktop opener.
 */
#include "app/app_start.h"

#include "afford/affordability_screen.h"
#include "app/desktop_open.h"
#include "app/instance_channel.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/plan_this_loan.h"
#include "base/program_directory.h"
#include "compare/comparison_screen.h"
#include "planner/planner_screen.h"
#include "tables/tables_screen.h"

#include <QGuiApplication>
#include <QIcon>

// Each factory builds a new screen on the given state and host whenever the menu asks. One factory
// serves both table entries and holds the menu by reference, so the menu must outlive it.
void RegisterCalculators(MainMenu& menu) {
    // The tables screen serves both modes; the menu sets TableKind before it opens.
    const ScreenFactory tables = [&menu](ProgramState& state, ScreenHost& host) -> QWidget* {
        auto* screen = new TablesScreen(state, host);
        AddPlanThisLoanAction(*screen, state, menu);
        return screen;
    };
    menu.setScreen(MenuScreen::MortgageTables, tables);
    menu.setScreen(MenuScreen::LoanTables, tables);
    menu.setScreen(MenuScreen::Comparisons, [](ProgramState& state, ScreenHost& host) {
        // The cast gives the lambda a QWidget* return type, as the tables factory gets from its
        // trailing return type.
        return static_cast<QWidget*>(new ComparisonScreen(state, host));
    });
    menu.setScreen(MenuScreen::Affordability, [](ProgramState& state, ScreenHost& host) {
        return static_cast<QWidget*>(new AffordabilityScreen(state, host));
    });
    menu.setScreen(MenuScreen::LoanPlanner, [](ProgramState& state, ScreenHost& host) {
        return static_cast<QWidget*>(new PlannerScreen(state, host));
    });
}

void SetApplicationIdentity() {
    // The per-user data directory is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrane"));
    // Task switchers show the program's own icon; Wayland ones find it through the desktop
    // entry of this name.
    Q_INIT_RESOURCE(app);
    QIcon icon(QStringLiteral(":/kestrane/kestrane-256.png"));
    icon.addFile(QStringLiteral(":/kestrane/kestrane-48.png"));
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrane"));
}

MainMenu* StartKestrane(MainWindow& mainWindow) {
    // This runs first so the names are in place before the menu is built and started.
    SetApplicationIdentity();
    auto* menu = new MainMenu(mainWindow);
    RegisterCalculators(*menu);
    mainWindow.setMenu(menu);
    menu->startUp(ProgramDirectory());
    mainWindow.showMenu();
    mainWindow.show();
    return menu;
}

void OpenHandedOverFiles(MainWindow& mainWindow, MainMenu& menu, InstanceChannel* channel) {
    // The menu is the context object, so Qt drops these connections if the menu is destroyed.
    QObject::connect(
        &mainWindow, &MainWindow::dataFileDropped, &menu,
        [&mainWindow, &menu](const QString& path) { OpenFromDesktop(mainWindow, menu, path); });
    if (!channel)
        return;
    QObject::connect(channel, &InstanceChannel::received, &menu,
                     [&mainWindow, &menu](const QString& path) {
                         // An empty path only brings the window forward; no file is opened.
                         if (path.isEmpty())
                             BringForward(mainWindow);
                         else
                             OpenFromDesktop(mainWindow, menu, path);
                     });
}
