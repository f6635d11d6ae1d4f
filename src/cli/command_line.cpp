/*
 * CommandLine wraps a QCommandLineParser for one command. The constructor declares the command's
 * own options plus --format, --help and --cents, and the printout and chart options for commands
 * that print and draw. read parses, checks the shared options and stores the format, printout and
 * chart requests. refuse and helpText produce the usage error and the help.
 */
#include "cli/command_line.h"

#include "cli/commands.h"

// The --format default is the first of syntax.formats; an empty list gives an empty default. The
// command's own options come first in m_declared.
CommandLine::CommandLine(const Syntax& syntax, const QList<QCommandLineOption>& own)
    : m_syntax(syntax), m_formatOption(QStringLiteral("format"), QString(), QStringLiteral("F"),
                                       syntax.formats.value(0)),
      m_helpOption(QStringList{QStringLiteral("help"), QStringLiteral("h")}),
      m_centsOption(QStringLiteral("cents")), m_declared(own) {
    // The same list feeds the parser and optionNames, so both see exactly these options.
    m_declared << m_formatOption << m_helpOption << m_centsOption;
    if (m_syntax.printsAndDraws)
        m_declared << m_printoutOptions.all() << m_chartOptions.all();
    m_parser.addOptions(m_declared);
}

std::optional<int> CommandLine::read(const QStringList& args, QTextStream& out, QTextStream& err) {
    // The parser reads the program's name first and skips it.
    if (!m_parser.parse(QStringList{QStringLiteral("kestrane-cli")} + args))
        return refuse(err, Refusal::usage(m_parser.errorText()));
    // Help is checked after a successful parse but before positional arguments and --format, so
    // "--help" wins over those errors.
    if (m_parser.isSet(m_helpOption)) {
        out << helpText();
        return kExitOk;
    }
    if (!m_parser.positionalArguments().isEmpty())
        return refuse(err, Refusal::usage(QStringLiteral("unexpected argument '%1'")
                                              .arg(m_parser.positionalArguments().first())));
    m_format = m_parser.value(m_formatOption);
    if (!m_syntax.formats.contains(m_format)) {
        const QStringList& formats = m_syntax.formats;
        // For formats text, csv and json this gives "text, csv or json"; for a single format, just
        // that one.
        const QString choices = formats.size() < 2
                                    ? formats.value(0)
                                    : formats.first(formats.size() - 1).join(QStringLiteral(", ")) +
                                          QStringLiteral(" or ") + formats.last();
        return refuse(err, Refusal::usage(QStringLiteral("--format takes %1").arg(choices)));
    }
    // The printout is read before the chart, so when both are wrong only the printout problem is
    // reported.
    if (m_syntax.printsAndDraws) {
        QString problem;
        const std::optional<PrintoutRequest> printout = m_printoutOptions.read(m_parser, problem);
        if (!printout)
            return refuse(err, Refusal::usage(problem));
        m_printout = *printout;
        const std::optional<ChartRequest> chart = m_chartOptions.read(m_parser, problem);
        if (!chart)
            return refuse(err, Refusal::usage(problem));
        m_chart = *chart;
    }
    return std::nullopt;
}

int CommandLine::refuse(QTextStream& err, const Refusal& refusal) const {
    // A refusal that is not about usage prints its own lines and returns its own status, with no
    // help.
    if (!refusal.isUsage())
        return refusal.report(err);
    // Only the first line of a usage refusal is printed, followed by the whole help.
    err << "kestrane-cli " << m_syntax.command << ": " << refusal.lines().value(0) << "\n\n"
        << helpText();
    return kExitUsage;
}

QString CommandLine::helpText() const {
    QString text = QString::fromUtf8(m_syntax.usage) +
                   QStringLiteral("\nRounding:\n"
                                  "  --cents                round the payment and each interest "
                                  "charge to the cent,\n"
                                  "                         as lenders do; the last payment "
                                  "settles the balance\n");
    if (m_syntax.printsAndDraws)
        text += QStringLiteral("\nPrintout:\n") + QString::fromUtf8(kPrintoutUsage) +
                QStringLiteral("\nChart:\n") + QString::fromUtf8(kChartUsage);
    return text;
}

QStringList CommandLine::optionNames() const {
    QStringList names;
    for (const QCommandLineOption& option : m_declared) {
        // One-letter names such as "h" are skipped, so "--help" is listed but "-h" is not.
        for (const QString& name : option.names())
            if (name.size() > 1)
                names << QStringLiteral("--") + name;
    }
    return names;
}
