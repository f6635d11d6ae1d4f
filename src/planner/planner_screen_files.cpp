// The planner's file commands: Open, Save and a plan file handed over from the desktop,
// through the shared data file commands, with the question before unsaved work gives way; and
// its printout.

#include "planner/planner_screen.h"

#include "base/file_kinds.h"
#include "base/messages.h"
#include "base/whole_file.h"
#include "dialogs/data_file_commands.h"
#include "dialogs/print_header_dialog.h"
#include "planner/plan_events_editor.h"
#include "planner/planner_printout.h"
#include "tables/plan_file.h"
#include "widgets/message_box.h"
#include "widgets/wait_cursor.h"

#include <QFile>
#include <QFileInfo>

DataFileCommand PlannerScreen::fileCommand() {
    return {m_state,
            m_host,
            this,
            kFileModePlan,
            m_state.LastPlanFileName,
            [this](const QString& fileName) { return mayReplaceWork(fileName); }};
}

bool PlannerScreen::mayReplaceWork(const QString& fileName) {
    if (!m_unsaved)
        return true;
    return AskYesNo(m_state, Question::ReplaceUnsavedPlan, this, fileName);
}

void PlannerScreen::onOpen() {
    // An opened plan is calculated at once.
    RunOpenCommand(
        fileCommand(), [this](const QString& path) { return readAndShow(path); },
        [this] { calculateOpened(); });
}

void PlannerScreen::openDataFile(const QString& path) {
    RunOpenCommand(
        fileCommand(), path, [this](const QString& file) { return readAndShow(file); },
        [this] { calculateOpened(); });
}

void PlannerScreen::calculateOpened() {
    if (m_opened)
        onCalculate();
}

bool PlannerScreen::readAndShow(const QString& path) {
    // Read whole before anything changes: a file that fails leaves the screen as it was.
    m_opened = false;
    PlanFileRead read;
    {
        WaitCursor hourglass;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        read = ReadPlanFile(file.read(kPlanFileMaxBytes + 1));
    }
    if (!read.inputs) {
        // A file of ours that this program cannot take says why, rather than "not found";
        // the screen stays as it was.
        if (read.error != PlanFileError::NotAPlan) {
            ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"),
                         QStringLiteral("%1 cannot be opened: %2.")
                             .arg(QFileInfo(path).fileName(), PlanFileErrorText(read.error)),
                         QStringLiteral("PlanFileRefusedBox"));
            return true;
        }
        return false;
    }
    showPlan(*read.inputs, false, read.costs);
    m_opened = true;
    return true;
}

void PlannerScreen::onSave() {
    // What is saved is what the screen shows as typed, calculated or not; a loan that does
    // not read cannot be saved and says why.
    const std::optional<LoanCosts> typedCosts = takeCosts();
    if (!typedCosts)
        return;
    std::variant<PlanInputs, QString> loan = typedLoan();
    if (const QString* reason = std::get_if<QString>(&loan)) {
        ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"), *reason,
                     QStringLiteral("PlanRefusedBox"));
        return;
    }
    PlanInputs in = std::get<PlanInputs>(std::move(loan));
    if (!costsFit(*typedCosts, in))
        return;
    in.events = events->events();
    RunSaveCommand(fileCommand(), false, Msg::BadPlanFileName,
                   [this, &in, &typedCosts](const QString& path, QString* failure) {
                       const bool saved =
                           WriteWholeFile(path, PlanFileBytes(in, *typedCosts), failure);
                       if (saved)
                           m_unsaved = false;
                       return saved;
                   });
}

void PlannerScreen::onPrint() {
    if (!m_shownResult) {
        ShowMessage(m_state, Msg::NoDataToPrint, this);
        return;
    }
    const std::optional<PrintDestination> destination = AskPrintHeader(m_state, this);
    if (!destination)
        return;
    PlanPrintout plan{m_state.PrintHeaderLine, *m_shownInputs, *m_shownResult, m_yearTotals,
                      m_state.CurrencySymbol};
    if (m_shownHousing && HasHousingCosts(m_shownCosts))
        plan.housing = m_shownHousing;
    plan.disclosure = m_shownDisclosure;
    if (m_state.PrintLinesPerPage > 0)
        plan.linesPerPage = m_state.PrintLinesPerPage;
    RunPrintJob(
        this, u"Plan", [&](TextDevice& device) { PrintPlan(device, plan); }, m_printDevice,
        *destination);
}
