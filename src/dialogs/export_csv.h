#pragma once
// Saving what a screen shows as a CSV file: the grid's "Export to CSV…" action, a standard
// save dialog that starts in the user's Documents folder, the program's question before a
// file is replaced, and the whole-file write with a message when it fails.

#include "base/data_table.h"
#include "base/program_state.h"

#include <QString>
#include <functional>
#include <optional>

class MsGrid;
class QAction;
class QWidget;

// What a screen exports: its table, and the principal and rate that name the file.
struct CsvExport {
    DataTable table;
    double principal = 0.0;
    float ratePercent = 0.0f;
};

// "<principal> at <rate>%.csv", both as plain numbers: "100000 at 10.125%.csv".
QString ExportFileName(double principal, float ratePercent);

// The user's Documents folder; the home folder when there is none.
QString DocumentsFolder();

// Asks for the file to write in a standard save dialog titled `title`, offering
// `suggestedPath`. A name of a file that exists is taken only after the program's Replace
// question; No goes back to the dialog. Empty when the user cancels.
QString AskSaveFileName(ProgramState& state, QWidget* parent, const QString& title,
                        const QString& suggestedPath, const QString& filter);

// Adds "Export to CSV…" to the grid's actions (its context menu). Chosen, it takes `what`
// (nothing when the screen shows no results, which it says), asks for the file and writes the
// CSV there whole; a write that fails is reported and leaves any file there as it was.
QAction* AddExportCsvAction(MsGrid& grid, ProgramState& state,
                            std::function<std::optional<CsvExport>()> what);
