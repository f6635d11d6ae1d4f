/*
 * Builds a screen that fills the host with one bar chart over a strip of four buttons, and
 * switches that chart between a flat and a three-dimensional set-up. The flat set-up is drawn once
 * in the constructor, so the screen always opens flat with the 3D button live. m_threeD remembers
 * which set-up was drawn last, so that printing can redraw the same one. m_printInColor is set
 * only by the print questions and is passed to every later set-up call. ShowGraphOfResults stores
 * the kind in the program state, and OpenGraphScreen picks the subclass from there and shows it
 * through the host.
 */
#include "graphs/graph_screen.h"

#include "base/messages.h"
#include "base/whole_file.h"
#include "dialogs/print_header_dialog.h"
#include "graphs/bar_chart.h"
#include "graphs/bar_chart_paint.h"
#include "graphs/graph_data.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/message_box.h"
#include "widgets/save_file_dialog.h"
#include "widgets/screen_host.h"
#include "widgets/screen_parts.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

GraphScreen::GraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener, const char* name,
                         QStringView printCaption, int16_t graphKind, int16_t pointCount)
    : m_state(state), m_host(host), m_opener(opener), m_graphKind(graphKind),
      m_pointCount(pointCount) {
    // The name is taken as Latin-1, so the names passed in by the two subclasses must be plain
    // ASCII.
    setObjectName(QString::fromLatin1(name));
    setFont(StandardBoldFont());
    SetBackground(this, Look::Grey);

    barChart = new BarChart(this);
    barChart->setObjectName(QStringLiteral("barChart"));
    commandButtons = NewButtonStrip(this, "commandButtons", Border::Box);
    exitButton = NewButton(commandButtons, "exitButton", QStringLiteral("E&xit to Menu"));
    printButton = NewButton(commandButtons, "printButton", printCaption.toString());
    flatButton = NewButton(commandButtons, "flatButton", QStringLiteral("Show Graph in &2D"));
    threeDButton = NewButton(commandButtons, "threeDButton", QStringLiteral("Show Graph in &3D"));
    LayOutButtonRow(commandButtons, {exitButton, printButton, flatButton, threeDButton},
                    RowSpread::Apart, QMargins(8, 4, 8, 4));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // A stretch factor of 1 gives the chart all the spare height, while the button strip keeps its
    // own height.
    root->addWidget(barChart, 1);
    root->addWidget(commandButtons);

    // The tab order runs from 3D to flat to print to exit, which is the reverse of the buttons'
    // left-to-right order in the row.
    setTabOrder(threeDButton, flatButton);
    setTabOrder(flatButton, printButton);
    setTabOrder(printButton, exitButton);

    connect(exitButton, &QPushButton::clicked, this, &GraphScreen::onExit);
    connect(printButton, &QPushButton::clicked, this, &GraphScreen::onPrint);
    connect(flatButton, &QPushButton::clicked, this, &GraphScreen::onShowFlat);
    connect(threeDButton, &QPushButton::clicked, this, &GraphScreen::onShowThreeD);

    // The chart's context menu. Ctrl+C copies the chart wherever the focus is on the screen:
    // only buttons can hold it, and they have nothing else to copy.
    copyChartAction = new QAction(QStringLiteral("&Copy"), this);
    copyChartAction->setObjectName(QStringLiteral("copyChartAction"));
    copyChartAction->setShortcut(QKeySequence::Copy);
    copyChartAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    savePngAction = new QAction(QStringLiteral("Save as &PNG..."), this);
    savePngAction->setObjectName(QStringLiteral("savePngAction"));
    printPdfAction = new QAction(QStringLiteral("Print to P&DF..."), this);
    printPdfAction->setObjectName(QStringLiteral("printPdfAction"));
    // Only the copy action is added to the screen as well as to the chart, so only its shortcut
    // works from the buttons; save and print-to-PDF are reached through the chart's menu alone.
    addAction(copyChartAction);
    barChart->addActions({copyChartAction, savePngAction, printPdfAction});
    // With ActionsContextMenu the chart's right-click menu lists its actions in the order they
    // were added: copy, save, PDF.
    barChart->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copyChartAction, &QAction::triggered, this, &GraphScreen::copyChart);
    connect(savePngAction, &QAction::triggered, this, &GraphScreen::saveChartAsPng);
    connect(printPdfAction, &QAction::triggered, this, &GraphScreen::printChartToPdf);

    // The 3D button is still enabled at this point, so drawFlat does not move the focus;
    // OpenGraphScreen sets the focus once the screen is shown.
    drawFlat();
}

// The focus moves to the 3D button only when coming back from the 3D view, whose button was
// disabled. The flat set-up is rebuilt from m_state, the graph kind and the point count on every
// call.
void GraphScreen::drawFlat() {
    if (!threeDButton->isEnabled()) {
        threeDButton->setEnabled(true);
        threeDButton->setFocus();
    }
    flatButton->show();
    flatButton->setEnabled(false);
    SetUpFlatChart(barChart->chart(), m_state, m_graphKind, m_pointCount, m_printInColor);
    m_threeD = false;
}

