#pragma once
// Turns a computed schedule into the texts kestrane-cli prints: the grid cells as the tables
// screen fills them, and the text, CSV and JSON renderings built from them.
// QtCore and the calculation library only.

#include "tables/schedule_engine.h"

#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <vector>

// The grid of the tables screen after Calculate: row 0 the headings, then the schedule rows,
// the total row and the list of additional payments applied, 6 cells a row; blank spacer
// rows are kept so that row numbers match the screen's.
std::vector<QStringList> ScheduleGridCells(const ScheduleInputs& inputs,
                                           const ScheduleResult& result,
                                           const QLocale& locale = QLocale());

void WriteScheduleText(QTextStream& out, const ScheduleInputs& inputs,
                       const ScheduleResult& result);
void WriteScheduleCsv(QTextStream& out, const ScheduleInputs& inputs, const ScheduleResult& result);
void WriteScheduleJson(QTextStream& out, const ScheduleInputs& inputs,
                       const ScheduleResult& result);
