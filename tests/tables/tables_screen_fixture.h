#pragma once
// The tables screen opened in the test window, driven as a user drives it, with the labels and
// grid cells read back by object name; the beeps it gives are counted.

#include "support/screen_driver.h"
#include "support/test_window.h"
#include "tables/tables_screen.h"
#include "widgets/entry_behaviour.h"
#include "widgets/ms_grid.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

class TablesScreenTest : public ::testing::Test, public ScreenDriver {
public:
    void SetUp() override {
        m_window = NewTestWindow();
        st().FirstPaymentDate = QStringLiteral("1/15/2027");
        SetBeepHook([this] { ++m_beeps; });
    }
    void TearDown() override {
        SetBeepHook(nullptr);
        m_window.reset();
    }

    // Opens the screen in the mode `tableKind` (1 mortgages, 2 personal loans), closing the
    // one open before.
    TablesScreen& open(int tableKind) {
        st().TableKind = int16_t(tableKind);
        if (m_screen)
            m_window->closeScreen(m_screen);
        m_screen = new TablesScreen(st(), *m_window);
        m_window->showScreen(m_screen);
        attach(m_window.get(), m_screen);
        QApplication::processEvents();
        return *m_screen;
    }

    ProgramState& st() { return m_window->state(); }

    QString label(const char* name) { return find<QLabel>(name)->text(); }
    MsGrid& grid() { return *find<MsGrid>("scheduleGrid"); }
    QString cell(int row, int col) { return grid().text(row, col); }
    void calculate() { click("calculateButton"); }

    std::unique_ptr<MainWindow> m_window;
    TablesScreen* m_screen = nullptr;
    int m_beeps = 0;
};
