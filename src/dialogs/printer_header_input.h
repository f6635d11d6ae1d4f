#pragma once
// PrinterHeaderInput: asks for the one-line header of a printout, or lets the user cancel it;
// and running a printout on the printer (or into a PDF file when there is none) under the
// hourglass, with a plain message box naming the file or saying that the printer failed.

#include "base/program_state.h"
#include "print/text_device.h"
#include "widgets/fixed_dialog.h"

#include <QStringView>
#include <functional>

class QLabel;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QLineEdit;
class QPushButton;

class PrinterHeaderInput : public FixedDialog {
    Q_OBJECT
public:
    PrinterHeaderInput(ProgramState& state, QWidget* parent = nullptr);

    QLabel* FName = nullptr;
    QLineEdit* InFName = nullptr;
    QPushButton* Acept = nullptr;
    QPushButton* NAcept = nullptr;

    void Acept_Click();
    void NAcept_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgramState& m_state;
};

// Shows the header dialog modally. False when there is nothing to print: the user cancelled,
// or typed the "1" that stands for a cancel.
bool AskPrintHeader(ProgramState& state, QWidget* parent);

// Runs `print` on the default printer, or without one on a PDF file in the program's
// directory named after `what` and the time; `device`, when given, takes the place of both
// (tests). Shows a plain message box naming the PDF file, or saying the printout was
// abandoned when the printer failed.
void RunPrintJob(QWidget* parent, QStringView what, const std::function<void(TextDevice&)>& print,
                 TextDevice* device = nullptr);

// Runs `paint` on one landscape page (its printable area given in device pixels) of the
// same printer or PDF file, in colour or in grey; `device`, when given, takes the place of
// both (tests). Shows the same messages as RunPrintJob.
void RunPagePrintJob(QWidget* parent, QStringView what, bool colour,
                     const std::function<void(QPainter&, const QRectF&)>& paint,
                     QPagedPaintDevice* device = nullptr);
