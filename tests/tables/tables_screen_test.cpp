// The tables screen driven as a user drives it: the defaults of each mode, entries typed,
// pasted, edited in place and picked, and the schedules they give in both views, with
// additional payments and payment dates.
#include "base/format_mask.h"
#include "support/modal_helper.h"
#include "tables/tables_screen_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Mortgage mode opens with its defaults already formatted in the boxes and with the annual view
// checked, so a 25-year term gives a 26-row grid: the heading row plus one row per year. Setting
// DefaultCompounding to 3 before loan mode opens is what makes its compounding box show
// Semiannual. The loan's 48-month term is held in LoanInputs.years as 4.
TEST_F(TablesScreenTest, OpensWithTheDefaultsOfEachMode) {
    TablesScreen& mortgage = open(1);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Mortgage Tables"));
    EXPECT_EQ(mortgage.principalBox->text(), QStringLiteral("   $100,000.00"));
    EXPECT_EQ(mortgage.rateBox->currentText(), QStringLiteral("        10.125%"));
    EXPECT_EQ(mortgage.termBox->currentText(), QStringLiteral("            25"));
    EXPECT_EQ(mortgage.compoundingBox->currentText(), QStringLiteral("      Monthly"));
    EXPECT_EQ(mortgage.frequencyBox->currentText(), QStringLiteral("      Monthly"));
    EXPECT_TRUE(mortgage.annualPaymentsOption->isChecked());
    EXPECT_EQ(st().ShowPayments, 1);
    EXPECT_EQ(st().LoanInputs.years, 25.0f);
    EXPECT_EQ(st().DaysInYear, 365.0f);
    EXPECT_EQ(st().PeriodsPerYear2Weeks, 26.07142857);
    // Row 0 holds the column headings, and the first column's heading changes with the mode and
    // the view.
    EXPECT_EQ(cell(0, 0), QStringLiteral("  Payment   No.  Year"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("Cumulative Principal"));
    EXPECT_EQ(grid().rows(), 26);

    st().DefaultCompounding = 3;
    TablesScreen& loan = open(2);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral(" Loan Tables"));
    EXPECT_EQ(loan.termCaption->text(),
              QStringLiteral(" Payback period of     the loan in months."));
    EXPECT_EQ(loan.principalBox->text(), QStringLiteral("   $20,000.00"));
    EXPECT_EQ(loan.rateBox->currentText(), QStringLiteral("         10.125%"));
    EXPECT_EQ(loan.termBox->currentText(), QStringLiteral("            48"));
    EXPECT_EQ(loan.compoundingBox->currentText(), QStringLiteral("   Semiannual"));
    EXPECT_EQ(st().LoanInputs.years, 4.0f);
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Year Number"));
}

