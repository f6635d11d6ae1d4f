#include "dialogs/data_file_commands.h"

#include "base/file_kinds.h"
#include "base/messages.h"
#include "dialogs/file_info.h"
#include "widgets/message_box.h"
#include "widgets/screen_host.h"
#include "widgets/wait_cursor.h"

#include <QFileInfo>

namespace {

void openChosen(const DataFileCommand& command, const QString& path,
                const std::function<bool(const QString& path)>& open,
                const std::function<void()>& opened) {
    if (command.mayReplace && !command.mayReplace(QFileInfo(path).fileName()))
        return;
    if (!open(path)) {
        command.lastFileName.clear();
        ShowMessage(command.state, Msg::FileNotFound, command.screen);
        return;
    }
    command.lastFileName = command.state.ChosenFileName;
    if (opened)
        opened();
}

} // namespace

void RunOpenCommand(const DataFileCommand& command,
                    const std::function<bool(const QString& path)>& open,
                    const std::function<void()>& opened) {
    ProgramState& state = command.state;
    HiddenScreen hidden(command.host, command.screen);
    const std::optional<QString> path =
        ChooseDataFile(state, command.fileMode, command.lastFileName, false, command.screen);
    if (path)
        openChosen(command, *path, open, opened);
    state.FileDialogMode = kFileModeIdle;
}

void RunOpenCommand(const DataFileCommand& command, const QString& path,
                    const std::function<bool(const QString& path)>& open,
                    const std::function<void()>& opened) {
    ProgramState& state = command.state;
    state.FileDialogMode = command.fileMode;
    const QFileInfo file(path);
    state.FileDialogPath = file.absolutePath() + QLatin1Char('/');
    state.ChosenFileName = file.fileName();
    openChosen(command, path, open, opened);
    state.FileDialogMode = kFileModeIdle;
}

void RunSaveCommand(const DataFileCommand& command, bool nothingToSave, int16_t failedMessage,
                    const std::function<bool(const QString& path)>& save) {
    ProgramState& state = command.state;
    HiddenScreen hidden(command.host, command.screen);
    if (nothingToSave) {
        ShowMessage(state, Msg::NoRecordsToSave, command.screen);
    } else if (const std::optional<QString> path = ChooseDataFile(
                   state, command.fileMode, command.lastFileName, true, command.screen);
               path && !state.ChosenFileName.isEmpty()) {
        bool saved = false;
        {
            WaitCursor hourglass;
            saved = IsPlainFileName(state.ChosenFileName) && save(*path);
        }
        if (saved)
            command.lastFileName = state.ChosenFileName;
        else
            ShowMessage(state, failedMessage, command.screen);
    }
    state.FileDialogMode = kFileModeIdle;
}
