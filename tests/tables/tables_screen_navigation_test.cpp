// The tables screen's quick help panel, the commands that need a schedule, and the way in from
// the menu and back out to it.
#include "app/main_menu.h"
#include "support/modal_helper.h"
#include "tables/tables_help_text.h"
#include "tables/tables_screen_fixture.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

TEST_F(TablesScreenTest, QuickHelpOpensInPlaceOfTheGridAndClosesByButtonOrCalculate) {
    TablesScreen& screen = open(1);
    calculate();
    click("MHelp");
    EXPECT_EQ(st().QuickHelpShown, 1);
    EXPECT_EQ(screen.MHelp->text(), QStringLiteral("Close &Help"));
    EXPECT_TRUE(screen.MTextBox->isVisible());
    EXPECT_FALSE(screen.MGrid->isVisible());
    EXPECT_FALSE(screen.InMonthPI->isVisible()) << "the panel covers the results too";
    EXPECT_LE(screen.MTextBox->geometry().top(), screen.InPrincipal->geometry().top());
    EXPECT_FALSE(screen.MPrinter->isEnabled());
    EXPECT_FALSE(screen.MGraphs->isEnabled());
    EXPECT_EQ(screen.MTextBox->toPlainText().split(u'\n'),
              TablesQuickHelpText(1).split(QStringLiteral("\r\n")));
    EXPECT_TRUE(screen.MTextBox->hasFocus());

    // The panel refuses typing with a beep; Enter goes to the principal box.
    const QString text = screen.MTextBox->toPlainText();
    QTest::keyClicks(screen.MTextBox, QStringLiteral("x1"));
    EXPECT_EQ(m_beeps, 2);
    EXPECT_EQ(screen.MTextBox->toPlainText(), text);
    QTest::keyClick(screen.MTextBox, Qt::Key_Return);
    EXPECT_TRUE(screen.InPrincipal->hasFocus());

    // A new entry keeps the panel open; closing it leaves an empty grid and blank labels.
    typeInto("InPrincipal", QStringLiteral("50000"));
    EXPECT_EQ(st().LoanInputs[1], 50000.0f);
    EXPECT_TRUE(screen.MTextBox->isVisible());
    click("MHelp");
    EXPECT_EQ(st().QuickHelpShown, 0);
    EXPECT_EQ(screen.MHelp->text(), QStringLiteral("Quick &Help"));
    EXPECT_FALSE(screen.MTextBox->isVisible());
    EXPECT_TRUE(screen.MGrid->isVisible());
    EXPECT_TRUE(screen.InMonthPI->isVisible());
    EXPECT_FALSE(screen.RoundingNote->isVisible()) << "the note stays off with the setting";
    EXPECT_TRUE(screen.MPrinter->isEnabled());
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(label("InMonthPI"), QString());
    EXPECT_EQ(st().ScheduleRowCount, 0);

    // Calculate closes an open panel and shows the new results.
    click("MHelp");
    calculate();
    EXPECT_FALSE(screen.MTextBox->isVisible());
    EXPECT_TRUE(screen.MGrid->isVisible());
    EXPECT_EQ(screen.MHelp->text(), QStringLiteral("Quick &Help"));
    EXPECT_EQ(label("InMonthPI"), QStringLiteral("     $458.76"));

    // The personal loan text in the loan mode.
    TablesScreen& loan = open(2);
    click("MHelp");
    EXPECT_TRUE(loan.MTextBox->toPlainText().startsWith(
        QStringLiteral("                          How to use for Car")));
}

// Quick Help and Close Help without a change in between show the schedule again: the grid, the
// labels and the schedule the printout and the graph read (ScheduleRowCount).
TEST_F(TablesScreenTest, ClosingTheQuickHelpShowsTheResultsAgain) {
    for (const int kind : {1, 2}) {
        TablesScreen& screen = open(kind);
        click("Option1");
        calculate();
        const int16_t rows = st().ScheduleRowCount;
        ASSERT_GT(rows, 1);
        const QString payment = label("InMonthPI");
        const QString firstCell = cell(1, 1);
        click("MHelp");
        click("MHelp");
        EXPECT_TRUE(screen.MGrid->isVisible());
        EXPECT_EQ(st().ScheduleRowCount, rows);
        EXPECT_EQ(cell(1, 1), firstCell);
        EXPECT_EQ(label("InMonthPI"), payment);
        EXPECT_TRUE(screen.MGraphs->isEnabled());
    }
}

TEST_F(TablesScreenTest, ExitReleasesTheTablesAndReturnsToTheMenu) {
    MainMenu* menu = &ShowTestMenu(*m_window);
    QTest::mouseClick(menu->MortCalc, Qt::LeftButton);
    m_screen = m_window->findChild<TablesScreen*>();
    ASSERT_NE(m_screen, nullptr);
    attach(m_window.get(), m_screen);
    EXPECT_EQ(st().TableKind, 1);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Mortgage Tables"));
    EXPECT_FALSE(menu->isVisible());

    click("Option1");
    calculate();
    ASSERT_EQ(st().ScheduleRowCount, 301);
    QPointer<TablesScreen> screen = m_screen;
    click("MExit");
    m_screen = nullptr;
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Kestrane Menu"));
    EXPECT_EQ(st().ScheduleRowCount, 0);
    EXPECT_EQ(st().ShowPayments, 0);
    EXPECT_EQ(st().ScheduleRowsShown, 0);
    EXPECT_EQ(st().PrePayMonth, 12);
    EXPECT_EQ(st().LoanInputs[1], 0.0f);
    EXPECT_TRUE(st().Schedule(1, 2).isZero());

    // Personal loans open the same screen in its other mode.
    QTest::mouseClick(menu->PersonalLoan, Qt::LeftButton);
    EXPECT_EQ(st().TableKind, 2);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Loan Tables"));
}

TEST_F(TablesScreenTest, CommandsThatNeedAScheduleSayNothingIsCalculated) {
    open(1);
    ModalWatcher watcher;
    for (const char* name : {"MPrinter", "MSaveFile", "MGraphs"})
        click(name);
    EXPECT_EQ(watcher.texts(), (QStringList{QStringLiteral("No data to print. Calculate."),
                                            QStringLiteral("No Records to save."),
                                            QStringLiteral("No Data to work with. Calculate.")}));
    calculate();
    click("MGraphs"); // now the graph opens without a message
    EXPECT_EQ(watcher.seen().size(), 3);
}

// Back on the menu, the focus is on the button that opened the screen, so Space opens that
// screen again rather than the next one. Every screen takes its exit key at once.
TEST_F(TablesScreenTest, BackOnTheMenuTheFocusIsOnTheButtonThatOpenedTheScreen) {
    MainMenu* menu = &ShowTestMenu(*m_window);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    menu->MortCalc->setFocus();
    struct Case {
        QPushButton* MainMenu::*button;
        Qt::Key key;
    };
    const Case cases[] = {{&MainMenu::MortCalc, Qt::Key_T},
                          {&MainMenu::CompMort, Qt::Key_C},
                          {&MainMenu::PersonalLoan, Qt::Key_L},
                          {&MainMenu::MFindFactor, Qt::Key_M}};
    for (const Case& c : cases) {
        QPushButton* button = menu->*c.button;
        SCOPED_TRACE(button->text().toStdString());
        // An access key presses its button a moment later, as the button shows it going down.
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
}

} // namespace
