// The planner's "Costs" group driven from the keyboard: closed and without figures for a plan
// that needs none, the housing payment and disclosure equal to kestrane-cli plan's for the same
// inputs, in the printout and the CSV export too, bad costs refused with their reason, and the
// costs saved in and opened from a plan file.
#include "cli/commands.h"
#include "planner/plan_costs_panel.h"
#include "planner/plan_texts.h"
#include "planner/planner_screen.h"
#include "planner/refinance_dialog.h"
#include "print/text_device.h"
#include "support/file_chooser_answer.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"
#include "tables/plan_file.h"
#include "widgets/ms_grid.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture that drives one planner screen inside a fresh test window through ScreenDriver; m_screen
// is a plain pointer into that window and is only used while m_window lives.
class PlannerCostsTest : public ::testing::Test, public ScreenDriver {
public:
    // Calling SetUp again inside a test assigns a new window to m_window, which destroys the
    // previous one, so a loop or the second half of a test starts from an untouched screen.
    void SetUp() override {
        m_window = NewTestWindow();
        m_screen = new PlannerScreen(m_window->state(), *m_window);
        m_window->showScreen(m_screen);
        attach(m_window.get(), m_screen);
        // Lets pending show and layout events run, so visibility checks see the screen as shown.
        QApplication::processEvents();
    }
    // When a test has already called TearDown itself, m_window is null here, and reset on a null
    // pointer does nothing.
    void TearDown() override { m_window.reset(); }

    // Types each (box, text) pair into the costs group, opening it first by keyboard.
    void typeCosts(const std::vector<std::pair<const char*, QString>>& entries) {
        // Space is pressed only when the group is closed; pressed on an open group it would close
        // it and hide the boxes that are about to be typed into.
        if (!m_screen->costs->isOpen())
            QTest::keyClick(focusOn("costsToggle"), Qt::Key_Space);
        ASSERT_TRUE(m_screen->costs->costsBody->isVisible());
        for (const auto& [box, text] : entries)
            typeInto(box, text);
    }
    // The watcher collects the text of every modal window raised while Calculate runs; an empty
    // list means the plan was accepted without a message.
    QStringList calculate() {
        ModalWatcher watcher;
        click("calculateButton");
        return watcher.texts();
    }
    QString label(const QString& name) { return find<QLabel>(name)->text(); }

    std::unique_ptr<MainWindow> m_window;
    PlannerScreen* m_screen = nullptr;
};

// Turns a JSON dollar figure into the screen's text by rounding to whole cents first, e.g.
// 1234.567 becomes 123457 cents before PlanAmountText formats it with the dollar sign.
QString Shown(const QJsonValue& value) {
    return PlanAmountText(qRound64(value.toDouble() * 100.0), u"$");
}

// Cents as the command line takes them: 1234.5 for 123450.
QString PlainCentsText(int64_t cents) {
    // The remainder is padded to two digits, so 7 cents gives "0.07" and 123450 gives "1234.50".
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QJsonObject PlanJson(const QStringList& args) {
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // Adds --format json so the output parses as one object; the status is checked with EXPECT, so
    // a failure still prints the command's error text and parsing goes on.
    const int status = runPlanCommand(args + QStringList{"--format", "json"}, out, err);
    EXPECT_EQ(status, kExitOk) << errText.toStdString();
    // QTextStream buffers its writes; flushing moves them into outText before it is parsed.
    out.flush();
    return QJsonDocument::fromJson(outText.toUtf8()).object();
}

} // namespace

TEST_F(PlannerCostsTest, APlanWithoutCostsShowsNoneOfTheirFigures) {
    // A fresh screen starts with the costs group closed.
    EXPECT_FALSE(m_screen->costs->costsBody->isVisible());
    // Tab goes from the loan's last box to the costs' toggle and Refinance beside it, then,
    // with the group open, into its boxes before the events.
    QTest::keyClick(focusOn("firstDateBox"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "costsToggle");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(m_screen->costs->costsBody->isVisible());
    EXPECT_EQ(find<QPushButton>("costsToggle")->text(), "Hide costs");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "refinanceButton");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "valueBox");
    // feesBox is the group's last box, so Tab leaves the group for the events editor.
    QTest::keyClick(focusOn("feesBox"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "eventKindBox");
    QTest::keyClick(focusOn("costsToggle"), Qt::Key_Space);
    EXPECT_FALSE(m_screen->costs->costsBody->isVisible());
    // Opening and closing the group changes no plan.
    EXPECT_FALSE(m_screen->hasUnsavedChanges());
    typeInto("principalBox", "200000");
    typeInto("rateBox", "6");
    typeInto("termBox", "30");
    // A plan without costs still calculates; with no cost typed, the costs results stay hidden and
    // no housing figures exist.
    ASSERT_TRUE(calculate().isEmpty());
    EXPECT_FALSE(find<QWidget>("paymentLabel")->property("text").toString().isEmpty());
    EXPECT_FALSE(m_screen->costsResults->isVisible());
    EXPECT_FALSE(m_screen->shownHousing().has_value());
}

