#pragma once
// Start-up of the program: the main window with the menu loaded into it and every calculator
// screen registered with the menu. The one place above all screens, so the rest of the
// program never depends on a screen it opens.

class InstanceChannel;
class MainWindow;
class MainMenu;

// The application's names (for the per-user data directory), its window icon and the name
// of its desktop entry.
void SetApplicationIdentity();

// Tells the menu which screen each of its calculator buttons opens.
void RegisterCalculators(MainMenu& menu);

// Sets the application's identity, builds the menu into
// `mainWindow` with the calculators registered, runs its start-up and shows the window with
// the menu.
MainMenu* StartKestrane(MainWindow& mainWindow);

// Opens files dropped on `mainWindow` and those that later starts hand over through `channel`
// in their calculators; a later start without a file brings the window forward.
void OpenHandedOverFiles(MainWindow& mainWindow, MainMenu& menu, InstanceChannel* channel);
