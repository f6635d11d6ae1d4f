#pragma once
// Every screen and dialog of the program, each opened over a fresh main window as a user
// reaches it, for the tests that go through all of them (colours, names, focus, help).

#include "afford/afford_screen.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/menu_main.h"
#include "app/personalize_screen.h"
#include "base/messages.h"
#include "compare/comparison_screen.h"
#include "dialogs/file_info.h"
#include "dialogs/mort_date_input.h"
#include "dialogs/mort_irf_table.h"
#include "dialogs/mort_pre_pay.h"
#include "dialogs/printer_header_input.h"
#include "graphs/graph_screen.h"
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

    MDIContainer& window() { return *m_window; }
    ProgramState& st() { return m_window->state(); }
    QString dir() const { return m_dir.path(); }

    template <typename Screen> Screen* screen(Screen* s) {
        m_window->showScreen(s);
        return s;
    }
    template <typename Dialog> Dialog* dialog(Dialog* d) {
        d->show();
        return d;
    }
    MortgageCalc* calculatedTables() {
        st().TableKind = 1;
        auto* tables = screen(new MortgageCalc(st(), window()));
        tables->MCalc->click();
        return tables;
    }
    MenuMain* menu() {
        auto* menu = new MenuMain(window());
        window().setMenu(menu);
        st().UserName = QStringLiteral("Ada Lovelace");
        menu->ShowUserName();
        window().showMenu();
        return menu;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MDIContainer> m_window;
};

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
     [](Screens& o) -> QWidget* { return o.screen(new MortComp(o.st(), o.window())); }, true,
     "compare"},
    {"affordability",
     [](Screens& o) -> QWidget* { return o.screen(new MortFindFactor(o.st(), o.window())); }, true,
     "afford"},
    {"personalize",
     [](Screens& o) -> QWidget* { return o.dialog(new ChangeFnt(o.st(), &o.window())); }, true,
     "personal"},
    {"additional payments",
     [](Screens& o) -> QWidget* {
         o.st().LoanInputs[3] = 25;
         return o.dialog(new MortPrePay(o.st(), &o.window()));
     },
     true, "additional"},
    {"days in year",
     [](Screens& o) -> QWidget* { return o.dialog(new MortIRFTable(o.st(), &o.window())); }, true,
     "days"},
    {"payment date",
     [](Screens& o) -> QWidget* { return o.dialog(new MortDateInput(o.st(), &o.window())); }, true,
     "dates"},
    {"file chooser",
     [](Screens& o) -> QWidget* {
         o.st().FileDialogPath = o.dir() + QStringLiteral("/");
         return o.dialog(new FileInfo(o.st(), &o.window()));
     },
     true, "files"},
    {"printer header",
     [](Screens& o) -> QWidget* { return o.dialog(new PrinterHeaderInput(o.st(), &o.window())); },
     true, "printing"},
    {"balance graph",
     [](Screens& o) -> QWidget* {
         return o.screen(new GraphsAll(o.st(), o.window(), o.calculatedTables()));
     },
     false, "graphs"}, // a grey screen, but no text on it besides buttons and the chart
    {"message",
     [](Screens& o) -> QWidget* {
         o.st().MessageCode = 1;
         return o.dialog(new AMsgbox(o.st(), &o.window()));
     },
     true, "messages"},
    {"question",
     [](Screens& o) -> QWidget* {
         o.st().PromptKind = Question::ContinueWithPrintout;
         return o.dialog(new AllYesNo(o.st(), &o.window()));
     },
     true, "graphs"},
    {"plain message box",
     [](Screens& o) -> QWidget* {
         return o.dialog(new QMessageBox(QMessageBox::Information, QStringLiteral(" Kestrane"),
                                         QStringLiteral("The file was saved."), QMessageBox::Ok,
                                         &o.window()));
     },
     false, "messages"},
    {"guide",
     [](Screens& o) -> QWidget* {
         return OpenHelp(&o.window(), QStringLiteral(KESTRANE_GUIDE_PATH), nullptr);
     },
     false, nullptr},
};