TEST_F(PlannerCostsTest, HousingPaymentAndDisclosureEqualThoseOfThePlanCommand) {
    typeInto("rateBox", "6.5");
    typeInto("termBox", "30");
    // No principal is typed: the value and the down payment supply it, 400000 less 10% down leaves
    // 360000 to lend.
    typeCosts({{"valueBox", "400000"},
               {"downBox", "10%"},
               {"taxBox", "1.2%"},
               {"insuranceBox", "1500"},
               {"duesBox", "50"},
               {"pmiBox", "0.5"},
               {"pointsBox", "1"},
               {"feesBox", "2500"}});
    ASSERT_TRUE(calculate().isEmpty());
    // The down payment gave the principal.
    EXPECT_EQ(find<QLineEdit>("principalBox")->text(), "360,000.00");
    ASSERT_TRUE(m_screen->costsResults->isVisible());

    // The same inputs as typed on the screen, so each figure can be compared one to one.
    const QJsonObject json =
        PlanJson({"--value", "400000", "--down",   "10%",         "--rate", "6.5",    "--term",
                  "30",      "--tax",  "1.2%",     "--insurance", "1500",   "--dues", "50",
                  "--pmi",   "0.5",    "--points", "1",           "--fees", "2500"});
    const QJsonObject housing = json["housing"].toObject();
    // The names follow the order of the numbered labels: row r of housingFirstLabel and
    // housingAfterLabel shows parts[r], so "total" is row 5, the label whose accessible name is
    // checked further down.
    const char* const parts[PlanCostsResults::kHousingRows] = {
        "principal_interest", "property_tax", "insurance", "dues", "mortgage_insurance", "total"};
    const QJsonObject first = housing["first"].toObject();
    // With mortgage insurance typed, the command reports a second housing payment for after the
    // insurance ends; the loop below reads its parts.
    ASSERT_TRUE(housing["after_mortgage_insurance"].isObject());
    const QJsonObject after = housing["after_mortgage_insurance"].toObject();
    for (int r = 0; r < PlanCostsResults::kHousingRows; ++r) {
        EXPECT_EQ(label(QStringLiteral("housingFirstLabel%1").arg(r)), Shown(first[parts[r]]))
            << parts[r];
        EXPECT_EQ(label(QStringLiteral("housingAfterLabel%1").arg(r)), Shown(after[parts[r]]))
            << parts[r];
    }
    // The caption starts with a space and names the payment number from which the second column of
    // figures applies.
    EXPECT_EQ(label("afterCaption"), QStringLiteral(" Payment %1.").arg(after["payment"].toInt()));
    EXPECT_EQ(label("pmiLastLabel"), QString::number(json["pmi_last_payment"].toInt()));
    EXPECT_EQ(label("pmiRequestLabel"), QString::number(json["pmi_request_payment"].toInt()));
    // Three decimals and a percent sign, e.g. an APR of 6.6234 is expected as "6.623%".
    EXPECT_EQ(label("aprLabel"), QString::asprintf("%.3f%%", json["apr"].toDouble()));
    EXPECT_EQ(label("amountFinancedLabel"), Shown(json["amount_financed"]));
    EXPECT_EQ(label("financeChargeLabel"), Shown(json["finance_charge"]));
    EXPECT_EQ(label("totalOfPaymentsLabel"), Shown(json["total_of_payments"]));
    // Points and fees raise the APR above the rate.
    EXPECT_GT(json["apr"].toDouble(), 6.5);

    // The printout carries the same lines.
    RecordingTextDevice device;
    // Printing goes to the recording device, whose text is read back instead of reaching a
    // printer.
    m_screen->setPrintDevice(&device);
    {
        // The watcher answers the print dialog; its scope closes before the recorded text is
        // checked.
        ModalWatcher watcher(&ModalWatcher::printWithHeader);
        click("printButton");
    }
    ASSERT_TRUE(device.documentEnded());
    const QString printed = device.text();
    // mid(1) drops the first character of the formatted total, the dollar sign, so only its digits
    // and separators must appear in the printout.
    for (const QString& expected :
         {QStringLiteral("Housing payment"), QStringLiteral("Amount financed"),
          QStringLiteral("APR"), Shown(first["total"]).mid(1), Shown(json["finance_charge"])})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString();

    // The CSV export is the command's CSV, each payment's costs and housing payment beside it.
    QString csvText, errText;
    {
        QTextStream out(&csvText), err(&errText);
        // The same arguments as for the JSON run, but with --format csv, give the reference text
        // that the export must match.
        ASSERT_EQ(runPlanCommand({"--value", "400000", "--down",   "10%",  "--rate",      "6.5",
                                  "--term",  "30",     "--tax",    "1.2%", "--insurance", "1500",
                                  "--dues",  "50",     "--pmi",    "0.5",  "--points",    "1",
                                  "--fees",  "2500",   "--format", "csv"},
                                 out, err),
                  kExitOk)
            << errText.toStdString();
    }
    ASSERT_TRUE(csvText.contains("housing_payment"));
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.csv");
    {
        // Answers the save dialog raised by the export: it selects the temporary path and accepts;
        // any other modal window fails the ASSERT inside the callback.
        ModalWatcher save([&](ModalRecord& r) {
            auto* dialog = qobject_cast<QFileDialog*>(r.widget);
            ASSERT_NE(dialog, nullptr) << r.objectName.toStdString();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        // The export is started through the grid's own action, the same one its menu offers.
        find<MsGrid>("scheduleGrid")
            ->findChild<QAction*>(QStringLiteral("ExportCsvAction"))
            ->trigger();
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compared as bytes, so any difference in line endings or encoding fails too.
    EXPECT_EQ(written.readAll(), csvText.toUtf8());

    // Screen readers name each box and figure after its caption, never by its value.
    const auto named = [](QWidget* w) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Name).trimmed() : QString();
    };
    EXPECT_EQ(named(find<QWidget>("valueBox")), "Home's value or price.");
    EXPECT_EQ(named(find<QWidget>("housingAfterLabel5")), "Housing payment after insurance");
    for (const char* name : {"downBox", "taxBox", "pmiBox", "feesBox", "housingFirstLabel0",
                             "aprLabel", "financeChargeLabel", "pmiRequestLabel"})
        EXPECT_FALSE(named(find<QWidget>(name)).isEmpty()) << name;

    // Any change blanks the figures with the other results.
    typeInto("duesBox", "60");
    EXPECT_FALSE(m_screen->costsResults->isVisible());
    EXPECT_TRUE(m_screen->hasUnsavedChanges());
}

TEST_F(PlannerCostsTest, BadCostsAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QString>> entries;
        const char* message;
    };
    // Each case types the same loan of 100000 at 6% over 30 years plus its own costs; the message
    // only has to contain the given fragment. In the last case 99.999 points take 99999 of the
    // 100000 lent, and 100000 of fees on top leave nothing to finance.
    const Case cases[] = {
        {"a down payment above the value",
         {{"valueBox", "100000"}, {"downBox", "150000"}},
         "The down payment must be"},
        {"the whole value down", {{"valueBox", "100000"}, {"downBox", "100%"}}, "nothing is lent"},
        {"mortgage insurance without the value", {{"pmiBox", "0.5"}}, "type the value too"},
        {"a down payment without the value", {{"downBox", "10%"}}, "type the value too"},
        {"a tax share with four decimals",
         {{"valueBox", "100000"}, {"taxBox", "1.2345%"}},
         "Property tax must be"},
        {"points of the whole loan",
         {{"pointsBox", "99.999"}, {"feesBox", "100000"}},
         "nothing is financed"},
    };
    // SetUp and TearDown run for each case, so the boxes typed in one case cannot carry into the
    // next.
    for (const Case& c : cases) {
        SetUp();
        typeInto("principalBox", "100000");
        typeInto("rateBox", "6");
        typeInto("termBox", "30");
        typeCosts(c.entries);
        const QStringList shown = calculate();
        // Exactly one message is expected: the first refusal stops the calculation.
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.message)))
            << c.what << ": " << shown[0].toStdString();
        // A refused calculation leaves no result shown.
        EXPECT_FALSE(m_screen->shownResult().has_value()) << c.what;
        TearDown();
    }
}

