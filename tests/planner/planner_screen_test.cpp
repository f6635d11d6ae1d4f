// The loan planner driven from the keyboard in the test window: events of every kind added and
// removed, bad ones refused with their reason, a plan saved and opened again, the way in from
// the menu and out with unsaved work, and figures equal to kestrane-cli plan's.
#include "app/desktop_open.h"
#include "cli/commands.h"
#include "dialogs/file_chooser.h"
#include "planner/plan_chart.h"
#include "planner/plan_chart_view.h"
#include "planner/plan_events_editor.h"
#include "planner/plan_texts.h"
#include "planner/planner_screen.h"
#include "print/text_device.h"
#include "support/file_chooser_answer.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"
#include "tables/plan_file.h"
#include "tables/tables_screen.h"
#include "widgets/ms_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <variant>

namespace {

// Same fixture as the costs tests: one planner screen in a fresh test window, reached through a
// pointer that is only used while m_window lives.
class PlannerScreenTest : public ::testing::Test, public ScreenDriver {
public:
    void SetUp() override {
        m_window = NewTestWindow();
        m_screen = new PlannerScreen(m_window->state(), *m_window);
        m_window->showScreen(m_screen);
        attach(m_window.get(), m_screen);
        QApplication::processEvents();
    }
    void TearDown() override { m_window.reset(); }

