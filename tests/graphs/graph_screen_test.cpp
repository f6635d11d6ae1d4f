// The graph screens opened from the tables and the comparison screens, driven by clicks:
// they stand in for their opener and give it back unchanged, switch between flat and
// three-dimensional bars, print after two questions whose colour answer the chart takes, and
// copy or save the chart from its context menu.
#include "app/main_window.h"
#include "compare/comparison_screen.h"
#include "graphs/bar_chart.h"
#include "graphs/bar_chart_paint.h"
#include "graphs/graph_data.h"
#include "graphs/graph_screen.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"
#include "tables/tables_screen.h"
#include "widgets/ms_grid.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

class GraphScreens : public ::testing::Test, public ScreenDriver {
protected:
    void SetUp() override { m_window = NewTestWindow(); }
    void TearDown() override { m_window.reset(); }

    ProgramState& st() { return m_window->state(); }

    // Shows `screen` as the menu would and makes it the one the driver clicks on.
    template <typename Screen> Screen* show(Screen* screen) {
        m_window->showScreen(screen);
        attach(m_window.get(), screen);
        QApplication::processEvents();
        return screen;
    }

    // The graph screen the opener's button brought up, now driven in its place.
    GraphScreen* graph() {
        auto* screen = m_window->findChild<GraphScreen*>();
        if (screen)
            attach(m_window.get(), screen);
        return screen;
    }

    // Leaves the graph screen and lets its deletion run.
    void exitGraph() {
        click("exitButton");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> m_window;
};

} // namespace

TEST_F(GraphScreens, TheTablesScreenShowsTheBalanceChartAndGetsItsScreenBack) {
    st().TableKind = 1;
    TablesScreen* tables = show(new TablesScreen(st(), *m_window));
    {
        ModalWatcher watcher;
        click("graphButton");
        EXPECT_EQ(watcher.texts(), QStringList{"No Data to work with. Calculate."});
        EXPECT_EQ(m_window->findChild<GraphScreen*>(), nullptr);
    }
    click("calculateButton");
    const QString payment = tables->paymentLabel->text();
    const QString lastRow = tables->scheduleGrid->text(tables->scheduleGrid->rows() - 1, 4);
    click("graphButton");

    GraphScreen* screen = graph();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), QStringLiteral("BalanceGraphScreen"));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(tables->isVisible());
    EXPECT_EQ(st().GraphKind, 4);
    EXPECT_EQ(screen->GraphPointCount(), 25);
    const BarChartModel& chart = screen->barChart->chart();
    EXPECT_EQ(chart.pointCount(), 25);
    EXPECT_EQ(chart.title(), QStringLiteral("Mortgage balance at start of each Year"));
    EXPECT_EQ(chart.label(25), QStringLiteral("25"));
    EXPECT_DOUBLE_EQ(chart.value(1), 100000.0);
    EXPECT_EQ(screen->printButton->text(), QStringLiteral("&To Printer"));
    EXPECT_GT(screen->barChart->height(), screen->height() * 3 / 4);

    exitGraph();
    EXPECT_EQ(m_window->findChild<GraphScreen*>(), nullptr);
    EXPECT_TRUE(tables->isVisible());
    EXPECT_EQ(tables->paymentLabel->text(), payment);
    EXPECT_EQ(tables->scheduleGrid->text(tables->scheduleGrid->rows() - 1, 4), lastRow);
    EXPECT_EQ(st().GraphKind, 4);
}

TEST_F(GraphScreens, OneComparedRowIsChartedAsTwoPointsAndFlatOrThreeDimensional) {
    ComparisonScreen* comparison = show(new ComparisonScreen(st(), *m_window));
    click("calculateButton");
    const QString row = comparison->comparisonGrid->text(1, 7);
    click("graphButton");

    GraphScreen* screen = graph();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), QStringLiteral("InterestGraphScreen"));
    EXPECT_FALSE(comparison->isVisible());
    EXPECT_EQ(screen->GraphPointCount(), 1);
    const BarChartModel& chart = screen->barChart->chart();
    EXPECT_EQ(chart.pointCount(), 2);
    EXPECT_EQ(chart.label(1), QStringLiteral("Row  1"));
    EXPECT_EQ(chart.valueAxisTitle(), QStringLiteral("Value $"));
    EXPECT_EQ(screen->printButton->text(), QStringLiteral("&Printer"));

    // Exactly one of the two buttons is enabled: the one that switches to the other drawing,
    // and it has the focus after a switch.
    const auto expectFlat = [&](bool flat) {
        EXPECT_EQ(chart.threeD(), !flat);
        EXPECT_TRUE(screen->flatButton->isVisible());
        EXPECT_EQ(screen->threeDButton->isEnabled(), flat);
        EXPECT_EQ(screen->flatButton->isEnabled(), !flat);
        EXPECT_TRUE((flat ? screen->threeDButton : screen->flatButton)->hasFocus());
    };
    expectFlat(true);
    click("threeDButton");
    expectFlat(false);
    EXPECT_EQ(chart.label(1), QStringLiteral("Row  1"));
    click("flatButton");
    expectFlat(true);

    exitGraph();
    EXPECT_TRUE(comparison->isVisible());
    EXPECT_EQ(comparison->comparisonGrid->text(1, 7), row);
    EXPECT_EQ(st().ScheduleRowCount, 1);
}

