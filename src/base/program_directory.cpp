#include "base/program_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KESTRANE_DATA_FROM_BIN
#define KESTRANE_DATA_FROM_BIN "../share/kestrane"
#endif

QString InstalledDataDirectory(const QString& exeDir) {
    if (exeDir.isEmpty())
        return {};
    const QString dir =
        QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral(KESTRANE_DATA_FROM_BIN)));
    // A build tree or a portable copy carries its guide beside the executable.
    if (QFileInfo(QDir(exeDir).filePath(QString::fromLatin1(HelpFileName))).isFile())
        return {};
    if (!QFileInfo(QDir(dir).filePath(QString::fromLatin1(HelpFileName))).isFile())
        return {};
    return dir;
}

QString ProgramDirectoryFor(const QString& exeDir) {
    // An installed program never writes beside itself, even when run by a user who could
    // (root under /usr/local/bin).
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable() &&
        InstalledDataDirectory(exeDir).isEmpty())
        return exeDir;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return exeDir;
    QDir().mkpath(data); // a failure shows later as settings that cannot be saved
    return data;
}

QString ProgramDirectory() {
    return ProgramDirectoryFor(QCoreApplication::applicationDirPath());
}

QString SaveDirectoryFor(const QString& exeDir) {
    if (!exeDir.isEmpty() && ProgramDirectoryFor(exeDir) == exeDir)
        return exeDir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString SaveDirectory() {
    return SaveDirectoryFor(QCoreApplication::applicationDirPath());
}

bool SetWorkingDirectory(const QString& directory) {
    return !directory.isEmpty() && QDir::setCurrent(directory);
}
