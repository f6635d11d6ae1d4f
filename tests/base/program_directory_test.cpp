// Where the program keeps its settings: beside a build tree's or portable copy's executable,
// but always in the per-user data directory once installed, even for a user who could write
// into the installed program's directory.
#include "base/program_directory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(ProgramDirectory, BesideTheProgramUnlessInstalled) {
    QTemporaryDir root;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    struct Case {
        const char* what;
        const char* guide; // where the guide lies, relative to the root; none when empty
        const char* exeDir;
        bool installed;
    };
    const Case cases[] = {
        {"build tree", "build/Kstuse.hlp", "build", false},
        {"copy without a guide", "", "copy", false},
        {"installed", "prefix/share/kestrane/Kstuse.hlp", "prefix/bin", true},
    };
    for (const Case& c : cases) {
        const QString exeDir = root.filePath(QString::fromLatin1(c.exeDir));
        QDir().mkpath(exeDir);
        if (*c.guide)
            touch(root.filePath(QString::fromLatin1(c.guide)));
        const QString chosen = ProgramDirectoryFor(exeDir);
        // Printouts and charts saved by the user are first offered where a portable copy
        // keeps its settings, but never in an installed program's hidden data directory.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        EXPECT_EQ(SaveDirectoryFor(exeDir), !c.installed                   ? exeDir
                                            : QFileInfo(documents).isDir() ? documents
                                                                           : QDir::homePath())
            << c.what;
        if (c.installed) {
            EXPECT_EQ(chosen, dataDir) << c.what;
            EXPECT_TRUE(QFileInfo(dataDir).isDir()) << c.what; // created for the settings
            EXPECT_EQ(InstalledDataDirectory(exeDir), root.filePath("prefix/share/kestrane"))
                << c.what;
        } else {
            EXPECT_EQ(chosen, exeDir) << c.what;
            EXPECT_TRUE(InstalledDataDirectory(exeDir).isEmpty()) << c.what;
        }
    }
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}
