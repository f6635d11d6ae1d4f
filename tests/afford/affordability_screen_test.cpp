// The affordability screen driven as a user would: typing, Enter, option clicks, the list,
// the quick help and the exit, read back from the boxes by their names.
#include "afford/afford_solver.h"
#include "afford/afford_texts.h"
#include "afford/affordability_screen.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Failure text expected when the payment cannot pay the loan off within the limit: once for a
// payment below the monthly interest, once for a payment that would take about 64 years.
const QString kTooSmall =
    QStringLiteral("Payment is too small, repayment would take over 40 years.");
// Failure text expected when a needed input reads as zero: no principal, no rate, or a lone
// decimal point.
const QString kMissing =
    QStringLiteral("Check for a missing entry in yellow input boxes and replace it.");

// Each test gets a fresh fixture, so the window, the guarded screen pointer and the beep count
// start anew every time.
class AffordScreenTest : public ::testing::Test, public ScreenDriver {
protected:
    void SetUp() override {
        // The hook captures this fixture, so each refused key or paste adds one to beeps, and
        // tests can count refusals exactly.
        SetBeepHook([this] { ++beeps; });
        // The window is created after the hook is in place, so any beep during construction is
        // counted too.
        main = NewTestWindow();
        // The size the window opens at on the test screen, smaller than the first size: the
        // results must show whole there too.
        main->resize(DefaultMainWindowSize(QGuiApplication::primaryScreen()->availableSize()));
    }
    // The window goes first, while the hook still points at a live counter; clearing the hook
    // afterwards keeps it from outliving this fixture.
    void TearDown() override {
        main.reset();
        SetBeepHook(nullptr);
    }

    // Builds a new screen on the window's shared state and shows it, then points the driver at it;
    // tests that loop call this once per case, after closeScreen.
    void open() {
        screen = new AffordabilityScreen(main->state(), *main);
        main->showScreen(screen);
        attach(main.get(), screen);
        main->activateWindow();
        // Key clicks go to the focused widget of the active window, so typing would be lost
        // without this wait; a fatal assertion here ends only this helper, not the test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    // These accessors look the box up by object name on every call instead of storing it, so they
    // stay valid after a reopen.
    QLineEdit* principal() { return find<QLineEdit>("principalBox"); }
    QLineEdit* rate() { return find<QLineEdit>("rateBox"); }
    QLineEdit* years() { return find<QLineEdit>("termBox"); }
    QLineEdit* payment() { return find<QLineEdit>("paymentBox"); }
    QString total() { return find<QLabel>("totalInterestLabel")->text(); }
    QPlainTextEdit* msgText() { return find<QPlainTextEdit>("messageText"); }
    // Base is the palette role behind a line edit's text; the tests expect white on the solved box
    // and yellow on the input boxes.
    static QColor background(QLineEdit* box) { return box->palette().color(QPalette::Base); }

    std::unique_ptr<MainWindow> main;
    // QPointer becomes null when the screen is deleted, which the exit test relies on.
    QPointer<AffordabilityScreen> screen;
    // Counted by the hook set in SetUp; the tests expect exact counts.
    int beeps = 0;
};

TEST_F(AffordScreenTest, OpensWithTheDefaultsSolvedForThePayment) {
    struct Case {
        const char* symbol;
        int16_t defaultCompounding;
        const char* compounding;
        const char* principal;
        const char* payment;
        const char* total;
    };
    // Monthly 6.5% on 100,000 over 300 payments gives 675.2071; 675.21 times 300 less 100,000
    // would be 102,563.00, so the expected total matches the payment before rounding to cents. A
    // default of 9 is expected to show Monthly, as 0 does.
    const Case cases[] = {
        {"$", 0, "      Monthly", "   $100,000.00", "         $675.21", " $102,562.14"},
        // A two-letter symbol fills the total's 12 characters exactly.
        {"DM", 0, "      Monthly", "   DM100,000.00", "        DM675.21", "DM102,562.14"},
        {"$", 4, "       Annual", "   $100,000.00", "         $663.63", "  $99,089.91"},
        {"$", 2, "    Quarterly", "   $100,000.00", "         $673.03", " $101,908.51"},
        {"$", 9, "      Monthly", "   $100,000.00", "         $675.21", " $102,562.14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol + std::string(" ") + std::to_string(c.defaultCompounding));
        main->state().CurrencySymbol = QString::fromLatin1(c.symbol);
        main->state().DefaultCompounding = c.defaultCompounding;
        // Both flags are set before opening so that the checks at the end of the loop prove the
        // opening calculation clears them.
        main->state().InputChanged = true;
        main->state().QuickHelpShown = true;
        open();
        auto* list = find<QComboBox>("compoundingBox");
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.compounding));
        EXPECT_EQ(list->count(), 5);
        EXPECT_EQ(principal()->text(), QString::fromLatin1(c.principal));
        EXPECT_EQ(rate()->text(), QStringLiteral("        6.500%"));
        EXPECT_EQ(years()->text(), QStringLiteral("              25"));
        EXPECT_EQ(payment()->text(), QString::fromLatin1(c.payment));
        EXPECT_EQ(total(), QString::fromLatin1(c.total));
        EXPECT_FALSE(msgText()->isVisible());
        EXPECT_EQ(main->windowTitle(), QStringLiteral(" Mortgage Affordability"));
        EXPECT_FALSE(main->state().InputChanged);
        EXPECT_FALSE(main->state().QuickHelpShown);
        // At open the payment is the solved box and shows white; the principal is an input and
        // shows yellow.
        EXPECT_EQ(background(payment()), Look::White);
        EXPECT_EQ(background(principal()), Look::Yellow);
        // Closing before the next case makes the next open build a fresh screen that reads the
        // changed state.
        main->closeScreen(screen);
    }
}

