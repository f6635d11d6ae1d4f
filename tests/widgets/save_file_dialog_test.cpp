// The save dialog of files taken out of the program gives them the extension of their type.
#include "widgets/save_file_dialog.h"

#include "support/modal_helper.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Types `file` into the dialog and presses Save (as the button does, once this answer has
// returned, so that the question before replacing a file can be answered too: Yes).
ModalWatcher::Answer Typing(const QString& file) {
    return [file](ModalRecord& r) {
        if (auto* dialog = qobject_cast<QFileDialog*>(r.widget)) {
            dialog->selectFile(file);
            QMetaObject::invokeMethod(
                dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); },
                Qt::QueuedConnection);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(r.widget);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    };
}

TEST(AskSavePath, TheTypesExtensionIsAddedUnlessTheNameEndsWithIt) {
    QTemporaryDir dir;
    const struct {
        const char* typed;
        const char* suffix;
        const char* saved;
    } cases[] = {
        {"Loan at 7.25", "pdf", "Loan at 7.25.pdf"},
        {"Elm St 7.25", "csv", "Elm St 7.25.csv"},
        {"plain", "pdf", "plain.pdf"},
        {"done.pdf", "pdf", "done.pdf"},
        {"SHOUT.PDF", "pdf", "SHOUT.PDF"},
        {"table.csv", "pdf", "table.csv.pdf"},
        {"chart 2.5", "png", "chart 2.5.png"},
    };
    for (const auto& c : cases) {
        const QString suffix = QString::fromLatin1(c.suffix);
        ModalWatcher watcher(Typing(dir.filePath(QString::fromLatin1(c.typed))));
        const QString path =
            AskSavePath(nullptr, QStringLiteral("Save"), QStringLiteral("x"),
                        suffix.toUpper() + QStringLiteral(" files (*.") + suffix + u')', suffix);
        EXPECT_EQ(path.toStdString(), dir.filePath(QString::fromLatin1(c.saved)).toStdString());
        EXPECT_EQ(watcher.seen().size(), 1) << c.typed;
    }
}

// The question before replacing a file asks about the file that would be replaced: the name
// with its extension.
TEST(AskSavePath, AsksBeforeReplacingTheFileWithItsExtension) {
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("Loan at 7.25.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ModalWatcher watcher(Typing(dir.filePath(QStringLiteral("Loan at 7.25"))));
    const QString path = AskSavePath(nullptr, QStringLiteral("Save"), QStringLiteral("x"),
                                     QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    ASSERT_EQ(watcher.seen().size(), 2);
    EXPECT_TRUE(watcher.seen()[1].text.contains(QStringLiteral("Loan at 7.25.pdf")))
        << watcher.seen()[1].text.toStdString();
    EXPECT_EQ(path.toStdString(), existing.fileName().toStdString());
}

} // namespace
