/*
 * Picks where the program's files live: the executable's directory if writable, else the per-user
 * data directory.
 */
#include "app/program_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramDirectory() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable())
        return exeDir;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With no data location at all, the unwritable executable directory is still returned.
    if (data.isEmpty())
        return exeDir;
    QDir().mkpath(data); // a failure shows later as settings that cannot be saved
    return data;
}

bool SetWorkingDirectory(const QString& directory) {
    return !directory.isEmpty() && QDir::setCurrent(directory);
}
