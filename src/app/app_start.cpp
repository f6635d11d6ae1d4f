#include "app/app_start.h"

#include "app/main_window.h"
#include "app/menu_main.h"
#include "app/program_directory.h"

MenuMain* StartKestrane(MDIContainer& mainWindow) {
    auto* menu = new MenuMain(mainWindow);
    mainWindow.setMenu(menu);
    menu->Form_Load(ProgramDirectory());
    mainWindow.showMenu();
    mainWindow.show();
    return menu;
}
