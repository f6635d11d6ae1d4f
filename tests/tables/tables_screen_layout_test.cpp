// The tables screen in windows of every size: columns and results show whole, and amounts
// are limited to what shows.
#include "app/main_window.h"
#include "support/remark_places.h"
#include "tables/tables_help_text.h"
#include "tables/tables_screen_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <string>

namespace {

// The window opens where every column shows whole, lets the grid's columns and the inputs
// share a larger window, and cannot be made smaller than its designed size.
TEST_F(TablesScreenTest, ColumnsShowWholeAtTheFirstSizeAndShareALargerWindow) {
    m_window->resize(DefaultMainWindowSize(QSize(1920, 1080)));
    ASSERT_EQ(m_window->size(), QSize(960, 676));
    TablesScreen& screen = open(1);
    click("allPaymentsOption");
    calculate();
    QApplication::processEvents();
    QTableView* table = grid().table();
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const int input = screen.principalBox->width();
    const int label = screen.paymentLabel->width();

    m_window->resize(1280, 1024);
    QApplication::processEvents();
    int columns = 0;
    for (int c = 0; c < grid().cols(); ++c)
        columns += grid().colWidthPixels(c);
    EXPECT_EQ(columns, table->viewport()->width());
    EXPECT_GT(screen.principalBox->width(), input);
    EXPECT_GT(screen.paymentLabel->width(), label);

    // The smallest window still shows every result whole, inside the screen.
    m_window->resize(500, 350);
    EXPECT_EQ(m_window->size(), QSize(640, 451));
    QApplication::processEvents();
    for (const QLabel* l : {screen.paymentLabel, screen.totalPaidLabel, screen.savingsLabel}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_LE(l->mapTo(&screen, QPoint(l->width(), 0)).x(), screen.width());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()),
                  l->contentsRect().width());
    }
}

// In the smallest window the schedule still shows its six columns whole, and scrolls down; a
// schedule of amounts too wide for it scrolls sideways too, as far as its last column.
TEST_F(TablesScreenTest, TheSmallestWindowShowsTheSixColumnsAndScrollsWhenItMust) {
    m_window->resize(640, 451);
    struct Case {
        const char* principal;
        bool sixColumnsShow;
    };
    for (const Case c : {Case{"100000", true}, Case{"999999999", false}}) {
        SCOPED_TRACE(c.principal);
        open(1);
        typeInto("principalBox", QString::fromLatin1(c.principal));
        typeInto("termBox", QStringLiteral("40"));
        click("allPaymentsOption");
        calculate();
        QApplication::processEvents();
        QTableView* table = grid().table();
        EXPECT_GT(table->verticalScrollBar()->maximum(), 0);
        int columns = 0;
        for (int col = 0; col < grid().cols(); ++col)
            columns += grid().colWidthPixels(col);
        EXPECT_EQ(columns <= table->viewport()->width(), c.sixColumnsShow);
        EXPECT_EQ(table->horizontalScrollBar()->maximum() > 0, !c.sixColumnsShow);
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        const QRect last = grid().cellRect(1, grid().cols() - 1);
        EXPECT_LE(last.right(), table->viewport()->width());
        // Every text still shows whole in its column.
        for (int r = 1; r < grid().rows(); r += 97)
            for (int col = 0; col < grid().cols(); ++col)
                ASSERT_LE(table->fontMetrics().horizontalAdvance(cell(r, col)),
                          grid().colWidthPixels(col))
                    << r << " " << col;
    }
}

