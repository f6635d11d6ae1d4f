#pragma once
// The text device that draws on a QPrinter: a column is the average character width of the
// font in force, a line its line spacing, column 1 at the left margin; and the choice of the
// printer itself, the default one or a PDF file when there is none. Qt Gui and PrintSupport;
// kept out of the core so that kestrane-cli can link it without widgets.

#include "print/text_device.h"

#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

class PrinterTextDevice : public TextDevice {
public:
    explicit PrinterTextDevice(QPrinter& printer);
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

    QPrinter& m_printer;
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
    std::unique_ptr<QPrinter> printer;
    QString pdfPath; // the file written when there is no printer; empty for a printer
};

// The default printer; without one, a PDF in `pdfDirectory` named after `what` and `when`.
PrintTarget OpenPrintTarget(QStringView what, const QString& pdfDirectory, const QDateTime& when);

// A QPrinter that writes a PDF file.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path);

// The printer a printout would go to now, to measure its lines before printing: the default
// printer, or without one the PDF printer (no file is written unless something is painted).
std::unique_ptr<QPrinter> MeasuringPrinter();

// How many characters of `font` one printed line holds from column `column` to the right
// edge of the page, on `printer` with the margins every printout gets: a text that long,
// started at that column, is printed whole.
int CharactersToLineEnd(QPrinter& printer, PrintFont font, int column);

// Runs `print` on a PDF printer writing `path`; false (with the reason) when the file could
// not be written.
bool PrintToPdf(const QString& path, const std::function<void(TextDevice&)>& print,
                QString* failure);
