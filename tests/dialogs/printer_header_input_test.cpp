// The header dialog of the printouts: what it leaves in PrintHeaderLine for each way it closes.
#include "dialogs/printer_header_input.h"

#include "support/modal_helper.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each case types into the box named InFName, presses Return, then clicks the button named Acept
// or NAcept. It checks AskPrintHeader's result, the single Input modal and the stored header.
TEST(PrinterHeaderInputDialog, HeaderTypedEnterAndCancel) {
    struct Case {
        const char* name;
        QString typed;
        bool cancel;
        bool printed;
        QString header;
    };
    const Case cases[] = {
        {"typed header", QStringLiteral("Smith \"house\" 2027"), false, true,
         QStringLiteral("Smith house 2027")},
        {"empty header", QString(), false, true, QString()},
        {"cancel", QStringLiteral("ignored"), true, false, QStringLiteral("1")},
        {"a typed 1 is a cancel", QStringLiteral("1"), false, false, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        ProgramState state;
        state.PrintHeaderLine = QStringLiteral("old");
        // This flag is set inside the callback and checked only after AskPrintHeader returns,
        // because the callback runs inside the modal loop.
        bool enterKeptTheDialogOpen = false;
        ModalWatcher watcher([&](ModalRecord& r) {
            auto* box = r.widget->findChild<QLineEdit*>(QStringLiteral("InFName"));
            QApplication::setActiveWindow(r.widget);
            QTest::keyClicks(box, c.typed);
            // For accepted cases the box already shows the header without the typed quotes. For a
            // cancel it shows the text exactly as typed.
            EXPECT_EQ(box->text(), c.cancel ? c.typed : c.header) << c.name;
            // Enter moves to Continue Printout without accepting.
            QTest::keyClick(box, Qt::Key_Return);
            auto* accept = r.widget->findChild<QPushButton*>(QStringLiteral("Acept"));
            // The flag is true only if, after Return, the dialog is still shown and focus sits on
            // the Acept button.
            enterKeptTheDialogOpen = r.widget->isVisible() && r.widget->focusWidget() == accept;
            const QString button = QString::fromLatin1(c.cancel ? "NAcept" : "Acept");
            QTest::mouseClick(r.widget->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        // Here AskPrintHeader returns a plain bool, true only when the printout goes on. A typed
        // "1" gives false even though Acept was clicked.
        EXPECT_EQ(AskPrintHeader(state, nullptr), c.printed) << c.name;
        ASSERT_EQ(watcher.seen().size(), 1) << c.name;
        EXPECT_EQ(watcher.seen()[0].title, QStringLiteral("Input"));
        EXPECT_TRUE(enterKeptTheDialogOpen) << c.name;
        EXPECT_EQ(state.PrintHeaderLine, c.header) << c.name;
    }
}

} // namespace