TEST_F(AffordScreenTest, YearsForAPaymentOf1000) {
    open();
    // Choosing years as the target turns the years box white and the other boxes yellow, but runs
    // no calculation.
    click("termOption");
    // The option changes only the colours; the old results stay.
    EXPECT_EQ(background(years()), Look::White);
    EXPECT_EQ(background(payment()), Look::Yellow);
    EXPECT_EQ(background(rate()), Look::Yellow);
    EXPECT_EQ(payment()->text(), QStringLiteral("         $675.21"));
    EXPECT_EQ(total(), QStringLiteral(" $102,562.14"));

    enter("paymentBox", QStringLiteral("1000"));
    // After Enter the focus moves to the Calculate button.
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("calculateButton"));
    EXPECT_EQ(payment()->text(), QStringLiteral("       $1,000.00"));
    EXPECT_EQ(years()->text(), QStringLiteral("           12.03"));
    EXPECT_EQ(total(), QStringLiteral("  $44,419.00"));
    // The stored years are kept unrounded; the tolerance checks four decimals, while the box shows
    // only two.
    EXPECT_NEAR(screen->values().Years, 12.0349, 5e-5);
}

TEST_F(AffordScreenTest, FortyFiveYearsShowsMessage5AndUses40) {
    open();
    ModalWatcher watcher;
    enter("termBox", QStringLiteral("45"));
    // The message box is modal and shows asynchronously, so the test polls until the watcher has
    // seen it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.seen().isEmpty(); }));
    EXPECT_EQ(watcher.texts(), QStringList{QStringLiteral("Wrong entry, 40 Years limit.")});
    EXPECT_EQ(years()->text(), QStringLiteral("              40"));
    EXPECT_EQ(screen->values().Years, 40.0);
    // At 40 years, 480 payments of 585.4568 come to 281,019.26, which leaves the 181,019.26 total.
    EXPECT_EQ(payment()->text(), QStringLiteral("         $585.46"));
    EXPECT_EQ(total(), QStringLiteral(" $181,019.26"));
}