// The quick help's remarks sit beside the controls they explain as far as the text above
// each leaves room: the panel covers the results too and starts level with the principal box,
// so only the principal's remark, below the opening lines, and in the smallest window the
// remarks that wrap onto more lines than their buttons lie apart, come lower.
TEST_F(TablesScreenTest, QuickHelpRemarksSitBesideTheirControlsWhereTheTextAllows) {
    for (const int kind : {1, 2}) {
        m_window->resize(960, 676);
        TablesScreen& screen = open(kind);
        click("helpButton");
        ASSERT_TRUE(screen.helpText->isVisible());
        const QList<int> lines = TablesQuickHelpRemarkLines(kind);
        QWidget* const controls[] = {screen.principalBox,
                                     screen.rateBox,
                                     screen.termBox,
                                     screen.compoundingBox,
                                     screen.frequencyBox,
                                     screen.dateViewButton,
                                     screen.additionalPaymentsButton,
                                     screen.daysInYearButton,
                                     screen.allPaymentsOption};
        std::vector<std::pair<int, QWidget*>> remarks;
        for (int i = 0; i < lines.size(); ++i)
            remarks.emplace_back(lines[i], controls[i]);
        for (const auto& [size, beside] : {std::pair{QSize(960, 676), 8},
                                           {QSize(640, 451), kind == 1 ? 4 : 8},
                                           {QSize(1920, 1050), 7}}) {
            SCOPED_TRACE(std::to_string(kind) + " at " + std::to_string(size.width()));
            m_window->resize(size);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_GE(CheckRemarkPlaces(*screen.helpText, remarks), beside);
        }
        click("helpButton");
    }
}

// Amount boxes take amounts below one billion; every amount such a principal gives shows whole
// in its label or grid cell, and one wider still shows as "#####" rather than cut.
TEST_F(TablesScreenTest, AmountsAreLimitedAndShowWhole) {
    m_window->resize(960, 676);
    TablesScreen& screen = open(1);
    QWidget* principal = focusOn("principalBox");
    QTest::keyClicks(principal, QStringLiteral("9999999999"));
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("999999999"));
    EXPECT_EQ(m_beeps, 1);
    QTest::keyClicks(principal, QStringLiteral(".9999")); // a third decimal would show a billion
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("999999999.99"));
    EXPECT_EQ(m_beeps, 3);

    auto showsWhole = [](const QWidget* w, const QString& text, int room) {
        return w->fontMetrics().horizontalAdvance(text) <= room;
    };
    struct Case {
        const char* principal;
        const char* rate;
        const char* years;
        const char* allPayments; // empty: only checked to show whole
    };
    const Case cases[] = {
        {"5000000", "10.125", "40", ""},
        {"999999999", "10.125", "40", ""},
        {"999999999", "900", "40", "       #####"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.principal + std::string(" at ") + c.rate);
        open(1);
        typeInto("principalBox", QString::fromLatin1(c.principal));
        typeInto("rateBox", QString::fromLatin1(c.rate));
        typeInto("termBox", QString::fromLatin1(c.years));
        click("allPaymentsOption");
        calculate();
        ASSERT_GT(st().ScheduleRowCount, 0);
        QApplication::processEvents();
        if (*c.allPayments) {
            EXPECT_EQ(label("totalPaidLabel"), QString::fromLatin1(c.allPayments));
        }
        for (const char* name : {"paymentLabel", "totalPaidLabel", "savingsLabel"}) {
            const QLabel* l = find<QLabel>(name);
            EXPECT_TRUE(showsWhole(l, l->text().trimmed(), l->contentsRect().width())) << name;
            EXPECT_FALSE(l->text().trimmed().endsWith(u'.')) << name;
        }
        EXPECT_TRUE(showsWhole(screen.principalBox, screen.principalBox->text().trimmed(),
                               screen.principalBox->width() - 8));
        for (int r = 1; r < grid().rows(); ++r)
            for (int col = 0; col < grid().cols(); ++col)
                ASSERT_TRUE(showsWhole(grid().table(), cell(r, col), grid().colWidthPixels(col)))
                    << "row " << r << ", column " << col << ": " << cell(r, col).toStdString();
    }
    EXPECT_TRUE(label("totalPaidLabel").contains(QStringLiteral("#####")));
}

} // namespace