    void typeLoan(const QString& principal, const QString& rate, const QString& years) {
        typeInto("principalBox", principal);
        typeInto("rateBox", rate);
        typeInto("termBox", years);
    }
    // Picks the kind, types the payment and the value and presses Enter, which adds the
    // event; returns the texts of the windows that came up meanwhile.
    QStringList addEvent(PlanEventKind kind, const QString& payment, const QString& value) {
        pick("eventKindBox", kPlanEventKindTexts[std::size_t(kind)].toString());
        auto* paymentBox = find<QLineEdit>("eventPaymentBox");
        // Kinds that shape the loan from its start leave the payment box disabled; their calls
        // pass an empty payment, which is then not typed.
        if (paymentBox->isEnabled()) {
            paymentBox->clear();
            typeInto("eventPaymentBox", payment);
        }
        // Cleared so the previous event's value is not kept in front of the keys typed next.
        find<QLineEdit>("eventValueBox")->clear();
        // Created before Enter, so a refusal message raised by adding the event is recorded.
        ModalWatcher watcher;
        QTest::keyClicks(focusOn("eventValueBox"), value);
        QTest::keyClick(find<QWidget>("eventValueBox"), Qt::Key_Return);
        QApplication::processEvents();
        return watcher.texts();
    }
    QTableWidget& table() { return *find<QTableWidget>("eventsTable"); }
    QString eventCell(int row, int column) { return table().item(row, column)->text(); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    QStringList calculate() {
        ModalWatcher watcher;
        click("calculateButton");
        return watcher.texts();
    }

    std::unique_ptr<MainWindow> m_window;
    PlannerScreen* m_screen = nullptr;
};

// The amount of a JSON figure as the screen shows it.
QString Shown(const QJsonValue& value) {
    return PlanAmountText(qRound64(value.toDouble() * 100.0), u"$");
}

} // namespace

TEST_F(PlannerScreenTest, EveryKindOfEventIsAddedSortedByPaymentAndOneRemoved) {
    // The first key typed in a box replaces its entry; an accepted principal shows grouped.
    typeLoan("150000", "6", "30");
    typeInto("principalBox", "200000");
    EXPECT_EQ(find<QLineEdit>("principalBox")->text(), "200,000.00");
    EXPECT_TRUE(addEvent(PlanEventKind::LumpSum, "24", "10,000").isEmpty());
    EXPECT_TRUE(addEvent(PlanEventKind::Extra, "1", "200").isEmpty());
    EXPECT_TRUE(addEvent(PlanEventKind::RateChangeKeepPayment, "121", "5").isEmpty());
    EXPECT_TRUE(addEvent(PlanEventKind::RateChange, "61", "5.5").isEmpty());
    EXPECT_TRUE(addEvent(PlanEventKind::InterestOnly, "", "12").isEmpty());
    EXPECT_TRUE(addEvent(PlanEventKind::Balloon, "", "40").isEmpty());

    // The kinds that shape the loan from its start first, then by payment.
    const QStringList kinds = {"Interest only",       "Balloon amortization",
                               "Extra every payment", "Lump sum",
                               "Rate change",         "Rate change, payment kept"};
    // "-" marks the kinds that have no payment number.
    const QStringList payments = {"-", "-", "1", "24", "61", "121"};
    ASSERT_EQ(table().rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(eventCell(row, 0), kinds[row]);
        EXPECT_EQ(eventCell(row, 1), payments[row]);
        // Column 3 holds a row's problem and is empty for every valid event.
        EXPECT_TRUE(eventCell(row, 3).isEmpty()) << eventCell(row, 3).toStdString();
    }
    // After sorting, row 3 is the lump sum and row 4 the rate change.
    EXPECT_EQ(eventCell(3, 2), "$10,000.00");
    EXPECT_EQ(eventCell(4, 2), "5.500%");

    // The lump sum goes with Delete in the table.
    table().setFocus();
    // Delete removes only the selected row, the lump sum.
    table().selectRow(3);
    QTest::keyClick(&table(), Qt::Key_Delete);
    ASSERT_EQ(table().rowCount(), 5);
    EXPECT_TRUE(table().findItems("Lump sum", Qt::MatchExactly).isEmpty());

    EXPECT_TRUE(calculate().isEmpty());
    EXPECT_FALSE(label("paymentLabel").isEmpty());
    // The calculation uses the events as the editor holds them after the delete.
    EXPECT_EQ(m_screen->shownInputs()->events, m_screen->events->events());
    EXPECT_TRUE(m_screen->hasUnsavedChanges());
}

TEST_F(PlannerScreenTest, ABadEventIsRefusedWithItsReasonAndARowMadeBadIsMarkedNotDropped) {
    typeLoan("100000", "6.5", "30");
    const struct {
        PlanEventKind kind;
        const char* payment;
        const char* value;
        const char* reason;
    } cases[] = {
        {PlanEventKind::LumpSum, "0", "500", "payment No. must be a whole number from 1"},
        {PlanEventKind::LumpSum, "361", "500", "payment No. must be from 1 to 360"},
        {PlanEventKind::RateChange, "12", "seven", "new rate must be from 0 to 99.999"},
        {PlanEventKind::Balloon, "", "25", "longer than the term"},
    };
    // Each bad event must raise one message containing its reason and leave the table empty; 361
    // is one past 30 × 12 = 360 monthly payments.
    for (const auto& c : cases) {
        const QStringList shown = addEvent(c.kind, c.payment, c.value);
        ASSERT_EQ(shown.size(), 1) << c.reason;
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.reason))) << shown[0].toStdString();
        EXPECT_EQ(table().rowCount(), 0);
    }

    // Payment 300 fits within 360 payments; cutting the term to 20 years, 240 payments, puts it
    // out of range after it was accepted.
    ASSERT_TRUE(addEvent(PlanEventKind::LumpSum, "300", "500").isEmpty());
    find<QLineEdit>("termBox")->clear();
    typeInto("termBox", "20");
    ASSERT_EQ(table().rowCount(), 1);
    // The row stays, with its reason in column 3, instead of being removed.
    EXPECT_EQ(eventCell(0, 3), "The payment No. must be from 1 to 240.");
    const QStringList shown = calculate();
    ASSERT_EQ(shown.size(), 1);
    // The calculation refuses with the row's reason prefixed by its event number, and no payment
    // is shown.
    EXPECT_EQ(shown[0], "Event 1: The payment No. must be from 1 to 240.");
    EXPECT_TRUE(label("paymentLabel").isEmpty());
    EXPECT_EQ(table().rowCount(), 1);
}

