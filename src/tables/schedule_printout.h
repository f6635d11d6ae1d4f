#pragma once
// The schedule printout: the header, title, inputs and results as the tables screen shows
// them, then the schedule in the screen's view with page ends and page numbers, the totals and
// the list of additional payments applied, written on a text device. QtCore only.

#include "base/program_state.h"
#include "print/text_device.h"
#include "tables/schedule_cells.h"

// What the tables screen shows besides the grid: the texts of its term and choice boxes and
// the captions of its result labels. The printout prints the numbers these show.
struct ScheduleScreenTexts {
    QString term;        // InTerm
    QString compounding; // compoundingBox
    QString frequency;   // frequencyBox
    ScheduleLabels labels;
};

// Prints the schedule under the header PrintHeaderLine (the dialog has been answered), from
// the state after a calculation (TableKind, LoanInputs, CurrencySymbol, ReportText,
// PrePayLineCount, PrinterFontChoice) and the cells the grid shows. Sets PrintLinesPerPage.
void PrintSchedule(TextDevice& device, ProgramState& state, const ScheduleScreenTexts& screen,
                   const ScheduleCells& cells);
