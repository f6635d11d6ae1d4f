// The tables screen's side of its file commands: what Open reads and shows, what Save writes,
// and the question before unsaved additional payments give way. The frame runs the commands.

#include "tables/tables_screen.h"

#include "base/file_kinds.h"
#include "base/messages.h"
#include "dialogs/data_file_commands.h"
#include "tables/schedule_file.h"
#include "widgets/loan_input_panel.h"
#include "widgets/message_box.h"
#include "widgets/wait_cursor.h"

#include <QComboBox>

DataFileCommand TablesScreen::fileCommand() {
    return fileCommandFor(isMortgage() ? kFileModeMortgage : kFileModeLoan,
                          isMortgage() ? m_state.LastMortgageFileName : m_state.LastLoanFileName);
}

bool TablesScreen::mayReplaceWork(const QString& fileName) {
    // The other inputs are typed again in a moment; a year-by-year table of payments is not.
    if (!m_paymentsUnsaved || m_state.PrePayCount == 0)
        return true;
    return AskYesNo(m_state, Question::ReplaceUnsavedPayments, this, fileName);
}

bool TablesScreen::mayClose() {
    // Closing the program loses what no file holds.
    if (!m_paymentsUnsaved || m_state.PrePayCount == 0)
        return true;
    return AskYesNo(m_state, Question::CloseUnsavedPayments, this);
}

bool TablesScreen::readAndShow(const QString& path) {
    // The file is read whole before anything changes: a file that fails leaves the screen as
    // it was.
    std::optional<ScheduleFileRecord> record;
    {
        WaitCursor hourglass;
        record = OpenScheduleFile(path);
    }
    if (record) {
        showRecord(*record);
        m_paymentsUnsaved = false;
    }
    return record.has_value();
}

void TablesScreen::onSave() {
    RunSaveCommand(fileCommand(), m_state.ScheduleRowCount == 0, Msg::BadScheduleFileName,
                   [this](const QString& path, QString* failure) {
                       const bool saved = SaveScheduleFile(
                           path,
                           ScheduleFileRecordFromState(m_state, compoundingBox->currentText(),
                                                       frequencyBox->currentText()),
                           failure);
                       m_paymentsUnsaved = m_paymentsUnsaved && !saved;
                       return saved;
                   });
}
