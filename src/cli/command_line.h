#pragma once
// The command line of one kestrane-cli command: a QCommandLineParser with the command's own
// options and those every command shares (--format and --help, and for the commands that
// print and draw, the printout and chart options), the command's help text and the one form
// of a usage error. QtCore only.

#include "cli/chart_option.h"
#include "cli/printout_option.h"
#include "cli/refusal.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

class CommandLine {
public:
    struct Syntax {
        QLatin1StringView command; // its name, as typed after kestrane-cli
        const char* usage;         // its help text, before the printout and chart parts
        QStringList formats;       // the values of --format, the default first
        bool printsAndDraws;       // takes the printout and chart options
    };

    CommandLine(const Syntax& syntax, const QList<QCommandLineOption>& own);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Reads the arguments after the command's name. Gives the exit status when the command
    // ends here, after its help on `out` or a usage error on `err`; empty when the options
    // are read and the command goes on. Arguments other than options are a usage error.
    std::optional<int> read(const QStringList& args, QTextStream& out, QTextStream& err);

    // Tells why the command stops and returns its status: a usage error as
    // "kestrane-cli COMMAND: PROBLEM", a blank line and the help; any other refusal as its
    // lines.
    int refuse(QTextStream& err, const Refusal& refusal) const;

    bool isSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }
    QStringList values(const QCommandLineOption& option) const { return m_parser.values(option); }

    // The shared options as read; the printout and chart are none for a command that does
    // not take them.
    const QString& format() const { return m_format; }
    const PrintoutRequest& printout() const { return m_printout; }
    const ChartRequest& chart() const { return m_chart; }
    // --cents: payments and each interest charge rounded to the cent (RoundToCents).
    bool cents() const { return m_parser.isSet(m_centsOption); }

    // What --help prints.
    QString helpText() const;
    // Every option the parser declares, shared ones included, by its long name with "--".
    QStringList optionNames() const;

private:
    Syntax m_syntax;
    QCommandLineOption m_formatOption;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_centsOption;
    PrintoutOptions m_printoutOptions;
    ChartOptions m_chartOptions;
    QList<QCommandLineOption> m_declared;
    QCommandLineParser m_parser;
    QString m_format;
    PrintoutRequest m_printout;
    ChartRequest m_chart;
};

// One run of a command, the same for every command: its command line read from `args`
// (`commandLineOf(options)` lays it out), `read` makes the checked request of it, `run` the
// checked result, and `write` hands the result out and gives the exit status. A refusal on the
// way is reported the one way, and its status returned.
template <class Options, class Read, class Run, class Write>
int RunCommand(const QStringList& args, QTextStream& out, QTextStream& err, Read read, Run run,
               Write write) {
    const Options options;
    CommandLine line = commandLineOf(options);
    if (const std::optional<int> status = line.read(args, out, err))
        return *status;
    auto request = read(line, options);
    if (!request.ok())
        return line.refuse(err, request.refusal());
    auto result = run(*request);
    if (!result.ok())
        return line.refuse(err, result.refusal());
    return write(line, *request, *result);
}
