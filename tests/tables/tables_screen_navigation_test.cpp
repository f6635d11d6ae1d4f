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
    click("helpButton");
    EXPECT_TRUE(st().QuickHelpShown);
    EXPECT_EQ(screen.helpButton->text(), QStringLiteral("Close &Help"));
    EXPECT_TRUE(screen.helpText->isVisible());
    EXPECT_FALSE(screen.scheduleGrid->isVisible());
    EXPECT_FALSE(screen.paymentLabel->isVisible()) << "the panel covers the results too";
    EXPECT_LE(screen.helpText->geometry().top(), screen.principalBox->geometry().top());
    EXPECT_FALSE(screen.printButton->isEnabled());
    EXPECT_FALSE(screen.graphButton->isEnabled());
    EXPECT_EQ(screen.helpText->toPlainText().split(u'\n'),
              TablesQuickHelpText(1).split(QStringLiteral("\r\n")));
    EXPECT_TRUE(screen.helpText->hasFocus());

    // The panel refuses typing with a beep; Enter goes to the principal box.
    const QString text = screen.helpText->toPlainText();
    QTest::keyClicks(screen.helpText, QStringLiteral("x1"));
    EXPECT_EQ(m_beeps, 2);
    EXPECT_EQ(screen.helpText->toPlainText(), text);
    QTest::keyClick(screen.helpText, Qt::Key_Return);
    EXPECT_TRUE(screen.principalBox->hasFocus());

    // A new entry keeps the panel open; closing it leaves an empty grid and blank labels.
    typeInto("principalBox", QStringLiteral("50000"));
    EXPECT_EQ(st().LoanInputs.principal, 50000.0f);
    EXPECT_TRUE(screen.helpText->isVisible());
    click("helpButton");
    EXPECT_FALSE(st().QuickHelpShown);
    EXPECT_EQ(screen.helpButton->text(), QStringLiteral("Quick &Help"));
    EXPECT_FALSE(screen.helpText->isVisible());
    EXPECT_TRUE(screen.scheduleGrid->isVisible());
    EXPECT_TRUE(screen.paymentLabel->isVisible());
    EXPECT_FALSE(screen.roundingNote->isVisible()) << "the note stays off with the setting";
    EXPECT_TRUE(screen.printButton->isEnabled());
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(label("paymentLabel"), QString());
    EXPECT_EQ(st().ScheduleRowCount, 0);

    // Calculate closes an open panel and shows the new results.
    click("helpButton");
    calculate();
    EXPECT_FALSE(screen.helpText->isVisible());
    EXPECT_TRUE(screen.scheduleGrid->isVisible());
    EXPECT_EQ(screen.helpButton->text(), QStringLiteral("Quick &Help"));
    EXPECT_EQ(label("paymentLabel"), QStringLiteral("     $458.76"));

    // The personal loan text in the loan mode.
    TablesScreen& loan = open(2);
    click("helpButton");
    EXPECT_TRUE(loan.helpText->toPlainText().startsWith(
        QStringLiteral("                          How to use for Car")));
}

// Quick Help and Close Help without a change in between show the schedule again: the grid, the
// labels and the schedule the printout and the graph read (ScheduleRowCount).
TEST_F(TablesScreenTest, ClosingTheQuickHelpShowsTheResultsAgain) {
    for (const int kind : {1, 2}) {
        TablesScreen& screen = open(kind);
        click("allPaymentsOption");
        calculate();
        const int16_t rows = st().ScheduleRowCount;
        ASSERT_GT(rows, 1);
        const QString payment = label("paymentLabel");
        const QString firstCell = cell(1, 1);
        click("helpButton");
        click("helpButton");
        EXPECT_TRUE(screen.scheduleGrid->isVisible());
        EXPECT_EQ(st().ScheduleRowCount, rows);
        EXPECT_EQ(cell(1, 1), firstCell);
        EXPECT_EQ(label("paymentLabel"), payment);
        EXPECT_TRUE(screen.graphButton->isEnabled());
    }
}

TEST_F(TablesScreenTest, ExitReleasesTheTablesAndReturnsToTheMenu) {
    MainMenu* menu = &ShowTestMenu(*m_window);
    QTest::mouseClick(menu->tablesButton, Qt::LeftButton);
    m_screen = m_window->findChild<TablesScreen*>();
    ASSERT_NE(m_screen, nullptr);
    attach(m_window.get(), m_screen);
    EXPECT_EQ(st().TableKind, 1);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Mortgage Tables"));
    EXPECT_FALSE(menu->isVisible());

    click("allPaymentsOption");
    calculate();
    ASSERT_EQ(st().ScheduleRowCount, 301);
    QPointer<TablesScreen> screen = m_screen;
    click("exitButton");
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
    EXPECT_EQ(st().LoanInputs.principal, 0.0f);
    EXPECT_TRUE(st().Schedule(1, ScheduleCol::Interest).isZero());

    // Personal loans open the same screen in its other mode.
    QTest::mouseClick(menu->personalLoanButton, Qt::LeftButton);
    EXPECT_EQ(st().TableKind, 2);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Loan Tables"));
}

TEST_F(TablesScreenTest, CommandsThatNeedAScheduleSayNothingIsCalculated) {
    open(1);
    ModalWatcher watcher;
    for (const char* name : {"printButton", "saveButton", "graphButton"})
        click(name);
    EXPECT_EQ(watcher.texts(), (QStringList{QStringLiteral("No data to print. Calculate."),
                                            QStringLiteral("No Records to save."),
                                            QStringLiteral("No Data to work with. Calculate.")}));
    calculate();
    click("graphButton"); // now the graph opens without a message
    EXPECT_EQ(watcher.seen().size(), 3);
}

// Back on the menu, the focus is on the button that opened the screen, so Space opens that
// screen again rather than the next one. Every screen takes its exit key at once.
TEST_F(TablesScreenTest, BackOnTheMenuTheFocusIsOnTheButtonThatOpenedTheScreen) {
    MainMenu* menu = &ShowTestMenu(*m_window);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    menu->tablesButton->setFocus();
    struct Case {
        QPushButton* MainMenu::*button;
        Qt::Key key;
    };
    const Case cases[] = {{&MainMenu::tablesButton, Qt::Key_T},
                          {&MainMenu::comparisonButton, Qt::Key_C},
                          {&MainMenu::personalLoanButton, Qt::Key_L},
                          {&MainMenu::affordabilityButton, Qt::Key_M}};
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
