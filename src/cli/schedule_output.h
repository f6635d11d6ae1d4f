#pragma once
// The text, CSV and JSON renderings of a computed schedule that kestrane-cli prints: the text
// holds the grid cells exactly as the tables screen shows them, the CSV the schedule's rows
// as plain values, as the screen's export writes them.
// QtCore and the calculation library only.

#include "tables/schedule_cells.h"
#include "tables/schedule_engine.h"

#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <vector>

// A schedule computed for the command line: its inputs and result, the texts of its result
// labels and the currency symbol of its amounts.
struct ScheduleRun {
    ScheduleInputs inputs;
    ScheduleResult result;
    ScheduleLabels labels;
    QString currencySymbol;
};

void WriteScheduleText(QTextStream& out, const ScheduleRun& run);
void WriteScheduleCsv(QTextStream& out, const ScheduleRun& run);
void WriteScheduleJson(QTextStream& out, const ScheduleRun& run);
