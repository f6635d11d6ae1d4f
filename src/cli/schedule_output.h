#pragma once
// The text, CSV and JSON renderings of a computed schedule that kestrane-cli prints: the text
// holds the grid cells exactly as the tables screen shows them, the CSV the schedule's rows
// as plain values, as the screen's export writes them.
// QtCore and the calculation library only.

#include "tables/schedule_engine.h"

#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <vector>

void WriteScheduleText(QTextStream& out, const ScheduleInputs& inputs,
                       const ScheduleResult& result);
void WriteScheduleCsv(QTextStream& out, const ScheduleInputs& inputs, const ScheduleResult& result);
void WriteScheduleJson(QTextStream& out, const ScheduleInputs& inputs,
                       const ScheduleResult& result);
