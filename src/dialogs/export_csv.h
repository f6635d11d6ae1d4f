#pragma once
// Saving what a screen shows as a CSV file: the grid's "Export to CSV…" action, the standard
// save dialog that files taken out of the program go through, and the whole-file write with a
// message when it fails.

#include "base/data_table.h"

#include <QString>
#include <functional>
#include <optional>

class MsGrid;
class QAction;

// What a screen exports: its table, the principal and rate that name the file, and what the
// table holds when it is not the screen's main table (" additional payments").
struct CsvExport {
    DataTable table;
    double principal = 0.0;
    float ratePercent = 0.0f;
    QString contents;
};

// "<principal> at <rate>%<contents>.csv", both as plain numbers: "100000 at 10.125%.csv",
// "100000 at 10.125% additional payments.csv".
QString ExportFileName(double principal, float ratePercent, const QString& contents = QString());

// Adds "Export to CSV…" to the grid's actions (its context menu). Chosen, it takes `what`
// (nothing when the screen shows no results, which it says), asks for the file, offering
// ExportFileName, and writes the CSV there whole; a write that fails is reported and leaves any
// file there as it was.
QAction* AddExportCsvAction(MsGrid& grid, std::function<std::optional<CsvExport>()> what);
