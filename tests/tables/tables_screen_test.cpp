// The tables screen driven as a user drives it: keys, Enter, focus changes and clicks, with
// the labels and grid cells read back by object name.
#include "app/app_start.h"
#include "app/main_window.h"
#include "app/menu_main.h"
#include "base/format_mask.h"
#include "base/program_state.h"
#include "dialogs/file_info.h"
#include "finance/frequencies.h"
#include "print/text_device.h"
#include "support/cli_run.h"
#include "support/file_chooser_answer.h"
#include "support/find_child.h"
#include "support/modal_helper.h"
#include "support/test_window.h"
#include "tables/tables_help_text.h"
#include "tables/tables_screen.h"
#include "widgets/entry_behaviour.h"
#include "widgets/ms_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class TablesScreen : public ::testing::Test {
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

    MortgageCalc& open(int tableKind) {
        st().TableKind = int16_t(tableKind);
        if (m_screen)
            m_window->closeScreen(m_screen);
        m_screen = new MortgageCalc(st(), *m_window);
        m_window->showScreen(m_screen);
        QApplication::processEvents();
        return *m_screen;
    }

    ProgramState& st() { return m_window->state(); }

    // A missing control fails the test (GoogleTest reports the exception) instead of
    // handing back null for the caller to dereference.
    template <typename T> T* find(const char* name) {
        return ChildNamed<T>(m_screen, QString::fromLatin1(name));
    }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    MsGrid& grid() { return *find<MsGrid>("MGrid"); }
    QString cell(int row, int col) { return grid().text(row, col); }

    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void calculate() { click("MCalc"); }
    // Types into a box after giving it the focus, then leaves it with Tab.
    void typeInto(const char* name, const QString& keys) {
        QWidget* box = focusOn(name);
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Focus events need the window to be the active one again after a modal window.
    QWidget* focusOn(const char* name) {
        QApplication::setActiveWindow(m_window.get());
        QWidget* box = find<QWidget>(name);
        box->setFocus();
        QApplication::processEvents();
        return box;
    }
    // Picks a list entry of a drop-down with the arrow keys, as the keyboard does.
    void pick(const char* name, const QString& text) {
        auto* box = qobject_cast<QComboBox*>(focusOn(name));
        const int target = box->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    std::unique_ptr<MDIContainer> m_window;
    MortgageCalc* m_screen = nullptr;
    int m_beeps = 0;
};

TEST_F(TablesScreen, OpensWithTheDefaultsOfEachMode) {
    MortgageCalc& mortgage = open(1);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Mortgage Tables"));
    EXPECT_EQ(mortgage.InPrincipal->text(), QStringLiteral("   $100,000.00"));
    EXPECT_EQ(mortgage.InRate->currentText(), QStringLiteral("        10.125%"));
    EXPECT_EQ(mortgage.InTerm->currentText(), QStringLiteral("            25"));
    EXPECT_EQ(mortgage.Comperiod->currentText(), QStringLiteral("      Monthly"));
    EXPECT_EQ(mortgage.FreqPmt->currentText(), QStringLiteral("      Monthly"));
    EXPECT_TRUE(mortgage.Option2->isChecked());
    EXPECT_EQ(st().ShowPayments, 1);
    EXPECT_EQ(st().LoanInputs[3], 25.0f);
    EXPECT_EQ(st().DaysInYear, 365.0f);
    EXPECT_EQ(st().PeriodsPerYear2Weeks, 26.07142857);
    EXPECT_EQ(cell(0, 0), QStringLiteral("  Payment   No.  Year"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("Cumulative Principal"));
    EXPECT_EQ(grid().rows(), 26);

    st().DefaultCompounding = 3;
    MortgageCalc& loan = open(2);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Loan Tables"));
    EXPECT_EQ(loan.Label3->text(), QStringLiteral(" Payback period of     the loan in months."));
    EXPECT_EQ(loan.InPrincipal->text(), QStringLiteral("   $20,000.00"));
    EXPECT_EQ(loan.InRate->currentText(), QStringLiteral("         10.125%"));
    EXPECT_EQ(loan.InTerm->currentText(), QStringLiteral("            48"));
    EXPECT_EQ(loan.Comperiod->currentText(), QStringLiteral("   Semiannual"));
    EXPECT_EQ(st().LoanInputs[3], 4.0f);
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Year Number"));
}

TEST_F(TablesScreen, DefaultMortgageShowsEveryPaymentAndTheTotalRow) {
    open(1);
    click("Option1");
    calculate();
    EXPECT_EQ(label("InMonthPI"), QStringLiteral("     $917.53"));
    EXPECT_EQ(label("NumPmtsYear"), QStringLiteral("          12"));
    EXPECT_EQ(label("EndMortYear"), QStringLiteral("       25.00"));
    EXPECT_EQ(label("PeriodicR"), QStringLiteral("0.0084375"));
    EXPECT_EQ(label("InDays"), QStringLiteral("Normal"));
    EXPECT_EQ(label("TotSavd"), QStringLiteral("        $.00"));
    EXPECT_EQ(st().ScheduleRowCount, 301);
    EXPECT_EQ(grid().rows(), 304);
    EXPECT_EQ(cell(0, 0), QStringLiteral("  Payment   No.  Year"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("   1       1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("843.75"));
    EXPECT_EQ(cell(300, 0), QStringLiteral(" 300      25"));
    EXPECT_EQ(cell(300, 3), QStringLiteral(".00"));
    EXPECT_EQ(cell(301, 0), QString());
    EXPECT_EQ(cell(302, 0), QStringLiteral("Total:"));
    EXPECT_EQ(cell(302, 3), QStringLiteral("$.00"));
    EXPECT_EQ(cell(302, 5), QStringLiteral("$100,000.00"));
}

TEST_F(TablesScreen, BiweeklyAcceleratedInBothViews) {
    open(1);
    pick("FreqPmt", QStringLiteral(" Biweekly(Acc)"));
    click("Option1");
    calculate();
    EXPECT_EQ(label("InMonthPI"), QStringLiteral("     $458.76"));
    EXPECT_EQ(label("NumPmtsYear"), QStringLiteral("          26"));
    EXPECT_EQ(label("EndMortYear"), QStringLiteral("       18.54"));
    EXPECT_EQ(label("InDays"), QStringLiteral("365"));
    EXPECT_EQ(st().ScheduleRowCount, 483);
    EXPECT_EQ(grid().rows(), 486);
    EXPECT_EQ(cell(482, 0), QStringLiteral(" 482      19"));
    EXPECT_EQ(cell(482, 3), QStringLiteral(".00"));
    EXPECT_EQ(cell(484, 0), QStringLiteral("Total:"));

    // The annual view sums the same 482 payments into 19 year rows, the last one partial.
    click("Option2");
    EXPECT_EQ(label("InMonthPI"), QString()); // a new view clears the results first
    calculate();
    EXPECT_EQ(st().ScheduleRowsShown, 19);
    EXPECT_EQ(st().ScheduleRowCount, 19);
    EXPECT_EQ(grid().rows(), 23);
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Payment  Year"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("   1"));
    EXPECT_EQ(cell(19, 0), QStringLiteral("  19"));
    EXPECT_EQ(cell(19, 3), QStringLiteral(".00"));
    EXPECT_EQ(cell(19, 5), QStringLiteral("100,000.00"));
    EXPECT_EQ(cell(20, 0), QString());
    EXPECT_EQ(cell(21, 0), QStringLiteral("Total:"));
    EXPECT_EQ(cell(21, 5), QStringLiteral("$100,000.00"));
    EXPECT_EQ(cell(22, 0), QString());
}

TEST_F(TablesScreen, AdditionalPaymentsInMonthSixAreAppliedAndListed) {
    open(1);
    // The user picks month 6 and types 1000 for years 1 and 2 in the editor.
    ModalWatcher watcher([](ModalRecord& r) {
        auto* month6 = r.widget->findChild<QRadioButton*>(QStringLiteral("InMth(5)"));
        QTest::mouseClick(month6, Qt::LeftButton);
        auto* editor = r.widget->findChild<MsGrid*>(QStringLiteral("PGrid"));
        QTableView* table = editor->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, editor->cellRect(1, 1).center());
        QTest::keyClicks(table, QStringLiteral("1000"));
        QTest::keyClick(table, Qt::Key_Return);
        QTest::keyClicks(table, QStringLiteral("1000"));
        ModalWatcher::clickButton(r.widget, QStringLiteral("UsePrePay"));
    });
    click("MAddPrePay");
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(watcher.seen().first().objectName, QStringLiteral("MortPrePay"));
    EXPECT_EQ(st().PrePayCount, 2);
    EXPECT_EQ(st().PrePayMonth, 5);

    click("Option1");
    calculate();
    const int shown = st().ScheduleRowsShown;
    EXPECT_LT(shown, 300);
    EXPECT_EQ(grid().rows(), shown + 4 + 2 + 4);
    // Payments 6 and 18 carry the additional 1,000.00 in their principal part.
    EXPECT_EQ(cell(6, 2), FormatMask(st().Schedule(6, 3), Mask::Amount));
    EXPECT_GT(st().Schedule(6, 3), Money::fromUnits(1000));
    EXPECT_GT(st().Schedule(18, 3), Money::fromUnits(1000));
    EXPECT_LT(st().Schedule(7, 3), Money::fromUnits(1000));
    EXPECT_EQ(cell(shown + 2, 0), QStringLiteral("Total:"));
    EXPECT_EQ(cell(shown + 4, 0), QStringLiteral("Additional "));
    EXPECT_EQ(cell(shown + 4, 1), QStringLiteral("Payments  "));
    EXPECT_EQ(cell(shown + 4, 2), QStringLiteral("Applied  "));
    EXPECT_EQ(cell(shown + 6, 0), QStringLiteral("Year    1"));
    EXPECT_EQ(cell(shown + 6, 1), QStringLiteral(" Month   6 "));
    EXPECT_EQ(cell(shown + 6, 2), QStringLiteral("1,000.00"));
    EXPECT_EQ(cell(shown + 7, 0), QStringLiteral("Year    2"));
    EXPECT_EQ(cell(shown + 8, 0), QString());
    EXPECT_EQ(st().PrePayLineCount, 2);

    // Leaving the term box without typing keeps the payments; a new term discards them.
    typeInto("InRate", QString());
    QTest::keyClick(focusOn("InTerm"), Qt::Key_Tab);
    EXPECT_EQ(st().PrePayCount, 2);
    typeInto("InTerm", QStringLiteral("30"));
    EXPECT_EQ(st().PrePayCount, 0);
    EXPECT_TRUE(st().PrePayTable(1, 2).isZero());
}

TEST_F(TablesScreen, PaymentDatesInBothViews) {
    open(1);
    // The first payment date dialog opens with the toggle; the date stays 1/15/2027.
    ModalWatcher watcher([](ModalRecord& r) {
        if (auto* ok = r.widget->findChild<QPushButton*>(QStringLiteral("OkExit")))
            ok->click();
        else if (auto* d = qobject_cast<QDialog*>(r.widget))
            d->accept();
    });
    click("MDateNumber");
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(watcher.seen().first().objectName, QStringLiteral("MortDateInput"));
    EXPECT_EQ(find<QPushButton>("MDateNumber")->text(), QStringLiteral("&View payment No."));
    EXPECT_EQ(st().ViewPaymentDates, 1);

    click("Option1");
    calculate();
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Payment  Date"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1/15/2027"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2/15/2027"));
    EXPECT_EQ(cell(300, 0), QStringLiteral("12/15/2051"));

    click("Option2");
    calculate();
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Payment  Year"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1/15/2027"));
    EXPECT_EQ(cell(25, 0), QStringLiteral("1/15/2051"));

    // The second click goes back to numbers without a dialog.
    click("MDateNumber");
    EXPECT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(find<QPushButton>("MDateNumber")->text(), QStringLiteral("&View payment date"));
    calculate();
    EXPECT_EQ(cell(1, 0), QStringLiteral("   1"));
}

TEST_F(TablesScreen, QuickHelpOpensInPlaceOfTheGridAndClosesByButtonOrCalculate) {
    MortgageCalc& screen = open(1);
    calculate();
    click("MHelp");
    EXPECT_EQ(st().QuickHelpShown, 1);
    EXPECT_EQ(screen.MHelp->text(), QStringLiteral("Close &Help"));
    EXPECT_TRUE(screen.MTextBox->isVisible());
    EXPECT_FALSE(screen.MGrid->isVisible());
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
    MortgageCalc& loan = open(2);
    click("MHelp");
    EXPECT_TRUE(loan.MTextBox->toPlainText().startsWith(
        QStringLiteral("                          How to use for Car")));
}

TEST_F(TablesScreen, TermsAboveTheLimitBecomeTheLimit) {
    struct Case {
        int tableKind;
        const char* typed;
        const char* message;
        const char* shown;
        const char* toFinalPayment; // years for mortgages, months for personal loans
    };
    const Case cases[] = {
        {1, "45", "Wrong entry, 40 Years limit.", "              40", "       40.00"},
        {2, "500", "Wrong entry, 480 Month limit.", "             480", "      480.00"},
    };
    for (const Case& c : cases) {
        MortgageCalc& screen = open(c.tableKind);
        ModalWatcher watcher;
        typeInto("InTerm", QString::fromLatin1(c.typed));
        ASSERT_EQ(watcher.texts(), QStringList{QString::fromLatin1(c.message)}) << c.typed;
        EXPECT_EQ(screen.InTerm->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(st().LoanInputs[3], 40.0f);
        EXPECT_EQ(st().InputChanged, 0);
        calculate();
        EXPECT_GT(st().ScheduleRowCount, 0) << c.typed;
        EXPECT_EQ(label("EndMortYear"), QString::fromLatin1(c.toFinalPayment));
        EXPECT_EQ(watcher.seen().size(), 1);
    }
}

TEST_F(TablesScreen, FailedCalculationsShowTheirMessagesAndCountNothing) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        QStringList messages;
    };
    const Case cases[] = {
        // A letter empties the box (and beeps); an empty box is accepted as 0.
        {"empty rate",
         [this] { typeInto("InRate", QStringLiteral("x")); },
         {QStringLiteral("Wrong entry, try again.")}},
        {"zero term",
         [this] { typeInto("InTerm", QStringLiteral("0")); },
         {QStringLiteral("Wrong entry, try again.")}},
        // A term of 41 years can only arrive without the box (a file), never typed.
        {"41 years",
         [this] { st().LoanInputs[3] = 41.0f; },
         {QStringLiteral("Wrong entry, 40 Years limit."),
          QStringLiteral("Wrong entry, try again.")}},
    };
    for (const Case& c : cases) {
        open(1);
        c.enter();
        ModalWatcher watcher;
        calculate();
        EXPECT_EQ(watcher.texts(), c.messages) << c.name;
        EXPECT_EQ(st().ScheduleRowCount, 0) << c.name;
        EXPECT_EQ(label("InMonthPI"), QString()) << c.name;
        EXPECT_EQ(cell(1, 1), QString()) << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    }
    // An emptied principal is accepted as 0 and shown as such.
    open(1);
    typeInto("InPrincipal", QStringLiteral("x"));
    EXPECT_EQ(find<QLineEdit>("InPrincipal")->text(), QStringLiteral("            $.00"));
    EXPECT_EQ(st().LoanInputs[1], 0.0f);
}

// Every cent typed is kept, shown and computed with: a 32-bit principal would show
// $654,321.40 and charge interest on 654,321.375.
TEST_F(TablesScreen, APrincipalKeepsItsCents) {
    MortgageCalc& screen = open(1);
    typeInto("InPrincipal", QStringLiteral("654321.37"));
    EXPECT_EQ(screen.InPrincipal->text(), QStringLiteral("     $654,321.37"));
    EXPECT_EQ(st().LoanInputs[1], 654321.37);
    calculate();
    ASSERT_GT(st().ScheduleRowCount, 0);
    // Years shown: the interest of the first year and the principal repaid to the cent.
    EXPECT_EQ(st().Schedule(1, 2).toFixed4(), QStringLiteral("65973.5067"));
    EXPECT_EQ(st().Schedule(25, 6).toFixed4(), QStringLiteral("654321.3700"));
}

TEST_F(TablesScreen, FirstKeyReplacesAndPicksKeepUntypedBoxes) {
    MortgageCalc& screen = open(1);
    typeInto("InPrincipal", QStringLiteral("150000"));
    EXPECT_EQ(screen.InPrincipal->text(), QStringLiteral("     $150,000.00"));
    EXPECT_EQ(st().LoanInputs[1], 150000.0f);
    typeInto("InRate", QStringLiteral("6.5.7"));
    EXPECT_EQ(screen.InRate->currentText(), QStringLiteral("         6.500%"));
    EXPECT_EQ(st().LoanInputs[2], 6.5f);

    calculate();
    ASSERT_GT(st().ScheduleRowCount, 0);
    // A typed key in a choice-only box beeps, keeps the choice and clears the results.
    const int beeps = m_beeps;
    QTest::keyClick(focusOn("Comperiod"), Qt::Key_Q);
    EXPECT_EQ(m_beeps, beeps + 1);
    EXPECT_EQ(screen.Comperiod->currentText(), QStringLiteral("      Monthly"));
    EXPECT_EQ(st().ScheduleRowCount, 0);
    EXPECT_EQ(label("InMonthPI"), QString());

    // After a pick the focus may pass through boxes that were not typed into: they keep
    // their values rather than reading the currency symbol as 0.
    pick("FreqPmt", QStringLiteral("  Semimonthly"));
    EXPECT_EQ(st().InputChanged, 1);
    QTest::keyClick(focusOn("InPrincipal"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(st().LoanInputs[1], 150000.0f);
    EXPECT_EQ(screen.InPrincipal->text(), QStringLiteral("     $150,000.00"));
    EXPECT_EQ(st().LoanInputs[2], 6.5f);

    // A click on Calculate accepts the box being typed into first.
    QTest::keyClicks(focusOn("InPrincipal"), QStringLiteral("50000"));
    click("MCalc");
    EXPECT_EQ(st().LoanInputs[1], 50000.0f);
    EXPECT_EQ(screen.InPrincipal->text(), QStringLiteral("      $50,000.00"));
    EXPECT_GT(st().ScheduleRowCount, 0);

    // Enter moves through the boxes to Calculate, and Enter there calculates.
    focusOn("InPrincipal");
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(screen.MCalc->hasFocus());
    QTest::keyClick(screen.MCalc, Qt::Key_Return);
    EXPECT_EQ(label("NumPmtsYear"), QStringLiteral("          24"));
}

TEST_F(TablesScreen, ExitReleasesTheTablesAndReturnsToTheMenu) {
    MenuMain* menu = new MenuMain(*m_window);
    RegisterCalculators(*menu);
    m_window->setMenu(menu);
    QTest::mouseClick(menu->MortCalc, Qt::LeftButton);
    m_screen = m_window->findChild<MortgageCalc*>();
    ASSERT_NE(m_screen, nullptr);
    EXPECT_EQ(st().TableKind, 1);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Mortgage Tables"));
    EXPECT_FALSE(menu->isVisible());

    click("Option1");
    calculate();
    ASSERT_EQ(st().ScheduleRowCount, 301);
    QPointer<MortgageCalc> screen = m_screen;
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

TEST_F(TablesScreen, CommandsThatNeedAScheduleSayNothingIsCalculated) {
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

// ---- Schedule files: saved and opened through the chooser, answered by typing a name.

class TablesFiles : public TablesScreen {
public:
    void SetUp() override {
        TablesScreen::SetUp();
        st().FileDialogPath = m_dir.path() + "/";
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Presses `button` and answers the chooser with `name` (Cancel when empty), running
    // `meanwhile` just before; returns the messages shown.
    QStringList pressAndChoose(const char* button, const QString& name,
                               std::function<void()> meanwhile = {}) {
        const QStringList messages = PressAndChoose([&] { click(button); }, name, meanwhile);
        EXPECT_TRUE(m_screen->isVisible()) << "the screen is shown again";
        EXPECT_EQ(st().FileDialogMode, 0);
        return messages;
    }
    // Saves over the existing file `name`, answering its replace question with Yes; returns
    // the texts shown. The chooser's button is clicked from the event loop, not from the
    // watcher's own poll, so that the watcher sees the question the chooser then asks.
    QStringList saveReplacing(const QString& name) {
        ModalWatcher watcher([name](ModalRecord& r) {
            if (auto* chooser = qobject_cast<FileInfo*>(r.widget)) {
                chooser->TextBox->setText(name);
                QTimer::singleShot(0, chooser->DlgButton0, &QPushButton::click);
            } else if (r.objectName == QLatin1String("AllYesNo")) {
                ModalWatcher::clickButton(r.widget, QStringLiteral("AllYes"));
            } else if (auto* dialog = qobject_cast<QDialog*>(r.widget)) {
                dialog->reject();
            }
        });
        click("MSaveFile");
        EXPECT_EQ(st().FileDialogMode, 0);
        QStringList texts;
        for (const ModalRecord& r : watcher.seen())
            if (r.objectName != QLatin1String("FileInfo"))
                texts << r.text;
        return texts;
    }
    QByteArray fileBytes(const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    struct Shown {
        QString principal, rate, term, compounding, frequency, dateButton, payment, total;
        bool allPayments;
        bool operator==(const Shown&) const = default;
    };
    // The input boxes without their alignment blanks, which differ between the defaults, a
    // typed entry and an opened file; the choice texts as they stand.
    Shown shown() {
        return {m_screen->InPrincipal->text().trimmed(),
                m_screen->InRate->currentText().trimmed(),
                m_screen->InTerm->currentText().trimmed(),
                m_screen->Comperiod->currentText(),
                m_screen->FreqPmt->currentText(),
                m_screen->MDateNumber->text(),
                label("InMonthPI"),
                label("AllPayments"),
                m_screen->Option1->isChecked()};
    }
    QTemporaryDir m_dir;
};

void PrintTo(const TablesFiles::Shown& s, std::ostream* os) {
    *os << QStringList{s.principal, s.rate,       s.term,    s.compounding,
                       s.frequency, s.dateButton, s.payment, s.total}
               .join(u'|')
               .toStdString()
        << (s.allPayments ? " all" : " annual");
}

TEST_F(TablesFiles, SaveThenOpenGivesTheSameScreen) {
    const struct {
        const char* what;
        int kind;
        std::function<void(TablesFiles&)> enter;
        const char* term; // as the term box shows it after the open, in 16 columns
    } cases[] = {
        {"mortgage, semimonthly, every payment, additional payments", 1,
         [](TablesFiles& t) {
             t.typeInto("InPrincipal", QStringLiteral("123456.78"));
             t.pick("FreqPmt", QStringLiteral("  Semimonthly"));
             t.pick("Comperiod", QStringLiteral("    Quarterly"));
             t.click("Option1");
             ProgramState& s = t.st();
             s.PrePayYears = 25;
             for (int year = 1; year <= 25; ++year)
                 s.PrePayTable(year, 1) = Money::fromUnits(year);
             s.PrePayTable(3, 2) = Money::fromRaw(15000000);
             s.PrePayCount = 1;
             s.PrePayMonth = 5;
         },
         "              25"},
        {"a principal with cents beyond a float's precision", 1,
         [](TablesFiles& t) { t.typeInto("InPrincipal", QStringLiteral("654321.37")); },
         "              25"},
        {"loan of 36 months, weekly, typed days, payment dates", 2,
         [](TablesFiles& t) {
             t.typeInto("InTerm", QStringLiteral("36"));
             t.pick("FreqPmt", QStringLiteral("      1 Week"));
             ApplyDaysInYearChoice(t.st(), kDaysInYearTyped, 364.5f);
             t.st().ViewPaymentDates = 1;
             t.m_screen->MDateNumber->setText(QStringLiteral("&View payment No."));
         },
         "              36"},
    };
    for (const auto& c : cases) {
        open(c.kind);
        c.enter(*this);
        calculate();
        const Shown before = shown();
        const ProgramState saved = st();
        const QString name = c.kind == 1 ? QStringLiteral("a.kmd") : QStringLiteral("a.kld");
        QFile::remove(path(name)); // left by an earlier case: a new file asks nothing
        EXPECT_EQ(pressAndChoose("MSaveFile", name), QStringList()) << c.what;
        const QByteArray bytes = fileBytes(name);
        EXPECT_TRUE(bytes.endsWith("\r\n")) << c.what;
        EXPECT_EQ(bytes.split(',').value(0), QByteArray::number(saved.LoanInputs[1], 'g', 15))
            << c.what;

        open(c.kind); // a fresh visit with the defaults
        EXPECT_EQ(pressAndChoose("MLoadFile", name), QStringList()) << c.what;
        EXPECT_EQ(shown(), before) << c.what;
        EXPECT_EQ(m_screen->InTerm->currentText(), QString::fromLatin1(c.term)) << c.what;
        EXPECT_EQ(st().LoanInputs, saved.LoanInputs) << c.what;
        EXPECT_EQ(st().DaysInYear, saved.DaysInYear) << c.what;
        EXPECT_EQ(st().PeriodsPerYear1Week, saved.PeriodsPerYear1Week) << c.what;
        EXPECT_EQ(st().PrePayYears, saved.PrePayYears) << c.what;
        EXPECT_EQ(st().PrePayTable(3, 2), saved.PrePayTable(3, 2)) << c.what;
        EXPECT_EQ(st().ScheduleRowCount, saved.ScheduleRowCount) << c.what;
        EXPECT_EQ(st().ReportText[1], saved.ReportText[1]) << c.what;
        EXPECT_EQ(c.kind == 1 ? st().LastMortgageFileName : st().LastLoanFileName, name);

        // Saved again, the file is the same byte for byte.
        EXPECT_EQ(saveReplacing(name), QStringList{" " + name + " already exists. Replace it?"})
            << c.what;
        EXPECT_EQ(fileBytes(name), bytes) << c.what;
    }
}

TEST_F(TablesFiles, AFailedOpenChangesNothingOnTheScreen) {
    const QByteArray sound = "100000,10.125,25,\"      Monthly\",\"      Monthly\",\"\",0,1,1,";
    const struct {
        const char* what;
        QByteArray bytes;
        bool missing;
    } cases[] = {
        {"empty file", "", false},
        {"too few items", sound + "0,0", false},
        {"quoted text for a number", sound + "\"0\",0,1", false},
        {"more additional payment lines than a term has years", sound + "46,0,1,365,\"O\",0",
         false},
        {"missing file", "", true},
    };
    for (const auto& c : cases) {
        open(1);
        typeInto("InPrincipal", QStringLiteral("5000"));
        calculate();
        const Shown before = shown();
        const ProgramState held = st();
        st().LastMortgageFileName = QStringLiteral("x.kmd");
        writeFile("x.kmd", c.bytes);
        // A missing file: listed when the chooser opened, gone when it is read.
        auto removeIt = [this] { QFile::remove(path("x.kmd")); };
        EXPECT_EQ(pressAndChoose("MLoadFile", QStringLiteral("x.kmd"),
                                 c.missing ? std::function<void()>(removeIt) : nullptr),
                  QStringList{QStringLiteral(
                      "File not found or wrong format. Check Filename and/or Directory.")})
            << c.what;
        EXPECT_EQ(shown(), before) << c.what;
        EXPECT_EQ(st().LoanInputs, held.LoanInputs) << c.what;
        EXPECT_EQ(st().ScheduleRowCount, held.ScheduleRowCount) << c.what;
        EXPECT_TRUE(st().LastMortgageFileName.isEmpty()) << c.what;
    }
}

TEST_F(TablesFiles, OpensThePreviousLayoutAndCancelsQuietly) {
    open(2);
    writeFile("old.kld", "20000,9,2,\"       Annual\",\"      Monthly\",\"\",0,1,2,0,0,2\r\n");
    EXPECT_EQ(pressAndChoose("MLoadFile", QStringLiteral("old.kld")), QStringList());
    EXPECT_EQ(m_screen->InTerm->currentText(), QStringLiteral("              24"));
    EXPECT_EQ(m_screen->InRate->currentText(), QStringLiteral("         9.000%"));
    EXPECT_EQ(m_screen->InPrincipal->text(), QStringLiteral("      $20,000.00"));
    EXPECT_EQ(m_screen->Comperiod->currentText(), QStringLiteral("       Annual"));
    EXPECT_TRUE(m_screen->Option1->isChecked());
    EXPECT_NE(st().ScheduleRowCount, 0) << "opening recalculates";

    const Shown before = shown();
    EXPECT_EQ(pressAndChoose("MLoadFile", QString()), QStringList());
    EXPECT_EQ(pressAndChoose("MSaveFile", QString()), QStringList());
    EXPECT_EQ(shown(), before);
}

TEST_F(TablesFiles, AFailedSaveKeepsTheOldFileAndTheRememberedName) {
    open(1);
    calculate();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dir.kmd"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("sub/dir.kmd"));
    writeFile("keep.kmd", "old");
    st().LastMortgageFileName = QStringLiteral("keep.kmd");
    const QStringList bad{QStringLiteral("Bad Filename. Must be in the form MYFILE.KMD")};
    for (const char* name : {"dir.kmd", "sub/dir.kmd"})
        EXPECT_EQ(pressAndChoose("MSaveFile", QString::fromLatin1(name)), bad) << name;
    EXPECT_TRUE(QFileInfo(path("dir.kmd")).isDir());
    EXPECT_EQ(fileBytes("keep.kmd"), QByteArray("old"));
    EXPECT_EQ(st().LastMortgageFileName, QStringLiteral("keep.kmd"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"keep.kmd"});
    EXPECT_EQ(QDir(path("sub")).entryList(QDir::Files), QStringList());

    // Saving over an existing file replaces it after a Yes.
    st().FileDialogPath = m_dir.path() + "/"; // the typed directory became the chooser's
    EXPECT_EQ(saveReplacing(QStringLiteral("keep.kmd")),
              QStringList{" keep.kmd already exists. Replace it?"});
    EXPECT_TRUE(fileBytes("keep.kmd").startsWith("100000,10.125,25,"));
}

// The printout takes the screen's own texts: its boxes, its labels and its grid.
TEST_F(TablesScreen, PrinterPrintsWhatTheScreenShowsAfterTheHeaderDialog) {
    open(1);
    typeInto("InPrincipal", QStringLiteral("123456.78"));
    pick("FreqPmt", QStringLiteral(" Biweekly(Acc)"));
    click("Option1");
    calculate();
    RecordingTextDevice paper;
    m_screen->setPrintDevice(&paper);

    // A cancelled header prints nothing.
    {
        ModalWatcher cancel([](ModalRecord& r) { ModalWatcher::clickButton(r.widget, "NAcept"); });
        click("MPrinter");
        ASSERT_EQ(cancel.seen().size(), 1);
        EXPECT_EQ(cancel.seen()[0].objectName, QStringLiteral("PrinterHeaderInput"));
    }
    EXPECT_TRUE(paper.pages().empty());

    ModalWatcher watcher([](ModalRecord& r) {
        auto* box = r.widget->findChild<QLineEdit*>(QStringLiteral("InFName"));
        QTest::keyClicks(box, QStringLiteral("Offer for Elm Street"));
        ModalWatcher::clickButton(r.widget, "Acept");
    });
    click("MPrinter");
    ASSERT_EQ(watcher.seen().size(), 1); // the header dialog, no message
    ASSERT_FALSE(paper.pages().empty());
    const QStringList& first = paper.pages().front();
    EXPECT_EQ(first[1], QStringLiteral(" Offer for Elm Street"));
    EXPECT_TRUE(first[10].startsWith(QStringLiteral(" $123,456.78    10.125%       25")))
        << first[10].toStdString();
    EXPECT_TRUE(first[10].endsWith(QStringLiteral("   Biweekly(Acc)")));
    EXPECT_TRUE(first[17].contains(label("InMonthPI").trimmed())) << first[17].toStdString();
    EXPECT_TRUE(first[17].contains(QStringLiteral(" 26.00 ")));
    // Row 1 carries the grid's texts at the printout's columns.
    EXPECT_EQ(first[24].mid(1, 7), QStringLiteral("   1  1"));
    EXPECT_EQ(first[24].mid(12, 9).trimmed(), cell(1, 1));
    EXPECT_EQ(first[24].mid(64, 12).trimmed(), cell(1, 5));
    const QStringList& last = paper.pages().back();
    EXPECT_TRUE(last.back().startsWith(QStringLiteral(" Total:")));
    EXPECT_TRUE(last.back().endsWith(cell(st().ScheduleRowsShown + 2, 5)));
    EXPECT_EQ(st().PrintLinesPerPage, 53);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Splits one line of the CLI's CSV into its fields (quoted fields may hold commas).
QStringList CsvFields(const QString& line) {
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"' && quoted && i + 1 < line.size() && line[i + 1] == u'"')
            fields.back() += line[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

// The grid and kestrane-cli show the same schedule from the same inputs: every cell of every
// row that has text, and the seven result labels.
TEST_F(TablesScreen, GridShowsWhatTheCommandLinePrints) {
    struct Case {
        const char* name;
        int tableKind;
        std::function<void()> enter;
        QStringList cliArgs;
    };
    const auto withPayments = [this] {
        // What the additional payments editor leaves for years 1, 2 and 5 in month 6.
        for (int year : {1, 2, 5}) {
            st().PrePayTable(year, PrePayCol::YearNumber) = Money::fromUnits(year);
            st().PrePayTable(year, PrePayCol::Amount) = Money::fromUnits(1000 * year);
        }
        st().PrePayCount = 3;
        st().PrePayMonth = PrePayCodeOfMonth(6);
    };
    const QStringList extras = {"--extra", "1:1000", "--extra",       "2:2000",
                                "--extra", "5:5000", "--extra-month", "6"};
    const Case cases[] = {
        {"mortgage, every payment by date, biweekly, additional payments", 1,
         [&] {
             pick("FreqPmt", QStringLiteral(" Biweekly(Acc)"));
             click("Option1");
             st().ViewPaymentDates = 1;
             withPayments();
         },
         QStringList{"--principal", "100000", "--rate", "10.125", "--term", "25", "--frequency",
                     "biweekly-acc", "--view", "all", "--first-date", "2027-01-15"} +
             extras},
        {"mortgage, annual, additional payments", 1,
         [&] {
             typeInto("InPrincipal", QStringLiteral("1234567.89"));
             withPayments();
         },
         QStringList{"--principal", "1234567.89", "--rate", "10.125", "--term", "25"} + extras},
        {"personal loan, every payment, quarterly compounding",
         2,
         [&] {
             pick("Comperiod", QStringLiteral("    Quarterly"));
             click("Option1");
         },
         {"--loan", "--principal", "20000", "--rate", "10.125", "--term", "48", "--compounding",
          "quarterly", "--view", "all"}},
    };
    for (const Case& c : cases) {
        st().PrePayMonth = kPrePayMonthFirst; // as leaving the screen sets it
        open(c.tableKind);
        c.enter();
        calculate();
        ASSERT_GT(st().ScheduleRowCount, 0) << c.name;

        const CliRun csv = RunCli(&runScheduleCommand, c.cliArgs + QStringList{"--format", "csv"});
        ASSERT_EQ(csv.status, kExitOk) << c.name << csv.err.toStdString();
        QList<QStringList> shown;
        for (int r = 0; r < grid().rows(); ++r) {
            QStringList row;
            for (int col = 0; col < grid().cols(); ++col)
                row << cell(r, col).trimmed();
            if (!row.join(QString()).isEmpty())
                shown << row;
        }
        QList<QStringList> printed;
        for (const QString& line : csv.out.split(u'\n', Qt::SkipEmptyParts))
            printed << CsvFields(line);
        ASSERT_EQ(shown.size(), printed.size()) << c.name;
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], printed[i]) << c.name << ", grid line " << i;

        const CliRun text = RunCli(&runScheduleCommand, c.cliArgs);
        for (const char* name : {"InDays", "PeriodicR", "NumPmtsYear", "EndMortYear", "InMonthPI",
                                 "AllPayments", "TotSavd"})
            EXPECT_TRUE(text.out.contains(label(name) + u'\n')) << c.name << ", " << name;
    }
}

// What a box shows is what is computed: a pasted term keeps the digits typing would keep.
TEST_F(TablesScreen, APastedTermShowsWhatIsComputed) {
    open(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("12.5"));
    QWidget* term = focusOn("InTerm");
    QTest::keyClick(term, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(term, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_screen->InTerm->currentText(), QStringLiteral("125"));
    EXPECT_EQ(m_beeps, 1);
    QTest::keyClick(term, Qt::Key_Tab);
    EXPECT_EQ(m_screen->InTerm->currentText(), QStringLiteral("             125"));
    calculate();
    EXPECT_EQ(label("EndMortYear"), QStringLiteral("      125.00"));
}

// A box changed in place still holds its formatting; it reads as the number it shows.
TEST_F(TablesScreen, ABoxEditedInPlaceReadsWithoutItsFormatting) {
    struct Case {
        const char* box;
        std::vector<Qt::Key> keys;
        const char* shown;
        int input;
        double stored;
    };
    const Case cases[] = {
        {"InPrincipal",
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
          Qt::Key_Left, Qt::Key_Delete},
         "      $10,000.00",
         1,
         10000.0},
        {"InRate",
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete},
         "        10.120%",
         2,
         double(10.12f)},
        {"InTerm", {Qt::Key_End, Qt::Key_Left, Qt::Key_Delete}, "               2", 3, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        open(1);
        QWidget* box = focusOn(c.box);
        for (Qt::Key key : c.keys)
            QTest::keyClick(box, key);
        QTest::keyClick(box, Qt::Key_Tab);
        const auto* line = qobject_cast<QLineEdit*>(box);
        const QString shown = line ? line->text() : qobject_cast<QComboBox*>(box)->currentText();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(st().LoanInputs[std::size_t(c.input)], c.stored);
    }
}

// The window opens where every column shows whole, lets the grid's columns and the inputs
// share a larger window, and cannot be made smaller than its designed size.
TEST_F(TablesScreen, ColumnsShowWholeAtTheFirstSizeAndShareALargerWindow) {
    m_window->resize(DefaultMainWindowSize(QSize(1920, 1080)));
    ASSERT_EQ(m_window->size(), QSize(960, 676));
    MortgageCalc& screen = open(1);
    click("Option1");
    calculate();
    QApplication::processEvents();
    QTableView* table = grid().table();
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const int input = screen.InPrincipal->width();
    const int label = screen.InMonthPI->width();

    m_window->resize(1280, 1024);
    QApplication::processEvents();
    int columns = 0;
    for (int c = 0; c < grid().cols(); ++c)
        columns += grid().colWidthPixels(c);
    EXPECT_EQ(columns, table->viewport()->width());
    EXPECT_GT(screen.InPrincipal->width(), input);
    EXPECT_GT(screen.InMonthPI->width(), label);

    // The smallest window still shows every result whole, inside the screen.
    m_window->resize(500, 350);
    EXPECT_EQ(m_window->size(), QSize(640, 451));
    QApplication::processEvents();
    for (const QLabel* l : {screen.InMonthPI, screen.AllPayments, screen.TotSavd}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_LE(l->mapTo(&screen, QPoint(l->width(), 0)).x(), screen.width());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()),
                  l->contentsRect().width());
    }
}

// Amount boxes take amounts below one billion; every amount such a principal gives shows whole
// in its label or grid cell, and one wider still shows as "#####" rather than cut.
TEST_F(TablesScreen, AmountsAreLimitedAndShowWhole) {
    m_window->resize(960, 676);
    MortgageCalc& screen = open(1);
    QWidget* principal = focusOn("InPrincipal");
    QTest::keyClicks(principal, QStringLiteral("9999999999"));
    EXPECT_EQ(screen.InPrincipal->text(), QStringLiteral("999999999"));
    EXPECT_EQ(m_beeps, 1);
    QTest::keyClicks(principal, QStringLiteral(".9999")); // a third decimal would show a billion
    EXPECT_EQ(screen.InPrincipal->text(), QStringLiteral("999999999.99"));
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
        typeInto("InPrincipal", QString::fromLatin1(c.principal));
        typeInto("InRate", QString::fromLatin1(c.rate));
        typeInto("InTerm", QString::fromLatin1(c.years));
        click("Option1");
        calculate();
        ASSERT_GT(st().ScheduleRowCount, 0);
        QApplication::processEvents();
        if (*c.allPayments) {
            EXPECT_EQ(label("AllPayments"), QString::fromLatin1(c.allPayments));
        }
        for (const char* name : {"InMonthPI", "AllPayments", "TotSavd"}) {
            const QLabel* l = find<QLabel>(name);
            EXPECT_TRUE(showsWhole(l, l->text().trimmed(), l->contentsRect().width())) << name;
            EXPECT_FALSE(l->text().trimmed().endsWith(u'.')) << name;
        }
        EXPECT_TRUE(showsWhole(screen.InPrincipal, screen.InPrincipal->text().trimmed(),
                               screen.InPrincipal->width() - 8));
        for (int r = 1; r < grid().rows(); ++r)
            for (int col = 0; col < grid().cols(); ++col)
                ASSERT_TRUE(showsWhole(grid().table(), cell(r, col), grid().colWidthPixels(col)))
                    << "row " << r << ", column " << col << ": " << cell(r, col).toStdString();
    }
    EXPECT_TRUE(label("AllPayments").contains(QStringLiteral("#####")));
}

// Back on the menu, the focus is on the button that opened the screen, so Space opens that
// screen again rather than the next one. Every screen takes its exit key at once.
TEST_F(TablesScreen, BackOnTheMenuTheFocusIsOnTheButtonThatOpenedTheScreen) {
    auto* menu = new MenuMain(*m_window);
    RegisterCalculators(*menu);
    m_window->setMenu(menu);
    m_window->showMenu();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    menu->MortCalc->setFocus();
    struct Case {
        QPushButton* MenuMain::*button;
        Qt::Key key;
    };
    const Case cases[] = {{&MenuMain::MortCalc, Qt::Key_T},
                          {&MenuMain::CompMort, Qt::Key_C},
                          {&MenuMain::PersonalLoan, Qt::Key_L},
                          {&MenuMain::MFindFactor, Qt::Key_M}};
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
