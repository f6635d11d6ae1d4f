#pragma once
// AffordabilityScreen, the mortgage affordability screen: four entry boxes, the compounding list
// and three options that pick what to solve for; every accepted entry recalculates through
// SolveAffordability. Reads and writes only its own values and the shared ProgramState.

#include "afford/afford_solver.h"

#include "widgets/calculator_screen.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QuickHelpPanel;
class ScreenHost;
struct ProgramState;

class AffordabilityScreen : public QWidget, public CalculatorScreen {
    Q_OBJECT
public:
    AffordabilityScreen(ProgramState& state, ScreenHost& host, QWidget* parent = nullptr);

    const AffordValues& values() const { return m_values; }

    // Event handlers, named for what they do.
    void onCalculate();
    void onExit();

    // The shell's requests: leave as the exit button does.
    void leaveScreen() override { onExit(); }
    void onHelp();
    void onSolveForPrincipal();
    void onSolveForTerm();
    void onSolveForPayment();
    void onCompoundingLeft();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void attachEntryBehaviour();
    void openWithDefaults();

    // The screen's input-changed operation: marks the entries changed and closes the quick
    // help unless it was just opened. Blanks no results.
    void helpCheck();
    void recalculate();
    QString renderTyped(QLineEdit* box) const;
    void limitYears();
    void selectTarget(SolveFor target);
    SolveFor target() const;
    QLineEdit* boxOf(SolveFor target) const;
    void setResultBox(QLineEdit* box, bool result);

    ProgramState& m_state;
    ScreenHost& m_host;
    AffordValues m_values;
    QGridLayout* m_grid = nullptr;
    QuickHelpPanel* m_help = nullptr;

    QLabel* compoundingCaption = nullptr;
    QComboBox* compoundingBox = nullptr;
    QLabel* principalCaption = nullptr;
    QLineEdit* principalBox = nullptr;
    QLabel* rateCaption = nullptr;
    QLineEdit* rateBox = nullptr;
    QLabel* termCaption = nullptr;
    QLineEdit* termBox = nullptr;
    QLabel* paymentCaption = nullptr;
    QLineEdit* paymentBox = nullptr;
    QLabel* totalInterestCaption = nullptr;
    QLabel* totalInterestLabel = nullptr;
    QLabel* roundingNote = nullptr; // shown while payments are rounded to the cent
    QPlainTextEdit* messageText = nullptr;
    QLabel* optionsCaption = nullptr;
    QRadioButton* principalOption = nullptr;
    QRadioButton* termOption = nullptr;
    QRadioButton* paymentOption = nullptr;
    QPlainTextEdit* helpText = nullptr;
    QFrame* commandButtons = nullptr; // grey strip behind the buttons
    QPushButton* exitButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* calculateButton = nullptr;
};
