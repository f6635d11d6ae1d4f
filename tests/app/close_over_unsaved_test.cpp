// Closing the program over work no file holds asks first, on every screen that holds such
// work: rows of a comparison, additional payments of a schedule. No keeps the window open.

#include "app/main_menu.h"
#include "app/main_window.h"
#include "base/messages.h"
#include "compare/comparison_screen.h"
#include "support/modal_helper.h"
#include "support/test_window.h"
#include "tables/tables_screen.h"
#include "unsaved_work.h"
#include "widgets/ms_grid.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Tries No before Yes, because a No must keep the window shown so that the second close can run.
// Each pass expects close() to report whether the window went and expects exactly one prompt,
// carrying the given question.
void ExpectCloseAsks(MainWindow& window, const QString& question) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Every modal that appears is answered by clicking its button with that object name.
        ModalWatcher watcher([yes](ModalRecord& r) {
            ModalWatcher::clickButton(r.widget, yes ? "yesButton" : "noButton");
        });
        EXPECT_EQ(window.close(), yes);
        EXPECT_EQ(watcher.texts(), QStringList{question});
        EXPECT_EQ(window.isVisible(), !yes);
    }
}

TEST(CloseOverUnsavedWork, AComparisonWithRowsNotSavedAsks) {
    auto window = NewTestWindow();
    MainMenu& menu = ShowTestMenu(*window);
    auto* screen = qobject_cast<ComparisonScreen*>(menu.openCalculator(MenuScreen::Comparisons));
    ASSERT_NE(screen, nullptr);
    // One Calculate adds one row that no file holds yet, which is the unsaved work the close must
    // ask about.
    screen->calculateButton->click();
    ASSERT_EQ(screen->comparison().RowCount, 1);
    ExpectCloseAsks(*window, QuestionText(Question::CloseUnsavedRows));
}

TEST(CloseOverUnsavedWork, AdditionalPaymentsNotSavedAsk) {
    auto window = NewTestWindow();
    MainMenu& menu = ShowTestMenu(*window);
    auto* tables = qobject_cast<TablesScreen*>(menu.openCalculator(MenuScreen::MortgageTables));
    ASSERT_NE(tables, nullptr);
    // A single first-year additional payment is the unsaved payment the close must ask about.
    EnterFirstYearAdditionalPayment(*tables, QStringLiteral("1000"));
    ASSERT_EQ(window->state().PrePayCount, 1);
    ExpectCloseAsks(*window, QuestionText(Question::CloseUnsavedPayments));
}

} // namespace
