#pragma once
// TablesScreen, in its mortgage and personal loan modes: gathers the inputs
// into ProgramState, runs the schedule engine on Calculate and shows the results in its white
// labels and its grid; saves and opens schedule files through the chooser. The computation,
// the grid filling and the file layout live elsewhere.

#include "base/program_state.h"
#include "tables/schedule_cells.h"

#include "widgets/calculator_screen.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ScreenHost;
class MsGrid;
class LoanInputPanel;
class TextDevice;
class QuickHelpPanel;
struct DataFileCommand;
struct ScheduleFileRecord;

class TablesScreen : public QWidget, public CalculatorScreen {
    Q_OBJECT
public:
    TablesScreen(ProgramState& state, ScreenHost& host, QWidget* parent = nullptr);
    ~TablesScreen() override;

    // Blanks the results and, unless the quick help panel is open, the grid; closes the
    // panel when its button reads "Close &Help". Runs on every change of an input.
    void ClearResults();
    void InitResultGrid();
    void SizeResultGrid(int rows);

    // Handlers of the buttons and options, public so that later features (opening a file
    // recalculates) can call them as the user would.
    void MCalc_Click();
    void MExit_Click();

    // The shell's requests: leave as the exit button does; open a file handed over by the desktop
    // as Open does once the chooser has given it.
    void leaveScreen() override { MExit_Click(); }
    void openDataFile(const QString& path) override;
    bool mayReplaceWork(const QString& fileName) override;
    void MHelp_Click();
    void MPrinter_Click();
    void MGraphs_Click();
    void MLoadFile_Click();
    void MSaveFile_Click();
    void MDateNumber_Click();
    void MAddPrePay_Click();
    void MShowIRF_Click();
    void Option1_Click();
    void Option2_Click();

    // Prints on `device` instead of the printer (tests); nullptr goes back to the printer.
    void setPrintDevice(TextDevice* device) { m_printDevice = device; }

private:
    // Reads the file at `path` (chosen, or handed over) and shows it; false, changing
    // nothing, when it does not read.
    bool readAndShow(const QString& path);
    void buildControls();
    void applyColours();
    void wireEntries();
    void loadDefaults();
    void checkTermLimit();
    void acceptTerm();
    void showMessage(int16_t code);
    // Runs the engine and shows its result; the messages to show when it failed.
    std::vector<int16_t> computeAndShow();
    bool isMortgage() const { return m_state.TableKind == kTableKindMortgage; }
    // Schedule files of the screen's kind, with LastMortgageFileName or LastLoanFileName.
    DataFileCommand fileCommand();
    // Puts an opened file's inputs and options on the screen, as the user would have chosen.
    void showRecord(const ScheduleFileRecord& record);

    ProgramState& m_state;
    ScreenHost& m_host;
    std::unique_ptr<LoanInputPanel> m_inputs;
    QuickHelpPanel* m_help = nullptr;
    bool m_gridHasResults = false; // lets ClearResults skip blanking an empty grid
    // An input changed while the quick help was open: the results it hides are stale, and go
    // when it closes.
    bool m_resultsStale = false;
    std::optional<ScheduleCells> m_shownCells; // what the grid shows, for the printout
    // The schedule the grid shows, for copying and exporting its figures.
    struct ShownSchedule {
        ScheduleInputs inputs;
        ScheduleResult result;
    };
    std::optional<ShownSchedule> m_shownSchedule;
    TextDevice* m_printDevice = nullptr;
    // The additional payments were changed since the schedule was last saved or opened.
    bool m_paymentsUnsaved = false;

public:
    // The controls, named as the rest of the program and the tests know them.
    QLabel* Label1 = nullptr;
    QLineEdit* InPrincipal = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* InRate = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* InTerm = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* Comperiod = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* FreqPmt = nullptr;
    QPushButton* MDateNumber = nullptr;
    QPushButton* MAddPrePay = nullptr;
    QPushButton* MShowIRF = nullptr;
    QLabel* Label12 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* InDays = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* PeriodicR = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* NumPmtsYear = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* EndMortYear = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* InMonthPI = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* AllPayments = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* TotSavd = nullptr;
    MsGrid* MGrid = nullptr;
    QPlainTextEdit* MTextBox = nullptr;
    QLabel* RoundingNote = nullptr; // shown while payments are rounded to the cent
    QFrame* Label7 = nullptr;
    QFrame* Label13 = nullptr;
    QPushButton* MExit = nullptr;
    QPushButton* MPrinter = nullptr;
    QPushButton* MGraphs = nullptr;
    QPushButton* MHelp = nullptr;
    QPushButton* MLoadFile = nullptr;
    QPushButton* MSaveFile = nullptr;
    QPushButton* MCalc = nullptr;
};
