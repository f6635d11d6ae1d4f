#pragma once
// The two graph screens: BalanceGraphScreen, the balance at the start of each year, opened by the
// tables screen; InterestGraphScreen, the total interest of each compared mortgage, opened by the
// comparison screen. Each fills the main window in place of the screen that opened it,
// switches between flat and three-dimensional bars, prints the chart on one page, copies it
// (Ctrl+C) or saves it as a PNG or a PDF from the chart's context menu, and goes back to that
// screen unchanged. Reads the program state; the chart's data and set-up live
// in graph_data, its drawing in bar_chart_paint.

#include "base/program_state.h"
#include "print/printer_device.h"

#include <QPointer>
#include <QStringView>
#include <QWidget>

class BarChart;
class QAction;
class QFrame;
class QPagedPaintDevice;
class QPushButton;
class ScreenHost;

class GraphScreen : public QWidget {
    Q_OBJECT
public:
    void onExit();
    void onPrint();
    void onShowFlat();
    void onShowThreeD();
    // The chart as shown, as the picture kestrane-cli --chart draws: onto the clipboard, or
    // into a PNG file the user names; the printed page into a PDF file the user names.
    void copyChart();
    void saveChartAsPng();
    void printChartToPdf();

    int16_t GraphPointCount() const { return m_pointCount; }
    bool PrintInColor() const { return m_printInColor; }

    // Prints on `device` instead of the default printer or a PDF file (tests).
    void setPrinter(QPagedPaintDevice* device) { m_printer = device; }

    BarChart* barChart = nullptr;
    QFrame* commandButtons = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* flatButton = nullptr;
    QPushButton* threeDButton = nullptr;
    QAction* copyChartAction = nullptr;
    QAction* savePngAction = nullptr;
    QAction* printPdfAction = nullptr;

protected:
    // `opener` is shown again on exit; `pointCount` points of GraphData are drawn.
    GraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener, const char* name,
                QStringView printCaption, int16_t graphKind, int16_t pointCount);

private:
    void drawFlat();
    void drawThreeD();
    void printChart(PrintDestination destination);
    // "Balance chart" or "Interest chart": the start of the names of saved files.
    QString chartName() const;

    ProgramState& m_state;
    ScreenHost& m_host;
    QPointer<QWidget> m_opener;
    const int16_t m_graphKind;
    const int16_t m_pointCount;
    bool m_printInColor = false;
    bool m_threeD = false;
    QPagedPaintDevice* m_printer = nullptr;
};

// The balance at the start of each year of the schedule on the tables screen.
class BalanceGraphScreen : public GraphScreen {
    Q_OBJECT
public:
    BalanceGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener);
};

// The total interest of each mortgage of the comparison.
class InterestGraphScreen : public GraphScreen {
    Q_OBJECT
public:
    InterestGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener);
};

// Shows the graph screen of GraphKind (the balance chart for the tables screen, the interest
// chart for the comparison screen) in place of `opener`, which it shows again on exit. The
// caller has made sure something is calculated.
GraphScreen* OpenGraphScreen(ProgramState& state, ScreenHost& host, QWidget* opener);

// The Show Graph command of a calculator screen: while nothing is calculated, says there is
// nothing to draw; otherwise opens the graph screen of `graphKind` in place of `opener`.
void ShowGraphOfResults(ProgramState& state, ScreenHost& host, QWidget* opener, int16_t graphKind);
