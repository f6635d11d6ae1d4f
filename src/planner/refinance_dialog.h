#pragma once
// The planner's "Refinance…" dialog: the calculated plan as it stands after a chosen payment
// against a new loan (rate, term, points, closing costs paid in cash or added to the loan),
// with both payments, what each payment saves, the break-even payment, the interest left and
// the total cost of each from now. Every figure comes from tables/refinance; the dialog reads
// boxes and shows texts.

#include "finance/lender_loop.h"
#include "tables/refinance.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <variant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramState;

class RefinanceDialog : public QDialog {
    Q_OBJECT
public:
    RefinanceDialog(ProgramState& state, const PlanInputs& inputs, const PlanResult& plan,
                    QWidget* parent);

    // The comparison typed, or the reason in words when it cannot be made.
    std::variant<RefinanceInputs, QString> typedRefinance() const;
    // Computes and shows the figures; a refusal shows its reason in a message box.
    void onCalculate();
    const std::optional<RefinanceResult>& shownResult() const { return m_shown; }

    QLabel* loanNowLabel = nullptr; // the balance, rate and payments left after the payment
    QLineEdit* afterPaymentBox = nullptr;
    QLineEdit* newRateBox = nullptr;
    QLineEdit* newTermBox = nullptr;
    QLineEdit* pointsBox = nullptr;
    QLineEdit* closingCostsBox = nullptr;
    QCheckBox* financeCostsBox = nullptr;
    QLabel* oldPaymentLabel = nullptr;
    QLabel* newPaymentLabel = nullptr;
    QLabel* differenceLabel = nullptr;
    QLabel* breakEvenLabel = nullptr;
    QLabel* oldInterestLabel = nullptr;
    QLabel* newInterestLabel = nullptr;
    QLabel* oldTotalLabel = nullptr;
    QLabel* newTotalLabel = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void clearFigures();
    void showLoanNow();

    ProgramState& m_state;
    const PlanInputs& m_inputs;
    const PlanResult& m_plan;
    std::optional<RefinanceResult> m_shown;
};

// The words of a refinance refused by its check.
QString RefinanceErrorText(RefinanceError error);
