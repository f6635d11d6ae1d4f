#include "widgets/save_file_dialog.h"

#include "base/program_directory.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The dialog adds its default suffix only to a name without any: "Loan at 7.25" would be saved
// as it stands. This one adds the type's extension to every name that does not already end
// with it, and asks before replacing a file about the file that would be replaced: the name
// with its extension. A folder typed in is still entered, as the dialog does.
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget* parent, const QString& title, const QString& path,
                   const QString& filter, const QString& suffix)
        : QFileDialog(parent, title, path, filter),
          m_ending(suffix.isEmpty() ? QString() : u'.' + suffix) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() != 1 || m_ending.isEmpty() || QFileInfo(files.first()).isDir()) {
            QFileDialog::accept();
            return;
        }
        QString file = files.first();
        if (!file.endsWith(m_ending, Qt::CaseInsensitive))
            file += m_ending;
        if (QFileInfo::exists(file) &&
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(file).fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return;
        emit fileSelected(file);
        QDialog::accept();
    }

private:
    QString m_ending;
};

} // namespace

QString AskSavePath(QWidget* parent, const QString& title, const QString& suggestedName,
                    const QString& filter, const QString& suffix, const QString& guideSection) {
    auto* dialog = new SaveFileDialog(parent, title, QDir(SaveDirectory()).filePath(suggestedName),
                                      filter, suffix);
    dialog->setObjectName(QStringLiteral("SaveFileDialog"));
    if (!guideSection.isEmpty())
        dialog->setProperty(kGuideSectionProperty, guideSection);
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
