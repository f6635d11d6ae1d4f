#include "dialogs/export_csv.h"

#include "base/format_mask.h"
#include "base/messages.h"
#include "base/whole_file.h"
#include "widgets/message_box.h"
#include "widgets/ms_grid.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace {

const QString kExportTitle = QStringLiteral("Export to CSV");

} // namespace

QString ExportFileName(double principal, float ratePercent) {
    // The rate as it was typed: a float's shortest digits.
    return QStringLiteral("%1 at %2%.csv")
        .arg(PlainNumber(principal, 15), PlainNumber(double(ratePercent), 7));
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

QString AskSaveFileName(ProgramState& state, QWidget* parent, const QString& title,
                        const QString& suggestedPath, const QString& filter) {
    QString offered = suggestedPath;
    for (;;) {
        auto* dialog = new QFileDialog(parent, title, QFileInfo(offered).absolutePath(), filter);
        dialog->setObjectName(QStringLiteral("SaveFileDialog"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // The program asks its own question before a file is replaced, as its other saves do.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->setDefaultSuffix(QFileInfo(suggestedPath).suffix());
        dialog->selectFile(QFileInfo(offered).fileName());
        QString chosen;
        const QPointer<QFileDialog> guard(dialog);
        if (dialog->exec() == QDialog::Accepted && guard && !guard->selectedFiles().isEmpty())
            chosen = guard->selectedFiles().constFirst();
        delete guard.data();
        if (chosen.isEmpty())
            return {};
        const QFileInfo file(chosen);
        if (!file.exists() || AskYesNo(state, Question::ReplaceFile, parent, file.fileName()))
            return chosen;
        offered = chosen;
    }
}

QAction* AddExportCsvAction(MsGrid& grid, ProgramState& state,
                            std::function<std::optional<CsvExport>()> what) {
    auto* action = new QAction(QStringLiteral("&Export to CSV…"), &grid);
    action->setObjectName(QStringLiteral("ExportCsvAction"));
    QObject::connect(action, &QAction::triggered, &grid, [&grid, &state, what = std::move(what)] {
        const std::optional<CsvExport> data = what();
        if (!data) {
            ShowPlainBox(&grid, QMessageBox::Information, kExportTitle,
                         QStringLiteral("No data to export. Calculate."));
            return;
        }
        const QString path = AskSaveFileName(
            state, &grid, kExportTitle,
            QDir(DocumentsFolder()).filePath(ExportFileName(data->principal, data->ratePercent)),
            QStringLiteral("CSV files (*.csv);;All files (*)"));
        if (path.isEmpty())
            return;
        QString failure;
        if (!WriteWholeFile(path, CsvText(data->table).toUtf8(), &failure))
            ShowPlainBox(&grid, QMessageBox::Warning, kExportTitle,
                         QStringLiteral("%1 could not be written: %2")
                             .arg(QDir::toNativeSeparators(path), failure));
    });
    grid.addAction(action);
    return action;
}
