#include "print/printer_device.h"

#include "print/page_frame.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

// The most lines a page carries: 56 counted lines in Courier New, the two empty lines and the
// page number of the footer, and one to spare. Lines are set closer when the font's own spacing
// would not fit them on the sheet (Courier New 11 on Letter).
constexpr int kLinesOnSheet = 60;
const QMarginsF kMarginsMm(12.0, 10.0, 12.0, 10.0);

} // namespace

QFont PrinterFont(PrintFont font) {
    if (font == PrintFont::CourierBold) {
        QFont courier(QStringLiteral("Courier New"), 11, QFont::Bold);
        courier.setStyleHint(QFont::TypeWriter);
        courier.setFixedPitch(true);
        return courier;
    }
    QFont standard = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    standard.setPointSize(10);
    return standard;
}

PrinterTextDevice::PrinterTextDevice(QPrinter& printer)
    : m_printer(printer), m_font(PrinterFont(PrintFont::Standard)) {
    m_printer.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
}

PrinterTextDevice::~PrinterTextDevice() {
    if (m_painter.isActive())
        m_painter.end();
}

bool PrinterTextDevice::setFont(PrintFont font) {
    m_font = PrinterFont(font);
    if (m_painter.isActive())
        applyFont();
    return true;
}

void PrinterTextDevice::applyFont() {
    m_painter.setFont(m_font);
}

void PrinterTextDevice::fail() {
    m_failed = true;
    if (m_painter.isActive())
        m_painter.end();
    m_printer.abort();
}

bool PrinterTextDevice::startPage() {
    if (!m_started) {
        m_started = true;
        if (!m_painter.begin(&m_printer)) {
            m_failed = true;
            return false;
        }
        applyFont();
    } else if (!m_printer.newPage()) {
        fail();
        return false;
    }
    m_pageWanted = false;
    m_y = 0.0;
    return true;
}

void PrinterTextDevice::writeLine(const QString& line) {
    if (m_failed)
        return;
    const QRectF sheet = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    const QFontMetricsF metrics(m_font, &m_printer);
    const double step = std::min(metrics.lineSpacing(), sheet.height() / kLinesOnSheet);
    if (!m_started || m_pageWanted || m_y + step > sheet.height()) {
        if (!startPage())
            return;
    }
    // Each run of characters starts at its own column, so columns line up whatever the
    // advance of the font's blank.
    const double column = metrics.averageCharWidth();
    const double baseline = m_y + metrics.ascent();
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && line[end] != u' ')
            ++end;
        m_painter.drawText(QPointF(double(i) * column, baseline), line.mid(i, end - i));
        i = end;
    }
    m_y += step;
}

void PrinterTextDevice::finishPage() {
    m_pageWanted = true;
}

void PrinterTextDevice::finishDocument() {
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
}

std::unique_ptr<QPrinter> MeasuringPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return PdfPrinter(QString());
}

int CharactersToLineEnd(QPrinter& printer, PrintFont font, int column) {
    printer.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    const double width = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    const QFontMetricsF metrics(PrinterFont(font), &printer);
    // Columns are placed by the average width; the characters in a run advance by their own,
    // which in a fixed-pitch font is the same, give or take rounding: the wider counts.
    const double start = double(column - 1) * metrics.averageCharWidth();
    const double advance =
        std::max({metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('M')),
                  metrics.horizontalAdvance(QLatin1Char('W'))});
    return std::max(0, int(std::floor((width - start) / advance)));
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

PrintTarget OpenPrintTarget(QStringView what, const QString& pdfDirectory, const QDateTime& when) {
    PrintTarget target;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        target.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        return target;
    }
    // A second printout within the same minute gets a file of its own.
    const QString name = PrintoutFileName(what, when);
    target.pdfPath = QFileInfo(pdfDirectory + u'/' + name).absoluteFilePath();
    for (int copy = 2; QFileInfo::exists(target.pdfPath); ++copy)
        target.pdfPath =
            QFileInfo(pdfDirectory + u'/' + name.chopped(4) + QStringLiteral(" (%1).pdf").arg(copy))
                .absoluteFilePath();
    target.printer = PdfPrinter(target.pdfPath);
    return target;
}

bool PrintToPdf(const QString& path, const std::function<void(TextDevice&)>& print,
                QString* failure) {
    const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
    PrinterTextDevice device(*printer);
    print(device);
    if (device.ok())
        return true;
    if (failure)
        *failure = QStringLiteral("cannot write %1").arg(path);
    return false;
}
