#pragma once
// PrintHeaderDialog: asks for the one-line header of a printout, or lets the user cancel it;
// and running a printout on the printer, or into a PDF file the user names in the standard
// save dialog (always when there is no printer), under the hourglass, with a message box that
// names the file and offers to open it, or says that the printer failed.

#include "base/program_state.h"
#include "print/printer_device.h"
#include "print/text_device.h"
#include "widgets/fixed_dialog.h"

#include <QStringView>
#include <functional>
#include <optional>

class QLabel;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QLineEdit;
class QPushButton;

class PrintHeaderDialog : public FixedDialog {
    Q_OBJECT
public:
    // With `offerPdf` (a printer is set up) a third button sends the printout to a PDF file
    // instead.
    PrintHeaderDialog(ProgramState& state, QWidget* parent = nullptr, bool offerPdf = false);

    QLabel* headerCaption = nullptr;
    QLineEdit* headerBox = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* pdfButton = nullptr; // only with offerPdf

    void onPrint();
    void onCancel();
    void onPrintToPdf();

    // Where the accepted printout goes.
    PrintDestination destination() const { return m_destination; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgramState& m_state;
    PrintDestination m_destination = PrintDestination::Printer;
};

// Shows the header dialog modally (with "Print to PDF..." when a printer is set up) and
// returns where the printout goes. Nothing when there is nothing to print: the user
// cancelled, or typed the "1" that stands for a cancel.
std::optional<PrintDestination> AskPrintHeader(ProgramState& state, QWidget* parent);

// Runs `print` on the default printer, or on a PDF file when the destination is a PDF or there
// is no printer: the standard save dialog asks where, suggesting a name after `what` and the
// time in the folder where saved files are first offered, and a cancel there prints nothing.
// `device`, when given, takes the place of both (tests). Shows a message box naming the PDF
// file with a button that opens it, or saying the printout was abandoned when the printer
// failed.
void RunPrintJob(QWidget* parent, QStringView what, const std::function<void(TextDevice&)>& print,
                 TextDevice* device = nullptr,
                 PrintDestination destination = PrintDestination::Printer);

// Runs `paint` on one landscape page (its printable area given in device pixels) of the
// same printer or PDF file, in colour or in grey; `device`, when given, takes the place of
// both (tests). Asks and reports as RunPrintJob.
void RunPagePrintJob(QWidget* parent, QStringView what, bool colour,
                     const std::function<void(QPainter&, const QRectF&)>& paint,
                     QPagedPaintDevice* device = nullptr,
                     PrintDestination destination = PrintDestination::Printer);
