// The additional payments editor driven as a user would: keys into the grid, month
// options, OK and Erase all.
#include "dialogs/additional_payments_editor.h"

#include "support/find_child.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"
#include "widgets/entry_behaviour.h"
#include "widgets/ms_grid.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct PrePayDialogFixture : ::testing::Test, ScreenDriver {
    ProgramState state;

    void SetUp() override {
        state.LoanInputs.years = 25;
        state.PrePayMonth = 5;
    }
    static MsGrid* gridOf(QWidget& d) {
        return ChildNamed<MsGrid>(&d, QStringLiteral("amountsGrid"));
    }
    static QRadioButton* month(QWidget& d, int i) {
        return ChildNamed<QRadioButton>(&d, QStringLiteral("monthOptions(%1)").arg(i));
    }
};

// Pasted text is typed as its keys would be: digits and points go in, anything else is left
// out with a beep; amounts stop below one billion, as in the amount boxes.
TEST_F(PrePayDialogFixture, PastedAmountsGoThroughTheFilterOfTypedKeys) {
    int beeps = 0;
    SetBeepHook([&] { ++beeps; });
    AdditionalPaymentsEditor dialog(state, nullptr);
    showWindow(&dialog);
    MsGrid* grid = gridOf(dialog);
    QTableView* table = grid->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, grid->cellRect(3, 1).center());
    ASSERT_EQ(grid->row(), 3);

    struct Case {
        const char* clipboard;
        const char* shown;
        int beeps;
    };
    const Case cases[] = {
        {"$1,200.50", "1,200.50", 1},
        {"750", "750.00", 0},
        {"abc", ".00", 1},
        {"9999999999", "999,999,999.00", 1}, // the tenth digit would make a billion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        beeps = 0;
        QTest::keyClick(table, Qt::Key_Delete); // a new amount from the first character
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid->text(3, 1), QString::fromLatin1(c.shown));
        EXPECT_EQ(beeps, c.beeps);
    }
    SetBeepHook(nullptr);
}

TEST_F(PrePayDialogFixture, OpensWithTheYearsOfTheTermAndTheChosenMonth) {
    AdditionalPaymentsEditor dialog(state, nullptr);
    showWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Additional Payments");
    MsGrid* grid = gridOf(dialog);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rows(), 26);
    EXPECT_EQ(grid->cols(), 2);
    EXPECT_EQ(grid->text(0, 0), "Year Number");
    EXPECT_EQ(grid->text(0, 1), "Amount of Payment");
    EXPECT_EQ(grid->text(25, 0), "25");
    EXPECT_EQ(grid->text(25, 1), ".00");
    EXPECT_EQ(grid->row(), 0); // the heading of the year column until the user moves
    EXPECT_EQ(grid->col(), 0);
    EXPECT_EQ(month(dialog, 5)->text(), " 6");
    EXPECT_EQ(month(dialog, 11)->text(), "12");
    EXPECT_TRUE(month(dialog, 5)->isChecked());

    QTest::mouseClick(month(dialog, 0), Qt::LeftButton);
    EXPECT_EQ(state.PrePayMonth, 12);
    QTest::mouseClick(month(dialog, 3), Qt::LeftButton);
    EXPECT_EQ(state.PrePayMonth, 3);
}

