// Ctrl+V and Shift+Insert from an empty clipboard, and drops of nothing, into every control
// of the program that takes typing: each survives and shows what it showed before.
#include "afford/affordability_screen.h"
#include "app/help_window.h"
#include "app/personalize_screen.h"
#include "compare/comparison_screen.h"
#include "dialogs/additional_payments_editor.h"
#include "dialogs/days_in_year_dialog.h"
#include "dialogs/file_chooser.h"
#include "dialogs/first_payment_date_dialog.h"
#include "dialogs/print_header_dialog.h"
#include "finance/frequencies.h"
#include "planner/planner_screen.h"
#include "support/find_child.h"
#include "support/paste_of_nothing.h"
#include "support/test_window.h"
#include "tables/tables_screen.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/ms_grid.h"

#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>

#include <vector>

namespace {

// The screen is built from the window's state and handed to showScreen, which puts it in the main
// window. The returned pointer is for driving only and is not deleted here.
template <typename Screen> QWidget* ShowScreen(MainWindow& main) {
    auto* screen = new Screen(main.state(), main);
    main.showScreen(screen);
    return screen;
}

// A dialog or window shown without waiting for it; the main window owns it.
QWidget* ShowWindow(QWidget* window) {
    // The window is shown rather than exec'd, so the test goes on at once. Making it active sends
    // the key clicks that follow to it.
    window->show();
    QApplication::setActiveWindow(window);
    return window;
}

void Click(QWidget* window, const char* name) {
    // ChildNamed finds the button by object name. processEvents then delivers whatever the click
    // queued before the caller looks at the result.
    QTest::mouseClick(ChildNamed<QAbstractButton>(window, QString::fromLatin1(name)),
                      Qt::LeftButton);
    QApplication::processEvents();
}

// Beeps of refused keys go nowhere while a test runs.
struct Silence {
    // For the lifetime of this object, refused keys call a hook that does nothing. The destructor
    // sets the hook back to nullptr.
    Silence() {
        SetBeepHook([] {});
    }
    ~Silence() { SetBeepHook(nullptr); }
};

// One case: a label for traces, an opener that leaves the window with every listed control
// visible, and the object names of those controls.
struct Window {
    const char* what;
    std::function<QWidget*(MainWindow&)> open;
    std::vector<const char*> controls;
};

} // namespace