// The three-dimensional set-up gets only the colour flag and no state or point count. Focus goes
// to the flat button, now the only live view switch.
void GraphScreen::drawThreeD() {
    flatButton->show();
    flatButton->setEnabled(true);
    threeDButton->setEnabled(false);
    flatButton->setFocus();
    SetUpThreeDChart(barChart->chart(), m_printInColor);
    m_threeD = true;
}

void GraphScreen::onShowFlat() {
    drawFlat();
}

void GraphScreen::onShowThreeD() {
    drawThreeD();
}

// Declining the first question returns before the colour question, so m_printInColor keeps its
// earlier answer.
void GraphScreen::onPrint() {
    if (!AskYesNo(m_state, Question::ContinueWithPrintout, this))
        return;
    m_printInColor = AskYesNo(m_state, Question::PrintInColor, this);
    // Drawn again, so that the colour answer shows on the screen as on paper.
    if (m_threeD)
        drawThreeD();
    else
        drawFlat();
    // The destination is always the printer here; printChartToPdf shares the same job with a PDF
    // destination.
    printChart(PrintDestination::Printer);
}

QString GraphScreen::chartName() const {
    // Any kind other than kGraphKindInterest is named as a balance chart.
    return m_graphKind == kGraphKindInterest ? QStringLiteral("Interest chart")
                                             : QStringLiteral("Balance chart");
}

// The painting lambda captures by reference and paints the chart's current set-up onto the page. A
// device set through setPrinter is passed along as m_printer.
void GraphScreen::printChart(PrintDestination destination) {
    // The chart without the button row, on one page.
    RunPagePrintJob(
        this, chartName(), m_printInColor,
        [&](QPainter& painter, const QRectF& page) {
            PaintBarChartOnPage(painter, page, barChart->chart());
        },
        m_printer, destination);
}

void GraphScreen::printChartToPdf() {
    printChart(PrintDestination::PdfFile);
}

void GraphScreen::copyChart() {
    // The image reflects the chart as it is now, so the flat or 3D view and the colour answer show
    // on the clipboard.
    QGuiApplication::clipboard()->setImage(BarChartImage(barChart->chart()));
}

void GraphScreen::saveChartAsPng() {
    // The suggested name is the chart name, a space, the local time as yyyy-MM-dd hh.mm, and .png;
    // the time uses a dot instead of a colon between hour and minute.
    const QString path = AskSavePath(
        this, QStringLiteral("Save Chart as PNG"),
        chartName() + QDateTime::currentDateTime().toString(QStringLiteral(" yyyy-MM-dd hh.mm")) +
            QStringLiteral(".png"),
        QStringLiteral("PNG images (*.png)"), QStringLiteral("png"), QStringLiteral("graphs"));
    // An empty path means the user cancelled the dialog, so nothing is written.
    if (path.isEmpty())
        return;
    const QImage image = BarChartImage(barChart->chart());
    QString failure;
    // WriteWholeFile hands the open device to the lambda. On a false result the failure text fills
    // the %2 of the warning.
    if (!WriteWholeFile(
            path, [&image](QIODevice& file) { return image.save(&file, "PNG"); }, &failure))
        ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"),
                     QStringLiteral("The chart could not be written to %1: %2.").arg(path, failure),
                     QStringLiteral("ChartNotWritten"));
}

// m_opener is a QPointer, so if the opener has been destroyed it reads as null and nothing is
// shown.
void GraphScreen::onExit() {
    m_host.closeScreen(this);
    if (m_opener)
        m_host.showScreen(m_opener);
}

// BuildBalanceGraphData runs while the base is being initialised, before the base constructor body
// calls drawFlat. Its return value becomes the point count.
BalanceGraphScreen::BalanceGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener)
    : GraphScreen(state, host, opener, "BalanceGraphScreen", u"&To Printer", kGraphKindBalance,
                  BuildBalanceGraphData(state)) {}

// For the interest chart, the point count is the number of schedule rows.
InterestGraphScreen::InterestGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener)
    : GraphScreen(state, host, opener, "InterestGraphScreen", u"&Printer", kGraphKindInterest,
                  state.ScheduleRowCount) {}

// Any GraphKind other than kGraphKindInterest opens the balance screen.
GraphScreen* OpenGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener) {
    GraphScreen* graph = nullptr;
    if (state.GraphKind == kGraphKindInterest)
        graph = new InterestGraphScreen(state, host, opener);
    else
        graph = new BalanceGraphScreen(state, host, opener);
    host.showScreen(graph);
    graph->threeDButton->setFocus();
    return graph;
}

void ShowGraphOfResults(ProgramState& state, ScreenHost& host, QWidget* opener, int16_t graphKind) {
    // With no rows, only a message is shown, and GraphKind is left as it was.
    if (state.ScheduleRowCount == 0) {
        ShowMessage(state, Msg::NoDataForGraph, opener);
        return;
    }
    // GraphKind is stored first because OpenGraphScreen reads the kind from the state and not from
    // a parameter.
    state.GraphKind = graphKind;
    OpenGraphScreen(state, host, opener);
}
