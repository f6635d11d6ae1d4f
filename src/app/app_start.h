#pragma once
// Start-up of the program: the main window with the menu loaded into it, as the program's
// entry and the start-up timing probe both need it.

class MDIContainer;
class MenuMain;

// Sets the application's names (for the per-user data directory), builds the menu into
// `mainWindow`, runs its start-up and shows the window with the menu.
MenuMain* StartKestrane(MDIContainer& mainWindow);
