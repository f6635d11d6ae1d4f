#pragma once
// TablesScreen, in its mortgage and personal loan modes: gathers the inputs
// into ProgramState, runs the schedule engine on Calculate and shows the results in its white
// labels and its grid; saves and opens schedule files through the chooser. The computation,
// the grid filling and the file layout live elsewhere; the command strip, the quick help, Exit,
// Print, Open and the catch-all come from CalculatorFrame.

#include "base/program_state.h"
#include "tables/schedule_cells.h"

#include "dialogs/calculator_frame.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ScreenHost;
class MsGrid;
class LoanInputPanel;
struct ScheduleFileRecord;

class TablesScreen : public CalculatorFrame {
    Q_OBJECT
public:
    TablesScreen(ProgramState& state, ScreenHost& host, QWidget* parent = nullptr);
    ~TablesScreen() override;

    // Blanks the results and, unless the quick help panel is open, the grid; closes the
    // panel when its button reads "Close &Help". Runs on every change of an input.
    void clearResults();
    void initResultGrid();
    void sizeResultGrid(int rows);

    // The command buttons' handlers, and those of the options and the buttons beside the
    // inputs.
    void onCalculate() override;
    void onExit() override;
    // Before an opened file replaces additional payments that were not saved, asks.
    bool mayReplaceWork(const QString& fileName) override;
    bool mayClose() override;
    void onHelp() override;
    void onPrint() override;
    void onShowGraph() override;
    void onSave() override;
    void onToggleDates();
    void onAdditionalPayments();
    void onDaysInYear();
    void onShowAllPayments();
    void onShowAnnualPayments();

private:
    bool readAndShow(const QString& path) override;
    // An opened file is calculated at once.
    void fileOpened() override { onCalculate(); }
    void buildControls();
    // The left column (the inputs, the buttons beside them and the options) and the right
    // (the result labels above the grid, or the help panel in their place).
    QLayout* buildInputs();
    QLayout* buildResults();
    void makeInputButtons();
    void makeScheduleGrid();
    void applyColours();
    void wireEntries();
    void loadDefaults();
    void checkTermLimit();
    void acceptTerm();
    // Runs the engine and shows its result; the messages to show when it failed.
    std::vector<int16_t> computeAndShow();
    bool isMortgage() const { return m_state.TableKind == kTableKindMortgage; }
    // Schedule files of the screen's kind, with LastMortgageFileName or LastLoanFileName.
    DataFileCommand fileCommand() override;
    // Puts an opened file's inputs and options on the screen, as the user would have chosen.
    void showRecord(const ScheduleFileRecord& record);

    std::unique_ptr<LoanInputPanel> m_inputs;
    // The result labels and the rounding note: one block, which the quick help covers too.
    QWidget* m_resultsBlock = nullptr;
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
    QFrame* inputButtons = nullptr;
};
