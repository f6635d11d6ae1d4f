#include "print/printer_device.h"

#include "base/whole_file.h"
#include "print/page_frame.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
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
// As a high-resolution printer draws a PDF.
constexpr int kPdfResolution = 1200;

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

PrinterTextDevice::PrinterTextDevice(QPagedPaintDevice& device)
    : m_device(device), m_font(PrinterFont(PrintFont::Standard)) {
    m_device.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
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
    // A PDF in the making is simply not kept; a printer's job is called off.
    if (auto* printer = dynamic_cast<QPrinter*>(&m_device))
        printer->abort();
}

bool PrinterTextDevice::startPage() {
    if (!m_started) {
        m_started = true;
        if (!m_painter.begin(&m_device)) {
            m_failed = true;
            return false;
        }
        applyFont();
    } else if (!m_device.newPage()) {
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
    const QRectF sheet = m_device.pageLayout().paintRectPixels(m_device.logicalDpiY());
    const QFontMetricsF metrics(m_font, &m_device);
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

bool HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

PrintTarget OpenPrintTarget(QStringView what, const QString& pdfDirectory, const QDateTime& when,
                            PrintDestination destination) {
    PrintTarget target;
    if (destination == PrintDestination::Printer) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            target.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            return target;
        }
    }
    // A second printout within the same minute gets a file of its own.
    const QString name = PrintoutFileName(what, when);
    target.pdfPath = QFileInfo(pdfDirectory + u'/' + name).absoluteFilePath();
    for (int copy = 2; QFileInfo::exists(target.pdfPath); ++copy)
        target.pdfPath =
            QFileInfo(pdfDirectory + u'/' + name.chopped(4) + QStringLiteral(" (%1).pdf").arg(copy))
                .absoluteFilePath();
    return target;
}

std::unique_ptr<QPagedPaintDevice> MeasuringDevice() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    auto pdf = std::make_unique<QPdfWriter>(QString());
    pdf->setResolution(kPdfResolution);
    pdf->setPageSize(QPageSize(QPageSize::A4));
    return pdf;
}

int CharactersToLineEnd(QPagedPaintDevice& device, PrintFont font, int column) {
    device.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    const double width = device.pageLayout().paintRectPixels(device.logicalDpiY()).width();
    const QFontMetricsF metrics(PrinterFont(font), &device);
    // Columns are placed by the average width; the characters in a run advance by their own,
    // which in a fixed-pitch font is the same, give or take rounding: the wider counts.
    const double start = double(column - 1) * metrics.averageCharWidth();
    const double advance =
        std::max({metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('M')),
                  metrics.horizontalAdvance(QLatin1Char('W'))});
    return std::max(0, int(std::floor((width - start) / advance)));
}

bool WritePdf(const QString& path, const std::function<bool(QPagedPaintDevice&)>& paint,
              QString* failure) {
    // The PDF is drawn straight into the file being written, which replaces the old one only
    // when complete: a printer writing to a file name would leave a cut file on a full disk.
    return WriteWholeFile(
        path,
        [&paint](QIODevice& file) {
            QPdfWriter pdf(&file);
            pdf.setResolution(kPdfResolution);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            return paint(pdf);
        },
        failure);
}

bool PaintOnTarget(const PrintTarget& target, const std::function<bool(QPagedPaintDevice&)>& paint,
                   QString* failure) {
    if (target.printer)
        return paint(*target.printer);
    return WritePdf(target.pdfPath, paint, failure);
}

bool PrintToPdf(const QString& path, const std::function<void(TextDevice&)>& print,
                QString* failure) {
    return WritePdf(
        path,
        [&print](QPagedPaintDevice& pdf) {
            PrinterTextDevice device(pdf);
            print(device);
            return device.ok();
        },
        failure);
}