TEST_F(PlannerScreenTest, FiguresEqualThoseOfThePlanCommand) {
    typeLoan("250000.00", "6.375", "30");
    typeInto("firstDateBox", "2027-01-15");
    ASSERT_TRUE(addEvent(PlanEventKind::Extra, "1", "150").isEmpty());
    ASSERT_TRUE(addEvent(PlanEventKind::LumpSum, "35", "5000").isEmpty());
    ASSERT_TRUE(addEvent(PlanEventKind::RateChange, "61", "7.125").isEmpty());
    // A date names the payment that falls on it or next after it: 2029-12-10 is payment 36's,
    // due 2029-12-15.
    find<QTableWidget>("eventsTable")->selectRow(1);
    find<QLineEdit>("eventPaymentBox")->setText("2029-12-10");
    // Applies the edited box to the selected row, the lump sum at 35, and is asserted to report
    // success.
    ASSERT_TRUE(m_screen->events->onChangeEvent());
    // Worked: from a first payment on 2027-01-15, payment 36 falls 35 months later, on 2029-12-15,
    // the first due date on or after 2029-12-10.
    EXPECT_EQ(m_screen->events->events()[1].payment, 36);
    ASSERT_TRUE(calculate().isEmpty());

    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // The command gets the lump at 36 directly, the payment the date resolved to.
    ASSERT_EQ(runPlanCommand({"--principal", "250000", "--rate", "6.375", "--term", "30",
                              "--first-date", "2027-01-15", "--extra", "150", "--lump", "36:5000",
                              "--rate-change", "61:7.125", "--format", "json"},
                             out, err),
              kExitOk)
        << errText.toStdString();
    out.flush();
    const QJsonObject json = QJsonDocument::fromJson(outText.toUtf8()).object();
    EXPECT_EQ(label("paymentLabel"), Shown(json["payment"]));
    EXPECT_EQ(label("paymentsLabel"), QString::number(json["payments"].toInt()));
    EXPECT_EQ(label("payoffDateLabel"), json["payoff_date"].toString());
    EXPECT_EQ(label("totalInterestLabel"), Shown(json["total_interest"]));
    EXPECT_EQ(label("totalPaidLabel"), Shown(json["total_paid"]));
    EXPECT_EQ(label("interestSavedLabel"), Shown(json["interest_saved"]));
    EXPECT_EQ(label("timeSavedLabel"),
              PlanTimeText(json["payments_saved"].toInt(), PaymentFrequency::Monthly));
    EXPECT_EQ(label("balloonLabel"), Shown(json["balloon"]));

    MsGrid& grid = *find<MsGrid>("scheduleGrid");
    // The grid has one row more than the payments, and its last row matches the command's last
    // row, so row n holds payment n; row 61 is the first at 7.125%.
    ASSERT_EQ(grid.rows(), json["payments"].toInt() + 1);
    const QJsonObject last = json["rows"].toArray().last().toObject();
    EXPECT_EQ(grid.text(grid.rows() - 1, 0), last["date"].toString());
    EXPECT_EQ(grid.text(grid.rows() - 1, 2), Shown(last["amount"]));
    EXPECT_EQ(grid.text(61, 1), "7.125%");
}