TEST_F(AffordScreenTest, FailuresShowTheirTextAndEmptyTheTotal) {
    struct Case {
        const char* name;
        const char* option;
        const char* box;
        QString typed;
        QString text;
        const char* emptied; // the target box
    };
    // Monthly interest on 100,000 at 6.5% is 541.67, so 500 never repays; 550 would take about 776
    // months, roughly 64 years, which is past the 40-year limit.
    const Case cases[] = {
        {"payment below the interest", "termOption", "paymentBox", QStringLiteral("500"), kTooSmall,
         "termBox"},
        {"payment for 64 years", "termOption", "paymentBox", QStringLiteral("550"), kTooSmall,
         "termBox"},
        {"no principal", "paymentOption", "principalBox", QStringLiteral("0"), kMissing,
         "paymentBox"},
        {"a point only reads as 0", "principalOption", "paymentBox", QStringLiteral("."), kMissing,
         "principalBox"},
        {"no rate", "paymentOption", "rateBox", QStringLiteral("0"), kMissing, "paymentBox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        click(c.option);
        enter(c.box, c.typed);
        EXPECT_TRUE(msgText()->isVisible());
        EXPECT_EQ(msgText()->toPlainText(), c.text);
        EXPECT_EQ(total(), QString());
        EXPECT_EQ(find<QLineEdit>(c.emptied)->text(), QString());
        // Only the too-small failure moves the focus back to the payment box.
        if (c.text == kTooSmall) {
            EXPECT_EQ(QApplication::focusWidget(), payment());
        }
        main->closeScreen(screen);
    }
}

TEST_F(AffordScreenTest, RecoversFromAFailureOnTheNextCalculation) {
    open();
    click("termOption");
    enter("paymentBox", QStringLiteral("500"));
    ASSERT_TRUE(msgText()->isVisible());
    // The failure left the focus in the payment box, so the new figure is typed there, and
    // Calculate then hides the message.
    QTest::keyClicks(payment(), QStringLiteral("1000"));
    click("calculateButton");
    EXPECT_FALSE(msgText()->isVisible());
    EXPECT_EQ(years()->text(), QStringLiteral("           12.03"));
    EXPECT_EQ(total(), QStringLiteral("  $44,419.00"));
}

TEST_F(AffordScreenTest, ARefusedKeyLeavesTheBoxAsItWasAndTheFirstTakenReplacesIt) {
    open();
    focusOn("principalBox");
    const QString shown = principal()->text();
    QTest::keyClick(principal(), Qt::Key_A);
    EXPECT_EQ(principal()->text(), shown);
    EXPECT_EQ(beeps, 1);
    // A refused key leaves the change flag unset.
    EXPECT_FALSE(main->state().InputChanged);
    // Unlike the other calculators this screen blanks no results while typing.
    EXPECT_EQ(payment()->text(), QStringLiteral("         $675.21"));

    // The first taken digit replaces the whole formatted text; the x is refused with a second
    // beep.
    QTest::keyClicks(principal(), QStringLiteral("2x00000"));
    EXPECT_EQ(principal()->text(), QStringLiteral("200000"));
    EXPECT_EQ(beeps, 2);
    QTest::keyClick(principal(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(principal()->text(), QStringLiteral("     $200,000.00"));
    // Doubling the principal doubles the payment and the total: 2 × 675.2071 and 2 × 102,562.14.
    EXPECT_EQ(payment()->text(), QStringLiteral("       $1,350.41"));
    EXPECT_EQ(total(), QStringLiteral(" $205,124.29"));
    EXPECT_FALSE(main->state().InputChanged);

    // The years box takes digits only.
    focusOn("termBox");
    // The point is refused, so 2.5 arrives as 25.
    QTest::keyClicks(years(), QStringLiteral("2.5"));
    EXPECT_EQ(years()->text(), QStringLiteral("25"));
}

TEST_F(AffordScreenTest, ATotalOfAMillionShowsWhole) {
    open();
    enter("principalBox", QStringLiteral("1000000"));
    EXPECT_EQ(payment()->text(), QStringLiteral("       $6,752.07"));
    // Thirteen characters, one past the total's usual 12, shown whole with no leading space.
    EXPECT_EQ(total(), QStringLiteral("$1,025,621.44"));
}

// With payments rounded to the cent the screen shows the rounded figures and says so below
// the total; without, it shows no such line.
TEST_F(AffordScreenTest, TheRoundingNoteShowsOnlyWithTheOptionOn) {
    // With option 0 the note stays hidden, but its text is checked either way.
    for (const int16_t option : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(option);
        main->state().RoundToCents = option;
        open();
        auto* note = find<QLabel>("roundingNote");
        EXPECT_EQ(note->isVisible(), option == 1);
        EXPECT_EQ(note->text().trimmed(), QStringLiteral("Rounded to the cent"));
        if (option == 1) {
            // When shown, the note must sit wholly below the total label.
            EXPECT_GT(note->y(), find<QLabel>("totalInterestLabel")->geometry().bottom());
        }
        AffordValues expected{100000.0, 6.5, 25.0, 0.0};
        // The expected total comes from the same solver with the same rounding flag, so the screen
        // must agree with the solver rather than with a fixed figure.
        const AffordResult solved =
            SolveAffordability(expected, u"      Monthly", SolveFor::Payment, option == 1);
        ASSERT_TRUE(solved.ok());
        EXPECT_EQ(total(), AffordTotalText(solved.TotalInterest, QStringLiteral("$")));
        main->closeScreen(screen);
    }
}

// Every cent typed is kept: a 32-bit principal would show 654,321.40 and compute with .375.
TEST_F(AffordScreenTest, APrincipalKeepsItsCents) {
    open();
    enter("principalBox", QStringLiteral("654321.37"));
    EXPECT_EQ(principal()->text(), QStringLiteral("     $654,321.37"));
    // The shared loan inputs stay at zero, so this screen's principal is held only in its own
    // values.
    EXPECT_EQ(main->state().LoanInputs.principal, 0.0); // this screen keeps its own values
    AffordValues expected{654321.37, 6.5, 25.0, 0.0};
    ASSERT_TRUE(SolveAffordability(expected, u"      Monthly", SolveFor::Payment).ok());
    EXPECT_EQ(payment()->text(), AffordAmountText(expected.MonthlyPayment, QStringLiteral("$")));
}

TEST_F(AffordScreenTest, PickingACompoundingRecalculatesOnLeavingTheList) {
    open();
    auto* list = qobject_cast<QComboBox*>(focusOn("compoundingBox"));
    // Two steps down from Monthly reach Quarterly; moving through the list marks the input changed
    // but leaves the payment at 675.21.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), QStringLiteral("    Quarterly"));
    EXPECT_TRUE(main->state().InputChanged);
    EXPECT_EQ(payment()->text(), QStringLiteral("         $675.21"));
    QTest::keyClick(list, Qt::Key_A); // typing is refused
    EXPECT_EQ(list->currentText(), QStringLiteral("    Quarterly"));
    EXPECT_EQ(beeps, 1);
    // Return leaves the list, recalculates to the Quarterly figure from the opening test, and
    // moves the focus to the principal box.
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), principal());
    EXPECT_EQ(payment()->text(), QStringLiteral("         $673.03"));
    EXPECT_FALSE(main->state().InputChanged);
}

TEST_F(AffordScreenTest, QuickHelpStaysWhileTypingAndClosesOnTheNextCalculation) {
    open();
    auto* help = find<QPushButton>("helpButton");
    auto* panel = find<QPlainTextEdit>("helpText");
    EXPECT_FALSE(panel->isVisible());
    click("helpButton");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(help->text(), QStringLiteral("Close &Help"));
    EXPECT_TRUE(main->state().QuickHelpShown);
    EXPECT_TRUE(panel->toPlainText().startsWith(QStringLiteral("Calculations are automatic")));
    // The help text is expected to be exactly 11 lines.
    EXPECT_EQ(panel->toPlainText().split(u'\n').size(), 11);

    focusOn("rateBox");
    // The typed 7 replaces the rate, and the panel stays open while typing.
    QTest::keyClick(rate(), Qt::Key_7);
    EXPECT_TRUE(panel->isVisible());
    // Enter both recalculates and closes the help, at 7.000% giving 706.78.
    QTest::keyClick(rate(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(help->text(), QStringLiteral("Quick &Help"));
    EXPECT_FALSE(main->state().QuickHelpShown);
    EXPECT_EQ(rate()->text(), QStringLiteral("         7.000%"));
    EXPECT_EQ(payment()->text(), QStringLiteral("         $706.78"));

    // A second click of the button closes it too, and changes no result.
    click("helpButton");
    ASSERT_TRUE(panel->isVisible());
    // Closing by the button runs no calculation, so the payment stays at 706.78.
    click("helpButton");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(help->text(), QStringLiteral("Quick &Help"));
    EXPECT_EQ(payment()->text(), QStringLiteral("         $706.78"));
}

TEST_F(AffordScreenTest, MenuOpensTheScreenAndExitReturnsToIt) {
    MainMenu* menu = &ShowTestMenu(*main);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    ASSERT_TRUE(menu->affordabilityButton->isEnabled());
    QTest::mouseClick(menu->affordabilityButton, Qt::LeftButton);
    // The menu creates the screen itself, so the test finds it as a child of the window instead of
    // calling open.
    screen = main->findChild<AffordabilityScreen*>();
    ASSERT_NE(screen, nullptr);
    attach(main.get(), screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Mortgage Affordability"));
    // The screen opens ready for typing into its first box, whole text selected.
    EXPECT_EQ(QApplication::focusWidget(), principal());
    EXPECT_EQ(principal()->selectedText(), principal()->text());

    click("exitButton");
    // Pending deferred deletions are flushed, so a deleteLater-based close can finish before the
    // guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kestrane Menu"));
    // Focus returns to the menu button that opened the screen.
    EXPECT_EQ(QApplication::focusWidget(), menu->affordabilityButton);
}

// What a box shows is what is computed: pasted years keep the digits typing would keep.
TEST_F(AffordScreenTest, PastedYearsShowWhatIsComputed) {
    open();
    focusOn("termBox");
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
    // Select all, then paste; the pasted point is dropped as a typed one would be, giving 15 and
    // one beep.
    QTest::keyClick(years(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(years(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(years()->text(), QStringLiteral("15"));
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(years(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(years()->text(), QStringLiteral("              15"));
    AffordValues expected{100000.0, 6.5, 15.0, 0.0};
    ASSERT_TRUE(SolveAffordability(expected, u"      Monthly", SolveFor::Payment).ok());
    EXPECT_EQ(payment()->text(), AffordAmountText(expected.MonthlyPayment, QStringLiteral("$")));
}

// A principal changed in place still holds its symbol and commas; it reads as it shows.
TEST_F(AffordScreenTest, APrincipalEditedInPlaceReadsWithoutItsFormatting) {
    open();
    focusOn("principalBox");
    // From the end of $100,000.00, six steps left pass 00, the point and 000, so Delete removes
    // the first 0 after the comma: $100,00.00, read as 10,000.
    QTest::keyClick(principal(), Qt::Key_End);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(principal(), Qt::Key_Left);
    QTest::keyClick(principal(), Qt::Key_Delete);
    QTest::keyClick(principal(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(principal()->text(), QStringLiteral("      $10,000.00"));
    EXPECT_EQ(screen->values().Principal, 10000.0);
}

// At the first size of the window both failure texts show whole, without scrolling; a larger
// window spreads the panels over it.
TEST_F(AffordScreenTest, FailureTextsShowWholeAndThePanelsSpreadInALargerWindow) {
    // The default size for a 1920×1080 screen; both failure texts must fit there without
    // scrolling.
    main->resize(DefaultMainWindowSize(QSize(1920, 1080)));
    struct Case {
        const char* option;
        const char* box;
        const char* typed;
    };
    const Case cases[] = {{"termOption", "paymentBox", "500"},
                          {"paymentOption", "principalBox", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        open();
        click(c.option);
        enter(c.box, QString::fromLatin1(c.typed));
        ASSERT_TRUE(msgText()->isVisible());
        QTextCursor end(msgText()->document());
        end.movePosition(QTextCursor::End);
        // The bottom of the last line must lie inside the viewport, and a scroll range of zero
        // confirms nothing is hidden.
        EXPECT_LE(msgText()->cursorRect(end).bottom(), msgText()->viewport()->height());
        EXPECT_EQ(msgText()->verticalScrollBar()->maximum(), 0);
        main->closeScreen(screen);
    }

    open();
    const int boxAt = principal()->x();
    // A larger window must move the boxes right, widen the options caption past three quarters of
    // the screen, and push the command buttons below 900 pixels.
    main->resize(1280, 1024);
    QCoreApplication::processEvents();
    EXPECT_GT(principal()->x(), boxAt);
    EXPECT_GT(find<QLabel>("optionsCaption")->geometry().right(), screen->width() * 3 / 4);
    EXPECT_GT(find<QFrame>("commandButtons")->geometry().bottom(), 900);
}

// Amount boxes take amounts below one billion; a result too wide for any box shows as
// "#####" rather than cut to a wrong figure.
TEST_F(AffordScreenTest, AmountsAreLimitedAndResultsShowWhole) {
    open();
    click("principalOption");
    focusOn("paymentBox");
    // Ten nines are typed and only nine are kept, so amounts stay below one billion; the tenth is
    // refused with one beep.
    QTest::keyClicks(payment(), QStringLiteral("9999999999"));
    EXPECT_EQ(payment()->text(), QStringLiteral("999999999"));
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(payment(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // A principal solved from a 999,999,999 payment is too wide for its box and shows as #####.
    EXPECT_EQ(principal()->text(), QStringLiteral("           #####"));
    enter("paymentBox", QStringLiteral("9999999"));
    for (QWidget* box : {static_cast<QWidget*>(principal()), static_cast<QWidget*>(payment())}) {
        const QString text = static_cast<QLineEdit*>(box)->text().trimmed();
        // Each trimmed figure must fit its box with 8 pixels to spare, so nothing is cut off.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(text), box->width() - 8)
            << text.toStdString();
    }
    auto* totalBox = find<QLabel>("totalInterestLabel");
    EXPECT_LE(totalBox->fontMetrics().horizontalAdvance(total().trimmed()),
              totalBox->contentsRect().width());
}

} // namespace
