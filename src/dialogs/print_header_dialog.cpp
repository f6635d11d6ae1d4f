#include "dialogs/print_header_dialog.h"

#include "base/program_directory.h"
#include "print/page_frame.h"
#include "print/printer_device.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/paste_guard.h"
#include "widgets/save_file_dialog.h"
#include "widgets/screen_parts.h"
#include "widgets/wait_cursor.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTopTwips = 2250;
constexpr int kLeftTwips = 2400;
constexpr int kWidthTwips = 4800;
constexpr int kHeightTwips = 2100;

} // namespace

PrintHeaderDialog::PrintHeaderDialog(ProgramState& state, QWidget* parent, bool offerPdf)
    : FixedDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("PrintHeaderDialog"));
    setWindowTitle(QStringLiteral("Input"));

    headerCaption = new QLabel(QStringLiteral(" Type in one line header information."), this);
    headerCaption->setObjectName(QStringLiteral("headerCaption"));
    headerCaption->setFrameShape(QFrame::Box);
    SetBackground(headerCaption, Look::Cyan);

    headerBox = new QLineEdit(this);
    headerBox->setObjectName(QStringLiteral("headerBox"));
    GuardPasteAndDrop(headerBox);
    headerBox->setContextMenuPolicy(Qt::NoContextMenu);
    SetBackground(headerBox, Look::Yellow);
    // A longer header would be cut at the edge of the page: the box takes no more than the
    // chosen font prints on the header's line of the printer the printout goes to.
    headerBox->setMaxLength(
        CharactersToLineEnd(*MeasuringDevice(), ChosenPrintFont(m_state), kPrintHeaderColumn));

    NameAfterCaption(headerBox, headerCaption);
    printButton = makeButton(QStringLiteral("Continue &Printout"), QStringLiteral("printButton"));
    cancelButton = makeButton(QStringLiteral("&Cancel"), QStringLiteral("cancelButton"));

    // A user with a printer can still keep the printout as a file.
    if (offerPdf)
        pdfButton = makeButton(QStringLiteral("Print to P&DF..."), QStringLiteral("pdfButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    if (pdfButton)
        buttons->addWidget(pdfButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headerCaption);
    layout->addWidget(headerBox);
    layout->addLayout(buttons);

    // Enter in the header box continues, as the default button, and Escape cancels: the
    // header is the dialog's only question.
    printButton->setDefault(true);
    setEscapeButton(cancelButton);
    new EntryBehaviour(m_state, headerBox, KeyFilter::None);
    // After the entry behaviour, so that this filter sees Enter first.
    headerBox->installEventFilter(this);
    // The header can never hold a double quote: a typed or pasted one is dropped.
    connect(headerBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.contains(u'"'))
            return;
        const int cursor = headerBox->cursorPosition();
        const int before = int(text.left(cursor).count(u'"'));
        headerBox->setText(QString(text).remove(u'"'));
        headerBox->setCursorPosition(cursor - before);
    });
    connect(printButton, &QPushButton::clicked, this, &PrintHeaderDialog::onPrint);
    connect(cancelButton, &QPushButton::clicked, this, &PrintHeaderDialog::onCancel);
    if (pdfButton)
        connect(pdfButton, &QPushButton::clicked, this, &PrintHeaderDialog::onPrintToPdf);

    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);
    headerBox->setFocus();
}

bool PrintHeaderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == headerBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            printButton->click();
            return true;
        }
    }
    return FixedDialog::eventFilter(watched, event);
}

void PrintHeaderDialog::onPrint() {
    m_state.PrintHeaderLine = headerBox->text();
    accept();
}

void PrintHeaderDialog::onPrintToPdf() {
    m_destination = PrintDestination::PdfFile;
    onPrint();
}

void PrintHeaderDialog::onCancel() {
    m_state.PrintHeaderLine = kPrintCancelled.toString();
    reject();
}

std::optional<PrintDestination> AskPrintHeader(ProgramState& state, QWidget* parent) {
    state.PrintHeaderLine = kPrintCancelled.toString(); // closed any other way: a cancel
    auto* dialog = new PrintHeaderDialog(state, parent, HasDefaultPrinter());
    PrintDestination destination = PrintDestination::Printer;
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [&destination, dialog] { destination = dialog->destination(); });
    RunModal(dialog);
    if (state.PrintHeaderLine == kPrintCancelled)
        return std::nullopt;
    return destination;
}

