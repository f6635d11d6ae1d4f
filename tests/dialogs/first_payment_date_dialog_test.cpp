// The first payment date dialog: typed dates in the forms the locale takes, message 10 for
// a text that is no date, and the previous date kept.
#include "dialogs/first_payment_date_dialog.h"

#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compared whole against each text the watcher records.
const QString kNotADate = QStringLiteral("Not a valid date, try again.");

struct DateDialogFixture : ::testing::Test, ScreenDriver {
    ProgramState state;
    // The stored date has leading zeros so the tests can see the dialog rewrite it to the short
    // form "3/5/2026"; loops call SetUp() again to restore it after each pass.
    void SetUp() override { state.FirstPaymentDate = QStringLiteral("03/05/2026"); }
    QLineEdit* box() { return find<QLineEdit>("dateBox"); }
    QPushButton* ok() { return find<QPushButton>("okButton"); }
    void open(QDialog& d) { showWindow(&d); }
};

TEST_F(DateDialogFixture, OpensOnTheStoredDateInTheShortForm) {
    FirstPaymentDateDialog dialog(state, nullptr);
    open(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Date Input");
    EXPECT_EQ(find<QLabel>("dateCaption")->text(), " Type in the date of   the first payment");
    EXPECT_EQ(box()->text(), "3/5/2026");
    EXPECT_EQ(dialog.focusWidget(), box());
    // Opening and showing the date does not count as a change.
    EXPECT_FALSE(state.InputChanged);
}

TEST_F(DateDialogFixture, TypedDatesAreRewrittenInTheShortFormAndKept) {
    // Read at run time because "07/04" without a year takes the current year.
    const int year = QDate::currentDate().year();
    const struct {
        const char* typed;
        QString shown;
    } cases[] = {
        {"12/25/2027", QStringLiteral("12/25/2027")},
        {"2027-01-31", QStringLiteral("1/31/2027")},
        {"07/04", QStringLiteral("7/4/%1").arg(year)},
        {"2/29/2028", QStringLiteral("2/29/2028")},
    };
    for (const auto& c : cases) {
        SetUp();
        ModalWatcher watcher;
        FirstPaymentDateDialog dialog(state, nullptr);
        open(dialog);
        QTest::keyClicks(box(), QString::fromLatin1(c.typed)); // the first key replaces
        // Typing sets InputChanged; Enter then checks the text, rewrites it, stores it, clears the
        // flag and moves the focus to OK instead of closing.
        EXPECT_TRUE(state.InputChanged);
        QTest::keyClick(box(), Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), ok()) << c.typed;
        EXPECT_EQ(box()->text(), c.shown) << c.typed;
        EXPECT_EQ(state.FirstPaymentDate, c.shown) << c.typed;
        EXPECT_FALSE(state.InputChanged);
        QTest::keyClick(ok(), Qt::Key_Return); // Enter on the focused button
        EXPECT_FALSE(dialog.isVisible()) << c.typed;
        EXPECT_TRUE(watcher.seen().isEmpty()) << c.typed;
    }
}

TEST_F(DateDialogFixture, ATextThatIsNoDateBringsBackThePreviousDate) {
    // Plain text, an impossible day, a thirteenth month in month/day order, and an empty box.
    for (const char* typed : {"hello", "2/30/2027", "13/1/2027", ""}) {
        SetUp();
        ModalWatcher watcher;
        FirstPaymentDateDialog dialog(state, nullptr);
        open(dialog);
        // Backspace clears the preselected text, so the empty case really leaves the box empty.
        QTest::keyClick(box(), Qt::Key_Backspace);
        QTest::keyClicks(box(), QString::fromLatin1(typed));
        QTest::keyClick(box(), Qt::Key_Return);
        EXPECT_EQ(watcher.texts(), QStringList{kNotADate}) << typed;
        EXPECT_EQ(box()->text(), "3/5/2026") << typed;
        // The stored text keeps its original form, while the box shows the short one.
        EXPECT_EQ(state.FirstPaymentDate, "03/05/2026") << typed;
        EXPECT_EQ(dialog.focusWidget(), box()) << typed;
        EXPECT_FALSE(state.InputChanged);
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(DateDialogFixture, LeavingWithoutTypingOnlyRewritesTheDate) {
    ModalWatcher watcher;
    FirstPaymentDateDialog dialog(state, nullptr);
    open(dialog);
    QTest::keyClick(box(), Qt::Key_Tab);
    EXPECT_TRUE(watcher.seen().isEmpty());
    // Leaving the box untouched still rewrites the stored date to the short form, without a
    // message.
    EXPECT_EQ(state.FirstPaymentDate, "3/5/2026");
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DateDialogFixture, OkWhileTheBoxHoldsNoDateKeepsTheDialogOpen) {
    ModalWatcher watcher;
    FirstPaymentDateDialog dialog(state, nullptr);
    open(dialog);
    QTest::keyClicks(box(), "soon");
    // click() presses OK without the focus leaving the box, so the check has to happen on OK
    // itself.
    ok()->click(); // pressed without the focus leaving the box first
    EXPECT_EQ(watcher.texts(), QStringList{kNotADate});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box()->text(), "3/5/2026");
    ok()->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DateDialogFixture, AMousePressOnOkWithNoDateInTheBoxWarnsOnceAndStaysOpen) {
    ModalWatcher watcher;
    FirstPaymentDateDialog dialog(state, nullptr);
    open(dialog);
    QTest::keyClicks(box(), "soon");
    QTest::mousePress(ok(), Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{kNotADate});
    EXPECT_EQ(box()->text(), "3/5/2026");
    // The warning comes on the press; the button is not left held down, and the release adds no
    // second message.
    EXPECT_FALSE(ok()->isDown());
    QTest::mouseRelease(ok(), Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{kNotADate});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), box());
    QTest::mouseClick(ok(), Qt::LeftButton); // the next click closes it as usual
    EXPECT_FALSE(dialog.isVisible());
    // ShortDateOf compares dates whether the stored text has leading zeros or not.
    EXPECT_EQ(ShortDateOf(state.FirstPaymentDate), "3/5/2026"); // the date before "soon"
}

TEST_F(DateDialogFixture, RunsModallyAsTheTablesScreenOpensIt) {
    const auto window = NewTestWindow();
    // exec() blocks, so the watcher drives the dialog once it appears: it types an ISO date and
    // clicks OK, which stores "6/15/2030".
    ModalWatcher watcher([](ModalRecord& r) {
        if (r.objectName != QStringLiteral("FirstPaymentDateDialog"))
            return;
        auto* edit = r.widget->findChild<QLineEdit*>(QStringLiteral("dateBox"));
        QTest::keyClicks(edit, "2030-06-15");
        ModalWatcher::clickButton(r.widget, QStringLiteral("okButton"));
    });
    FirstPaymentDateDialog dialog(state, window.get());
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(state.FirstPaymentDate, "6/15/2030");
}

} // namespace
