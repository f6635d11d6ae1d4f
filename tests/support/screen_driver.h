#pragma once
// Drives a screen as a user does: finds its controls by object name, clicks buttons, gives a
// box the focus, types into it and leaves it with Tab, picks list entries with the arrow
// keys. A missing control fails the test instead of crashing it.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

class ScreenDriver {
public:
    // `window` is made the active window again before focus moves (a modal window may have
    // taken it); `screen` holds the controls.
    void attach(QWidget* window, QWidget* screen) {
        m_window = window;
        m_screen = screen;
    }

    // A missing control ends the test as failed (GoogleTest reports the exception) rather
    // than handing back null for the caller to dereference.
    template <typename T> T* find(const char* name) {
        T* w = m_screen ? m_screen->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        if (!w)
            throw std::runtime_error(std::string("no control ") + name);
        return w;
    }

    void click(const char* name) {
        if (auto* button = find<QAbstractButton>(name))
            QTest::mouseClick(button, Qt::LeftButton);
    }

    QWidget* focusOn(const char* name) {
        QApplication::setActiveWindow(m_window);
        QWidget* box = find<QWidget>(name);
        if (box) {
            box->setFocus();
            QApplication::processEvents();
        }
        return box;
    }

    // Types into a box after giving it the focus, then leaves it with Tab.
    void typeInto(const char* name, const QString& keys) {
        if (QWidget* box = focusOn(name)) {
            QTest::keyClicks(box, keys);
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
        }
    }

    // Picks a list entry of a drop-down with the arrow keys, as the keyboard does.
    void pick(const char* name, const QString& text) {
        auto* box = qobject_cast<QComboBox*>(focusOn(name));
        if (!box)
            return;
        const int target = box->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_screen;
};