namespace {

// The PDF file a printout goes to when it does not go to the printer: the user names it in the
// save dialog. Empty when it goes to the printer; nothing when the user cancelled.
std::optional<QString> ChoosePdfPath(QWidget* parent, const PrintTarget& target) {
    if (target.printer)
        return QString();
    const QString chosen = AskSavePath(
        parent, QStringLiteral("Save Printout as PDF"), QFileInfo(target.pdfPath).fileName(),
        QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"), QStringLiteral("printing"));
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// Opens the PDF in the desktop's program for it, and says so when none could: no xdg-open, or
// xdg-open finding no program for the type (it ends at once with an error then). xdg-open is
// run here rather than through QDesktopServices, which only tells whether it started. The
// process has no parent, so that closing the program never ends a viewer xdg-open waits for;
// it deletes itself when it ends. A viewer that ends with an error long after it opened the
// file did open it, and is not reported.
void OpenInViewer(QWidget* parent, const QString& pdfPath) {
    const QPointer<QWidget> owner(parent);
    auto* process = new QProcess;
    auto* started = new QElapsedTimer;
    started->start();
    const auto report = [owner, pdfPath] {
        const QFileInfo file(pdfPath);
        ShowPlainBox(owner, QMessageBox::Warning, QStringLiteral("Kestrane"),
                     QStringLiteral("No program could open %1. The file is in %2.")
                         .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
                     QStringLiteral("PrintoutNotOpened"));
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, started, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         delete started;
                         process->deleteLater();
                         report();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, started, report](int code, QProcess::ExitStatus status) {
                         constexpr qint64 kOpeningMs = 10000;
                         const bool failed = (status != QProcess::NormalExit || code != 0) &&
                                             !started->hasExpired(kOpeningMs);
                         delete started;
                         process->deleteLater();
                         if (failed)
                             report();
                     });
    process->start(QStringLiteral("xdg-open"), {pdfPath});
}

// Says where a printout went when it did not go to a printer, offering to open the file in
// the desktop's viewer, or that it failed and why.
void ReportPrintOutcome(QWidget* parent, bool finished, const QString& pdfPath,
                        const QString& failure, PrintDestination destination) {
    const QString title = QStringLiteral("Kestrane");
    if (!finished) {
        ShowPlainBox(parent, QMessageBox::Warning, title,
                     pdfPath.isEmpty()
                         ? QStringLiteral("The printer stopped; the printout was abandoned.")
                         : QStringLiteral("The printout could not be written to %1: %2.")
                               .arg(pdfPath, failure),
                     QStringLiteral("PrintoutFailed"));
        return;
    }
    if (pdfPath.isEmpty())
        return;
    const QString saved = QStringLiteral("The printout was saved as %1").arg(pdfPath);
    auto* box = new QMessageBox(QMessageBox::Information, title,
                                destination == PrintDestination::Printer
                                    ? QStringLiteral("No printer is set up. ") + saved
                                    : saved,
                                QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("PrintoutSaved"));
    QPushButton* open = box->addButton(QStringLiteral("&Open"), QMessageBox::AcceptRole);
    open->setObjectName(QStringLiteral("OpenPrintout"));
    box->setDefaultButton(box->addButton(QMessageBox::Ok));
    box->setEscapeButton(box->defaultButton());
    QObject::connect(open, &QPushButton::clicked, box,
                     [parent, &pdfPath] { OpenInViewer(parent, pdfPath); });
    RunModal(box);
}

// Paints on the printer, or, when there is none or the user asked for a PDF, on a PDF file the
// user names (nothing at all when they cancel), then says how it went.
void PaintOnChosenTarget(QWidget* parent, QStringView what, PrintDestination destination,
                         const std::function<bool(QPagedPaintDevice&)>& paint) {
    PrintTarget target =
        OpenPrintTarget(what, SaveDirectory(), QDateTime::currentDateTime(), destination);
    const std::optional<QString> chosen = ChoosePdfPath(parent, target);
    if (!chosen)
        return;
    target.pdfPath = *chosen;
    QString failure;
    bool finished = false;
    {
        WaitCursor hourglass;
        finished = PaintOnTarget(target, paint, &failure);
    }
    ReportPrintOutcome(parent, finished, target.pdfPath, failure, destination);
}

} // namespace

void RunPrintJob(QWidget* parent, QStringView what, const std::function<void(TextDevice&)>& print,
                 TextDevice* device, PrintDestination destination) {
    if (!device) {
        PaintOnChosenTarget(parent, what, destination, [&print](QPagedPaintDevice& paper) {
            PrinterTextDevice printer(paper);
            print(printer);
            return printer.ok();
        });
        return;
    }
    bool finished = false;
    {
        WaitCursor hourglass;
        print(*device);
        finished = device->ok();
    }
    ReportPrintOutcome(parent, finished, QString(), QString(), destination);
}

void RunPagePrintJob(QWidget* parent, QStringView what, bool colour,
                     const std::function<void(QPainter&, const QRectF&)>& paint,
                     QPagedPaintDevice* device, PrintDestination destination) {
    const auto paintPage = [&](QPagedPaintDevice& paper) {
        // A PDF takes the colours as drawn; the chart is drawn in grey when not in colour.
        if (auto* printer = dynamic_cast<QPrinter*>(&paper))
            printer->setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
        paper.setPageOrientation(QPageLayout::Landscape);
        QPainter painter;
        if (!painter.begin(&paper))
            return false;
        const QRectF page(QPointF(0, 0),
                          paper.pageLayout().paintRectPixels(paper.logicalDpiY()).size());
        paint(painter, page);
        return painter.end();
    };
    if (!device) {
        PaintOnChosenTarget(parent, what, destination, paintPage);
        return;
    }
    bool finished = false;
    {
        WaitCursor hourglass;
        finished = paintPage(*device);
    }
    ReportPrintOutcome(parent, finished, QString(), QString(), destination);
}
