/*
 * Asks for a printout's one-line header in a small fixed dialog and runs printouts on a printer, a
 * PDF file or a test device. The dialog writes its answer into the shared ProgramState's
 * PrintHeaderLine, and AskPrintHeader reads it back after the modal run; cancelling and closing
 * both leave the cancel marker there. RunPrintJob and RunPagePrintJob differ only in what they
 * draw with; both open a target, paint on it and end with ReportPrintOutcome.
 */
#include "dialogs/printer_header_input.h"

#include "base/program_directory.h"
#include "print/page_frame.h"
#include "print/printer_device.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/paste_guard.h"
#include "widgets/screen_parts.h"
#include "widgets/wait_cursor.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Position and size of the dialog, in the twips that place() takes.
constexpr int kTopTwips = 2250;
constexpr int kLeftTwips = 2400;
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 2100;

} // namespace

PrinterHeaderInput::PrinterHeaderInput(ProgramState& state, QWidget* parent)
    : FixedDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("PrinterHeaderInput"));
    setWindowTitle(QStringLiteral("Input"));

    FName = new QLabel(QStringLiteral(" Type in one line header information."), this);
    FName->setObjectName(QStringLiteral("FName"));
    FName->setFrameShape(QFrame::Box);
    SetBackground(FName, Look::Cyan);

    InFName = new QLineEdit(this);
    InFName->setObjectName(QStringLiteral("InFName"));
    GuardPasteAndDrop(InFName);
    InFName->setContextMenuPolicy(Qt::NoContextMenu);
    SetBackground(InFName, Look::Yellow);
    // A longer header would be cut at the edge of the page: the box takes no more than the
    // chosen font prints on the header's line of the printer the printout goes to.
    InFName->setMaxLength(
        CharactersToLineEnd(*MeasuringDevice(), ChosenPrintFont(m_state), kPrintHeaderColumn));

    NameAfterCaption(InFName, FName);
    Acept = makeButton(QStringLiteral("Continue &Printout"), QStringLiteral("Acept"));
    NAcept = makeButton(QStringLiteral("&Cancel"), QStringLiteral("NAcept"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Acept);
    buttons->addWidget(NAcept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FName);
    layout->addWidget(InFName);
    layout->addLayout(buttons);

    // Enter in the header box continues, as the default button, and Escape cancels: the
    // header is the dialog's only question.
    Acept->setDefault(true);
    setEscapeButton(NAcept);
    new EntryBehaviour(m_state, InFName, KeyFilter::None);
    // After the entry behaviour, so that this filter sees Enter first.
    InFName->installEventFilter(this);
    // The header can never hold a double quote: a typed or pasted one is dropped.
    connect(InFName, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Example: text ab"c with the cursor after c (4) has one quote before the cursor, so the
        // text becomes abc and the cursor 3, staying after c.
        if (!text.contains(u'"'))
            return;
        const int cursor = InFName->cursorPosition();
        const int before = int(text.left(cursor).count(u'"'));
        InFName->setText(QString(text).remove(u'"'));
        InFName->setCursorPosition(cursor - before);
    });
    connect(Acept, &QPushButton::clicked, this, &PrinterHeaderInput::Acept_Click);
    connect(NAcept, &QPushButton::clicked, this, &PrinterHeaderInput::NAcept_Click);

    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);
    InFName->setFocus();
}

// Returning true consumes Enter, so neither the line edit nor the entry behaviour acts on it after
// Acept has been clicked.
bool PrinterHeaderInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InFName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Acept->click();
            return true;
        }
    }
    return FixedDialog::eventFilter(watched, event);
}

void PrinterHeaderInput::Acept_Click() {
    // The header goes to the shared state rather than being returned, since AskPrintHeader sees
    // only the state after the modal run.
    m_state.PrintHeaderLine = InFName->text();
    accept();
}

void PrinterHeaderInput::NAcept_Click() {
    m_state.PrintHeaderLine = kPrintCancelled.toString();
    reject();
}

