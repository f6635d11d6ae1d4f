#include "widgets/save_file_dialog.h"

#include "base/program_directory.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QFileDialog>

QString AskSavePath(QWidget* parent, const QString& title, const QString& suggestedName,
                    const QString& filter, const QString& suffix) {
    auto* dialog =
        new QFileDialog(parent, title, QDir(SaveDirectory()).filePath(suggestedName), filter);
    dialog->setObjectName(QStringLiteral("SaveFileDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(suggestedName);
    QString chosen;
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [&chosen](const QString& file) { chosen = file; });
    if (RunModal(dialog) != QDialog::Accepted)
        return {};
    return chosen;
}
