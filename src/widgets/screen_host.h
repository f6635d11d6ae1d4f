#pragma once
// What a screen asks of the window that shows it: its caption, showing and closing screens,
// and the way back to the menu. The main window implements it; screens hold this interface
// only, so they do not depend on the main window or on the menu.

#include <QPointer>
#include <QWidget>

class QString;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    virtual void setCaption(const QString& caption) = 0;
    // Shows `screen` filling the window and hides the one shown before; takes ownership of a
    // new screen.
    virtual void showScreen(QWidget* screen) = 0;
    // Hides `screen` until showScreen shows it again (a dialog stands in for it meanwhile).
    virtual void hideScreen(QWidget* screen) = 0;
    // Hides `screen` and deletes it once its handler has returned.
    virtual void closeScreen(QWidget* screen) = 0;
    // Shows the menu again with its own caption.
    virtual void showMenu() = 0;

protected:
    ScreenHost() = default;
    ScreenHost(const ScreenHost&) = default;
    ScreenHost& operator=(const ScreenHost&) = default;
};

// Hides a screen while it lives and shows it again whatever way its scope ends; the file
// chooser takes the screen's place meanwhile.
class HiddenScreen {
public:
    HiddenScreen(ScreenHost& host, QWidget* screen) : m_host(host), m_screen(screen) {
        m_host.hideScreen(screen);
    }
    ~HiddenScreen() {
        if (m_screen)
            m_host.showScreen(m_screen);
    }
    HiddenScreen(const HiddenScreen&) = delete;
    HiddenScreen& operator=(const HiddenScreen&) = delete;

private:
    ScreenHost& m_host;
    QPointer<QWidget> m_screen;
};