TEST(PasteOfNothing, EveryTextControlSurvivesAndStaysAsItWas) {
    // Lives for the whole test, so the additional payments editor below is silenced too.
    const Silence silence;
    const Window windows[] = {
        {"affordability: its message, its quick help (editable) and its boxes",
         [](MainWindow& main) {
             QWidget* screen = ShowScreen<AffordabilityScreen>(main);
             // The term option is chosen so that the payment box takes a payment.
             Click(screen, "termOption");
             auto* payment = ChildNamed<QLineEdit>(screen, QStringLiteral("paymentBox"));
             payment->setFocus();
             QTest::keyClicks(payment, QStringLiteral("500"));
             QTest::keyClick(payment, Qt::Key_Return); // too small: the message shows
             Click(screen, "helpButton");
             return screen;
         },
         {"messageText", "helpText", "principalBox", "compoundingBox"}},
        {"tables",
         [](MainWindow& main) {
             QWidget* screen = ShowScreen<TablesScreen>(main);
             Click(screen, "helpButton");
             return screen;
         },
         {"helpText", "principalBox", "rateBox"}},
        {"comparison",
         [](MainWindow& main) {
             QWidget* screen = ShowScreen<ComparisonScreen>(main);
             Click(screen, "helpButton");
             return screen;
         },
         {"helpText", "principalBox", "termBox"}},
        {"loan planner: its loan, its event boxes and its costs",
         [](MainWindow& main) {
             QWidget* screen = ShowScreen<PlannerScreen>(main);
             Click(screen, "costsToggle");
             return screen;
         },
         {"principalBox", "rateBox", "firstDateBox", "eventPaymentBox", "eventValueBox", "valueBox",
          "downBox", "pmiBox"}},
        {"personalize",
         [](MainWindow& main) { return ShowWindow(new PersonalizeScreen(main.state(), &main)); },
         {"currencyBox", "nameBox"}},
        {"guide's search box",
         [](MainWindow& main) {
             // The guide's path comes from the KESTRANE_GUIDE_PATH build definition. Ctrl+F in the
             // browser brings up the "HelpFind" search box.
             HelpWindow* help = OpenHelp(&main, QStringLiteral(KESTRANE_GUIDE_PATH), nullptr);
             ShowWindow(help);
             QTest::keyClick(help->browser(), Qt::Key_F, Qt::ControlModifier);
             return help;
         },
         {"HelpFind"}},
        {"file chooser",
         [](MainWindow& main) {
             return ShowWindow(new FileChooser(main.state(), kFileModeMortgage, QString(), &main));
         },
         {"nameBox"}},
        {"first payment date",
         [](MainWindow& main) {
             return ShowWindow(new FirstPaymentDateDialog(main.state(), &main));
         },
         {"dateBox"}},
        {"days in year, typed",
         [](MainWindow& main) {
             QWidget* dialog = ShowWindow(new DaysInYearDialog(main.state(), &main));
             // The option's object name carries its index, "daysOptions(N)". The pointer from
             // qPrintable lasts to the end of the full expression, which covers the call.
             Click(dialog, qPrintable(QStringLiteral("daysOptions(%1)").arg(kDaysInYearTyped)));
             return dialog;
         },
         {"otherDaysBox"}},
        {"printer header",
         [](MainWindow& main) { return ShowWindow(new PrintHeaderDialog(main.state(), &main)); },
         {"headerBox"}},
        {"message box",
         [](MainWindow& main) {
             // The code is set before the box is constructed from the state.
             main.state().MessageCode = 4;
             return ShowWindow(new MessageBox(main.state(), &main));
         },
         {"messageText"}},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.what);
        // Each case starts a fresh test window, so no state or window carries over to the next
        // one. The window is freed at the end of the iteration.
        auto main = NewTestWindow();
        QWidget* window = w.open(*main);
        for (const char* name : w.controls) {
            SCOPED_TRACE(name);
            auto* control = ChildNamed<QWidget>(window, QString::fromLatin1(name));
            // ASSERT ends the whole test at the first control that is hidden or disabled.
            ASSERT_TRUE(control->isVisible() && control->isEnabled());
            // A paste replaces the selected text: an empty box would have nothing to lose.
            const TextControl c = TextControlOf(control);
            if (c.text().isEmpty())
                QTest::keyClicks(c.keys, QStringLiteral("12"));
            // This catches a control that refused the typed "12" and so still has nothing to lose.
            ASSERT_FALSE(c.text().isEmpty());
            // Checks that pastes from an empty clipboard and drops of nothing leave the control's
            // text as it was.
            ExpectNothingPastedOrDropped(c);
        }
    }

    // The additional payments editor takes its keys in its grid, an amount cell current.
    auto main = NewTestWindow();
    // The loan's years are set before the editor is built from the state.
    main->state().LoanInputs.years = 25;
    auto* editor = static_cast<AdditionalPaymentsEditor*>(
        ShowWindow(new AdditionalPaymentsEditor(main->state(), main.get())));
    auto* grid = ChildNamed<MsGrid>(editor, QStringLiteral("amountsGrid"));
    // Clicking the centre of cell (3, 1) makes it current, and the next line checks that.
    QTest::mouseClick(grid->table()->viewport(), Qt::LeftButton, {}, grid->cellRect(3, 1).center());
    ASSERT_EQ(grid->row(), 3);
    QTest::keyClicks(grid->table(), QStringLiteral("250"));
    // Keys go to the table and drops to its viewport. The text is read from the current cell, and
    // `selectAll` is false so the typed amount is not selected first.
    ExpectNothingPastedOrDropped({.keys = grid->table(),
                                  .drops = grid->table()->viewport(),
                                  .text = [grid] { return grid->text(3, 1); },
                                  .selectAll = false});
    // The typed 250 survives and is shown with two decimals.
    EXPECT_EQ(grid->text(3, 1), QStringLiteral("250.00"));
}
