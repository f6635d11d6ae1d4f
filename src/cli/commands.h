#pragma once
// The commands of kestrane-cli. Each takes the arguments after its own name, writes its
// results to `out` and its complaints to `err`, and returns the exit status:
// 0 done, 2 a usage error (the options are explained), 3 a refused or failed calculation.
// QtCore and the calculation library only; no window, no settings file.

#include <QStringList>
#include <QTextStream>

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitRefused = 3;

// kestrane-cli schedule [options]: one amortization schedule, as the tables screen
// computes it after Calculate.
int runScheduleCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// kestrane-cli afford [options]: the affordability solver. Declared for the command table
// in main.cpp; it is implemented in its own file, afford_command.cpp.
int runAffordCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// kestrane-cli compare --row SPEC ...: one comparison of mortgages, a row per Calculate.
int runCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err);
