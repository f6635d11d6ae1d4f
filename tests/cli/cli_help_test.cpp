// kestrane-cli --help is the one place that lists every command with every option.
#include "cli/commands.h"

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

TEST(CliHelp, ListsEveryCommandWithEveryOption) {
    int status = -1;
    const QString help = runCli({QStringLiteral("--help")}, &status);
    EXPECT_EQ(status, kExitOk);
    EXPECT_TRUE(help.contains(QStringLiteral("--version")));

    // The commands are the indented lines under "Commands:".
    const QString list =
        help.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QStringList commands;
    for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts))
        commands << line.trimmed().section(u' ', 0, 0);
    ASSERT_GE(commands.size(), 2) << help.toStdString();

    static const QRegularExpression option(QStringLiteral("--[a-z0-9][a-z0-9-]*"));
    for (const QString& command : commands) {
        const QString own = runCli({command, QStringLiteral("--help")}, &status);
        EXPECT_EQ(status, kExitOk) << command.toStdString();
        QSet<QString> options;
        for (const auto& m : option.globalMatch(own))
            options << m.captured();
        EXPECT_FALSE(options.isEmpty()) << command.toStdString();
        for (const QString& o : options)
            EXPECT_TRUE(help.contains(o)) << command.toStdString() << " " << o.toStdString();
    }
}
