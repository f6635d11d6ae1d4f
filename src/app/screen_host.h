#pragma once
// What a screen asks of the window that shows it: its caption, showing and closing screens,
// and the way back to the menu. The main window implements it; screens hold this interface
// only, so they do not depend on the main window or on the menu.

class QString;
class QWidget;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    virtual void setCaption(const QString& caption) = 0;
    // Shows `screen` filling the window and hides the one shown before; takes ownership of a
    // new screen.
    virtual void showScreen(QWidget* screen) = 0;
    // Hides `screen` and deletes it once its handler has returned.
    virtual void closeScreen(QWidget* screen) = 0;
    // Shows the menu again with its own caption.
    virtual void showMenu() = 0;

protected:
    ScreenHost() = default;
    ScreenHost(const ScreenHost&) = default;
    ScreenHost& operator=(const ScreenHost&) = default;
};
