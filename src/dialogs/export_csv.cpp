/*
 * Builds the "Export to CSV…" action that screens attach to a grid, and the file name it offers.
 * When triggered, the action asks the screen's callback for data and shows a message if there is
 * none. Otherwise it asks for a path and writes the whole table there as UTF-8, warning with the
 * reason when the write fails.
 */
#include "dialogs/export_csv.h"

#include "base/format_mask.h"
#include "base/whole_file.h"
#include "widgets/message_box.h"
#include "widgets/ms_grid.h"
#include "widgets/save_file_dialog.h"

#include <QAction>
#include <QDir>

namespace {

const QString kExportTitle = QStringLiteral("Export to CSV");
constexpr QStringView kExportMessageName = u"ExportMessage";

} // namespace

QString ExportFileName(double principal, float ratePercent, const QString& contents) {
    // The rate as it was typed: a float's shortest digits.
    return QStringLiteral("%1 at %2%%3.csv")
        .arg(PlainNumber(principal, 15), PlainNumber(double(ratePercent), 7), contents);
}

QAction* AddExportCsvAction(MsGrid& grid, std::function<std::optional<CsvExport>()> what) {
    auto* action = new QAction(QStringLiteral("&Export to CSV…"), &grid);
    action->setObjectName(QStringLiteral("ExportCsvAction"));
    // The lambda holds the grid by reference; the action is the grid's child, so it goes with the
    // grid.
    QObject::connect(action, &QAction::triggered, &grid, [&grid, what = std::move(what)] {
        const std::optional<CsvExport> data = what();
        if (!data) {
            ShowPlainBox(&grid, QMessageBox::Information, kExportTitle,
                         QStringLiteral("No data to export. Calculate."),
                         kExportMessageName.toString());
            return;
        }
        const QString path = AskSavePath(
            &grid, kExportTitle, ExportFileName(data->principal, data->ratePercent, data->contents),
            QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"), QStringLiteral("export"));
        // An empty path ends the export without writing anything or showing a message.
        if (path.isEmpty())
            return;
        QString failure;
        if (!WriteWholeFile(path, CsvText(data->table).toUtf8(), &failure))
            ShowPlainBox(&grid, QMessageBox::Warning, kExportTitle,
                         QStringLiteral("%1 could not be written: %2")
                             .arg(QDir::toNativeSeparators(path), failure),
                         kExportMessageName.toString());
    });
    grid.addAction(action);
    return action;
}