TEST_F(PlannerScreenTest, APlanFileOfANewerProgramIsRefusedWithItsReasonLeavingThePlan) {
    typeLoan("100000", "6", "30");
    QTemporaryDir dir;
    const QString path = dir.filePath("Later.kpl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 500,000 cents is 5,000.00, and a rateMicro of 1,000,000 is 1%, over 12 months.
    PlanInputs in;
    in.principalCents = 500'000;
    in.rateMicro = 1'000'000;
    in.termMonths = 12;
    // Only the version number in the written bytes is raised, so the version alone is what the
    // refusal can come from.
    file.write(PlanFileBytes(in).replace("\"version\": 1", "\"version\": 7"));
    file.close();
    // Yes to giving up the typed plan: the file is read, and refused.
    ModalWatcher watcher([](ModalRecord& r) {
        if (r.objectName == QLatin1String("YesNoPrompt"))
            ModalWatcher::clickButton(r.widget, QStringLiteral("yesButton"));
        else if (auto* dialog = qobject_cast<QDialog*>(r.widget))
            dialog->reject();
    });
    m_screen->openDataFile(path);
    // Two windows come up: the question about the typed plan, then the refusal.
    ASSERT_EQ(watcher.texts().size(), 2);
    EXPECT_TRUE(watcher.texts()[1].startsWith("Later.kpl cannot be opened: a plan file of a newer"))
        << watcher.texts()[1].toStdString();
    // The refused file leaves the typed principal in place and nothing calculated.
    EXPECT_EQ(find<QLineEdit>("principalBox")->text(), "100,000.00");
    EXPECT_FALSE(m_screen->shownResult().has_value());
}

TEST_F(PlannerScreenTest, APlanIsSavedAndOpenedAgainAfterTheQuestion) {
    QTemporaryDir dir;
    // The chooser starts in the temporary directory, where the save writes BONUS.KPL.
    m_window->state().FileDialogPath = dir.path() + "/";
    typeLoan("180000", "5.875", "15");
    // An extra payment may cover a range, here payments 13 through 60.
    ASSERT_TRUE(addEvent(PlanEventKind::Extra, "13-60", "250").isEmpty());
    ASSERT_TRUE(addEvent(PlanEventKind::InterestOnly, "", "6").isEmpty());
    // Kept to compare with the events read back after the open.
    const std::vector<PlanEvent> saved = m_screen->events->events();

    EXPECT_TRUE(PressAndChoose([&] { click("saveButton"); }, "BONUS.KPL").isEmpty());
    ASSERT_TRUE(QFile::exists(dir.filePath("BONUS.KPL")));
    EXPECT_FALSE(m_screen->hasUnsavedChanges());

    // A change after the save makes Open ask first; Yes lets the file replace it.
    find<QLineEdit>("rateBox")->clear();
    typeInto("rateBox", "7");
    table().selectRow(0);
    click("removeEventButton");
    ASSERT_TRUE(m_screen->hasUnsavedChanges());
    QStringList questions;
    {
        ModalWatcher watcher([&](ModalRecord& r) {
            if (auto* chooser = qobject_cast<FileChooser*>(r.widget)) {
                chooser->nameBox->setText("BONUS.KPL");
                // The click is queued, so it runs from the chooser's own event loop after the
                // callback returns.
                QTimer::singleShot(0, chooser->acceptButton, &QPushButton::click);
            } else if (r.objectName == QLatin1String("YesNoPrompt")) {
                questions << r.text;
                ModalWatcher::clickButton(r.widget, QStringLiteral("yesButton"));
            } else if (auto* dialog = qobject_cast<QDialog*>(r.widget)) {
                dialog->reject();
            }
        });
        click("openButton");
    }
    // Only the unsaved-changes question is counted; the chooser is answered in its own branch.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("BONUS.KPL"));
    EXPECT_EQ(find<QLineEdit>("rateBox")->text(), "5.875");
    EXPECT_EQ(m_screen->events->events(), saved);
    // After sorting, the interest-only event is row 0, so the range shows in row 1 as typed.
    EXPECT_EQ(eventCell(1, 1), "13-60");
    EXPECT_FALSE(m_screen->hasUnsavedChanges());
    // An opened plan is calculated at once.
    ASSERT_TRUE(m_screen->shownResult().has_value());
    // 180,000.00 is 18,000,000 cents.
    EXPECT_EQ(m_screen->shownInputs()->principalCents, 18'000'000);
}

TEST_F(PlannerScreenTest, PrintsTheInputsEventsResultsAndTheScheduleAsShownAndCopiesTheChart) {
    // Worked: 12000 at 0% over 12 months is 1000 a month; payment 1 with the 2000 lump leaves
    // 9000, paid off in 9 more payments, so 10 payments and 2 months saved.
    typeLoan("12000", "0", "1");
    ASSERT_TRUE(addEvent(PlanEventKind::LumpSum, "1", "2000").isEmpty());
    ASSERT_TRUE(calculate().isEmpty());
    // Switches the schedule to yearly totals, which the printout follows.
    click("annualPaymentsOption");

    RecordingTextDevice device;
    m_screen->setPrintDevice(&device);
    ModalWatcher watcher(&ModalWatcher::printWithHeader);
    click("printButton");
    ASSERT_TRUE(device.documentEnded());
    const QString text = device.text();
    for (const char* expected :
         {"Principal             $12,000.00", "Lump sum", "Payments              10",
          "Time saved            2 months", "Year"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    // Year totals as the grid shows them: one year, all its payments.
    EXPECT_TRUE(text.contains(QRegularExpression(R"(\n +1 +0\.000% +\$12,000\.00 )")))
        << text.toStdString();

    // The chart shows both balances: the plan's line ends at year 1 at nothing, as does the
    // plan without the lump sum, which starts from the same principal.
    auto* view = find<PlanChartView>("chartView");
    ASSERT_TRUE(view->canvas->data().has_value());
    const PlanChartData& data = *view->canvas->data();
    // Balances in cents, one per year: 12,000.00 at the start and 0 at year 1, both with and
    // without the lump.
    EXPECT_EQ(data.balanceWith, (std::vector<int64_t>{1'200'000, 0}));
    EXPECT_EQ(data.balanceWithout, (std::vector<int64_t>{1'200'000, 0}));
    EXPECT_EQ(data.principal, (std::vector<int64_t>{1'200'000}));
    view->onCopyChart();
    // The copied image has the fixed chart size.
    EXPECT_EQ(QApplication::clipboard()->image().size(), kPlanChartImageSize);
    // Any change blanks the chart with the other results.
    typeInto("rateBox", "1");
    // Typing a new rate drops the chart data and disables copying.
    EXPECT_FALSE(view->canvas->data().has_value());
    EXPECT_FALSE(find<QPushButton>("copyChartButton")->isEnabled());
}

TEST_F(PlannerScreenTest, QuickHelpTakesThePlaceOfTheResultsUntilItsButtonIsPressedAgain) {
    auto* help = find<QPlainTextEdit>("helpText");
    auto* tabs = find<QWidget>("resultTabs");
    EXPECT_FALSE(help->isVisible());
    click("helpButton");
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_TRUE(help->toPlainText().contains("13-60"));
    EXPECT_EQ(find<QPushButton>("helpButton")->text(), "Close &Help");
    // Printing is disabled while the help covers the results.
    EXPECT_FALSE(find<QPushButton>("printButton")->isEnabled());
    // Typing meanwhile, as the help suggests, leaves it on the screen.
    typeInto("principalBox", "5");
    EXPECT_TRUE(help->isVisible());
    click("helpButton");
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(find<QPushButton>("helpButton")->text(), "Quick &Help");
}

TEST(PlannerMenu, TheMenuOpensThePlannerAndExitAsksBeforeUnsavedWorkIsLost) {
    auto window = NewTestWindow();
    MainMenu& menu = ShowTestMenu(*window);
    EXPECT_EQ(menu.plannerButton->text(), "Loa&n Planner");
    menu.plannerButton->click();
    auto* planner = qobject_cast<PlannerScreen*>(window->currentScreen());
    ASSERT_NE(planner, nullptr);
    // Keys typed straight into the box are enough to make the plan unsaved.
    QTest::keyClicks(planner->principalBox, "1000");
    ASSERT_TRUE(planner->hasUnsavedChanges());

    // No keeps the planner and Yes then leaves for the menu; each press raises exactly one
    // question.
    for (const char* answer : {"noButton", "yesButton"}) {
        ModalWatcher watcher([answer](ModalRecord& r) {
            ModalWatcher::clickButton(r.widget, QString::fromLatin1(answer));
        });
        planner->exitButton->click();
        QApplication::processEvents();
        ASSERT_EQ(watcher.texts().size(), 1);
        EXPECT_TRUE(watcher.texts()[0].contains("not saved"));
    }
    EXPECT_EQ(window->currentScreen(), &menu);
}

TEST(PlannerMenu, ClosingTheWindowOverAnUnsavedPlanAsksFirst) {
    auto window = NewTestWindow();
    MainMenu& menu = ShowTestMenu(*window);
    auto* planner = qobject_cast<PlannerScreen*>(menu.openCalculator(MenuScreen::LoanPlanner));
    ASSERT_NE(planner, nullptr);
    QTest::keyClicks(planner->principalBox, "1000");
    for (const bool yes : {false, true}) {
        ModalWatcher watcher([yes](ModalRecord& r) {
            ModalWatcher::clickButton(r.widget, yes ? "yesButton" : "noButton");
        });
        // After No, close() returns false and the window stays visible; after Yes it returns true
        // and the window hides.
        EXPECT_EQ(window->close(), yes);
        EXPECT_EQ(watcher.texts().size(), 1);
        EXPECT_EQ(window->isVisible(), !yes);
    }
}

TEST(PlannerMenu, PlanThisLoanOnTheTablesGridHandsTheLoanAndItsAdditionalPaymentsOver) {
    auto window = NewTestWindow();
    MainMenu& menu = ShowTestMenu(*window);
    auto* tables = qobject_cast<TablesScreen*>(menu.openCalculator(MenuScreen::MortgageTables));
    ASSERT_NE(tables, nullptr);
    ProgramState& st = window->state();
    // 5,000.00 more in year 2 and 1,000.00 in year 4, each with the first payment of its year.
    st.PrePayMonth = kPrePayMonthFirst;
    st.PrePayYears = 4;
    // Here PrePayTable is indexed by year, rows 2 and 4, each holding its year number and amount.
    st.PrePayTable(2, PrePayCol::YearNumber) = Money::fromUnits(2);
    st.PrePayTable(2, PrePayCol::Amount) = Money::fromUnits(5000);
    st.PrePayTable(4, PrePayCol::YearNumber) = Money::fromUnits(4);
    st.PrePayTable(4, PrePayCol::Amount) = Money::fromUnits(1000);
    // Called after the table edits and before the hand-over.
    RecountAdditionalPayments(st);
    // The principal in cents, rounded, to compare with the planner's typed loan.
    const int64_t principal = std::llround(st.LoanInputs.principal * 100.0);
    ASSERT_GT(principal, 0);

    auto* action = tables->scheduleGrid->findChild<QAction*>("planThisLoanAction");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(tables->scheduleGrid->actions().contains(action)) << "in the context menu";
    action->trigger();
    QApplication::processEvents();
    auto* planner = qobject_cast<PlannerScreen*>(window->currentScreen());
    ASSERT_NE(planner, nullptr);
    // Worked: monthly payments are numbered from 1, so year 2's first payment is 12 + 1 = 13 and
    // year 4's is 3 × 12 + 1 = 37; 5,000.00 and 1,000.00 are 500,000 and 100,000 cents.
    const std::vector<PlanEvent> expected = {{PlanEventKind::LumpSum, 13, 0, 500'000},
                                             {PlanEventKind::LumpSum, 37, 0, 100'000}};
    EXPECT_EQ(planner->events->events(), expected);
    const auto loan = planner->typedLoan();
    ASSERT_TRUE(std::holds_alternative<PlanInputs>(loan));
    EXPECT_EQ(std::get<PlanInputs>(loan).principalCents, principal);
    // The handed-over loan counts as unsaved work in the planner.
    EXPECT_TRUE(planner->hasUnsavedChanges());
}

TEST(PlannerMenu, APlanFileHandedOverByTheDesktopOpensInThePlannerCalculated) {
    QTemporaryDir dir;
    PlanInputs in;
    // 300,000.00 at 5.25% over 180 months, with a 15,000.00 lump at payment 24.
    in.principalCents = 30'000'000;
    in.rateMicro = 5'250'000;
    in.termMonths = 180;
    in.events = {{PlanEventKind::LumpSum, 24, 0, 1'500'000}};
    const QString path = dir.filePath("Elm Street.KPL");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PlanFileBytes(in));
    file.close();

    auto window = NewTestWindow();
    MainMenu& menu = ShowTestMenu(*window);
    // Hands the path over as the desktop would; the planner must end up as the current screen.
    OpenFromDesktop(*window, menu, path);
    auto* planner = qobject_cast<PlannerScreen*>(window->currentScreen());
    ASSERT_NE(planner, nullptr);
    ASSERT_TRUE(planner->shownInputs().has_value());
    EXPECT_EQ(*planner->shownInputs(), in);
    // The shown payment equals ComputePlan's for the same inputs.
    EXPECT_EQ(planner->paymentLabel->text(), PlanAmountText(ComputePlan(in).result->payment, u"$"));
    EXPECT_FALSE(planner->hasUnsavedChanges());
    // Only the file name is kept, without its directory.
    EXPECT_EQ(window->state().LastPlanFileName, "Elm Street.KPL");
}
