// The header dialog of the printouts: what it leaves in PrintHeaderLine for each way it closes.
#include "dialogs/print_header_dialog.h"

#include "print/page_frame.h"
#include "print/printer_device.h"
#include "support/modal_helper.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Each case types a header into the modal box and closes it in one of four ways. It then checks
// three things: whether AskPrintHeader returns a value, that exactly one modal titled Input
// appeared, and what PrintHeaderLine holds afterwards.
TEST(PrinterHeaderInputDialog, HeaderTypedEnterAndCancel) {
    enum class Close { Enter, ContinueButton, CancelButton, Escape };
    struct Case {
        const char* name;
        QString typed;
        Close close;
        bool printed;
        QString header;
    };
    // Cancel, Escape and a typed "1" all expect PrintHeaderLine to become "1" rather than stay
    // "old", so a cancelled dialog still writes over the header. The first case expects the typed
    // double quotes to be gone from both the box and the stored header.
    const Case cases[] = {
        {"typed header, Enter continues", QStringLiteral("Smith \"house\" 2027"), Close::Enter,
         true, QStringLiteral("Smith house 2027")},
        {"typed header, Continue Printout", QStringLiteral("Elm Street"), Close::ContinueButton,
         true, QStringLiteral("Elm Street")},
        {"empty header", QString(), Close::Enter, true, QString()},
        {"cancel", QStringLiteral("ignored"), Close::CancelButton, false, QStringLiteral("1")},
        {"Escape cancels", QStringLiteral("ignored"), Close::Escape, false, QStringLiteral("1")},
        {"a typed 1 is a cancel", QStringLiteral("1"), Close::Enter, false, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh state whose header is not empty, so a case that ended with "old"
        // would show that the dialog wrote nothing.
        ProgramState state;
        state.PrintHeaderLine = QStringLiteral("old");
        // The callback runs while the dialog is up, so all typing and closing happen inside
        // AskPrintHeader's modal loop, before it returns.
        ModalWatcher watcher([&](ModalRecord& r) {
            auto* box = r.widget->findChild<QLineEdit*>(QStringLiteral("headerBox"));
            // The dialog is made the active window so the simulated key events reach its box.
            QApplication::setActiveWindow(r.widget);
            QTest::keyClicks(box, c.typed);
            // The two accepting closes compare against the expected header, because the quote
            // marks never enter the box. The cancelling closes compare against the text as typed,
            // since the header they expect is "1".
            EXPECT_EQ(box->text(), c.close == Close::Enter || c.close == Close::ContinueButton
                                       ? c.header
                                       : c.typed)
                << c.name;
            switch (c.close) {
            case Close::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Close::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            case Close::ContinueButton:
            case Close::CancelButton:
                // Both buttons are found by object name on the dialog, cancelButton or
                // printButton, and clicked with the left button.
                QTest::mouseClick(r.widget->findChild<QPushButton*>(c.close == Close::CancelButton
                                                                        ? "cancelButton"
                                                                        : "printButton"),
                                  Qt::LeftButton);
                break;
            }
            // Closed by the key or the button itself, not by the watcher afterwards.
            EXPECT_FALSE(r.widget->isVisible()) << c.name;
        });
        // The parent is null. has_value is false exactly for the three cases that expect printed
        // to be false.
        EXPECT_EQ(AskPrintHeader(state, nullptr).has_value(), c.printed) << c.name;
        // ASSERT rather than EXPECT, so seen()[0] is never read when no modal was recorded.
        ASSERT_EQ(watcher.seen().size(), 1) << c.name;
        EXPECT_EQ(watcher.seen()[0].title, QStringLiteral("Input"));
        EXPECT_EQ(state.PrintHeaderLine, c.header) << c.name;
    }
}

// With a printer a third button keeps the printout as a PDF instead, header and all.
TEST(PrinterHeaderInputDialog, PrintToPdfIsOfferedWithAPrinter) {
    // The dialog is built once without the PDF offer and once with it. Without the offer the
    // button pointer must be null, and the rest of the loop is skipped.
    for (const bool offer : {false, true}) {
        ProgramState state;
        PrintHeaderDialog dialog(state, nullptr, offer);
        EXPECT_EQ(dialog.pdfButton != nullptr, offer);
        if (!offer)
            continue;
        EXPECT_EQ(dialog.pdfButton->text(), QStringLiteral("Print to P&DF..."));
        dialog.show();
        QTest::keyClicks(dialog.headerBox, QStringLiteral("Elm Street"));
        QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
        // The PDF button both accepts the dialog and records the PDF file as the destination. It
        // also stores the typed header, just as the print button does.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.destination(), PrintDestination::PdfFile);
        EXPECT_EQ(state.PrintHeaderLine, QStringLiteral("Elm Street"));
    }
}

// The header box takes no more than the chosen font prints on the header's line, so a long
// header is never cut at the edge of the page.
TEST(PrinterHeaderInputDialog, HeaderTakesWhatOnePrintedLineHolds) {
    // Measures once how many characters each font fits from the header's column to the end of the
    // line, so the limits follow the device rather than fixed counts.
    const auto printer = MeasuringDevice();
    const int standard = CharactersToLineEnd(*printer, PrintFont::Standard, kPrintHeaderColumn);
    const int courier = CharactersToLineEnd(*printer, PrintFont::CourierBold, kPrintHeaderColumn);
    EXPECT_LT(courier, standard); // 11 point against 10
    // Font choice 0 must limit the box to the Standard count and choice 1 to the CourierBold
    // count.
    for (const auto& [choice, limit] : {std::pair{int16_t(0), standard}, {int16_t(1), courier}}) {
        ProgramState state;
        state.PrinterFontChoice = choice;
        PrintHeaderDialog dialog(state, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Typing 20 characters past the limit shows that the box stops at exactly the limit and
        // discards the rest.
        QTest::keyClicks(dialog.headerBox, QString(limit + 20, u'x'));
        EXPECT_EQ(dialog.headerBox->text().size(), limit) << choice;
    }
}

} // namespace
