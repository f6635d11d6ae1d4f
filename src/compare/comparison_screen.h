#pragma once
// ComparisonScreen: gathers one mortgage's inputs into ProgramState, and on
// each Calculate appends the row the comparison engine adds to its Comparison record to the
// upper grid, with the applied additional payments in the lower grid. No computation and no
// file I/O here; the screen holds the record until it closes. The command strip, the quick
// help, Exit, Print, Open and the catch-all come from CalculatorFrame.

#include "base/program_state.h"
#include "compare/comparison_engine.h"

#include "dialogs/calculator_frame.h"

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LoanInputPanel;
class MsGrid;
class ScreenHost;
struct ComparisonFileRecord;

class ComparisonScreen : public CalculatorFrame {
    Q_OBJECT
public:
    ComparisonScreen(ProgramState& state, ScreenHost& host, QWidget* parent = nullptr);
    ~ComparisonScreen() override;

    const Comparison& comparison() const { return *m_comparison; }

    // The change step: runs whenever an input changes and when the help closes.
    void onInputChanged();

    // The command buttons' handlers, and those of the buttons beside the inputs.
    void onCalculate() override;
    void onExit() override;
    // Before an opened file replaces rows that were not saved, asks.
    bool mayReplaceWork(const QString& fileName) override;
    bool mayClose() override;
    void onHelp() override;
    void onPrint() override;
    void onShowGraph() override;
    // Open and Save leave the graph titled after the comparison file, whatever their outcome.
    void onOpen() override;
    void openDataFile(const QString& path) override;
    void onSave() override;
    void onAdditionalPayments();
    void onDaysInYear();

    // A row of the upper grid (1 to RowCount; any other does nothing): removed once the user
    // says Yes to " Remove row NN?", or its inputs put back into the boxes and the additional
    // payments, so that a corrected row can be calculated. The Delete key, Enter, a double
    // click and the grid's context menu reach these for the row of the current cell.
    void removeRow(int row);
    void useRowInputs(int row);

private:
    bool readAndShow(const QString& path) override;
    void buildControls();
    QLayout* buildInputs();
    QWidget* inputColumn();
    QLayout* buildTables();
    void wireEntries();
    void loadDefaults();
    void layOutUpperGrid();
    void layOutLowerGrid();
    void showRow(const AddRowResult& result);
    // The upper grid's rows 1 to 12 and the whole lower grid as the record holds them.
    void showUpperRows();
    void showLowerCells();
    void buildRowCommands();
    // The row commands are offered only on a row that holds a mortgage.
    void updateRowCommands();
    // The rounding note says how the comparison's rows are calculated: as its rows were, or
    // as the settings say for a comparison without rows.
    void updateRoundingNote();
    // Puts an opened comparison on the screen: its inputs, both tables and its counters.
    void showOpened(const ComparisonFileRecord& record);
    void leaveTerm();
    void acceptTerm();
    // Adds a row for the inputs and shows it; the message to show, if any.
    std::vector<int16_t> addRowAndShow();
    DataFileCommand fileCommand() override;

    std::unique_ptr<Comparison> m_comparison;
    std::unique_ptr<LoanInputPanel> m_inputs;
    // Rows were added or removed since the comparison was last saved or opened.
    bool m_rowsUnsaved = false;

public:
    // The controls, each with its member name as its object name, by which tests find it.
    QLabel* daysCaption = nullptr;
    QLabel* daysLabel = nullptr;
    QLabel* rateFactorCaption = nullptr;
    QLabel* rateFactorLabel = nullptr;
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
    QPushButton* additionalPaymentsButton = nullptr;
    QPushButton* daysInYearButton = nullptr;
    MsGrid* comparisonGrid = nullptr;
    QAction* removeRowAction = nullptr; // the upper grid's context menu
    QAction* useInputsAction = nullptr;
    QLabel* paymentsAppliedCaption = nullptr;
    MsGrid* paymentsGrid = nullptr;
};
