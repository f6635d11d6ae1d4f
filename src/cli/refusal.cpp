/*
 * Builds the refusals a command can end with and writes a non-usage refusal's lines to the given
 * stream, one per line, returning its status. WriteFailed combines cannotWrite and report in one
 * call.
 */
#include "cli/refusal.h"

#include "base/messages.h"

#include <QDir>

Refusal Refusal::usage(QString problem) {
    return Refusal(true, {std::move(problem)});
}

Refusal Refusal::messages(const std::vector<int16_t>& codes) {
    QStringList lines;
    for (int16_t code : codes)
        lines << MessageText(code);
    return Refusal(false, lines);
}

Refusal Refusal::reason(QString text) {
    return Refusal(false, {std::move(text)});
}

Refusal Refusal::cannotWrite(const QString& what, const QString& reason) {
    // The path is shown with the platform's separators, so on Windows "out/x.KMD" prints as
    // "out\x.KMD".
    return Refusal(false, {QStringLiteral("kestrane-cli: cannot write %1: %2")
                               .arg(QDir::toNativeSeparators(what), reason)});
}

int Refusal::report(QTextStream& err) const {
    for (const QString& line : m_lines)
        err << line << "\n";
    // Flushed before the status is returned, so the lines reach the stream's device before the
    // command ends.
    err.flush();
    return status();
}

int WriteFailed(QTextStream& err, const QString& what, const QString& reason) {
    return Refusal::cannotWrite(what, reason).report(err);
}
