// The comparison screen's side of its file commands: what Open reads and shows, what Save
// writes, and the question before unsaved rows give way. The frame runs the commands.

#include "compare/comparison_screen.h"

#include "base/file_kinds.h"
#include "base/messages.h"
#include "compare/comparison_file.h"
#include "dialogs/data_file_commands.h"
#include "widgets/message_box.h"
#include "widgets/wait_cursor.h"

#include <QComboBox>

DataFileCommand ComparisonScreen::fileCommand() {
    return fileCommandFor(kFileModeComparison, m_state.LastComparisonFileName);
}

bool ComparisonScreen::mayReplaceWork(const QString& fileName) {
    if (!m_rowsUnsaved || m_comparison->RowCount == 0)
        return true;
    return AskYesNo(m_state, Question::ReplaceUnsavedRows, this, fileName);
}

bool ComparisonScreen::mayClose() {
    if (!m_rowsUnsaved || m_comparison->RowCount == 0)
        return true;
    return AskYesNo(m_state, Question::CloseUnsavedRows, this);
}

void ComparisonScreen::onOpen() {
    CalculatorFrame::onOpen();
    m_state.GraphTitle = kComparisonFileGraphTitle.toString();
}

void ComparisonScreen::openDataFile(const QString& path) {
    CalculatorFrame::openDataFile(path);
    m_state.GraphTitle = kComparisonFileGraphTitle.toString();
}

bool ComparisonScreen::readAndShow(const QString& path) {
    // The file is read whole before anything changes: a file that fails leaves the
    // comparison on the screen as it was.
    ComparisonFileRead read;
    {
        WaitCursor hourglass;
        read = OpenComparisonFile(path);
    }
    if (read.saysPreviousFormat())
        showMessage(Msg::PreviousFormat);
    if (read.record) {
        showOpened(*read.record);
        m_rowsUnsaved = false;
    }
    return read.record.has_value();
}

void ComparisonScreen::onSave() {
    RunSaveCommand(fileCommand(), m_comparison->RowCount == 0, Msg::BadComparisonFileName,
                   [this](const QString& path, QString* failure) {
                       const bool saved = SaveComparisonFile(
                           path,
                           ComparisonFileRecordFromState(m_state, *m_comparison,
                                                         compoundingBox->currentText(),
                                                         frequencyBox->currentText()),
                           failure);
                       m_rowsUnsaved = m_rowsUnsaved && !saved;
                       return saved;
                   });
    m_state.GraphTitle = kComparisonFileGraphTitle.toString();
}
