/*
 * Turns the shared printout options into a PrintoutRequest and then carries it out. read checks
 * the printout kind and the font first. It then refuses --header, --font or --output given without
 * a printout, and requires an output file for pdf. RunPrintout stores the header and font in the
 * program state before the caller's print callback runs, so the callback sees them, and then sends
 * the pages to a PDF file, to `out` or to a file. WantsPdfPrintout scans the raw argument list, so
 * it works before any parser has run.
 */
#include "cli/printout_option.h"

#include "base/whole_file.h"
#include "cli/commands.h"
#include "print/page_frame.h"
#include "print/printer_device.h"

const char kPrintoutUsage[] =
    R"(  --printout P           text|pdf: the printout of the screen's print button instead
                         of the --format output; text prints its pages (a line holding
                         a form feed between pages), pdf draws them into --output
  --header TEXT          the one-line header of the printout (default empty); "1" is a
                         cancelled header dialog and prints nothing
  --font F               standard|courier: the printer font chosen under Personalize
                         (default standard)
  --output FILE          write the printout to FILE (required for pdf)
)";

std::optional<PrintoutRequest> PrintoutOptions::read(const QCommandLineParser& parser,
                                                     QString& problem) const {
    PrintoutRequest request;
    // value() of an unset option is empty, so isSet decides between None and a typed kind.
    const QString kind = parser.value(printout);
    if (!parser.isSet(printout))
        request.kind = PrintoutKind::None;
    else if (kind == QLatin1String("text"))
        request.kind = PrintoutKind::Text;
    else if (kind == QLatin1String("pdf"))
        request.kind = PrintoutKind::Pdf;
    else {
        problem = QStringLiteral("--printout takes text or pdf");
        return std::nullopt;
    }
    const QString fontName = parser.value(font);
    // --font defaults to standard, so leaving it out keeps fontChoice at 0; courier gives 1.
    if (fontName == QLatin1String("courier"))
        request.fontChoice = 1;
    else if (fontName != QLatin1String("standard")) {
        problem = QStringLiteral("--font takes standard or courier");
        return std::nullopt;
    }
    // Without a printout these would be dropped unseen: "--format csv --output a.csv" would
    // print to the terminal and write no file.
    if (request.kind == PrintoutKind::None &&
        (parser.isSet(header) || parser.isSet(font) || parser.isSet(output))) {
        // isSet counts only options typed on the command line, so the standard default of --font
        // alone never trips this check.
        problem = QStringLiteral("--header, --font and --output go with --printout text|pdf");
        return std::nullopt;
    }
    request.header = parser.value(header);
    request.outputFile = parser.value(output);
    // Text may leave outputFile empty and print to the terminal; pdf has nowhere else to go.
    if (request.kind == PrintoutKind::Pdf && request.outputFile.isEmpty()) {
        problem = QStringLiteral("--printout pdf needs --output FILE");
        return std::nullopt;
    }
    return request;
}

int RunPrintout(const PrintoutRequest& request, ProgramState& state, QTextStream& out,
                QTextStream& err, const std::function<void(TextDevice&, ProgramState&)>& print) {
    state.PrintHeaderLine = request.header;
    state.PrinterFontChoice = request.fontChoice;
    // The header and font are stored even when the header is the cancelled marker; then the
    // function returns success without calling print or writing any file.
    if (state.PrintHeaderLine == kPrintCancelled)
        return kExitOk;
    QString failure;
    if (request.kind == PrintoutKind::Pdf) {
        if (!PrintToPdf(
                request.outputFile, [&](TextDevice& device) { print(device, state); }, &failure))
            return WriteFailed(err, request.outputFile, failure);
        return kExitOk;
    }
    // For text, every page is recorded first and written in one piece: to `out` when no file is
    // named, otherwise to the file as UTF-8.
    RecordingTextDevice device;
    print(device, state);
    if (request.outputFile.isEmpty()) {
        out << device.text();
        return kExitOk;
    }
    if (!WriteWholeFile(request.outputFile, device.text().toUtf8(), &failure))
        return WriteFailed(err, request.outputFile, failure);
    return kExitOk;
}

bool WantsPdfPrintout(const QStringList& args) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        // Both spellings count: --printout=pdf as one argument, or --printout followed by pdf.
        // QList::value returns an empty string past the end, so a trailing --printout is simply no
        // match.
        if (args[i] == QLatin1String("--printout=pdf") ||
            (args[i] == QLatin1String("--printout") && args.value(i + 1) == QLatin1String("pdf")))
            return true;
    }
    return false;
}
