/*
 * Shows the planner's chart in a canvas above a right-aligned row of copy and save buttons. The
 * canvas holds the optional chart figures and paints them at its own size, or a prompt when there
 * are none. PlanChartView::setData passes the figures to the canvas and enables the two buttons
 * only while figures exist. Copy and save do not use the widget's size: they render a fresh image
 * at PlanChartImage's default size.
 */
#include "planner/plan_chart_view.h"

#include "base/whole_file.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/message_box.h"
#include "widgets/save_file_dialog.h"
#include "widgets/screen_parts.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

PlanChartCanvas::PlanChartCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartCanvas"));
    setMinimumSize(300, 150);
    SetReaderName(this, QStringLiteral("Chart of the balance and of interest and principal"));
    // The canvas stays out of the focus chain, so the keyboard reaches the buttons directly.
    setFocusPolicy(Qt::NoFocus);
}

void PlanChartCanvas::setData(std::optional<PlanChartData> data) {
    m_data = std::move(data);
    update();
}

void PlanChartCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_data) {
        // PaintPlanChart fills the whole rectangle itself, so nothing else is drawn when there is
        // data.
        PaintPlanChart(painter, rect(), *m_data);
        return;
    }
    painter.fillRect(rect(), Look::White);
    painter.setPen(Look::Black);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Calculate to see the chart."));
}

PlanChartView::PlanChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartView"));
    canvas = new PlanChartCanvas(this);
    copyChartButton = NewButton(this, "copyChartButton", QStringLiteral("Copy chart"));
    saveChartButton = NewButton(this, "saveChartButton", QStringLiteral("Save chart as PNG..."));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyChartButton);
    buttons->addWidget(saveChartButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(4);
    column->addWidget(canvas, 1);
    column->addLayout(buttons);
    connect(copyChartButton, &QPushButton::clicked, this, &PlanChartView::onCopyChart);
    connect(saveChartButton, &QPushButton::clicked, this, &PlanChartView::onSaveChart);
    // The view starts empty, showing the prompt with both buttons disabled.
    setData(std::nullopt);
}

void PlanChartView::setData(std::optional<PlanChartData> data) {
    // Whether there is data is read before the optional is moved into the canvas.
    const bool shown = data.has_value();
    canvas->setData(std::move(data));
    copyChartButton->setEnabled(shown);
    saveChartButton->setEnabled(shown);
}

void PlanChartView::onCopyChart() {
    // The slots are public and can be called while the buttons are disabled, so each one checks
    // again for data.
    if (canvas->data())
        QGuiApplication::clipboard()->setImage(PlanChartImage(*canvas->data()));
}

void PlanChartView::onSaveChart() {
    if (!canvas->data())
        return;
    const QString path = AskSavePath(
        this, QStringLiteral("Save Chart as PNG"),
        QStringLiteral("Loan plan") +
            QDateTime::currentDateTime().toString(QStringLiteral(" yyyy-MM-dd hh.mm")) +
            QStringLiteral(".png"),
        QStringLiteral("PNG images (*.png)"), QStringLiteral("png"), QStringLiteral("planner"));
    if (path.isEmpty())
        return;
    const QImage image = PlanChartImage(*canvas->data());
    QString failure;
    if (!WriteWholeFile(
            path, [&image](QIODevice& file) { return image.save(&file, "PNG"); }, &failure))
        ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"),
                     QStringLiteral("The chart could not be written to %1: %2.").arg(path, failure),
                     QStringLiteral("ChartNotWritten"));
}
