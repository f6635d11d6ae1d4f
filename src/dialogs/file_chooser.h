#pragma once
// FileChooser, the one file chooser: a drive list (file system roots, mounted volumes, the
// home directory), a directory list, the list of files of one kind and a name box. The
// caller hands it the kind and the name to offer, and reads back the name chosen; the folder
// it starts in and the one chosen are FileDialogPath in ProgramState, which the next start
// offers. The dialog never opens a file itself.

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
    // Runs the opening steps: the kind of `mode` (a kFileMode), the directory of
    // FileDialogPath (else the working directory), `rememberedName` when that file is listed.
    FileChooser(ProgramState& state, int16_t mode, const QString& rememberedName, QWidget* parent);

    // The name accepted, as typed or picked; empty until accepted, and after a cancel.
    std::optional<QString> chosenName() const { return m_chosenName; }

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
    // Every way of closing without a choice (Cancel, Escape) cancels: no name chosen, and a
    // lone separator as FileDialogPath.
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
    std::optional<QString> m_chosenName;
    const FileKind* m_kind = nullptr;
    bool m_filling = false; // the program is changing the lists, not the user
};

// What the user chose: the name as typed or picked, and the full path, FileDialogPath followed
// by that name.
struct ChosenDataFile {
    QString name;
    QString path;
};

// The calling order every file command uses: shows a fresh chooser of the kind of `mode`
// offering `rememberedName` modally (prepared for saving when `saving`) and returns what the
// user chose; nothing when the user cancelled.
std::optional<ChosenDataFile> ChooseDataFile(ProgramState& state, int16_t mode,
                                             const QString& rememberedName, bool saving,
                                             QWidget* parent);

// The directory the caller hands to the chooser as its next start: `path` with one trailing
// separator, as FileDialogPath holds it.
QString WithTrailingSeparator(const QString& path);
