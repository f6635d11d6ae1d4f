#pragma once
// Drives a screen as a user does: finds its controls by object name, clicks buttons, gives a
// box the focus, types into it and leaves it with Tab or Enter, picks list entries with the
// arrow keys. A missing control fails the test instead of crashing it.

#include "support/find_child.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

class ScreenDriver {
public:
    // `window` is made the active window again before focus moves (a modal window may have
    // taken it); `screen` holds the controls.
    void attach(QWidget* window, QWidget* screen) {
        m_window = window;
        m_screen = screen;
    }

    // A window of its own (a dialog, the Personalize screen) shown without waiting in exec(),
    // made the active window and driven.
    void showWindow(QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
        attach(window, window);
    }

    // A missing control ends the test as failed (GoogleTest reports the exception) rather
    // than handing back null for the caller to dereference.
    template <typename T> T* find(const QString& name) {
        return ChildNamed<T>(m_screen.data(), name);
    }
    template <typename T> T* find(const char* name) { return find<T>(QString::fromLatin1(name)); }

    // Clicks a button and lets the events it posted run.
    void click(const char* name) {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
        QApplication::processEvents();
    }

    QWidget* focusOn(const char* name) {
        QApplication::setActiveWindow(m_window);
        QWidget* box = find<QWidget>(name);
        box->setFocus();
        QApplication::processEvents();
        return box;
    }

    // Types into a box after giving it the focus, and stays there.
    QWidget* keysInto(const char* name, const QString& keys) {
        QWidget* box = focusOn(name);
        QTest::keyClicks(box, keys);
        return box;
    }

    // Types into a box after giving it the focus, then leaves it with Tab.
    void typeInto(const char* name, const QString& keys) {
        leaveWith(keysInto(name, keys), Qt::Key_Tab);
    }

    // Types into a box after giving it the focus, then presses Enter, which moves on and so
    // accepts the entry.
    void enter(const char* name, const QString& keys) {
        leaveWith(keysInto(name, keys), Qt::Key_Return);
    }

    // Picks a list entry of a drop-down with the arrow keys, as the keyboard does.
    void pick(const char* name, const QString& text) {
        auto* box = qobject_cast<QComboBox*>(focusOn(name));
        ASSERT_NE(box, nullptr) << name << " is no drop-down";
        const int target = box->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

private:
    static void leaveWith(QWidget* box, Qt::Key key) {
        QTest::keyClick(box, key);
        QApplication::processEvents();
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_screen;
};
