/*
 * Gives each test of every screen and dialog a fresh main window, a private temporary folder, and
 * a table of cases that open one screen or dialog each. A case's lambda first sets whatever
 * program state its screen reads, then builds the screen or dialog over that window and returns
 * the widget to examine. Screens go through the window's showScreen, and dialogs are shown
 * modelessly so the test keeps control. A test makes a new Screens object for each case, so no
 * case sees state left by another.
 */
#pragma once
// Every screen and dialog of the program, each opened over a fresh main window as a user
// reaches it, for the tests that go through all of them (colours, names, focus, help).

#include "afford/affordability_screen.h"
#include "app/help_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/personalize_screen.h"
#include "base/messages.h"
#include "compare/comparison_screen.h"
#include "dialogs/additional_payments_editor.h"
#include "dialogs/days_in_year_dialog.h"
#include "dialogs/file_chooser.h"
#include "dialogs/first_payment_date_dialog.h"
#include "dialogs/print_header_dialog.h"
#include "graphs/graph_screen.h"
#include "planner/planner_screen.h"
#include "support/test_window.h"
#include "tables/tables_screen.h"
#include "widgets/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A main window to open the screens in, and a folder for the file chooser to show.
class Screens {
public:
    Screens() : m_window(NewTestWindow()) {}

    MainWindow& window() { return *m_window; }
    ProgramState& st() { return m_window->state(); }
    QString dir() const { return m_dir.path(); }

    // Returns the same pointer it is given, so a case can open a screen and return it in one
    // expression.
    template <typename Screen> Screen* screen(Screen* s) {
        m_window->showScreen(s);
        return s;
    }
    // show() rather than exec(), so the call returns at once and the test can inspect the dialog
    // while it is open.
    template <typename Dialog> Dialog* dialog(Dialog* d) {
        d->show();
        return d;
    }
    // TableKind is set before the screen is built, and Calculate is clicked, so the screen holds
    // computed results; the balance graph case relies on this too.
    TablesScreen* calculatedTables() {
        st().TableKind = 1;
        auto* tables = screen(new TablesScreen(st(), window()));
        tables->calculateButton->click();
        return tables;
    }
    // The user name is stored before showUserName runs, so the menu has a name to display when
    // shown.
    MainMenu* menu() {
        auto* menu = new MainMenu(window());
        window().setMenu(menu);
        st().UserName = QStringLiteral("Ada Lovelace");
        menu->showUserName();
        window().showMenu();
        return menu;
    }

private:
    // Declared before m_window, so the window is destroyed first and the folder is removed only
    // after it.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

// A test iterates kScreens; the F1 test skips any case whose section is null.
struct ScreenCase {
    const char* name;
    std::function<QWidget*(Screens&)> open;
    bool coloured;       // the program colours some of its controls
    const char* section; // the guide's section about it; null for the guide itself
};

inline const ScreenCase kScreens[] = {
    {"menu", [](Screens& o) -> QWidget* { return o.menu(); }, true, "start"},
    {"tables after Calculate", [](Screens& o) -> QWidget* { return o.calculatedTables(); }, true,
     "tables"},
    {"comparisons",
     [](Screens& o) -> QWidget* { return o.screen(new ComparisonScreen(o.st(), o.window())); },
     true, "compare"},
    {"affordability",
     [](Screens& o) -> QWidget* { return o.screen(new AffordabilityScreen(o.st(), o.window())); },
     true, "afford"},
    {"loan planner",
     [](Screens& o) -> QWidget* { return o.screen(new PlannerScreen(o.st(), o.window())); }, true,
     "planner"},
    {"personalize",
     [](Screens& o) -> QWidget* { return o.dialog(new PersonalizeScreen(o.st(), &o.window())); },
     true, "personal"},
    {"additional payments",
     [](Screens& o) -> QWidget* {
         o.st().LoanInputs.years = 25;
         return o.dialog(new AdditionalPaymentsEditor(o.st(), &o.window()));
     },
     true, "additional"},
    {"days in year",
     [](Screens& o) -> QWidget* { return o.dialog(new DaysInYearDialog(o.st(), &o.window())); },
     true, "days"},
    {"payment date",
     [](Screens& o) -> QWidget* {
         return o.dialog(new FirstPaymentDateDialog(o.st(), &o.window()));
     },
     true, "dates"},
    {"file chooser",
     [](Screens& o) -> QWidget* {
         // Points the chooser at the fresh temporary folder, with a trailing slash, so it lists an
         // empty folder.
         o.st().FileDialogPath = o.dir() + QStringLiteral("/");
         return o.dialog(new FileChooser(o.st(), kFileModeMortgage, QString(), &o.window()));
     },
     true, "files"},
    {"printer header",
     [](Screens& o) -> QWidget* { return o.dialog(new PrintHeaderDialog(o.st(), &o.window())); },
     true, "printing"},
    {"balance graph",
     [](Screens& o) -> QWidget* {
         // The graph is built on a tables screen that calculatedTables has already calculated, so
         // it has results to draw.
         return o.screen(new BalanceGraphScreen(o.st(), o.window(), o.calculatedTables()));
     },
     false, "graphs"}, // a grey screen, but no text on it besides buttons and the chart
    {"message",
     [](Screens& o) -> QWidget* {
         // The code is stored before the box is constructed, so the box has a message to show.
         o.st().MessageCode = 1;
         return o.dialog(new MessageBox(o.st(), &o.window()));
     },
     true, "messages"},
    {"question",
     [](Screens& o) -> QWidget* {
         // Its section is the one the help-key test also expects for ContinueWithPrintout.
         o.st().PromptKind = Question::ContinueWithPrintout;
         return o.dialog(new YesNoPrompt(o.st(), &o.window()));
     },
     true, "graphs"},
    {"plain message box",
     [](Screens& o) -> QWidget* {
         // A stock Qt box, not coloured by the program, kept to check that focus and help work on
         // it too.
         return o.dialog(new QMessageBox(QMessageBox::Information, QStringLiteral(" Kestrane"),
                                         QStringLiteral("The file was saved."), QMessageBox::Ok,
                                         &o.window()));
     },
     false, "messages"},
    {"guide",
     [](Screens& o) -> QWidget* {
         // The guide is the only case with no section.
         return OpenHelp(&o.window(), QStringLiteral(KESTRANE_GUIDE_PATH), nullptr);
     },
     false, nullptr},
};
