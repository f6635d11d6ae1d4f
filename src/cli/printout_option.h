#pragma once
// The printout options that the commands of kestrane-cli share (--printout, --header, --font,
// --output) and running a printout on the recording device or into a PDF file.

#include "base/program_state.h"
#include "print/text_device.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QTextStream>
#include <functional>
#include <optional>

enum class PrintoutKind { None, Text, Pdf };

struct PrintoutRequest {
    PrintoutKind kind = PrintoutKind::None;
    QString header;
    int16_t fontChoice = 0; // PrinterFontChoice
    QString outputFile;
};

struct PrintoutOptions {
    QCommandLineOption printout{QStringLiteral("printout"), QString(), QStringLiteral("P")};
    QCommandLineOption header{QStringLiteral("header"), QString(), QStringLiteral("TEXT")};
    QCommandLineOption font{QStringLiteral("font"), QString(), QStringLiteral("F"),
                            QStringLiteral("standard")};
    QCommandLineOption output{QStringLiteral("output"), QString(), QStringLiteral("FILE")};

    QList<QCommandLineOption> all() const { return {printout, header, font, output}; }
    // The request, or the usage problem in `problem`.
    std::optional<PrintoutRequest> read(const QCommandLineParser& parser, QString& problem) const;
};

// The usage text of the options.
extern const char kPrintoutUsage[];

// Puts the header and font into `state` and runs `print` on the device the request names:
// text prints the recorded pages to `out` (or --output), pdf draws them into --output. A
// header of "1" prints nothing. Returns the exit status.
int RunPrintout(const PrintoutRequest& request, ProgramState& state, QTextStream& out,
                QTextStream& err, const std::function<void(TextDevice&, ProgramState&)>& print);

// True when the arguments ask for a PDF printout, which needs the GUI application for fonts.
bool WantsPdfPrintout(const QStringList& args);
