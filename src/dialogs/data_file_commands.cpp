/*
 * Carries out the Open and Save commands for every calculator screen through a DataFileCommand,
 * which bundles the program state, the screen host, the screen, the file mode and a reference to
 * the remembered file name. The chosen-file Open and Save keep a HiddenScreen alive for the whole
 * call while ChooseDataFile runs. The Open for a handed-over file skips the chooser and sets
 * FileDialogPath itself. Both Opens end in openChosen, which asks mayReplace, calls the screen's
 * reader and updates lastFileName by the outcome.
 */
#include "dialogs/data_file_commands.h"

#include "base/file_kinds.h"
#include "base/messages.h"
#include "dialogs/file_chooser.h"
#include "widgets/message_box.h"
#include "widgets/screen_host.h"
#include "widgets/wait_cursor.h"

#include <QDir>
#include <QFileInfo>

namespace {

// This is the shared tail of both Opens. A refusal from mayReplace returns before anything is read
// or forgotten, and a failed read clears the remembered name so that the chooser stops offering
// it.
void openChosen(const DataFileCommand& command, const QString& path, const QString& name,
                const std::function<bool(const QString& path)>& open,
                const std::function<void()>& opened) {
    if (command.mayReplace && !command.mayReplace(QFileInfo(path).fileName()))
        return;
    if (!open(path)) {
        command.lastFileName.clear();
        ShowMessage(command.state, Msg::FileNotFound, command.screen);
        return;
    }
    command.lastFileName = name;
    if (opened)
        opened();
}

} // namespace

void RunOpenCommand(const DataFileCommand& command,
                    const std::function<bool(const QString& path)>& open,
                    const std::function<void()>& opened) {
    ProgramState& state = command.state;
    // The hidden screen lives until the return, so the chooser and the read in openChosen both run
    // under it.
    HiddenScreen hidden(command.host, command.screen);
    const std::optional<ChosenDataFile> chosen =
        ChooseDataFile(state, command.fileMode, command.lastFileName, false, command.screen);
    if (chosen)
        openChosen(command, chosen->path, chosen->name, open, opened);
}

void RunOpenCommand(const DataFileCommand& command, const QString& path,
                    const std::function<bool(const QString& path)>& open,
                    const std::function<void()>& opened) {
    const QFileInfo file(path);
    // The chooser's result is FileDialogPath plus the name, so storing the folder with a trailing
    // slash leaves the same state a choice would: "/data/a" stores "/data/".
    command.state.FileDialogPath = file.absolutePath() + QLatin1Char('/');
    openChosen(command, path, file.fileName(), open, opened);
}

void RunSaveCommand(const DataFileCommand& command, bool nothingToSave, int16_t failedMessage,
                    const std::function<bool(const QString& path, QString* failure)>& save) {
    ProgramState& state = command.state;
    HiddenScreen hidden(command.host, command.screen);
    // With nothing to save, the chooser never opens. A chooser that returns no file or an empty
    // name falls through without any message.
    if (nothingToSave) {
        ShowMessage(state, Msg::NoRecordsToSave, command.screen);
    } else if (const std::optional<ChosenDataFile> chosen = ChooseDataFile(
                   state, command.fileMode, command.lastFileName, true, command.screen);
               chosen && !chosen->name.isEmpty()) {
        const QString& path = chosen->path;
        // A name that is not a plain file name, or that names a folder, is the user's to
        // correct; any other failure (a full disk, a folder without write permission) is not
        // about the name, and the message says what it is.
        const bool badName = !IsPlainFileName(chosen->name) || QFileInfo(path).isDir();
        bool saved = false;
        QString failure;
        if (!badName) {
            WaitCursor hourglass;
            saved = save(path, &failure);
        }
        // The name is remembered only after a successful write, and a failure keeps the old one. A
        // failed save that gives no reason shows failedMessage, just as a bad name does.
        if (saved)
            command.lastFileName = chosen->name;
        else if (badName || failure.isEmpty())
            ShowMessage(state, failedMessage, command.screen);
        else
            ShowPlainBox(command.screen, QMessageBox::Warning, QStringLiteral("Kestrane"),
                         QStringLiteral("%1 could not be saved: %2.")
                             .arg(QDir::toNativeSeparators(path), failure),
                         QStringLiteral("SaveFailedBox"));
    }
}
