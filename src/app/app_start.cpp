#include "app/app_start.h"

#include "app/main_window.h"
#include "app/menu_main.h"
#include "app/program_directory.h"

#include <QCoreApplication>

MenuMain* StartKestrane(MDIContainer& mainWindow) {
    // The per-user data directory is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrane"));
    auto* menu = new MenuMain(mainWindow);
    mainWindow.setMenu(menu);
    menu->Form_Load(ProgramDirectory());
    mainWindow.showMenu();
    mainWindow.show();
    return menu;
}
