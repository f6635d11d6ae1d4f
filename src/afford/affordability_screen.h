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

    // Event handlers, named after the controls they belong to.
    void MFCalc_Click();
    void MFExit_Click();

    // The shell's requests: leave as the exit button does.
    void leaveScreen() override { MFExit_Click(); }
    void MFHelp_Click();
    void MFPrincipalOpt_Click();
    void MFTermOpt_Click();
    void MFPaymentOpt_Click();
    void MFCompPeriod_LostFocus();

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

    QLabel* Label6 = nullptr;
    QComboBox* MFCompPeriod = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* MFInPrincipal = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* MFInRate = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* MFInTerm = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* MFInMthPayment = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* TotalPmts = nullptr;
    QLabel* roundingNote = nullptr; // shown while payments are rounded to the cent
    QPlainTextEdit* MsgText = nullptr;
    QLabel* Label7 = nullptr;
    QRadioButton* MFPrincipalOpt = nullptr;
    QRadioButton* MFTermOpt = nullptr;
    QRadioButton* MFPaymentOpt = nullptr;
    QPlainTextEdit* MFTextBox = nullptr;
    QFrame* Label5 = nullptr; // grey strip behind the buttons
    QPushButton* MFExit = nullptr;
    QPushButton* MFHelp = nullptr;
    QPushButton* MFCalc = nullptr;
};
