// The comparison screen driven as a user drives it: keys, Enter, focus changes and clicks,
// with the labels and grid cells read back by object name.
#include "app/main_menu.h"
#include "app/main_window.h"
#include "compare/comparison_data.h"
#include "compare/comparison_help_text.h"
#include "compare/comparison_screen.h"
#include "finance/frequencies.h"
#include "print/text_device.h"
#include "support/cli_run.h"
#include "support/file_chooser_answer.h"
#include "support/full_folder.h"
#include "support/modal_helper.h"
#include "support/remark_places.h"
#include "support/screen_driver.h"
#include "support/test_window.h"
#include "widgets/entry_behaviour.h"
#include "widgets/ms_grid.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

namespace {

class ComparisonScreenTest : public ::testing::Test, public ScreenDriver {
protected:
    void SetUp() override {
        m_window = NewTestWindow();
        SetBeepHook([this] { ++m_beeps; });
    }
    void TearDown() override {
        SetBeepHook(nullptr);
        m_window.reset();
    }

    ComparisonScreen& open() {
        m_screen = new ComparisonScreen(st(), *m_window);
        m_window->showScreen(m_screen);
        attach(m_window.get(), m_screen);
        QApplication::processEvents();
        return *m_screen;
    }

    ProgramState& st() { return m_window->state(); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    MsGrid& upper() { return *m_screen->comparisonGrid; }
    MsGrid& lower() { return *m_screen->paymentsGrid; }
    QStringList upperRow(int row) {
        QStringList texts;
        for (int c = 0; c < upper().cols(); ++c)
            texts << upper().text(row, c);
        return texts;
    }
    QStringList lowerColumn(int col) {
        QStringList texts;
        for (int r = 0; r < lower().rows(); ++r)
            texts << lower().text(r, col);
        return texts;
    }
    void calculate() { click("calculateButton"); }

    // Types `amounts` into the years 1, 2, ... of the additional payments editor, picks the
    // month option `monthIndex` and presses OK.
    void enterAdditionalPayments(const QStringList& amounts, int monthIndex = 0) {
        ModalWatcher watcher([&](ModalRecord& r) {
            auto* month = r.widget->findChild<QRadioButton*>(
                QStringLiteral("monthOptions(%1)").arg(monthIndex));
            QTest::mouseClick(month, Qt::LeftButton);
            auto* editor = r.widget->findChild<MsGrid*>(QStringLiteral("amountsGrid"));
            QTableView* table = editor->table();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              editor->cellRect(1, 1).center());
            for (const QString& amount : amounts) {
                QTest::keyClicks(table, amount);
                QTest::keyClick(table, Qt::Key_Return);
            }
            ModalWatcher::clickButton(r.widget, QStringLiteral("okButton"));
        });
        click("additionalPaymentsButton");
        ASSERT_EQ(watcher.seen().size(), 1);
        EXPECT_EQ(watcher.seen().first().objectName, QStringLiteral("AdditionalPaymentsEditor"));
    }

    std::unique_ptr<MainWindow> m_window;
    ComparisonScreen* m_screen = nullptr;
    int m_beeps = 0;
};

} // namespace

TEST_F(ComparisonScreenTest, MenuOpensItWithItsDefaultsAndExitReturns) {
    MainMenu* menu = &ShowTestMenu(*m_window);
    st().DefaultCompounding = 2;
    st().PrePayTable(3, 2) = Money::fromUnits(500); // entered on another screen
    ASSERT_TRUE(menu->comparisonButton->isEnabled());
    QTest::mouseClick(menu->comparisonButton, Qt::LeftButton);
    QApplication::processEvents();
    auto* screen = m_window->findChild<ComparisonScreen*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Mortgage Comparison Tables"));
    EXPECT_EQ(screen->principalBox->text(), QStringLiteral("   $100,000.00"));
    EXPECT_EQ(screen->rateBox->currentText(), QStringLiteral("         10.125%"));
    EXPECT_EQ(screen->termBox->currentText(), QStringLiteral("            25"));
    EXPECT_EQ(screen->compoundingBox->currentText(), QStringLiteral("    Quarterly"));
    EXPECT_EQ(screen->frequencyBox->count(), 6);
    EXPECT_TRUE(st().PrePayTable(3, 2).isZero());
    EXPECT_EQ(st().DaysInYearChoice, 1);
    EXPECT_EQ(st().ShowPayments, 2);
    EXPECT_EQ(screen->comparisonGrid->rows(), 13);
    EXPECT_EQ(screen->comparisonGrid->cols(), 8);
    EXPECT_EQ(screen->comparisonGrid->text(0, 0), QStringLiteral("Row, Days Compound Frequency"));
    EXPECT_EQ(screen->comparisonGrid->text(0, 7), QStringLiteral("Total     Interest  Payments"));
    EXPECT_EQ(screen->paymentsGrid->rows(), 10);
    EXPECT_EQ(screen->paymentsGrid->cols(), 8);

    attach(m_window.get(), screen);
    calculate();
    EXPECT_EQ(st().ScheduleRowCount, 1);
    click("exitButton");
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Kestrane Menu"));
    EXPECT_EQ(st().ScheduleRowCount, 0);
    EXPECT_TRUE(st().ReportText.isEmpty());
    EXPECT_FALSE(st().GraphData(1, 1).isValid());
    EXPECT_EQ(st().ShowPayments, 0);
}