// Printing asks whether to go on, then whether in colour; the answer colours the chart on
// the screen too, and stays until the next printout.
TEST_F(GraphScreens, PrintingAsksTwoQuestionsAndTakesTheColourAnswer) {
    st().TableKind = 1;
    show(new TablesScreen(st(), *m_window));
    click("calculateButton");
    click("graphButton");
    GraphScreen* screen = graph();
    ASSERT_NE(screen, nullptr);
    click("threeDButton");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    QPdfWriter printer(pdf);
    screen->setPrinter(&printer);

    const auto print = [&](QStringList answers) {
        ModalWatcher watcher(
            [&](ModalRecord& r) { ModalWatcher::clickButton(r.widget, answers.takeFirst()); });
        click("printButton");
        return watcher.texts();
    };
    EXPECT_EQ(print({"noButton"}), QStringList{" Continue with Printout."});
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(screen->barChart->chart().colour());

    EXPECT_EQ(print({"yesButton", "yesButton"}),
              (QStringList{" Continue with Printout.", " Print in Color."}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_EQ(QString::fromLatin1(file.readAll()).count(page), 1) << "one page";
    EXPECT_TRUE(screen->PrintInColor());
    EXPECT_TRUE(screen->barChart->chart().colour());
    EXPECT_TRUE(screen->barChart->chart().threeD()) << "the drawing shown is kept";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Switching drawings keeps the colour; the next No takes it away again.
    click("flatButton");
    EXPECT_TRUE(screen->barChart->chart().colour());
    print({"yesButton", "noButton"});
    EXPECT_FALSE(screen->PrintInColor());
    EXPECT_FALSE(screen->barChart->chart().colour());
    EXPECT_FALSE(screen->barChart->chart().threeD());
}

// Ctrl+C and the chart's context menu give the picture kestrane-cli --chart draws of the same
// calculation, as the screen shows it; Save as PNG and Print to PDF write where the user says
// in the save dialog, and nothing when it is cancelled.
TEST_F(GraphScreens, TheChartIsCopiedAndSavedFromItsContextMenu) {
    st().TableKind = 1;
    show(new TablesScreen(st(), *m_window));
    click("calculateButton");
    click("graphButton");
    GraphScreen* screen = graph();
    ASSERT_NE(screen, nullptr);
    click("threeDButton");
    EXPECT_EQ(screen->barChart->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList menu;
    for (QAction* action : screen->barChart->actions())
        menu << action->text();
    EXPECT_EQ(menu, (QStringList{"&Copy", "Save as &PNG...", "Print to P&DF..."}));

    BarChartModel asTheCommandLineDrawsIt;
    SetUpFlatChart(asTheCommandLineDrawsIt, st(), kGraphKindBalance, screen->GraphPointCount(),
                   false);
    SetUpThreeDChart(asTheCommandLineDrawsIt, false);
    const QImage expected = BarChartImage(asTheCommandLineDrawsIt);
    ASSERT_EQ(expected.size(), QSize(960, 640));

    QApplication::clipboard()->clear();
    QApplication::setActiveWindow(m_window.get());
    screen->flatButton->setFocus();
    QTest::keyClick(screen->flatButton, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), expected);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* action : {"savePngAction", "printPdfAction"}) {
        const bool png = QByteArray(action) == "savePngAction";
        for (const bool cancel : {true, false}) {
            QString suggested;
            ModalWatcher watcher([&](ModalRecord& r) {
                auto* files = qobject_cast<QFileDialog*>(r.widget);
                if (!files) {
                    qobject_cast<QDialog*>(r.widget)->reject(); // the message naming the PDF
                    return;
                }
                suggested = QFileInfo(files->selectedFiles().value(0)).fileName();
                if (cancel) {
                    files->reject();
                    return;
                }
                files->selectFile(dir.filePath(QStringLiteral("chart")));
                static_cast<QDialog*>(files)->accept();
            });
            screen->findChild<QAction*>(QString::fromLatin1(action))->trigger();
            EXPECT_TRUE(suggested.startsWith(QStringLiteral("Balance chart 20"))) << action;
            EXPECT_TRUE(suggested.endsWith(png ? QStringLiteral(".png") : QStringLiteral(".pdf")))
                << action;
            const QString written = dir.filePath(png ? "chart.png" : "chart.pdf");
            EXPECT_EQ(QFile::exists(written), !cancel) << action;
            EXPECT_EQ(watcher.seen().size(), png || cancel ? 1 : 2) << action;
            if (!cancel && png) {
                EXPECT_EQ(QImage(written).convertToFormat(QImage::Format_RGB32), expected);
            }
        }
    }
    EXPECT_FALSE(screen->PrintInColor()) << "Print to PDF asks no questions";
}