TEST_F(PlannerCostsTest, CostsAreSavedInThePlanFileAndOpenedWithIt) {
    QTemporaryDir dir;
    // The save dialog starts in the temporary directory, so the file is written there.
    m_window->state().FileDialogPath = dir.path() + "/";
    typeInto("principalBox", "270000");
    typeInto("rateBox", "6");
    typeInto("termBox", "30");
    typeCosts({{"valueBox", "300000"}, {"taxBox", "3600"}, {"pmiBox", "0.55"}});
    EXPECT_TRUE(m_screen->hasUnsavedChanges());
    // PressAndChoose answers the file chooser with HOME.KPL; an empty list means no message came
    // up.
    EXPECT_TRUE(PressAndChoose([&] { click("saveButton"); }, "HOME.KPL").isEmpty());
    EXPECT_FALSE(m_screen->hasUnsavedChanges());
    QFile file(dir.filePath("HOME.KPL"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const PlanFileRead read = ReadPlanFile(file.readAll());
    ASSERT_TRUE(read.inputs.has_value());
    // Worked: 300000.00 is 30,000,000 cents, the 3600 typed without a percent sign is held as an
    // amount of 360,000 cents, and 0.55 is held in thousandths as 550; every other field keeps its
    // default.
    LoanCosts expected;
    expected.valueCents = 30'000'000;
    expected.propertyTax.cents = 360'000;
    expected.pmiRateMilli = 550;
    EXPECT_EQ(read.costs, expected);

    // A fresh screen opens the file with its costs, the group open, and calculates them.
    SetUp();
    // The new window starts with the group closed, so the group being open after openDataFile
    // comes from the costs in the file.
    EXPECT_FALSE(m_screen->costs->isOpen());
    m_screen->openDataFile(dir.filePath("HOME.KPL"));
    EXPECT_TRUE(m_screen->costs->isOpen());
    EXPECT_EQ(find<QLineEdit>("valueBox")->text(), "300,000.00");
    EXPECT_EQ(find<QLineEdit>("taxBox")->text(), "3,600.00");
    EXPECT_EQ(find<QLineEdit>("pmiBox")->text(), "0.550");
    EXPECT_FALSE(m_screen->hasUnsavedChanges());
    ASSERT_TRUE(m_screen->shownHousing().has_value());
    // The yearly 3,600.00 of tax is 300.00 a month, held as 30,000 cents.
    EXPECT_EQ(m_screen->shownHousing()->first.propertyTax, 30'000);
}

// The refinance dialog, driven by keyboard over a calculated plan, shows kestrane-cli
// refinance's figures for the loan as it stands after the chosen payment: once with the costs
// paid in cash, once added to the loan, and a new loan that never pays back.
TEST_F(PlannerCostsTest, RefinanceFiguresEqualThoseOfTheRefinanceCommand) {
    typeInto("principalBox", "250000");
    typeInto("rateBox", "7.25");
    typeInto("termBox", "30");
    {
        // Before a calculation there is no plan to stand on.
        ModalWatcher watcher;
        click("refinanceButton");
        // Exactly one message comes up, and no dialog opens.
        ASSERT_EQ(watcher.texts().size(), 1);
        EXPECT_TRUE(watcher.texts()[0].startsWith("Calculate the plan first"));
    }
    ASSERT_TRUE(calculate().isEmpty());
    {
        // A payment past the plan's last but one is refused with the range.
        QString reason;
        // The callback types into the dialog and reads its parse of the boxes without pressing
        // Calculate, then closes it; reason stays empty if the input is accepted.
        ModalWatcher watcher([&](ModalRecord& r) {
            auto* dialog = qobject_cast<RefinanceDialog*>(r.widget);
            ASSERT_NE(dialog, nullptr) << r.objectName.toStdString();
            dialog->afterPaymentBox->setFocus();
            // 30 years give payments 1 to 360, and the dialog allows only 0 to 359, so 360 is
            // refused.
            QTest::keyClicks(dialog->afterPaymentBox, "360");
            QTest::keyClick(dialog->afterPaymentBox, Qt::Key_Return);
            QTest::keyClicks(dialog->newRateBox, "5");
            const std::variant<RefinanceInputs, QString> typed = dialog->typedRefinance();
            if (const QString* text = std::get_if<QString>(&typed))
                reason = *text;
            dialog->reject();
        });
        click("refinanceButton");
        EXPECT_EQ(reason, "The payment No. must be from 0 (before the first) to 359.");
    }
    // The loan after payment 36, the same number typed into the dialog below, gives the command's
    // inputs; paymentCents is checked because it is dereferenced when the arguments are built.
    const std::optional<RefinanceInputs> now =
        LoanAsItStands(*m_screen->shownInputs(), *m_screen->shownResult(), 36);
    ASSERT_TRUE(now.has_value());
    ASSERT_TRUE(now->paymentCents.has_value());

    struct Case {
        const char* what;
        QString newRate, newTerm, points, costs;
        bool financed;
        const char* breakEven; // "never", or empty for a payment number
    };
    const Case cases[] = {
        {"costs paid in cash", "5.5", "30", "1", "4000", false, ""},
        {"costs added to the loan", "5.5", "25", "0.5", "3500", true, ""},
        {"a dearer loan never pays back", "9.5", "27", "", "2000", false, "never"},
    };
    for (const Case& c : cases) {
        QStringList seen;
        // Any modal window that is not the refinance dialog, such as a message box, has its text
        // recorded and is closed, so an unexpected message shows up in the size check instead of
        // staying open.
        ModalWatcher watcher([&](ModalRecord& r) {
            auto* dialog = qobject_cast<RefinanceDialog*>(r.widget);
            if (!dialog) {
                seen << r.text;
                if (auto* box = qobject_cast<QDialog*>(r.widget))
                    box->reject();
                return;
            }
            // Box to box with Enter, as a user types them; Enter on the last reaches the
            // option, Space ticks it, Tab and Enter press Calculate.
            const auto type = [](QLineEdit* box, const QString& text) {
                box->setFocus();
                QTest::keyClicks(box, text);
                QTest::keyClick(box, Qt::Key_Return);
            };
            type(dialog->afterPaymentBox, "36");
            type(dialog->newRateBox, c.newRate);
            type(dialog->newTermBox, c.newTerm);
            type(dialog->pointsBox, c.points);
            type(dialog->closingCostsBox, c.costs);
            // Only the financed case ticks the option, with Space as a user would.
            if (c.financed)
                QTest::keyClick(dialog->financeCostsBox, Qt::Key_Space);
            dialog->calculateButton->setFocus();
            QTest::keyClick(dialog->calculateButton, Qt::Key_Return);
            const auto text = [&](QLabel* l) { return l->text(); };
            // The eight labels are read in the same order as the expected list built from the
            // command's output.
            seen << text(dialog->oldPaymentLabel) << text(dialog->newPaymentLabel)
                 << text(dialog->differenceLabel) << text(dialog->breakEvenLabel)
                 << text(dialog->oldInterestLabel) << text(dialog->newInterestLabel)
                 << text(dialog->oldTotalLabel) << text(dialog->newTotalLabel);
            dialog->reject();
        });
        click("refinanceButton");
        ASSERT_EQ(seen.size(), 8) << c.what << ": " << seen.join(" | ").toStdString();

        // PlainCentsText gives the command plain dollars such as 1234.50; chopped(1) removes the
        // last character of the rate text so that a bare number is passed.
        QStringList args = {"--balance",       PlainCentsText(now->balanceCents),
                            "--rate",          PlanRateText(now->rateMicro).chopped(1),
                            "--payments-left", QString::number(now->paymentsLeft),
                            "--payment",       PlainCentsText(*now->paymentCents),
                            "--new-rate",      c.newRate,
                            "--new-term",      c.newTerm,
                            "--costs",         c.costs,
                            "--format",        "json"};
        // The third case has no points, so --points is left out instead of being passed empty.
        if (!c.points.isEmpty())
            args << "--points" << c.points;
        if (c.financed)
            args << "--finance-costs";
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        ASSERT_EQ(runRefinanceCommand(args, out, err), kExitOk) << errText.toStdString();
        out.flush();
        const QJsonObject json = QJsonDocument::fromJson(outText.toUtf8()).object();
        const double difference = json["difference"].toDouble();
        // A negative difference is formatted from its absolute value with a minus sign in front,
        // e.g. -85.5 becomes "-" followed by Shown of 85.5.
        const QString differenceShown =
            difference < 0 ? "-" + Shown(QJsonValue(-difference)) : Shown(json["difference"]);
        // A null break-even payment from the command means the new loan never pays back, which the
        // screen shows as "never".
        const QString breakEven = json["break_even_payment"].isNull()
                                      ? QStringLiteral("never")
                                      : QString::number(json["break_even_payment"].toInt());
        const QStringList expected = {Shown(json["old_payment"]),
                                      Shown(json["new_payment"]),
                                      differenceShown,
                                      breakEven,
                                      Shown(json["old_interest"]),
                                      Shown(json["new_interest"]),
                                      Shown(json["old_total"]),
                                      Shown(json["new_total"])};
        EXPECT_EQ(seen, expected) << c.what;
        // Checks that each case reaches the intended kind of break-even, since the screen and the
        // command could agree on "never" where a number was meant, or the reverse.
        if (QLatin1String(c.breakEven) == QLatin1String("never"))
            EXPECT_EQ(seen[3], "never") << c.what;
        else
            EXPECT_NE(seen[3], "never") << c.what;
    }
}
