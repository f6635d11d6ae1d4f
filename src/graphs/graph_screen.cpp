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
    setObjectName(QString::fromLatin1(name));
    setFont(StandardBoldFont());
    SetBackground(this, Look::Grey);

    Graph1 = new BarChart(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Label1 = NewButtonStrip(this, "Label1", Border::Box);
    ExitBut = NewButton(Label1, "ExitBut", QStringLiteral("E&xit to Menu"));
    Ptr = NewButton(Label1, "Ptr", printCaption.toString());
    Sav2D = NewButton(Label1, "Sav2D", QStringLiteral("Show Graph in &2D"));
    ThreeDee = NewButton(Label1, "ThreeDee", QStringLiteral("Show Graph in &3D"));
    LayOutButtonRow(Label1, {ExitBut, Ptr, Sav2D, ThreeDee}, RowSpread::Apart,
                    QMargins(8, 4, 8, 4));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(Graph1, 1);
    root->addWidget(Label1);

    setTabOrder(ThreeDee, Sav2D);
    setTabOrder(Sav2D, Ptr);
    setTabOrder(Ptr, ExitBut);

    connect(ExitBut, &QPushButton::clicked, this, &GraphScreen::ExitBut_Click);
    connect(Ptr, &QPushButton::clicked, this, &GraphScreen::Ptr_Click);
    connect(Sav2D, &QPushButton::clicked, this, &GraphScreen::Sav2D_Click);
    connect(ThreeDee, &QPushButton::clicked, this, &GraphScreen::ThreeDee_Click);

    // The chart's context menu. Ctrl+C copies the chart wherever the focus is on the screen:
    // only buttons can hold it, and they have nothing else to copy.
    CopyChart = new QAction(QStringLiteral("&Copy"), this);
    CopyChart->setObjectName(QStringLiteral("CopyChart"));
    CopyChart->setShortcut(QKeySequence::Copy);
    CopyChart->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    SavePng = new QAction(QStringLiteral("Save as &PNG..."), this);
    SavePng->setObjectName(QStringLiteral("SavePng"));
    PrintPdf = new QAction(QStringLiteral("Print to P&DF..."), this);
    PrintPdf->setObjectName(QStringLiteral("PrintPdf"));
    addAction(CopyChart);
    Graph1->addActions({CopyChart, SavePng, PrintPdf});
    Graph1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(CopyChart, &QAction::triggered, this, &GraphScreen::copyChart);
    connect(SavePng, &QAction::triggered, this, &GraphScreen::saveChartAsPng);
    connect(PrintPdf, &QAction::triggered, this, &GraphScreen::printChartToPdf);

    drawFlat();
}

void GraphScreen::drawFlat() {
    if (!ThreeDee->isEnabled()) {
        ThreeDee->setEnabled(true);
        ThreeDee->setFocus();
    }
    Sav2D->show();
    Sav2D->setEnabled(false);
    SetUpFlatChart(Graph1->chart(), m_state, m_graphKind, m_pointCount, m_printInColor);
    m_threeD = false;
}

void GraphScreen::drawThreeD() {
    Sav2D->show();
    Sav2D->setEnabled(true);
    ThreeDee->setEnabled(false);
    Sav2D->setFocus();
    SetUpThreeDChart(Graph1->chart(), m_printInColor);
    m_threeD = true;
}

void GraphScreen::Sav2D_Click() {
    drawFlat();
}

void GraphScreen::ThreeDee_Click() {
    drawThreeD();
}

void GraphScreen::Ptr_Click() {
    if (!AskYesNo(m_state, Question::ContinueWithPrintout, this))
        return;
    m_printInColor = AskYesNo(m_state, Question::PrintInColor, this);
    // Drawn again, so that the colour answer shows on the screen as on paper.
    if (m_threeD)
        drawThreeD();
    else
        drawFlat();
    printChart(PrintDestination::Printer);
}

QString GraphScreen::chartName() const {
    return m_graphKind == kGraphKindInterest ? QStringLiteral("Interest chart")
                                             : QStringLiteral("Balance chart");
}

void GraphScreen::printChart(PrintDestination destination) {
    // The chart without the button row, on one page.
    RunPagePrintJob(
        this, chartName(), m_printInColor,
        [&](QPainter& painter, const QRectF& page) {
            PaintBarChartOnPage(painter, page, Graph1->chart());
        },
        m_printer, destination);
}

void GraphScreen::printChartToPdf() {
    printChart(PrintDestination::PdfFile);
}

void GraphScreen::copyChart() {
    QGuiApplication::clipboard()->setImage(BarChartImage(Graph1->chart()));
}

void GraphScreen::saveChartAsPng() {
    const QString path = AskSavePath(
        this, QStringLiteral("Save Chart as PNG"),
        chartName() + QDateTime::currentDateTime().toString(QStringLiteral(" yyyy-MM-dd hh.mm")) +
            QStringLiteral(".png"),
        QStringLiteral("PNG images (*.png)"), QStringLiteral("png"), QStringLiteral("graphs"));
    if (path.isEmpty())
        return;
    const QImage image = BarChartImage(Graph1->chart());
    QString failure;
    if (!WriteWholeFile(
            path, [&image](QIODevice& file) { return image.save(&file, "PNG"); }, &failure))
        ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"),
                     QStringLiteral("The chart could not be written to %1: %2.").arg(path, failure),
                     QStringLiteral("ChartNotWritten"));
}

void GraphScreen::ExitBut_Click() {
    m_host.closeScreen(this);
    if (m_opener)
        m_host.showScreen(m_opener);
}

BalanceGraphScreen::BalanceGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener)
    : GraphScreen(state, host, opener, "BalanceGraphScreen", u"&To Printer", kGraphKindBalance,
                  BuildBalanceGraphData(state)) {}

InterestGraphScreen::InterestGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener)
    : GraphScreen(state, host, opener, "InterestGraphScreen", u"&Printer", kGraphKindInterest,
                  state.ScheduleRowCount) {}

GraphScreen* OpenGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener) {
    GraphScreen* graph = nullptr;
    if (state.GraphKind == kGraphKindInterest)
        graph = new InterestGraphScreen(state, host, opener);
    else
        graph = new BalanceGraphScreen(state, host, opener);
    host.showScreen(graph);
    graph->ThreeDee->setFocus();
    return graph;
}
