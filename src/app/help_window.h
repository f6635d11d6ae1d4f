#pragma once
// The help window: the user's guide Kstuse.hlp (HTML) in a browser window of its own beside
// the main window. The menu stays usable while it is open.

#include <QTextBrowser>

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* mainWindow);
    // Loads the guide; false when the file is missing or unreadable.
    bool load(const QString& path);
};

// Opens (or raises) the help window on `path`, maximized. When the file is missing, a plain
// message box says that the help file is not available and nullptr is returned. `existing`
// is a help window opened before, reused when still there.
HelpWindow* OpenHelp(QWidget* mainWindow, const QString& path, HelpWindow* existing);
