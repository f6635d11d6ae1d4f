#pragma once
// MainWindow: a blue multiple-document area that shows one full-size,
// frameless screen at a time, and the owner of the one ProgramState that every screen is
// handed. Knows the menu only to show it again.

#include "base/program_state.h"
#include "widgets/screen_host.h"

#include <QMainWindow>
#include <QPointer>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMdiArea;
class QMdiSubWindow;
class MainMenu;

inline constexpr int MainWindowWidthTwips = 9600;
inline constexpr int MainWindowHeightTwips = 6765;

// The size the main window opens at on a screen whose free area is `available`: one and a
// half times the designed size, where every column of the schedule and comparison grids shows
// whole; on a smaller screen the largest size of the same proportions that fits, and never
// less than the designed size, which is also the smallest the window can be made.
QSize DefaultMainWindowSize(const QSize& available);
QSize MinimumMainWindowSize();

class MainWindow : public QMainWindow, public ScreenHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    ProgramState& state() { return m_state; }
    QMdiArea* area() const { return m_area; }

    void setCaption(const QString& caption) override { setWindowTitle(caption); }

    // Shows `screen` filling the area, growing with the window, and hides the screen shown
    // before. The window takes ownership of a new screen; a screen shown before (hidden
    // meanwhile) is shown again as it was.
    void showScreen(QWidget* screen) override;
    void hideScreen(QWidget* screen) override;
    // Hides `screen` and deletes it once its handler has returned. Leaves the area empty:
    // the caller shows the menu or another screen next.
    void closeScreen(QWidget* screen) override;

    // The screen shown now (the menu, a calculator), or nothing.
    QWidget* currentScreen() const;

    // The menu of the program; set once at start-up.
    void setMenu(MainMenu* menu);
    MainMenu* menu() const { return m_menu; }
    // Shows the menu again with the caption " Kestrane Menu".
    void showMenu() override;

signals:
    // One Kestrane data file was dropped on the window.
    void dataFileDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The screen shown may keep the window open to save its work first.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMdiSubWindow* subWindowOf(QWidget* screen) const;
    void fillArea(QMdiSubWindow* sub) const;

    ProgramState m_state;
    QMdiArea* m_area = nullptr;
    MainMenu* m_menu = nullptr; // a child of the area, alive as long as the window
};
