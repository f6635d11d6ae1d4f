#pragma once
// Where the program keeps Personal.Mtg and where the file chooser starts: the executable's
// own directory when it is writable (a build tree, a portable copy), otherwise the per-user
// data directory. QtCore only.

#include <QString>

// The program's directory; the per-user data directory is created when missing.
QString ProgramDirectory();

// Makes `directory` the working directory. Returns false when it cannot be set; the caller
// goes on regardless.
bool SetWorkingDirectory(const QString& directory);
