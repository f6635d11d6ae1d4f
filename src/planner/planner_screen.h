#pragma once
// PlannerScreen, the loan planner: the loan's inputs and a table of events (extra payments,
// lump sums, rate changes, interest only, a balloon) in; on Calculate the lender's loop runs
// and the screen shows the payment, the totals, what the events save and the schedule. Opens
// and saves plan files (.KPL), prints, and asks before unsaved work is lost. The loop, the
// texts and the grid's rows live in their own files.

#include "base/program_state.h"
#include "finance/lender_loop.h"
#include "tables/housing_costs.h"
#include "widgets/calculator_screen.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <variant>

class MsGrid;
class PlanCostsPanel;
class PlanCostsResults;
class PlanChartView;
class PlanEventsEditor;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QuickHelpPanel;
class ScreenHost;
class TextDevice;
struct DataFileCommand;

class PlannerScreen : public QWidget, public CalculatorScreen {
    Q_OBJECT
public:
    PlannerScreen(ProgramState& state, ScreenHost& host, QWidget* parent = nullptr);
    ~PlannerScreen() override;

    // The shell's requests. Leaving drops the plan without asking: the shell asked first
    // through mayReplaceWork.
    void leaveScreen() override { leave(); }
    void openDataFile(const QString& path) override;
    bool mayReplaceWork(const QString& fileName) override;
    bool mayClose() override;

    // Puts `inputs` on the screen as if typed (a loan handed over by another screen, an
    // opened file); the plan counts as unsaved when `unsaved`.
    void showPlan(const PlanInputs& inputs, bool unsaved, const LoanCosts& costs = {});

    // The loan's inputs as typed, without events; the reason in words when one does not read.
    std::variant<PlanInputs, QString> typedLoan() const;
    // The inputs of the plan last calculated, and its result; nothing before a calculation
    // or after a change.
    const std::optional<PlanInputs>& shownInputs() const { return m_shownInputs; }
    const std::optional<PlanResult>& shownResult() const { return m_shownResult; }
    bool hasUnsavedChanges() const { return m_unsaved; }
    // The costs of the plan last calculated, and what they came to; nothing for a plan without.
    const LoanCosts& shownCosts() const { return m_shownCosts; }
    const std::optional<HousingResult>& shownHousing() const { return m_shownHousing; }
    const std::optional<LoanDisclosure>& shownDisclosure() const { return m_shownDisclosure; }

    void onCalculate();
    void onExit();
    void onOpen();
    void onSave();
    void onPrint();
    void onHelp();
    void onShowPayments(bool yearTotals);
    void onRefinance();

    // Prints on `device` instead of the printer (tests); nullptr goes back to the printer.
    void setPrintDevice(TextDevice* device) { m_printDevice = device; }

private:
    void buildControls();
    void buildInputs(QWidget* body);
    void buildResults(QWidget* body);
    void buildCosts(QWidget* body);
    void wireChanges();
    // Reads the costs group: puts the principal its down payment leaves in the principal box,
    // and refuses with the reason a cost that does not read; empty when refused.
    std::optional<LoanCosts> takeCosts();
    // Refuses costs the loan cannot carry; false when refused.
    bool costsFit(const LoanCosts& costs, const PlanInputs& in);
    // The housing payment and disclosure of the plan just calculated, when it has costs.
    bool computeCosts(const LoanCosts& costs);
    void clearResults();
    void changed();
    void leave();
    void showResult();
    void refuse(const QString& reason);
    DataFileCommand fileCommand();
    bool readAndShow(const QString& path);
    // Calculates a plan just opened (not one whose file was refused).
    void calculateOpened();

    ProgramState& m_state;
    ScreenHost& m_host;
    std::optional<PlanInputs> m_shownInputs;
    std::optional<PlanResult> m_shownResult;
    LoanCosts m_shownCosts;
    std::optional<HousingResult> m_shownHousing;
    std::optional<LoanDisclosure> m_shownDisclosure;
    bool m_unsaved = false;
    bool m_showing = false; // putting a plan on the screen: its changes are no user's
    bool m_yearTotals = false;
    bool m_opened = false; // the last file read was put on the screen
    TextDevice* m_printDevice = nullptr;
    QuickHelpPanel* m_help = nullptr;

public:
    // The controls, each with its member name as its object name, by which tests find it.
    QScrollArea* scrollArea = nullptr;
    QLabel* principalCaption = nullptr;
    QLineEdit* principalBox = nullptr;
    QLabel* rateCaption = nullptr;
    QLineEdit* rateBox = nullptr;
    QLabel* termCaption = nullptr;
    QLineEdit* termBox = nullptr;
    QLabel* compoundingCaption = nullptr;
    QComboBox* compoundingBox = nullptr;
    QLabel* frequencyCaption = nullptr;
    QComboBox* frequencyBox = nullptr;
    QLabel* daysCaption = nullptr;
    QComboBox* daysBox = nullptr;
    QLabel* firstDateCaption = nullptr;
    QLineEdit* firstDateBox = nullptr;
    PlanCostsPanel* costs = nullptr; // the "Costs" group
    PlanEventsEditor* events = nullptr;
    QLabel* paymentCaption = nullptr;
    QLabel* paymentLabel = nullptr;
    QLabel* paymentsCaption = nullptr;
    QLabel* paymentsLabel = nullptr;
    QLabel* payoffDateCaption = nullptr;
    QLabel* payoffDateLabel = nullptr;
    QLabel* totalInterestCaption = nullptr;
    QLabel* totalInterestLabel = nullptr;
    QLabel* totalPaidCaption = nullptr;
    QLabel* totalPaidLabel = nullptr;
    QLabel* balloonCaption = nullptr;
    QLabel* balloonLabel = nullptr;
    QLabel* interestSavedCaption = nullptr;
    QLabel* interestSavedLabel = nullptr;
    QLabel* timeSavedCaption = nullptr;
    QLabel* timeSavedLabel = nullptr;
    QLabel* warningLabel = nullptr;
    PlanCostsResults* costsResults = nullptr; // the housing payment and the APR
    QLabel* showPaymentsCaption = nullptr;
    QRadioButton* allPaymentsOption = nullptr;
    QRadioButton* annualPaymentsOption = nullptr;
    QTabWidget* resultTabs = nullptr; // the schedule and the chart
    MsGrid* scheduleGrid = nullptr;
    PlanChartView* chartView = nullptr;
    QPlainTextEdit* helpText = nullptr;
    QFrame* commandButtons = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* refinanceButton = nullptr;
};