bool AskPrintHeader(ProgramState& state, QWidget* parent) {
    state.PrintHeaderLine = kPrintCancelled.toString(); // closed any other way: a cancel
    RunModal(new PrinterHeaderInput(state, parent));
    // Any header equal to the cancel marker counts as cancelled, whether the Cancel button set it
    // or the user typed it.
    return state.PrintHeaderLine != kPrintCancelled;
}

namespace {

// Says where a printout went when it did not go to a printer, or that it failed and why.
void ReportPrintOutcome(QWidget* parent, bool finished, const QString& pdfPath,
                        const QString& failure) {
    // An empty pdfPath means the printout went to the printer or to a test device; only then does
    // a failure name no file and no reason.
    const QString title = QStringLiteral("Kestrane");
    if (!finished)
        ShowPlainBox(parent, QMessageBox::Warning, title,
                     pdfPath.isEmpty()
                         ? QStringLiteral("The printer stopped; the printout was abandoned.")
                         : QStringLiteral("The printout could not be written to %1: %2.")
                               .arg(pdfPath, failure));
    else if (!pdfPath.isEmpty())
        ShowPlainBox(parent, QMessageBox::Information, title,
                     QStringLiteral("No printer is set up. The printout was saved as "
                                    "%1")
                         .arg(pdfPath));
}

} // namespace

void RunPrintJob(QWidget* parent, QStringView what, const std::function<void(TextDevice&)>& print,
                 TextDevice* device) {
    // The hourglass is restored before any message box, so the box is not shown under it.
    WaitCursor hourglass;
    QString pdfPath;
    QString failure;
    // A test device is checked through ok() after printing; a real target reports through
    // PaintOnTarget, which also fills `failure` for a PDF.
    bool finished = true;
    if (device) {
        print(*device);
        finished = device->ok();
    } else {
        const PrintTarget target =
            OpenPrintTarget(what, ProgramDirectory(), QDateTime::currentDateTime());
        pdfPath = target.pdfPath;
        finished = PaintOnTarget(
            target,
            [&print](QPagedPaintDevice& paper) {
                // Wraps the paged device so that `print` writes text lines through it; the
                // wrapper's ok() becomes the job's result.
                PrinterTextDevice printer(paper);
                print(printer);
                return printer.ok();
            },
            &failure);
    }
    hourglass.restore();
    ReportPrintOutcome(parent, finished, pdfPath, failure);
}

void RunPagePrintJob(QWidget* parent, QStringView what, bool colour,
                     const std::function<void(QPainter&, const QRectF&)>& paint,
                     QPagedPaintDevice* device) {
    WaitCursor hourglass;
    // One painting step is shared by the test device and the opened target, so both get the same
    // orientation and page rectangle.
    const auto paintPage = [&](QPagedPaintDevice& paper) {
        // A PDF takes the colours as drawn; the chart is drawn in grey when not in colour.
        if (auto* printer = dynamic_cast<QPrinter*>(&paper))
            printer->setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
        // Set before the painter begins, so the first page is already landscape and the layout
        // read below is the landscape one.
        paper.setPageOrientation(QPageLayout::Landscape);
        QPainter painter;
        // A device the painter cannot begin on counts as an unfinished printout and is reported as
        // such.
        if (!painter.begin(&paper))
            return false;
        // The rectangle starts at the painter's origin and has the printable area's size in device
        // pixels at the device's vertical resolution.
        const QRectF page(QPointF(0, 0),
                          paper.pageLayout().paintRectPixels(paper.logicalDpiY()).size());
        paint(painter, page);
        return painter.end();
    };
    QString pdfPath;
    QString failure;
    // Both branches below assign it; false is only a starting value.
    bool finished = false;
    if (device) {
        finished = paintPage(*device);
    } else {
        const PrintTarget target =
            OpenPrintTarget(what, ProgramDirectory(), QDateTime::currentDateTime());
        pdfPath = target.pdfPath;
        finished = PaintOnTarget(target, paintPage, &failure);
    }
    hourglass.restore();
    ReportPrintOutcome(parent, finished, pdfPath, failure);
}