// With every payment shown, the first interest is 100,000 × the rate factor 0.0084375 = 843.75.
// The 300 payments fill rows 1 to 300, row 301 is blank and row 302 holds the totals, so the grid
// has 304 rows while ScheduleRowCount reads 301.
TEST_F(TablesScreenTest, DefaultMortgageShowsEveryPaymentAndTheTotalRow) {
    open(1);
    click("allPaymentsOption");
    calculate();
    EXPECT_EQ(label("paymentLabel"), QStringLiteral("     $917.53"));
    EXPECT_EQ(label("paymentsPerYearLabel"), QStringLiteral("          12"));
    EXPECT_EQ(label("finalPaymentLabel"), QStringLiteral("       25.00"));
    EXPECT_EQ(label("rateFactorLabel"), QStringLiteral("0.0084375"));
    EXPECT_EQ(label("daysLabel"), QStringLiteral("Normal"));
    EXPECT_EQ(label("savingsLabel"), QStringLiteral("        $.00"));
    EXPECT_EQ(st().ScheduleRowCount, 301);
    EXPECT_EQ(grid().rows(), 304);
    EXPECT_EQ(cell(0, 0), QStringLiteral("  Payment   No.  Year"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("   1       1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("843.75"));
    EXPECT_EQ(cell(300, 0), QStringLiteral(" 300      25"));
    EXPECT_EQ(cell(300, 3), QStringLiteral(".00"));
    EXPECT_EQ(cell(301, 0), QString());
    EXPECT_EQ(cell(302, 0), QStringLiteral("Total:"));
    EXPECT_EQ(cell(302, 3), QStringLiteral("$.00"));
    EXPECT_EQ(cell(302, 5), QStringLiteral("$100,000.00"));
}

// Biweekly accelerated pays the default loan off in 482 payments. The final payment label, 18.54,
// agrees with 482 / 26 = 18.538 rounded. The days label reads 365 here, where the monthly default
// showed Normal.
TEST_F(TablesScreenTest, BiweeklyAcceleratedInBothViews) {
    open(1);
    pick("frequencyBox", QStringLiteral(" Biweekly(Acc)"));
    click("allPaymentsOption");
    calculate();
    EXPECT_EQ(label("paymentLabel"), QStringLiteral("     $458.76"));
    EXPECT_EQ(label("paymentsPerYearLabel"), QStringLiteral("          26"));
    EXPECT_EQ(label("finalPaymentLabel"), QStringLiteral("       18.54"));
    EXPECT_EQ(label("daysLabel"), QStringLiteral("365"));
    EXPECT_EQ(st().ScheduleRowCount, 483);
    EXPECT_EQ(grid().rows(), 486);
    EXPECT_EQ(cell(482, 0), QStringLiteral(" 482      19"));
    EXPECT_EQ(cell(482, 3), QStringLiteral(".00"));
    EXPECT_EQ(cell(484, 0), QStringLiteral("Total:"));

    // The annual view sums the same 482 payments into 19 year rows, the last one partial.
    click("annualPaymentsOption");
    // Switching views clears the results, so a second calculate is needed before the annual grid
    // can be checked.
    EXPECT_EQ(label("paymentLabel"), QString()); // a new view clears the results first
    calculate();
    // The annual grid holds the heading, 19 year rows, a blank row 20, the Total row 21 and a
    // blank row 22, which makes 23 rows. The year 19 row shows the whole principal repaid.
    EXPECT_EQ(st().ScheduleRowsShown, 19);
    EXPECT_EQ(st().ScheduleRowCount, 19);
    EXPECT_EQ(grid().rows(), 23);
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Payment  Year"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("   1"));
    EXPECT_EQ(cell(19, 0), QStringLiteral("  19"));
    EXPECT_EQ(cell(19, 3), QStringLiteral(".00"));
    EXPECT_EQ(cell(19, 5), QStringLiteral("100,000.00"));
    EXPECT_EQ(cell(20, 0), QString());
    EXPECT_EQ(cell(21, 0), QStringLiteral("Total:"));
    EXPECT_EQ(cell(21, 5), QStringLiteral("$100,000.00"));
    EXPECT_EQ(cell(22, 0), QString());
}

TEST_F(TablesScreenTest, AdditionalPaymentsInMonthSixAreAppliedAndListed) {
    open(1);
    // The user picks month 6 and types 1000 for years 1 and 2 in the editor.
    ModalWatcher watcher([](ModalRecord& r) {
        // Month options are counted from 0, so monthOptions(5) is month 6, and PrePayMonth is
        // stored as 5 below.
        auto* month6 = r.widget->findChild<QRadioButton*>(QStringLiteral("monthOptions(5)"));
        QTest::mouseClick(month6, Qt::LeftButton);
        auto* editor = r.widget->findChild<MsGrid*>(QStringLiteral("amountsGrid"));
        QTableView* table = editor->table();
        // The click puts the editor on row 1, column 1. Return after the first 1000 moves down to
        // year 2's row, so the second 1000 lands there.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, editor->cellRect(1, 1).center());
        QTest::keyClicks(table, QStringLiteral("1000"));
        QTest::keyClick(table, Qt::Key_Return);
        QTest::keyClicks(table, QStringLiteral("1000"));
        ModalWatcher::clickButton(r.widget, QStringLiteral("okButton"));
    });
    click("additionalPaymentsButton");
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(watcher.seen().first().objectName, QStringLiteral("AdditionalPaymentsEditor"));
    // The two nonzero rows in the editor make PrePayCount 2.
    EXPECT_EQ(st().PrePayCount, 2);
    EXPECT_EQ(st().PrePayMonth, 5);

    click("allPaymentsOption");
    calculate();
    const int shown = st().ScheduleRowsShown;
    EXPECT_LT(shown, 300);
    // After the schedule and its Total row, the grid adds the listing of additional payments: its
    // heading at shown + 4, one line per payment from shown + 6, and a blank line at shown + 8.
    EXPECT_EQ(grid().rows(), shown + 4 + 2 + 4);
    // Payments 6 and 18 carry the additional 1,000.00 in their principal part.
    EXPECT_EQ(cell(6, 2), FormatMask(st().Schedule(6, ScheduleCol::Principal), Mask::Amount));
    EXPECT_GT(st().Schedule(6, ScheduleCol::Principal), Money::fromUnits(1000));
    EXPECT_GT(st().Schedule(18, ScheduleCol::Principal), Money::fromUnits(1000));
    EXPECT_LT(st().Schedule(7, ScheduleCol::Principal), Money::fromUnits(1000));
    EXPECT_EQ(cell(shown + 2, 0), QStringLiteral("Total:"));
    EXPECT_EQ(cell(shown + 4, 0), QStringLiteral("Additional "));
    EXPECT_EQ(cell(shown + 4, 1), QStringLiteral("Payments  "));
    EXPECT_EQ(cell(shown + 4, 2), QStringLiteral("Applied  "));
    EXPECT_EQ(cell(shown + 6, 0), QStringLiteral("Year    1"));
    EXPECT_EQ(cell(shown + 6, 1), QStringLiteral(" Month   6 "));
    EXPECT_EQ(cell(shown + 6, 2), QStringLiteral("1,000.00"));
    EXPECT_EQ(cell(shown + 7, 0), QStringLiteral("Year    2"));
    EXPECT_EQ(cell(shown + 8, 0), QString());
    EXPECT_EQ(st().PrePayLineCount, 2);

    // Leaving the term box without typing keeps the payments; a new term discards them.
    typeInto("rateBox", QString());
    // Tabbing out of the term box with its text untouched must not count as a new term. Only the
    // typed 30 clears PrePayCount and the stored amounts.
    QTest::keyClick(focusOn("termBox"), Qt::Key_Tab);
    EXPECT_EQ(st().PrePayCount, 2);
    typeInto("termBox", QStringLiteral("30"));
    EXPECT_EQ(st().PrePayCount, 0);
    EXPECT_TRUE(st().PrePayTable(1, 2).isZero());
}

TEST_F(TablesScreenTest, PaymentDatesInBothViews) {
    open(1);
    // The first payment date dialog opens with the toggle; the date stays 1/15/2027.
    ModalWatcher watcher([](ModalRecord& r) {
        // The watcher answers the date dialog with its OK button, or accepts the dialog if it has
        // none, so the first date stays at the one the dialog offers.
        if (auto* ok = r.widget->findChild<QPushButton*>(QStringLiteral("okButton")))
            ok->click();
        else if (auto* d = qobject_cast<QDialog*>(r.widget))
            d->accept();
    });
    click("dateViewButton");
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(watcher.seen().first().objectName, QStringLiteral("FirstPaymentDateDialog"));
    // The button's text flips to offer the other view, and ViewPaymentDates holds the state that
    // calculate reads.
    EXPECT_EQ(find<QPushButton>("dateViewButton")->text(), QStringLiteral("&View payment No."));
    EXPECT_TRUE(st().ViewPaymentDates);

    click("allPaymentsOption");
    calculate();
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Payment  Date"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1/15/2027"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2/15/2027"));
    // Dates step one month from the first payment, so payment 300 falls on 12/15/2051.
    EXPECT_EQ(cell(300, 0), QStringLiteral("12/15/2051"));

    click("annualPaymentsOption");
    calculate();
    EXPECT_EQ(cell(0, 0), QStringLiteral(" Payment  Year"));
    // In the annual view each year row shows the date of that year's first payment, one year
    // apart, so row 25 reads 1/15/2051.
    EXPECT_EQ(cell(1, 0), QStringLiteral("1/15/2027"));
    EXPECT_EQ(cell(25, 0), QStringLiteral("1/15/2051"));

    // The second click goes back to numbers without a dialog.
    click("dateViewButton");
    // The watcher has still seen only one modal, because turning dates off opens no dialog.
    EXPECT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(find<QPushButton>("dateViewButton")->text(), QStringLiteral("&View payment date"));
    calculate();
    EXPECT_EQ(cell(1, 0), QStringLiteral("   1"));
}

TEST_F(TablesScreenTest, TermsAboveTheLimitBecomeTheLimit) {
    struct Case {
        int tableKind;
        const char* typed;
        const char* message;
        const char* shown;
        const char* toFinalPayment; // years for mortgages, months for personal loans
    };
    const Case cases[] = {
        {1, "45", "Wrong entry, 40 Years limit.", "              40", "       40.00"},
        {2, "500", "Wrong entry, 480 Month limit.", "             480", "      480.00"},
    };
    // Mortgage terms are in years and personal loan terms in months, yet both limits store 40 in
    // LoanInputs.years, since 480 months / 12 = 40. After the clamp the box shows the limit
    // right-aligned and InputChanged stays false. Calculating afterwards shows no second message.
    for (const Case& c : cases) {
        TablesScreen& screen = open(c.tableKind);
        ModalWatcher watcher;
        typeInto("termBox", QString::fromLatin1(c.typed));
        ASSERT_EQ(watcher.texts(), QStringList{QString::fromLatin1(c.message)}) << c.typed;
        EXPECT_EQ(screen.termBox->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(st().LoanInputs.years, 40.0f);
        EXPECT_FALSE(st().InputChanged);
        calculate();
        EXPECT_GT(st().ScheduleRowCount, 0) << c.typed;
        EXPECT_EQ(label("finalPaymentLabel"), QString::fromLatin1(c.toFinalPayment));
        EXPECT_EQ(watcher.seen().size(), 1);
    }
}

TEST_F(TablesScreenTest, FailedCalculationsShowTheirMessagesAndCountNothing) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        QStringList messages;
    };
    // Whatever messages each case shows, it must leave no schedule rows, a blank payment label, a
    // blank first grid cell and no busy cursor.
    const Case cases[] = {
        // Backspace as the first key empties the box; an empty box is accepted as 0.
        {"empty rate",
         [this] { typeInto("rateBox", QStringLiteral("\b")); },
         {QStringLiteral("Wrong entry, try again.")}},
        {"zero term",
         [this] { typeInto("termBox", QStringLiteral("0")); },
         {QStringLiteral("Wrong entry, try again.")}},
        // A term of 41 years can only arrive without the box (a file), never typed.
        {"41 years",
         [this] { st().LoanInputs.years = 41.0f; },
         {QStringLiteral("Wrong entry, 40 Years limit."),
          QStringLiteral("Wrong entry, try again.")}},
    };
    for (const Case& c : cases) {
        open(1);
        c.enter();
        ModalWatcher watcher;
        // When the stored term is over 40 years, calculate shows the limit message first and the
        // general one after it, and the 41-year case expects both in that order.
        calculate();
        EXPECT_EQ(watcher.texts(), c.messages) << c.name;
        EXPECT_EQ(st().ScheduleRowCount, 0) << c.name;
        EXPECT_EQ(label("paymentLabel"), QString()) << c.name;
        EXPECT_EQ(cell(1, 1), QString()) << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    }
    // Letters leave the principal as it was (with a beep); an emptied principal is accepted
    // as 0 and shown as such.
    open(1);
    // The principal shown is kept so the text after the refused letters can be compared against
    // it.
    const QString shown = find<QLineEdit>("principalBox")->text();
    typeInto("principalBox", QStringLiteral("abc"));
    EXPECT_EQ(find<QLineEdit>("principalBox")->text(), shown);
    EXPECT_EQ(st().LoanInputs.principal, 100000.0);
    // Backspace as the first key empties the box, and the emptied principal is then stored and
    // shown as zero.
    typeInto("principalBox", QStringLiteral("\b"));
    EXPECT_EQ(find<QLineEdit>("principalBox")->text(), QStringLiteral("            $.00"));
    EXPECT_EQ(st().LoanInputs.principal, 0.0f);
}

// Every cent typed is kept, shown and computed with: a 32-bit principal would show
// $654,321.40 and charge interest on 654,321.375.
TEST_F(TablesScreenTest, APrincipalKeepsItsCents) {
    TablesScreen& screen = open(1);
    // The cents of 654321.37 must reach the stored double unchanged. The checks below compare
    // toFixed4 strings, so any lost cent shows up as a different string.
    typeInto("principalBox", QStringLiteral("654321.37"));
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("     $654,321.37"));
    EXPECT_EQ(st().LoanInputs.principal, 654321.37);
    calculate();
    ASSERT_GT(st().ScheduleRowCount, 0);
    // Years shown: the interest of the first year and the principal repaid to the cent.
    EXPECT_EQ(st().Schedule(1, ScheduleCol::Interest).toFixed4(), QStringLiteral("65973.5067"));
    EXPECT_EQ(st().Schedule(25, ScheduleCol::CumPrincipal).toFixed4(),
              QStringLiteral("654321.3700"));
}

TEST_F(TablesScreenTest, FirstKeyReplacesAndPicksKeepUntypedBoxes) {
    TablesScreen& screen = open(1);
    typeInto("principalBox", QStringLiteral("150000"));
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("     $150,000.00"));
    EXPECT_EQ(st().LoanInputs.principal, 150000.0f);
    // The second point and the digit after it don't reach the stored rate, which stays 6.5 and
    // shows as 6.500%.
    typeInto("rateBox", QStringLiteral("6.5.7"));
    EXPECT_EQ(screen.rateBox->currentText(), QStringLiteral("         6.500%"));
    EXPECT_EQ(st().LoanInputs.ratePercent, 6.5f);

    calculate();
    ASSERT_GT(st().ScheduleRowCount, 0);
    // A typed key in a choice-only box beeps, keeps the choice and clears the results.
    const int beeps = m_beeps;
    // The compounding box takes picks only. Q adds exactly one beep to m_beeps and clears
    // ScheduleRowCount and the payment label, while the choice stays Monthly.
    QTest::keyClick(focusOn("compoundingBox"), Qt::Key_Q);
    EXPECT_EQ(m_beeps, beeps + 1);
    EXPECT_EQ(screen.compoundingBox->currentText(), QStringLiteral("      Monthly"));
    EXPECT_EQ(st().ScheduleRowCount, 0);
    EXPECT_EQ(label("paymentLabel"), QString());

    // After a pick the focus may pass through boxes that were not typed into: they keep
    // their values rather than reading the currency symbol as 0.
    pick("frequencyBox", QStringLiteral("  Semimonthly"));
    // A pick marks the inputs as changed. The two Tabs then pass through the principal and rate
    // boxes without typing, and both must keep their values.
    EXPECT_TRUE(st().InputChanged);
    QTest::keyClick(focusOn("principalBox"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(st().LoanInputs.principal, 150000.0f);
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("     $150,000.00"));
    EXPECT_EQ(st().LoanInputs.ratePercent, 6.5f);

    // A click on Calculate accepts the box being typed into first.
    QTest::keyClicks(focusOn("principalBox"), QStringLiteral("50000"));
    // The 50000 is still being typed when Calculate is clicked, so the click must accept it before
    // computing, or the old 150000 would be used.
    click("calculateButton");
    EXPECT_EQ(st().LoanInputs.principal, 50000.0f);
    EXPECT_EQ(screen.principalBox->text(), QStringLiteral("      $50,000.00"));
    EXPECT_GT(st().ScheduleRowCount, 0);

    // Enter moves through the boxes to Calculate, and Enter there calculates.
    focusOn("principalBox");
    // Five Returns starting from the principal box reach Calculate. Return there calculates with
    // the Semimonthly pick, which gives 24 payments per year.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(screen.calculateButton->hasFocus());
    QTest::keyClick(screen.calculateButton, Qt::Key_Return);
    EXPECT_EQ(label("paymentsPerYearLabel"), QStringLiteral("          24"));
}

// What a box shows is what is computed: a pasted term keeps the digits typing would keep.
TEST_F(TablesScreenTest, APastedTermShowsWhatIsComputed) {
    open(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("12.5"));
    QWidget* term = focusOn("termBox");
    QTest::keyClick(term, Qt::Key_A, Qt::ControlModifier);
    // Pasting 12.5 keeps 125, because the point is refused with one beep, as typing it would be.
    // On Tab the box right-aligns 125, and the loan's final payment label reads 125.00 months.
    QTest::keyClick(term, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_screen->termBox->currentText(), QStringLiteral("125"));
    EXPECT_EQ(m_beeps, 1);
    QTest::keyClick(term, Qt::Key_Tab);
    EXPECT_EQ(m_screen->termBox->currentText(), QStringLiteral("             125"));
    calculate();
    EXPECT_EQ(label("finalPaymentLabel"), QStringLiteral("      125.00"));
}

// A box changed in place still holds its formatting; it reads as the number it shows.
TEST_F(TablesScreenTest, ABoxEditedInPlaceReadsWithoutItsFormatting) {
    struct Case {
        const char* box;
        std::vector<Qt::Key> keys;
        const char* shown;
        double LoanEntries::*input;
        double stored;
    };
    // Each case deletes one character inside the formatted text. For the principal, six Lefts from
    // the end of $100,000.00 leave the cursor after the comma, and Delete leaves 100,00.00, which
    // reads as 10,000.00. The rate loses the 5 of 10.125%, and the term 25 loses its 5.
    const Case cases[] = {
        {"principalBox",
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
          Qt::Key_Left, Qt::Key_Delete},
         "      $10,000.00",
         &LoanEntries::principal,
         10000.0},
        {"rateBox",
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete},
         "        10.120%",
         &LoanEntries::ratePercent,
         double(10.12f)},
        {"termBox",
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Delete},
         "               2",
         &LoanEntries::years,
         2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        open(1);
        QWidget* box = focusOn(c.box);
        for (Qt::Key key : c.keys)
            QTest::keyClick(box, key);
        QTest::keyClick(box, Qt::Key_Tab);
        const auto* line = qobject_cast<QLineEdit*>(box);
        // The principal is a line edit, and the rate and term are combo boxes, so the text shown
        // is read from whichever the box is.
        const QString shown = line ? line->text() : qobject_cast<QComboBox*>(box)->currentText();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        // The stored rate must equal 10.12 rounded through float, not the double 10.12, so a read
        // at full double precision would fail this check.
        EXPECT_EQ(st().LoanInputs.*c.input, c.stored);
    }
}

} // namespace
