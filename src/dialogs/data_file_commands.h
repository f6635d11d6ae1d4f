#pragma once
// The Open and Save commands of the calculator screens, one shape for every kind of data
// file: the chooser takes the screen's place meanwhile, the file is read whole or written
// under the hourglass, and the remembered name follows the outcome. The screen says what is
// read, shown and written.

#include "base/program_state.h"

#include <QString>
#include <functional>

class QWidget;
class ScreenHost;

struct DataFileCommand {
    ProgramState& state;
    ScreenHost& host;
    QWidget* screen;
    int16_t fileMode;      // kFileModeMortgage, kFileModeLoan or kFileModeComparison
    QString& lastFileName; // the name the chooser offers, remembered per kind
    // Asked with the file's name before an open reads it; false leaves everything as it was.
    std::function<bool(const QString& fileName)> mayReplace = {};
};

// Open: after a choice that `mayReplace` lets go on, `open` reads the file whole and, when it
// reads, puts it on the screen
// and returns true; the name is then remembered and `opened` runs. A file that does not read
// leaves the screen as it was, is forgotten and shows "file not found".
void RunOpenCommand(const DataFileCommand& command,
                    const std::function<bool(const QString& path)>& open,
                    const std::function<void()>& opened = {});

// The same for a file handed over by the desktop instead of chosen: the chooser's next start
// offers its folder and name, as if the chooser had given it.
void RunOpenCommand(const DataFileCommand& command, const QString& path,
                    const std::function<bool(const QString& path)>& open,
                    const std::function<void()>& opened = {});

// Save: with `nothingToSave`, says so; otherwise, after a choice of a plain file name,
// `save` writes the file and returns whether it did, saying why not in its `failure`. A name
// that is not plain or names a folder shows `failedMessage`; any other failure shows its
// reason.
void RunSaveCommand(const DataFileCommand& command, bool nothingToSave, int16_t failedMessage,
                    const std::function<bool(const QString& path, QString* failure)>& save);
