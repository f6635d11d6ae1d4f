#pragma once
// Where the program keeps Personal.Mtg and where the file chooser starts: the executable's
// own directory when it is writable and the program is not installed (a build tree, a
// portable copy), otherwise the per-user data directory. Also where the user's guide lies.
// QtCore only.

#include <QString>

// The user's guide that the help window shows.
inline constexpr const char* HelpFileName = "Kstuse.hlp";

// The directory of an installed program's shared files (the guide), found from the
// executable's directory `exeDir`; empty when the guide is not there (a build tree or a
// portable copy, whose guide lies beside the executable).
QString InstalledDataDirectory(const QString& exeDir);

// The program's directory for an executable in `exeDir`; the per-user data directory is
// created when missing.
QString ProgramDirectoryFor(const QString& exeDir);

// The program's directory of the running executable.
QString ProgramDirectory();

// Where a file the user saves out of the program (a printout, a chart) is first offered: the
// program's directory for a copy that keeps its settings beside itself, otherwise the user's
// Documents folder (the home folder when there is none).
QString SaveDirectoryFor(const QString& exeDir);
QString SaveDirectory();

// Makes `directory` the working directory. Returns false when it cannot be set; the caller
// goes on regardless.
bool SetWorkingDirectory(const QString& directory);
