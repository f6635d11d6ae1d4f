// The command line of kestrane-cli: every command's help names exactly the options its parser
// declares and is part of the full help, and a usage error and a refusal each have one form
// in every command.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "support/cli_run.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Starts the built program at KESTRANE_CLI_PATH, waits up to 30 seconds, stores the exit code
// through status and returns only standard output decoded as UTF-8. A timeout is recorded as a
// failure, but the code and any output that arrived are still returned, so the later checks report
// against them.
QString runCli(const QStringList& args, int* status) {
    QProcess process;
    process.start(QStringLiteral(KESTRANE_CLI_PATH), args);
    EXPECT_TRUE(process.waitForFinished(30000));
    *status = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each command's help is compared three ways: as the program prints it under --help and -h, as it
// appears inside the full --help text, and as its own CommandLine builds it. The long options that
// text mentions must match the parser's declared names.
TEST(CliHelp, EachCommandsHelpNamesTheOptionsItsParserDeclares) {
    int status = -1;
    const QString help = runCli({QStringLiteral("--help")}, &status);
    EXPECT_EQ(status, kExitOk);
    EXPECT_TRUE(help.contains(QStringLiteral("--version")));

    // Matches a long option: two dashes, a lowercase letter or digit, then letters, digits and
    // dashes. It is greedy, so "--new-rate" is one match, and short forms such as -h are never
    // counted.
    static const QRegularExpression option(QStringLiteral("--[a-z0-9][a-z0-9-]*"));
    for (const Command& command : kCommands) {
        const QString name = QString::fromLatin1(command.name);
        SCOPED_TRACE(command.name);
        // The newline and two spaces anchor the name at the start of an indented line, and the
        // trailing space keeps a name from matching only the front of a longer word.
        EXPECT_TRUE(help.contains(QStringLiteral("\n  %1 ").arg(name)));

        const QString own = runCli({name, QStringLiteral("--help")}, &status);
        EXPECT_EQ(status, kExitOk);
        // The command's text must appear verbatim and whole somewhere inside the top-level help.
        EXPECT_TRUE(help.contains(own));
        EXPECT_EQ(runCli({name, QStringLiteral("-h")}, &status), own);

        const CommandLine line = command.commandLine();
        // What the binary prints must be exactly the text this in-process CommandLine builds.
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
        // Unlike the other direction, there is no exemption here, so a text that mentions --help
        // needs a parser that declares it.
        for (const QString& o : named - declared)
            ADD_FAILURE() << o.toStdString() << " explained but not declared";
    }
}

// Each case runs a command in-process and expects kExitUsage and nothing on standard output.
// Standard error must hold exactly one line naming the command and the problem, a blank line, and
// then that command's full help.
TEST(CliCommandLine, UsageErrorsTakeOneFormInEveryCommand) {
    // Finds the help by command name in kCommands. An unknown name gives an empty string, so the
    // expected error would stop at the blank line.
    const auto help = [](const char* name) {
        for (const Command& command : kCommands)
            if (QLatin1String(command.name) == QLatin1String(name))
                return command.commandLine().helpText();
        return QString();
    };
    // A complete afford request. Appending one faulty option to it makes that option the only
    // fault in the case.
    const QStringList afford{"--solve", "payment", "--principal", "1000",
                             "--rate",  "5",       "--years",     "10"};
    // Each case holds the function to run, the name that both prefixes the message and selects the
    // help, the arguments, and the problem text that follows the name.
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
        // The commands' own checks refuse the same way, and quote the value they refuse alike.
        {runScheduleCommand,
         "schedule",
         {"--principal", "1000", "--rate", "5", "--term", "10", "--compounding", "weekly"},
         "unknown --compounding 'weekly'"},
        {runCompareCommand,
         "compare",
         {"--row", "compounding=weekly"},
         "--row 1: unknown compounding 'weekly'"},
        {runAffordCommand, "afford", afford + QStringList{"--compounding", "weekly"},
         "unknown --compounding 'weekly'"},
        {runAffordCommand, "afford", {"--solve", "rate"}, "unknown --solve 'rate'"},
        {runAffordCommand,
         "afford",
         {"--rate", "six"},
         "--rate takes a number of 0 or more, not 'six'"},
        {runPlanCommand,
         "plan",
         {"--principal", "1000", "--rate", "5", "--term", "10", "--compounding", "weekly"},
         "unknown --compounding 'weekly'"},
        {runRefinanceCommand,
         "refinance",
         {"--balance", "1000", "--rate", "5", "--payments-left", "12", "--new-rate", "4",
          "--new-term", "1", "--costs", "0", "--compounding", "weekly"},
         "unknown --compounding 'weekly'"},
        // A month of additional payments, checked alike for the option and the row's key.
        {runScheduleCommand,
         "schedule",
         {"--principal", "1000", "--rate", "5", "--term", "10", "--extra-month", "13"},
         "--extra-month takes a month from 1 to 12"},
        {runCompareCommand,
         "compare",
         {"--row", "extra-month=0"},
         "--row 1: extra-month takes a month from 1 to 12"},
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

// A refusal that is not a usage error is its message alone on standard error, status 3, with
// nothing on standard output: the same in every command.
TEST(CliCommandLine, RefusalsTakeOneFormInEveryCommand) {
    // The path sits under a root folder assumed absent, and each open case adds a different
    // extension for its command. All three must still fail the same way.
    const QString missing = QStringLiteral("/nonexistent-folder/missing");
    // message is only the start of standard error. The prefix check lets a longer line, such as
    // one that goes on after "File not found", still pass.
    const struct {
        CliCommand command;
        QStringList args;
        const char* message;
    } cases[] = {
        {runScheduleCommand, {"--open", missing + ".KMD"}, "File not found"},
        {runCompareCommand, {"--open", missing + ".KCD"}, "File not found"},
        {runPlanCommand, {"--open", missing + ".KPL"}, "File not found"},
        {runAffordCommand,
         {"--solve", "payment", "--principal", "1000", "--rate", "5", "--years", "41"},
         "Wrong entry, 40 Years limit."},
        {runScheduleCommand,
         {"--loan", "--principal", "1000", "--rate", "5", "--term", "481"},
         "Wrong entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = RunCli(c.command, c.args);
        EXPECT_EQ(run.status, kExitRefused);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QLatin1String(c.message))) << run.err.toStdString();
        // Exactly one newline means the refusal is a single line ending in a line break.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        // The absence of "Usage:" is what separates a refusal from a usage error, which appends
        // the help.
        EXPECT_FALSE(run.err.contains(QLatin1String("Usage:")));
    }
}
