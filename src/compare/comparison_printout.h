#pragma once
// The comparison printout: header, title, column headings, one line per compared mortgage as
// the comparison's text block holds it, and the lists of applied additional payments side by
// side, five to a band, with their own page breaks. Written on a text device; QtCore only.

#include "base/program_state.h"
#include "compare/comparison_engine.h"
#include "print/text_device.h"

// Prints the comparison under the header PrintHeaderLine (the dialog has been answered),
// from ReportText and the record's lists. Sets PrintLinesPerPage.
void PrintComparison(TextDevice& device, ProgramState& state, const Comparison& comparison);
