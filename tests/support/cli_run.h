#pragma once
// Runs one kestrane-cli command in-process and keeps its status and both output streams.

#include "cli/commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct CliRun {
    int status = 0;
    QString out;
    QString err;
};

using CliCommand = int (*)(const QStringList&, QTextStream&, QTextStream&);

inline CliRun RunCli(CliCommand command, const QStringList& args) {
    CliRun run;
    {
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.status = command(args, out, err);
    }
    return run;
}