TEST_F(PrePayDialogFixture, KeysTypeAmountsMoveDownAndOkCounts) {
    AdditionalPaymentsEditor dialog(state, nullptr);
    showWindow(&dialog);
    MsGrid* grid = gridOf(dialog);
    QTableView* table = grid->table();

    // A click on the amount of year 3 makes it current, even as the grid takes the focus.
    const QRect cell = grid->cellRect(3, 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(grid->row(), 3);
    ASSERT_EQ(grid->col(), 1);

    QTest::keyClicks(table, "1200.5");
    EXPECT_EQ(grid->text(3, 1), "1,200.50");
    QTest::keyClicks(table, "79"); // the 9 would be a third decimal
    EXPECT_EQ(grid->text(3, 1), "1,200.57");
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(grid->row(), 4);
    QTest::keyClicks(table, "a25"); // the letter beeps, the digits start the amount
    EXPECT_EQ(grid->text(4, 1), "25.00");
    QTest::keyClick(table, Qt::Key_Backspace);
    EXPECT_EQ(grid->text(4, 1), ".00");
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClicks(table, "300");
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClicks(table, "4");
    EXPECT_EQ(grid->text(4, 1), "4.00");
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(grid->text(4, 1), ".00");
    QTest::keyClick(table, Qt::Key_Escape); // no way out but the buttons
    EXPECT_TRUE(dialog.isVisible());

    EXPECT_EQ(state.PrePayTable(3, 2), Money::fromRaw(12005700));
    EXPECT_EQ(state.PrePayTable(5, 2), Money::fromUnits(300));
    click("okButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.PrePayCount, 2);
    EXPECT_EQ(state.PrePayMonth, 5);

    // Opening again shows the amounts typed before.
    AdditionalPaymentsEditor again(state, nullptr);
    EXPECT_EQ(gridOf(again)->text(3, 1), "1,200.57");
    EXPECT_EQ(gridOf(again)->text(5, 1), "300.00");
}

// The focus entering the grid again starts a new amount in the cell it left, as the first key
// into every box replaces its text; only the focus coming back from another application lets
// typing go on.
TEST_F(PrePayDialogFixture, ReenteringTheGridStartsANewAmount) {
    struct Case {
        const char* name;
        std::function<void(QWidget& dialog, QTableView* table)> leaveAndComeBack;
        const char* shown;
    };
    const Case cases[] = {
        {"Tab to OK and back",
         [](QWidget& dialog, QTableView* table) {
             QTest::keyClick(table, Qt::Key_Tab);
             ASSERT_FALSE(table->hasFocus());
             QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab);
         },
         "2.00"},
        {"a month picked, the same cell clicked",
         [](QWidget& dialog, QTableView* table) {
             QTest::mouseClick(month(dialog, 3), Qt::LeftButton);
             ASSERT_FALSE(table->hasFocus());
             QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                               gridOf(dialog)->cellRect(3, 1).center());
         },
         "2.00"},
        {"back from another application",
         [](QWidget&, QTableView* table) {
             QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(table, &out);
             QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(table, &in);
         },
         "152.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdditionalPaymentsEditor dialog(state, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        MsGrid* grid = gridOf(dialog);
        QTableView* table = grid->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, grid->cellRect(3, 1).center());
        QTest::keyClicks(table, "15");
        ASSERT_EQ(grid->text(3, 1), "15.00");
        c.leaveAndComeBack(dialog, table);
        ASSERT_TRUE(table->hasFocus());
        ASSERT_EQ(grid->row(), 3);
        QTest::keyClicks(table, "2");
        EXPECT_EQ(grid->text(3, 1), QString::fromLatin1(c.shown));
    }
}

TEST_F(PrePayDialogFixture, AltAndMetaKeysTypeNoAmountAndAccessKeysStillPress) {
    AdditionalPaymentsEditor dialog(state, nullptr);
    showWindow(&dialog);
    MsGrid* grid = gridOf(dialog);
    QTableView* table = grid->table();
    table->setFocus();
    grid->setCurrent(3, 1);
    QTest::keyClick(table, Qt::Key_5, Qt::AltModifier);
    QTest::keyClick(table, Qt::Key_7, Qt::MetaModifier);
    QTest::keyClick(table, Qt::Key_8, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid->text(3, 1), ".00");
    EXPECT_TRUE(state.PrePayTable(3, 2).isZero());
    QTest::keyClicks(table, "40");
    EXPECT_EQ(grid->text(3, 1), "40.00"); // plain keys still type
    QTest::keyClick(table, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(state.PrePayCount, 1);
}

TEST_F(PrePayDialogFixture, AShortTermLeavesEmptyRowsAndEraseAllClearsTheYears) {
    state.LoanInputs.years = 10;
    state.PrePayTable(4, 2) = Money::fromUnits(1000);
    state.PrePayCount = 1;
    AdditionalPaymentsEditor dialog(state, nullptr);
    showWindow(&dialog);
    MsGrid* grid = gridOf(dialog);
    EXPECT_EQ(grid->rows(), 20);
    EXPECT_EQ(grid->text(11, 0), "");
    EXPECT_EQ(grid->text(19, 1), "");
    EXPECT_EQ(grid->text(4, 1), "1,000.00");
    click("eraseAllButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(state.PrePayTable(4, 2).isZero());
    EXPECT_EQ(state.PrePayCount, 0);
    EXPECT_EQ(state.PrePayMonth, 12);
}

TEST_F(PrePayDialogFixture, RunsModallyAsTheScreensOpenIt) {
    const auto window = NewTestWindow();
    window->resize(MinimumMainWindowSize());
    ModalWatcher watcher([](ModalRecord& r) {
        auto* grid = r.widget->findChild<MsGrid*>(QStringLiteral("amountsGrid"));
        grid->setCurrent(2, 1);
        QTest::keyClicks(grid->table(), "99999999999999999999"); // far beyond Money
        ModalWatcher::clickButton(r.widget, QStringLiteral("okButton"));
    });
    AdditionalPaymentsEditor dialog(state, window.get());
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(watcher.seen().first().objectName, "AdditionalPaymentsEditor");
    // The amount stops at the last digit below one billion.
    EXPECT_EQ(state.PrePayTable(2, 2), Money::fromRaw(9999999990000));
    EXPECT_EQ(state.PrePayCount, 1);
}

} // namespace
