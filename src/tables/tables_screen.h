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
    void clearResults();
    void initResultGrid();
    void sizeResultGrid(int rows);

    // Handlers of the buttons and options, public so that later features (opening a file
    // recalculates) can call them as the user would.
    void onCalculate();
    void onExit();

    // The shell's requests: leave as the exit button does; open a file handed over by the desktop
    // as Open does once the chooser has given it.
    void leaveScreen() override { onExit(); }
    void openDataFile(const QString& path) override;
    bool mayReplaceWork(const QString& fileName) override;
    void onHelp();
    void onPrint();
    void onShowGraph();
    void onOpen();
    void onSave();
    void onToggleDates();
    void onAdditionalPayments();
    void onDaysInYear();
    void onShowAllPayments();
    void onShowAnnualPayments();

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
    bool m_gridHasResults = false; // lets clearResults skip blanking an empty grid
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
    // The controls, each with its member name as its object name, by which tests find it.
    QLabel* principalCaption = nullptr;
    QLineEdit* principalBox = nullptr;
    QLabel* rateCaption = nullptr;
    QComboBox* rateBox = nullptr;
    QLabel* termCaption = nullptr;
    QComboBox* termBox = nullptr;
    QLabel* compoundingCaption = nullptr;
    QComboBox* compoundingBox = nullptr;
    QLabel* frequencyCaption = nullptr;
    QComboBox* frequencyBox = nullptr;
    QPushButton* dateViewButton = nullptr;
    QPushButton* additionalPaymentsButton = nullptr;
    QPushButton* daysInYearButton = nullptr;
    QLabel* showPaymentsCaption = nullptr;
    QRadioButton* allPaymentsOption = nullptr;
    QRadioButton* annualPaymentsOption = nullptr;
    QLabel* daysCaption = nullptr;
    QLabel* daysLabel = nullptr;
    QLabel* rateFactorCaption = nullptr;
    QLabel* rateFactorLabel = nullptr;
    QLabel* paymentsPerYearCaption = nullptr;
    QLabel* paymentsPerYearLabel = nullptr;
    QLabel* finalPaymentCaption = nullptr;
    QLabel* finalPaymentLabel = nullptr;
    QLabel* paymentCaption = nullptr;
    QLabel* paymentLabel = nullptr;
    QLabel* totalPaidCaption = nullptr;
    QLabel* totalPaidLabel = nullptr;
    QLabel* savingsCaption = nullptr;
    QLabel* savingsLabel = nullptr;
    MsGrid* scheduleGrid = nullptr;
    QPlainTextEdit* helpText = nullptr;
    QLabel* roundingNote = nullptr; // shown while payments are rounded to the cent
    QFrame* commandButtons = nullptr;
    QFrame* inputButtons = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* graphButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* calculateButton = nullptr;
};