TEST_F(ComparisonScreenTest, EachCalculateAppendsARow) {
    ComparisonScreen& screen = open();
    calculate();
    EXPECT_EQ(upperRow(1), (QStringList{"01 Norm M 1m  ", "25", "25.00", "12 ", "$100,000.00",
                                        "10.125", "$917.53", "$175,258.20"}));
    EXPECT_EQ(label("daysLabel"), QStringLiteral("Normal"));
    EXPECT_EQ(label("rateFactorLabel"), QStringLiteral("0.0084375"));

    // A typed rate and an accelerated frequency picked with the keys, then a principal typed
    // and Calculate pressed by its access key, which accepts the principal first.
    typeInto("rateBox", QStringLiteral("8"));
    EXPECT_EQ(screen.rateBox->currentText(), QStringLiteral("          8.000%"));
    pick("frequencyBox", QStringLiteral(" Biweekly(Acc)"));
    QTest::keyClick(screen.frequencyBox, Qt::Key_Return); // moves on to Calculate
    EXPECT_EQ(QApplication::focusWidget(), screen.calculateButton);
    QTest::keyClicks(focusOn("principalBox"), QStringLiteral("250000.5"));
    QTest::keyClick(screen.principalBox, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.comparison().RowCount == 2; }));
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("     $250,000.50"));
    EXPECT_EQ(upper().text(2, 0), QStringLiteral("02 5.00 M b(a)"));
    EXPECT_EQ(upper().text(2, 4), QStringLiteral("$250,000.50"));
    EXPECT_EQ(upper().text(2, 5), QStringLiteral("8.000"));
    EXPECT_EQ(upperRow(1).at(0), QStringLiteral("01 Norm M 1m  ")); // row 1 stays
    EXPECT_EQ(label("daysLabel"), QStringLiteral("365"));
    EXPECT_EQ(st().ScheduleRowCount, 2);
    EXPECT_EQ(screen.comparison().RowCount, 2);
    EXPECT_EQ(upper().row(), 1);
    EXPECT_EQ(upper().col(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ComparisonScreenTest, AppliedPaymentsFillTheLowerGridUntilTheTermIsLeftOrPicked) {
    open();
    enterAdditionalPayments({"1000", "2000", "500"}, 3); // month 4
    EXPECT_EQ(st().PrePayCount, 3);
    calculate();
    EXPECT_TRUE(upper().text(1, 2).startsWith(u'*'));
    EXPECT_EQ(lowerColumn(0).mid(0, 5),
              (QStringList{" Yr. Mth", " 1    4", " 2    4", " 3    4", ""}));
    EXPECT_EQ(lowerColumn(1).mid(0, 5),
              (QStringList{" Row     1", "  1,000.00", "  2,000.00", "    500.00", ""}));

    // The payments stay for later Calculates: the second list goes beside the first.
    pick("frequencyBox", QStringLiteral("  Semimonthly"));
    calculate();
    EXPECT_EQ(lower().text(0, 3), QStringLiteral(" Row     2"));
    EXPECT_EQ(lower().text(3, 2), QStringLiteral(" 3    4"));
    EXPECT_EQ(lower().text(1, 0), QStringLiteral(" 1    4")); // the first list stays

    // Leaving the amortization box, even unchanged, discards them.
    QTest::keyClick(focusOn("termBox"), Qt::Key_Tab);
    EXPECT_EQ(st().PrePayCount, 0);
    calculate();
    EXPECT_EQ(upper().text(3, 2), QStringLiteral("24.79"));
    EXPECT_EQ(lower().text(0, 4), QString());

    // So does a term picked from its list.
    enterAdditionalPayments({"100"});
    pick("termBox", QStringLiteral("30"));
    EXPECT_TRUE(st().PrePayTable(1, 2).isZero());
    QTest::keyClick(m_screen->termBox, Qt::Key_Tab);
    calculate();
    EXPECT_EQ(upper().text(4, 1), QStringLiteral("30"));
    EXPECT_EQ(upper().text(4, 2), QStringLiteral("29.63"));
    EXPECT_EQ(lower().cols(), 8);
}

TEST_F(ComparisonScreenTest, ListsBeyondFourWidenTheLowerGrid) {
    open();
    enterAdditionalPayments({"100"});
    for (int row = 1; row <= 5; ++row)
        calculate();
    EXPECT_EQ(lower().cols(), 10);
    EXPECT_EQ(lower().rows(), 10);
    EXPECT_EQ(lower().text(0, 9), QStringLiteral(" Row     5"));
    EXPECT_EQ(lower().text(1, 8), QStringLiteral(" 1    1"));
    EXPECT_EQ(lower().text(1, 0), QStringLiteral(" 1    1"));
}

TEST_F(ComparisonScreenTest, MessagesLeaveTheScreenAsItWas) {
    ComparisonScreen& screen = open();
    {
        ModalWatcher watcher;
        click("graphButton");
        click("printButton");
        click("saveButton");
        EXPECT_EQ(watcher.texts(),
                  (QStringList{"No Data to work with. Calculate.", "No data to print. Calculate.",
                               "No Records to save."}));
    }
    {
        // 45 years typed: message 5, and 40 is accepted instead.
        ModalWatcher watcher;
        typeInto("termBox", QStringLiteral("45"));
        EXPECT_EQ(watcher.texts(), QStringList{"Wrong entry, 40 Years limit."});
        EXPECT_EQ(screen.termBox->currentText(), QStringLiteral("              40"));
        EXPECT_EQ(st().LoanInputs.years, 40.0);
    }
    {
        // A zero rate fails the row but shows the labels it formed.
        typeInto("rateBox", QStringLiteral("0"));
        ModalWatcher watcher;
        calculate();
        EXPECT_EQ(watcher.texts(), QStringList{"Wrong entry, try again."});
        EXPECT_EQ(upper().text(1, 0), QString());
        EXPECT_EQ(label("daysLabel"), QStringLiteral("Normal"));
        EXPECT_EQ(st().ScheduleRowCount, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    typeInto("rateBox", QStringLiteral("7"));
    for (int row = 1; row <= 12; ++row)
        calculate();
    const QStringList last = upperRow(12);
    EXPECT_EQ(last.at(0), QStringLiteral("12 Norm M 1m  "));
    {
        ModalWatcher watcher;
        calculate();
        EXPECT_EQ(watcher.texts(), QStringList{"12 Row limit."});
        EXPECT_EQ(upperRow(12), last);
        EXPECT_EQ(upper().rows(), 13);
        EXPECT_EQ(st().ScheduleRowCount, 12);
    }
    {
        ModalWatcher watcher;
        click("graphButton");
        EXPECT_TRUE(watcher.texts().isEmpty());
    }
}

// A principal of nothing (the box emptied, then maybe letters, or 0 typed) is a missing
// entry: Calculate says so and adds no row, which could never be removed again.
TEST_F(ComparisonScreenTest, AZeroPrincipalAddsNoRow) {
    open();
    calculate();
    ASSERT_EQ(st().ScheduleRowCount, 1);
    const QStringList first = upperRow(1);
    for (const char* keys : {"\b", "\babc", "0"}) {
        typeInto("principalBox", QString::fromLatin1(keys));
        ASSERT_EQ(st().LoanInputs.principal, 0.0) << keys;
        ModalWatcher watcher;
        calculate();
        EXPECT_EQ(watcher.texts(), QStringList{"Wrong entry, try again."}) << keys;
        EXPECT_EQ(st().ScheduleRowCount, 1) << keys;
        EXPECT_EQ(upperRow(1), first) << keys;
        EXPECT_EQ(upper().text(2, 0), QString()) << keys;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << keys;
    }
    typeInto("principalBox", QStringLiteral("5000"));
    calculate();
    EXPECT_EQ(upper().text(2, 0), QStringLiteral("02 Norm M 1m  ")) << "the next row is row 2";
}

// Print asks for the header, then prints the rows and the lists the tables show.
TEST_F(ComparisonScreenTest, PrintAsksForTheHeaderAndPrintsTheComparison) {
    ComparisonScreen& screen = open();
    calculate();
    enterAdditionalPayments({QStringLiteral("1000")});
    calculate();
    RecordingTextDevice paper;
    screen.setPrintDevice(&paper);
    {
        ModalWatcher cancel(
            [](ModalRecord& r) { ModalWatcher::clickButton(r.widget, "cancelButton"); });
        click("printButton");
        ASSERT_EQ(cancel.seen().size(), 1);
        EXPECT_EQ(cancel.seen()[0].objectName, QStringLiteral("PrintHeaderDialog"));
    }
    EXPECT_TRUE(paper.pages().empty());

    ModalWatcher watcher([](ModalRecord& r) {
        QTest::keyClicks(r.widget->findChild<QLineEdit*>(QStringLiteral("headerBox")),
                         QStringLiteral("Two offers"));
        ModalWatcher::clickButton(r.widget, "printButton");
    });
    click("printButton");
    ASSERT_EQ(watcher.seen().size(), 1);
    ASSERT_EQ(paper.pages().size(), 1u);
    const QStringList& page = paper.pages()[0];
    EXPECT_EQ(page[1], QStringLiteral(" Two offers"));
    EXPECT_TRUE(page[11].startsWith(u' ' + upperRow(1).at(0).trimmed())) << page[11].toStdString();
    EXPECT_TRUE(page[13].startsWith(u' ' + upperRow(2).at(0).trimmed())) << page[13].toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Yr. Mth Row  2")));
    EXPECT_TRUE(paper.documentEnded());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ComparisonScreenTest, QuickHelpStandsInPlaceOfTheTablesUntilCalculate) {
    ComparisonScreen& screen = open();
    calculate();
    click("helpButton");
    EXPECT_EQ(screen.helpButton->text(), QStringLiteral("Close &Help"));
    EXPECT_TRUE(screen.helpText->isVisible());
    EXPECT_FALSE(screen.comparisonGrid->isVisible());
    EXPECT_FALSE(screen.paymentsGrid->isVisible());
    EXPECT_FALSE(screen.printButton->isEnabled());
    EXPECT_FALSE(screen.graphButton->isEnabled());
    QString expected = ComparisonQuickHelpText();
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(screen.helpText->toPlainText(), expected);

    // Keys in the panel beep; Enter goes to the principal box and the panel stays.
    QTest::keyClick(screen.helpText, Qt::Key_A);
    EXPECT_EQ(m_beeps, 1);
    QTest::keyClick(screen.helpText, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen.principalBox);
    // Typing a new principal leaves the help shown, and the row computed before stays.
    typeInto("principalBox", QStringLiteral("50000"));
    EXPECT_TRUE(screen.helpText->isVisible());
    EXPECT_EQ(upper().text(1, 0), QStringLiteral("01 Norm M 1m  "));

    calculate();
    EXPECT_EQ(screen.helpButton->text(), QStringLiteral("Quick &Help"));
    EXPECT_FALSE(screen.helpText->isVisible());
    EXPECT_TRUE(screen.comparisonGrid->isVisible());
    EXPECT_TRUE(screen.paymentsGrid->isVisible());
    EXPECT_TRUE(screen.printButton->isEnabled());
    EXPECT_TRUE(screen.graphButton->isEnabled());
    EXPECT_EQ(upper().text(2, 4), QStringLiteral("$50,000.00"));

    // Closed by its own button, the help gives back the tables with their rows.
    click("helpButton");
    click("helpButton");
    EXPECT_FALSE(screen.helpText->isVisible());
    EXPECT_TRUE(screen.comparisonGrid->isVisible());
    EXPECT_EQ(upper().text(2, 4), QStringLiteral("$50,000.00"));
}

// Before the first row, every change clears the upper table (of a help panel's leftovers,
// say); once a row exists, changes leave it alone.
TEST_F(ComparisonScreenTest, ChangesClearTheUpperTableOnlyWhileItHasNoRows) {
    ComparisonScreen& screen = open();
    screen.comparisonGrid->setText(1, 0, QStringLiteral("left over"));
    typeInto("rateBox", QStringLiteral("9"));
    EXPECT_EQ(upper().text(1, 0), QString());
    calculate();
    typeInto("rateBox", QStringLiteral("6"));
    pick("compoundingBox", QStringLiteral("   Semiannual"));
    EXPECT_EQ(upper().text(1, 5), QStringLiteral("9.000"));
    // A typed key in a choice box beeps and changes nothing.
    QTest::keyClick(screen.compoundingBox, Qt::Key_X);
    EXPECT_EQ(screen.compoundingBox->currentText(), QStringLiteral("   Semiannual"));
    EXPECT_GE(m_beeps, 1);
    calculate();
    EXPECT_EQ(upper().text(2, 0), QStringLiteral("02 Norm S 1m  "));
    EXPECT_EQ(upper().text(2, 5), QStringLiteral("6.000"));
}

// A save that fails for lack of space says so, not that the name is wrong.
TEST_F(ComparisonScreenTest, AFailedSaveSaysWhyWhenTheNameIsNotTheReason) {
    FullFolder full;
    if (!full.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    full.fillUp();
    st().FileDialogPath = QFileInfo(full.filePath("x")).absolutePath() + "/";
    open();
    calculate();
    const QStringList shown =
        PressAndChoose([this] { click("saveButton"); }, QStringLiteral("two.kcd"));
    EXPECT_EQ(shown, QStringList{full.filePath(QStringLiteral("two.kcd")) +
                                 QStringLiteral(" could not be saved: No space left on device.")});
    EXPECT_EQ(full.entries(), QStringList{"filler"});
}

// A comparison saved with payments rounded to the cent, opened with the setting off and
// another currency symbol, adds the same mortgage as the same row, and its note says the rows
// are rounded; the setting returns for a new comparison.
TEST_F(ComparisonScreenTest, AnOpenedComparisonKeepsItsRoundingAndSymbol) {
    QTemporaryDir dir;
    st().FileDialogPath = dir.path() + "/";
    st().RoundToCents = true;
    st().CurrencySymbol = QStringLiteral("kr");
    ComparisonScreen& first = open();
    calculate();
    EXPECT_TRUE(first.roundingNote->isVisible());
    const QStringList saved = upperRow(1);
    auto press = [this](const char* button) { return [this, button] { click(button); }; };
    EXPECT_EQ(PressAndChoose(press("saveButton"), QStringLiteral("cents.kcd")), QStringList());

    m_window->closeScreen(m_screen);
    st().RoundToCents = false;
    st().CurrencySymbol = QStringLiteral("$");
    ComparisonScreen& screen = open();
    EXPECT_FALSE(screen.roundingNote->isVisible());
    EXPECT_EQ(PressAndChoose(press("openButton"), QStringLiteral("cents.kcd")), QStringList());
    EXPECT_TRUE(screen.roundingNote->isVisible()) << "the rows read are rounded";
    calculate();
    const QStringList added = upperRow(2);
    ASSERT_EQ(added.size(), saved.size());
    for (int c = 1; c < int(saved.size()); ++c)
        EXPECT_EQ(added[c], saved[c]) << "column " << c;
    EXPECT_TRUE(added[4].startsWith(QStringLiteral("kr"))) << added[4].toStdString();
    EXPECT_TRUE(screen.roundingNote->isVisible());

    m_window->closeScreen(m_screen);
    ComparisonScreen& fresh = open();
    calculate();
    EXPECT_FALSE(fresh.roundingNote->isVisible());
    EXPECT_NE(upperRow(1)[7], saved[7]) << "not rounded";
    EXPECT_TRUE(upperRow(1)[4].startsWith(u'$'));
}

TEST_F(ComparisonScreenTest, SaveThenOpenGivesTheComparisonBackAndCalculateAppends) {
    QTemporaryDir dir;
    st().FileDialogPath = dir.path() + "/";
    open();
    enterAdditionalPayments({"1000", "1000"}, 5);
    calculate();
    typeInto("rateBox", QStringLiteral("8"));
    calculate();
    const QStringList rows{upperRow(1).join(u'|'), upperRow(2).join(u'|')};
    const QStringList list = lowerColumn(1);
    const QString block = st().ReportText;
    auto press = [this](const char* button) { return [this, button] { click(button); }; };
    EXPECT_EQ(PressAndChoose(press("saveButton"), QStringLiteral("Two.KCD")), QStringList());
    EXPECT_EQ(st().LastComparisonFileName, QStringLiteral("Two.KCD"));

    m_window->closeScreen(m_screen); // a fresh visit with the defaults
    ComparisonScreen& screen = open();
    EXPECT_EQ(PressAndChoose(press("openButton"), QStringLiteral("Two.KCD")), QStringList());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ((QStringList{upperRow(1).join(u'|'), upperRow(2).join(u'|')}), rows);
    EXPECT_EQ(lowerColumn(1), list);
    EXPECT_EQ(st().ReportText, block);
    EXPECT_EQ(st().PrePayMonth, 5);
    EXPECT_EQ(screen.rateBox->currentText(), QStringLiteral("         8.000%"));
    EXPECT_EQ(label("daysLabel"), QString());

    enterAdditionalPayments({"500"});
    calculate(); // appended after the rows read, its list beside the list read
    EXPECT_TRUE(upper().text(3, 0).startsWith(QStringLiteral("03 ")))
        << upper().text(3, 0).toStdString();
    QStringList headings;
    for (int c = 0; c < lower().cols(); ++c)
        headings << lower().text(0, c);
    EXPECT_TRUE(headings.contains(QStringLiteral(" Row     3")))
        << headings.join(u'|').toStdString();

    // Saved, the rows give way to another file without a question.
    EXPECT_EQ(PressAndChoose(press("saveButton"), QStringLiteral("Three.kcd")), QStringList());

    // A file that opens in neither layout: message 13 alone, and the comparison stays.
    QFile empty(dir.filePath("empty.kcd"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QStringList before{upperRow(3).join(u'|'), lowerColumn(5).join(u'|')};
    EXPECT_EQ(PressAndChoose(press("openButton"), QStringLiteral("empty.kcd")),
              (QStringList{"File not found or wrong format. Check Filename and/or Directory."}));
    EXPECT_EQ((QStringList{upperRow(3).join(u'|'), lowerColumn(5).join(u'|')}), before);
    EXPECT_EQ(screen.comparison().RowCount, 3);
    EXPECT_TRUE(st().LastComparisonFileName.isEmpty());

    // The saved file in the previous layout (its first line without the last three items):
    // message 9 alone, then the comparison it holds.
    QFile two(dir.filePath("Two.KCD"));
    ASSERT_TRUE(two.open(QIODevice::ReadOnly));
    QByteArray previous = two.readAll();
    two.close();
    const qsizetype lineEnd = previous.indexOf("\r\n");
    qsizetype cut = lineEnd;
    for (int item = 0; item < 3; ++item)
        cut = previous.lastIndexOf(',', cut - 1);
    previous.remove(cut, lineEnd - cut);
    QFile old(dir.filePath("old.kcd"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(previous);
    old.close();
    EXPECT_EQ(PressAndChoose(press("openButton"), QStringLiteral("old.kcd")),
              QStringList{"Wrong format, if in previous format will open it."});
    EXPECT_EQ((QStringList{upperRow(1).join(u'|'), upperRow(2).join(u'|')}), rows);
    EXPECT_EQ(screen.comparison().RowCount, 2);
}

// Days in the year typed under Other come back with the file: a Calculate after the open
// with the inputs unchanged gives the row that was saved.
TEST_F(ComparisonScreenTest, TypedDaysInTheYearComeBackWithTheFile) {
    QTemporaryDir dir;
    st().FileDialogPath = dir.path() + "/";
    open();
    typeInto("principalBox", QStringLiteral("300000"));
    typeInto("rateBox", QStringLiteral("6.5"));
    typeInto("termBox", QStringLiteral("30"));
    pick("compoundingBox", QStringLiteral("   Semiannual"));
    pick("frequencyBox", QStringLiteral("      2 Weeks"));
    ApplyDaysInYearChoice(st(), kDaysInYearTyped, 364.5f); // as the days dialog leaves it
    calculate();
    const QStringList saved = upperRow(1);
    EXPECT_EQ(saved.mid(0, 3), (QStringList{"01 4.50 S 2wk ", "30", "29.81"}));
    EXPECT_EQ(saved.at(7).trimmed(), QStringLiteral("$371,730.37"));
    auto press = [this](const char* button) { return [this, button] { click(button); }; };
    EXPECT_EQ(PressAndChoose(press("saveButton"), QStringLiteral("days.kcd")), QStringList());

    click("exitButton"); // leaving takes the days back to the default
    m_screen = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    EXPECT_EQ(PressAndChoose(press("openButton"), QStringLiteral("days.kcd")), QStringList());
    EXPECT_EQ(st().DaysInYear, 364.5f);
    calculate();
    QStringList again = upperRow(2);
    again[0].replace(0, 2, QStringLiteral("01"));
    EXPECT_EQ(again, saved);
}

// The upper table shows every column whole at the window's first size, its columns and the
// inputs share a larger window, and a principal edited in place reads as it shows.
TEST_F(ComparisonScreenTest, ColumnsShowWholeAndAPrincipalEditedInPlaceReadsAsItShows) {
    m_window->resize(DefaultMainWindowSize(QSize(1920, 1080)));
    ComparisonScreen* screen = &open();
    QTableView* upper = screen->comparisonGrid->table();
    EXPECT_EQ(upper->horizontalScrollBar()->maximum(), 0);

    QWidget* principal = focusOn("principalBox");
    QTest::keyClick(principal, Qt::Key_End);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(principal, Qt::Key_Left);
    QTest::keyClick(principal, Qt::Key_Delete);
    QTest::keyClick(principal, Qt::Key_Tab);
    EXPECT_EQ(screen->principalBox->text(), QStringLiteral("      $10,000.00"));
    EXPECT_EQ(st().LoanInputs.principal, 10000.0);

    const int input = screen->principalBox->width();
    m_window->resize(1280, 1024);
    QApplication::processEvents();
    int columns = 0;
    for (int c = 0; c < screen->comparisonGrid->cols(); ++c)
        columns += screen->comparisonGrid->colWidthPixels(c);
    EXPECT_EQ(columns, upper->viewport()->width());
    EXPECT_GT(screen->principalBox->width(), input);
}

// A full comparison stays readable at every window size: row 12 shows above the horizontal
// scroll bar that a narrow window needs, and the columns it hides can be scrolled to.
TEST_F(ComparisonScreenTest, RowTwelveShowsAboveTheScrollBarAtEverySize) {
    ComparisonScreen& screen = open();
    typeInto("rateBox", QStringLiteral("7"));
    for (int row = 1; row <= 12; ++row)
        calculate();
    ASSERT_EQ(upper().text(12, 0), QStringLiteral("12 Norm M 1m  "));
    QTableView* table = upper().table();
    for (const QSize size : {QSize(640, 451), QSize(960, 676), QSize(1920, 1050)}) {
        SCOPED_TRACE(std::to_string(size.width()));
        m_window->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(m_window->size(), size);
        EXPECT_LE(upper().cellRect(12, 0).bottom(), table->viewport()->height() - 1);
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
        const bool narrow = table->horizontalHeader()->length() > table->viewport()->width();
        EXPECT_EQ(table->horizontalScrollBar()->isVisible(), narrow);
        EXPECT_EQ(narrow, size.width() == 640);
        EXPECT_LE(screen.comparisonGrid->geometry().bottom(),
                  screen.paymentsAppliedCaption->geometry().top());
    }
}

// The quick help's remarks sit beside the boxes and buttons they explain at every window size,
// as far as the text above each leaves room.
TEST_F(ComparisonScreenTest, QuickHelpRemarksSitBesideTheirControls) {
    ComparisonScreen& screen = open();
    click("helpButton");
    ASSERT_TRUE(screen.helpText->isVisible());
    const std::vector<std::pair<int, QWidget*>> remarks = {
        {4, screen.principalBox},     {8, screen.rateBox},
        {13, screen.termBox},         {16, screen.compoundingBox},
        {19, screen.frequencyBox},    {22, screen.additionalPaymentsButton},
        {24, screen.daysInYearButton}};
    // How many remarks find room beside their control: in the smallest window the first
    // remark wraps onto more lines than the principal's box lies below it, and the remark on
    // additional payments onto more than the window leaves between the two buttons.
    for (const auto& [size, beside] :
         {std::pair{QSize(960, 676), 7}, {QSize(640, 451), 5}, {QSize(1920, 1050), 7}}) {
        SCOPED_TRACE(std::to_string(size.width()));
        m_window->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_GE(CheckRemarkPlaces(*screen.helpText, remarks), beside);
    }
    EXPECT_EQ(screen.helpText->toPlainText(),
              ComparisonQuickHelpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Delete on a row asks first; Yes takes the row out of both tables and the rows and lists
// after it move up under their new numbers, as if it had never been calculated.
TEST_F(ComparisonScreenTest, DeleteAsksThenTheRowsAfterMoveUpRenumbered) {
    open();
    calculate();
    enterAdditionalPayments({"1000"});
    calculate();
    typeInto("principalBox", QStringLiteral("90000")); // the payments stay for this row too
    calculate();
    const QStringList third = upperRow(3);
    const QStringList thirdList = lowerColumn(3);
    QTableView* table = upper().table();
    auto deleteRow = [&](int row, const char* answer) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, upper().cellRect(row, 5).center());
        ModalWatcher watcher(
            [answer](ModalRecord& r) { ModalWatcher::clickButton(r.widget, answer); });
        QTest::keyClick(table, Qt::Key_Delete);
        return watcher.texts();
    };

    EXPECT_EQ(deleteRow(2, "noButton"), QStringList{" Remove row 02?"});
    EXPECT_EQ(m_screen->comparison().RowCount, 3);
    EXPECT_EQ(upperRow(3), third);

    EXPECT_EQ(deleteRow(2, "yesButton"), QStringList{" Remove row 02?"});
    EXPECT_EQ(upper().text(2, 0), QStringLiteral("02 Norm M 1m  "));
    EXPECT_EQ(upperRow(2).mid(1), third.mid(1));
    EXPECT_EQ(upperRow(3), QStringList(8, QString()));
    EXPECT_EQ(lower().text(0, 1), QStringLiteral(" Row     2"));
    EXPECT_EQ(lowerColumn(1).mid(1), thirdList.mid(1));
    EXPECT_EQ(lower().text(0, 3), QString());
    EXPECT_EQ(st().ScheduleRowCount, 2);
    EXPECT_EQ(st().GraphData(2, 1).toString(), QStringLiteral("Row  2"));
    EXPECT_EQ(upper().row(), 2); // the row that moved up, ready for the next Delete

    // A row without a mortgage asks nothing; the context menu's command asks as Delete does.
    EXPECT_EQ(deleteRow(3, "yesButton"), QStringList());
    QAction* remove = m_screen->removeRowAction;
    ASSERT_TRUE(upper().actions().contains(remove));
    EXPECT_EQ(upper().contextMenuPolicy(), Qt::ActionsContextMenu);
    upper().collapseSelection(1, 0);
    {
        ModalWatcher yes([](ModalRecord& r) { ModalWatcher::clickButton(r.widget, "yesButton"); });
        remove->trigger();
        EXPECT_EQ(yes.texts(), QStringList{" Remove row 01?"});
    }
    EXPECT_EQ(upper().text(1, 0), QStringLiteral("01 Norm M 1m  "));
    EXPECT_EQ(upper().text(1, 4), QStringLiteral("$90,000.00"));
    EXPECT_EQ(lower().text(0, 1), QStringLiteral(" Row     1"));
    // The freed places take new rows after the last one kept.
    calculate();
    EXPECT_EQ(upper().text(2, 0), QStringLiteral("02 Norm M 1m  "));
    EXPECT_EQ(lower().text(0, 3), QStringLiteral(" Row     2"));
    EXPECT_EQ(lower().text(0, 5), QString());
}

// The context menu offers its row commands only on a row that holds a mortgage, as the
// current row and the rows change.
TEST_F(ComparisonScreenTest, RowCommandsAreOfferedOnlyOnARowWithAMortgage) {
    ComparisonScreen& screen = open();
    const auto offered = [&screen] {
        EXPECT_EQ(screen.useInputsAction->isEnabled(), screen.removeRowAction->isEnabled());
        return screen.removeRowAction->isEnabled();
    };
    EXPECT_FALSE(offered()) << "no rows yet";
    calculate();
    EXPECT_TRUE(offered()) << "row 1 after Calculate";
    upper().collapseSelection(2, 0);
    EXPECT_FALSE(offered()) << "on the empty row 2";
    calculate();
    upper().collapseSelection(2, 0);
    EXPECT_TRUE(offered()) << "on row 2 once calculated";
    {
        ModalWatcher yes([](ModalRecord& r) { ModalWatcher::clickButton(r.widget, "yesButton"); });
        screen.removeRowAction->trigger();
    }
    EXPECT_EQ(upper().row(), 1);
    EXPECT_TRUE(offered()) << "back on row 1";
    upper().collapseSelection(2, 0);
    EXPECT_FALSE(offered()) << "row 2 empty again after its removal";
}

// A double click, Enter or "Use These Inputs" puts a row's inputs back into the boxes and
// the additional payments, and a Calculate with them repeats the row.
TEST_F(ComparisonScreenTest, ARowsInputsComeBackToBeChanged) {
    ComparisonScreen& screen = open();
    typeInto("principalBox", QStringLiteral("150000"));
    typeInto("rateBox", QStringLiteral("7.5"));
    pick("frequencyBox", QStringLiteral(" Biweekly(Acc)"));
    enterAdditionalPayments({"1000", "2000"}, 3); // month 4
    calculate();
    QTest::keyClick(focusOn("termBox"), Qt::Key_Tab); // the payments go
    pick("frequencyBox", QStringLiteral("      Monthly"));
    typeInto("rateBox", QStringLiteral("9"));
    calculate();
    const QStringList first = upperRow(1);
    QTableView* table = upper().table();

    // A double click as the platform delivers it: press, release, double click, release.
    const QPoint cell = upper().cellRect(1, 3).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("     $150,000.00"));
    EXPECT_EQ(screen.rateBox->currentText(), QStringLiteral("          7.500%"));
    EXPECT_EQ(screen.frequencyBox->currentText(), QStringLiteral(" Biweekly(Acc)"));
    EXPECT_EQ(st().PrePayCount, 2);
    EXPECT_EQ(st().PrePayTable(2, PrePayCol::Amount), Money::fromUnits(2000));
    EXPECT_EQ(PrePayMonthOfCode(st().PrePayMonth), 4);
    EXPECT_FALSE(st().InputChanged);
    EXPECT_EQ(QApplication::focusWidget(), screen.principalBox);
    EXPECT_EQ(screen.comparison().RowCount, 2); // the row stays until removed
    calculate();
    EXPECT_EQ(upperRow(3).mid(1), first.mid(1));
    EXPECT_EQ(lowerColumn(3).mid(1), lowerColumn(1).mid(1));

    // Enter on the second row, then the context menu's command on the first.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, upper().cellRect(2, 0).center());
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(screen.rateBox->currentText(), QStringLiteral("          9.000%"));
    EXPECT_EQ(screen.frequencyBox->currentText(), QStringLiteral("      Monthly"));
    EXPECT_EQ(st().PrePayCount, 0);
    upper().collapseSelection(1, 0);
    ASSERT_TRUE(upper().actions().contains(screen.useInputsAction));
    screen.useInputsAction->trigger();
    EXPECT_EQ(screen.frequencyBox->currentText(), QStringLiteral(" Biweekly(Acc)"));
    EXPECT_EQ(st().PrePayCount, 2);
}

// A rate typed with more decimals than the table shows (5 7/16 %) comes back as typed: the row
// calculated again from its inputs is the same mortgage, and the CSV carries the rate typed.
TEST_F(ComparisonScreenTest, ARateTypedFinerThanTheTableShowsComesBackAsTyped) {
    ComparisonScreen& screen = open();
    typeInto("principalBox", QStringLiteral("100000"));
    typeInto("rateBox", QStringLiteral("5.4375"));
    calculate();
    ASSERT_EQ(screen.comparison().RowCount, 1);
    upper().collapseSelection(1, 0);
    screen.useInputsAction->trigger();
    calculate();
    ASSERT_EQ(screen.comparison().RowCount, 2);
    EXPECT_EQ(upperRow(2).mid(1), upperRow(1).mid(1));
    const DataTable table = ComparisonDataTable(screen.comparison());
    const int rate = int(table.columns.indexOf(QStringLiteral("rate")));
    ASSERT_GE(rate, 0);
    EXPECT_EQ(table.rows.at(0).at(rate), QStringLiteral("5.4375"));
    EXPECT_EQ(table.rows.at(1).at(rate), QStringLiteral("5.4375"));
}

// Both tables copy their figures as plain values. The upper table exports the comparison as
// kestrane-cli prints it, the lower one the additional payments applied, a line each; both
// files are named after the first mortgage.
TEST_F(ComparisonScreenTest, CopyAndExportGiveTheCommandLinesCsv) {
    open();
    enterAdditionalPayments({"1000", "2000"});
    pick("frequencyBox", QStringLiteral(" Biweekly(Acc)"));
    calculate();
    QTest::keyClick(focusOn("termBox"), Qt::Key_Tab); // discards the additional payments
    pick("frequencyBox", QStringLiteral("      Monthly"));
    calculate();
    ASSERT_EQ(m_screen->comparison().RowCount, 2);
    const CliRun cli =
        RunCli(&runCompareCommand, {"--row", "frequency=biweekly-acc,extra=1:1000;2:2000", "--row",
                                    "", "--format", "csv"});
    ASSERT_EQ(cli.status, kExitOk) << cli.err.toStdString();

    const auto copied = [this](MsGrid& grid, const std::function<void()>& select) {
        QApplication::setActiveWindow(m_window.get());
        grid.setFocus();
        select();
        QTest::keyClick(grid.table(), Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    };
    EXPECT_EQ(copied(upper(),
                     [this] {
                         upper().setCurrent(1, 4);
                         QTest::keyClick(upper().table(), Qt::Key_Down, Qt::ShiftModifier);
                         QTest::keyClick(upper().table(), Qt::Key_Right, Qt::ShiftModifier);
                     }),
              QStringLiteral("principal\trate\n100000.00\t10.125\n100000.00\t10.125\n"));
    EXPECT_EQ(
        copied(lower(),
               [this] { QTest::keyClick(lower().table(), Qt::Key_A, Qt::ControlModifier); }),
        QStringLiteral("row_1_year\trow_1_month\trow_1_amount\n1\t1\t1000.00\n2\t1\t2000.00\n"));

    QTemporaryDir dir;
    const struct {
        MsGrid* grid;
        const char* offered;
        QByteArray csv;
    } exports[] = {
        {&upper(), "100000 at 10.125%.csv", cli.out.toUtf8()},
        {&lower(), "100000 at 10.125% additional payments.csv",
         "row,year,month,amount\r\n1,1,1,1000.00\r\n1,2,1,2000.00\r\n"},
    };
    for (const auto& e : exports) {
        MsGrid* grid = e.grid;
        const QString path = dir.filePath(grid->objectName() + QStringLiteral(".csv"));
        QString offered;
        ModalWatcher save([&](ModalRecord& r) {
            auto* dialog = qobject_cast<QFileDialog*>(r.widget);
            ASSERT_NE(dialog, nullptr) << r.objectName.toStdString();
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        grid->findChild<QAction*>(QStringLiteral("ExportCsvAction"))->trigger();
        EXPECT_EQ(save.seen().size(), 1);
        EXPECT_EQ(offered, QLatin1String(e.offered));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(written.readAll(), e.csv);
    }
}
