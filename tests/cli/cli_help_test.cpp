// The command line of kestrane-cli: every command's help names exactly the options its parser
// declares and is part of the full help, and a usage error has one form in every command.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "support/cli_run.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString runCli(const QStringList& args, int* status) {
    QProcess process;
    process.start(QStringLiteral(KESTRANE_CLI_PATH), args);
    EXPECT_TRUE(process.waitForFinished(30000));
    *status = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(CliHelp, EachCommandsHelpNamesTheOptionsItsParserDeclares) {
    int status = -1;
    const QString help = runCli({QStringLiteral("--help")}, &status);
    EXPECT_EQ(status, kExitOk);
    EXPECT_TRUE(help.contains(QStringLiteral("--version")));

    static const QRegularExpression option(QStringLiteral("--[a-z0-9][a-z0-9-]*"));
    for (const Command& command : kCommands) {
        const QString name = QString::fromLatin1(command.name);
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(help.contains(QStringLiteral("\n  %1 ").arg(name)));

        const QString own = runCli({name, QStringLiteral("--help")}, &status);
        EXPECT_EQ(status, kExitOk);
        EXPECT_TRUE(help.contains(own));
        EXPECT_EQ(runCli({name, QStringLiteral("-h")}, &status), own);

        const CommandLine line = command.commandLine();
        EXPECT_EQ(line.helpText(), own);
        QSet<QString> named;
        for (const auto& m : option.globalMatch(own))
            named << m.captured();
        const QStringList declaredList = line.optionNames();
        const QSet<QString> declared(declaredList.begin(), declaredList.end());
        // --help is how the text is reached; a text need not name it.
        for (const QString& o : declared - named)
            if (o != QLatin1String("--help"))
                ADD_FAILURE() << o.toStdString() << " declared but not explained";
        for (const QString& o : named - declared)
            ADD_FAILURE() << o.toStdString() << " explained but not declared";
    }
}

TEST(CliCommandLine, UsageErrorsTakeOneFormInEveryCommand) {
    const auto help = [](const char* name) {
        for (const Command& command : kCommands)
            if (QLatin1String(command.name) == QLatin1String(name))
                return command.commandLine().helpText();
        return QString();
    };
    const QStringList afford{"--solve", "payment", "--principal", "1000",
                             "--rate",  "5",       "--years",     "10"};
    const struct {
        CliCommand command;
        const char* name;
        QStringList args;
        const char* problem;
    } cases[] = {
        {runScheduleCommand, "schedule", {"--bogus"}, "Unknown option 'bogus'."},
        {runScheduleCommand, "schedule", {"--rate"}, "Missing value after '--rate'."},
        {runCompareCommand, "compare", {"--row", "", "surplus"}, "unexpected argument 'surplus'"},
        {runCompareCommand,
         "compare",
         {"--row", "", "--format", "xml"},
         "--format takes text, csv or json"},
        // An option without a value at the end is unknown before it is incomplete.
        {runAffordCommand, "afford", afford + QStringList{"--bogus"}, "Unknown option 'bogus'."},
        {runAffordCommand, "afford", afford + QStringList{"--rate"},
         "Missing value after '--rate'."},
        {runAffordCommand, "afford", afford + QStringList{"--format", "csv"},
         "--format takes text or json"},
        {runAffordCommand, "afford", afford + QStringList{"--size", "320x200"},
         "Unknown option 'size'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = RunCli(c.command, c.args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_TRUE(run.out.isEmpty());
        // The problem, then the command's help.
        EXPECT_EQ(run.err, QStringLiteral("kestrane-cli %1: %2\n\n")
                                   .arg(QLatin1String(c.name), QLatin1String(c.problem)) +
                               help(c.name));
    }
}
