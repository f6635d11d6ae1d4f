#pragma once
// The hourglass pointer for the length of a long calculation, file operation or printout.
// A scope guard, so the normal pointer comes back on every path out of a handler.

#include <QGuiApplication>

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Brings the normal pointer back early, for example before a message box is shown;
    // the destructor then does nothing.
    void restore() {
        if (m_active) {
            m_active = false;
            QGuiApplication::restoreOverrideCursor();
        }
    }

private:
    bool m_active = true;
};
