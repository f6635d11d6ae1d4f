#pragma once
// The commands of kestrane-cli. Each takes the arguments after its own name, writes its
// results to `out` and its complaints to `err`, and returns the exit status:
// 0 done, 2 a usage error (the options are explained), 3 a refused or failed calculation.
// QtCore and the calculation library only; no window, no settings file.

#include "cli/refusal.h"

#include <QStringList>
#include <QTextStream>

class CommandLine;

// kestrane-cli schedule [options]: one amortization schedule, as the tables screen
// computes it after Calculate.
int runScheduleCommand(const QStringList& args, QTextStream& out, QTextStream& err);
CommandLine scheduleCommandLine();

// kestrane-cli afford [options]: the affordability solver.
int runAffordCommand(const QStringList& args, QTextStream& out, QTextStream& err);
CommandLine affordCommandLine();

// kestrane-cli compare --row SPEC ...: one comparison of mortgages, a row per Calculate.
int runCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err);
CommandLine compareCommandLine();

// kestrane-cli plan [options]: a loan plan with extras, lump sums, rate changes, interest only
// and a balloon, on the lender's loop.
int runPlanCommand(const QStringList& args, QTextStream& out, QTextStream& err);
CommandLine planCommandLine();

// kestrane-cli refinance [options]: the loan as it stands against a new loan, and when the new
// loan's cash costs are paid back.
int runRefinanceCommand(const QStringList& args, QTextStream& out, QTextStream& err);
CommandLine refinanceCommandLine();

struct Command {
    const char* name;
    int (*run)(const QStringList&, QTextStream&, QTextStream&);
    // The command's parser with every option it declares, and its help text.
    CommandLine (*commandLine)();
    const char* summary;
};

inline constexpr Command kCommands[] = {
    {"schedule", runScheduleCommand, scheduleCommandLine,
     "amortization schedule of a mortgage or personal loan"},
    {"afford", runAffordCommand, affordCommandLine,
     "payment, principal or years a buyer can afford"},
    {"compare", runCompareCommand, compareCommandLine,
     "comparison of up to 12 mortgages, a row per --row"},
    {"plan", runPlanCommand, planCommandLine,
     "loan plan to the cent with extras, lump sums, rate changes and balloons"},
    {"refinance", runRefinanceCommand, refinanceCommandLine,
     "the loan as it stands against a new loan, and the break-even payment"},
    // ---- Further commands go here, one entry each.
};
