#pragma once
// The text device that draws on a printer or a PDF: a column is the average character width
// of the font in force, a line its line spacing, column 1 at the left margin; the choice of the
// printer itself, the default one or a PDF file when there is none; and writing a PDF whole or
// not at all. Qt Gui and PrintSupport; kept out of the core so that kestrane-cli can link it
// without widgets.

#include "print/text_device.h"

#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

class PrinterTextDevice : public TextDevice {
public:
    explicit PrinterTextDevice(QPagedPaintDevice& device);
    ~PrinterTextDevice() override;

    bool setFont(PrintFont font) override;
    bool ok() const override { return !m_failed; }

protected:
    void writeLine(const QString& line) override;
    void finishPage() override;
    void finishDocument() override;

private:
    bool startPage();
    void applyFont();
    void fail();

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QFont m_font;
    bool m_started = false;
    bool m_pageWanted = false; // the next line goes to a new sheet
    bool m_failed = false;
    double m_y = 0.0;
};

// The font a printout asks for, as this system has it: the fixed-width system font at
// 10 point, or bold Courier New at 11 point (fontconfig's stand-in when it is missing).
QFont PrinterFont(PrintFont font);

// Where a printout goes: the default printer, or when there is none a PDF file.
struct PrintTarget {
    std::unique_ptr<QPrinter> printer; // none when the printout goes to the PDF file
    QString pdfPath;                   // the file written when there is no printer
};

// Where the user sends a printout: the default printer (a PDF file when there is none), or a
// PDF file even with a printer.
enum class PrintDestination { Printer, PdfFile };

// Whether a default printer is set up.
bool HasDefaultPrinter();

// The default printer for the Printer destination when there is one; otherwise a PDF in
// `pdfDirectory` named after `what` and `when`, under a name no file there has yet.
PrintTarget OpenPrintTarget(QStringView what, const QString& pdfDirectory, const QDateTime& when,
                            PrintDestination destination = PrintDestination::Printer);

// Runs `paint` on A4 pages of a PDF and puts the file at `path` only when `paint` returns true
// and the whole file was written; otherwise whatever was at `path` stays and `failure` (when
// given) says why.
bool WritePdf(const QString& path, const std::function<bool(QPagedPaintDevice&)>& paint,
              QString* failure);

// Runs `paint` on the target's printer, or writes its PDF file with WritePdf.
bool PaintOnTarget(const PrintTarget& target, const std::function<bool(QPagedPaintDevice&)>& paint,
                   QString* failure);

// The device a printout would go to now, to measure its lines before printing: the default
// printer, or without one a PDF as WritePdf makes it (nothing is written unless painted on).
std::unique_ptr<QPagedPaintDevice> MeasuringDevice();

// How many characters of `font` one printed line holds from column `column` to the right
// edge of the page, on `device` with the margins every printout gets: a text that long,
// started at that column, is printed whole.
int CharactersToLineEnd(QPagedPaintDevice& device, PrintFont font, int column);

// Runs `print` on the text device of a PDF written with WritePdf.
bool PrintToPdf(const QString& path, const std::function<void(TextDevice&)>& print,
                QString* failure);
