#pragma once
// FileChooser, the one file chooser: a drive list (file system roots, mounted volumes, the
// home directory), a directory list, the list of files of one kind and a name box. The
// caller hands it FileDialogMode, ChosenFileName and FileDialogPath through ProgramState
// and reads the outcome from the same fields; the dialog never opens a file itself.

#include "base/file_kinds.h"
#include "base/program_state.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

inline constexpr QStringView kOpenCaption = u"Open";
inline constexpr QStringView kSaveAsCaption = u"Save As";

class FileChooser : public QDialog {
    Q_OBJECT
public:
    // Runs the opening steps: the kind of FileDialogMode, the directory of FileDialogPath
    // (else the working directory), the remembered name when that file is listed.
    FileChooser(ProgramState& state, QWidget* parent);

    // Captions and first button for saving: "Save As", "Save in:", "Save as type:", "&Save".
    void prepareForSaving();

    // The directory the lists show, without a trailing separator (except the root).
    QString currentDirectory() const { return m_directory; }
    QString pattern() const { return m_pattern; }
    int16_t LastActionSource = 0;

    // Accept (also Enter, except in the directory list, where Enter enters the highlighted
    // directory). A typed path moves the lists to its directory first, while opening and
    // while saving. Saving over an existing file asks first; No leaves the chooser open.
    void onAccept();
    void onCancel(); // cancel
    // Every way of closing without a choice (Cancel, Escape) cancels: FileDialogMode 6 and
    // a lone separator as FileDialogPath.
    void reject() override;

    QLabel* driveCaption = nullptr;
    QComboBox* driveBox = nullptr;
    QLabel* directoryCaption = nullptr;
    QListWidget* directoryList = nullptr;
    QListWidget* fileList = nullptr;
    QLabel* nameCaption = nullptr;
    QLineEdit* nameBox = nullptr;
    QLabel* typeCaption = nullptr;
    QLabel* typeLabel = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void buildControls();
    // Screen readers name the boxes and lists after their captions.
    void nameControls();
    // Moves every list to `path`; false (after the system's error text in a message box)
    // when it cannot be entered, the lists then stay where they were.
    bool setDirectory(const QString& path);
    void fillDrives();
    void fillDirectories();
    void fillFiles();
    void driveChanged(int index);
    void fileClicked(QListWidgetItem* item);
    // Chooses the name box text in the directory shown; while saving, only after a Yes to the
    // replace question when that file exists. False when the user kept the file.
    bool acceptAsDoubleClick();
    bool saving() const { return windowTitle() != kOpenCaption; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    QListWidgetItem* listedFile(const QString& name) const; // exact, case-sensitive
    void showPlainMessage(const QString& text);
    void selectNameText();

    ProgramState& m_state;
    QString m_pattern;
    QString m_directory;
    const FileKind* m_kind = nullptr;
    bool m_filling = false; // the program is changing the lists, not the user
};

// The calling order every file command uses: sets FileDialogMode to `mode` and
// ChosenFileName to `rememberedName`, shows a fresh chooser modally (prepared for saving when
// `saving`) and returns the full path chosen, FileDialogPath followed by ChosenFileName;
// nothing when the user cancelled (FileDialogMode is then 6; the caller sets it back to 0).
std::optional<QString> ChooseDataFile(ProgramState& state, int16_t mode,
                                      const QString& rememberedName, bool saving, QWidget* parent);

// The directory the caller hands to the chooser as its next start: `path` with one trailing
// separator, as FileDialogPath holds it.
QString WithTrailingSeparator(const QString& path);
