#pragma once
// Data files handed over by the desktop (a file argument, a later start, a drop on the main
// window) open in their calculator exactly as its Open button would open them.

#include "app/main_menu.h"

#include <QString>
#include <optional>

class MainWindow;

// The calculator a file opens in, by its extension in any letter case (.kmd mortgage tables,
// .kld loan tables, .kcd comparisons); nothing for any other file.
std::optional<MenuScreen> ScreenForDataFile(const QString& path);

// Opens `path` in its calculator: the screen shown now is left as its exit button leaves it,
// the menu opens the calculator and the calculator reads the file with its own reader and
// messages (a damaged or missing file leaves it showing its defaults). While a dialog is open
// nothing changes: the window comes forward and a message says why. A file of another kind is
// refused with a message over the menu.
void OpenFromDesktop(MainWindow& mainWindow, MainMenu& menu, const QString& path);

// Brings the main window forward (a later start without a file).
void BringForward(MainWindow& mainWindow);
