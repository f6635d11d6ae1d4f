// The planner's costs: the "Costs" group read into the plan's costs (the down payment giving
// the principal), refused with its reason when a cost cannot stand, and the housing payment
// and disclosure of a calculated plan put beside its results.

#include "planner/planner_screen.h"

#include "base/messages.h"
#include "planner/plan_costs_panel.h"
#include "planner/plan_texts.h"
#include "planner/refinance_dialog.h"
#include "widgets/message_box.h"
#include "widgets/screen_parts.h"

#include <QLineEdit>
#include <QPushButton>

void PlannerScreen::buildCosts(QWidget* body) {
    costs = new PlanCostsPanel(m_state, body);
    costsResults = new PlanCostsResults(body);
    costs->setOpen(false);
    connect(costs, &PlanCostsPanel::costsChanged, this, &PlannerScreen::changed);
    refinanceButton =
        NewButton(body, "refinanceButton", QStringLiteral("Re&finance\u2026"), EnterKey::Presses);
    // Beside the costs' toggle: the refinance starts from the plan with or without them.
    costs->addBesideToggle(refinanceButton);
    connect(refinanceButton, &QPushButton::clicked, this, &PlannerScreen::onRefinance);
}

void PlannerScreen::onRefinance() {
    // The loan as it stands comes from the plan shown: calculated, and unchanged since.
    if (!m_shownResult) {
        refuse(QStringLiteral("Calculate the plan first: the refinance starts from its "
                              "schedule."));
        return;
    }
    RefinanceDialog dialog(m_state, *m_shownInputs, *m_shownResult, this);
    dialog.exec();
}

std::optional<LoanCosts> PlannerScreen::takeCosts() {
    std::variant<TypedCosts, QString> typed = costs->typedCosts();
    if (const QString* reason = std::get_if<QString>(&typed)) {
        costs->setOpen(true);
        refuse(*reason);
        return std::nullopt;
    }
    const TypedCosts& read = std::get<TypedCosts>(typed);
    if (read.down) {
        const std::optional<int64_t> principal =
            PrincipalAfterDown(read.costs.valueCents, *read.down);
        if (!principal) {
            costs->setOpen(true);
            refuse(LoanCostsErrorText(LoanCostsError::DownPayment));
            return std::nullopt;
        }
        // The principal is the value less the down payment; the box shows it as if typed, so
        // that what is saved and printed is the loan itself.
        if (*principal > 0)
            principalBox->setText(PlanAmountText(*principal, u""));
    }
    // A down payment of the whole value leaves nothing to lend: said as such, not as a bad
    // principal.
    if (read.down && PrincipalAfterDown(read.costs.valueCents, *read.down) == int64_t(0)) {
        costs->setOpen(true);
        refuse(LoanCostsErrorText(LoanCostsError::NothingLent));
        return std::nullopt;
    }
    return read.costs;
}

bool PlannerScreen::costsFit(const LoanCosts& c, const PlanInputs& in) {
    if (const LoanCostsError error = CheckLoanCosts(c, in.principalCents);
        error != LoanCostsError::None) {
        costs->setOpen(true);
        refuse(LoanCostsErrorText(error));
        return false;
    }
    return true;
}

bool PlannerScreen::computeCosts(const LoanCosts& c) {
    m_shownCosts = c;
    m_shownHousing.reset();
    m_shownDisclosure.reset();
    // A plan without costs is shown as it always was.
    if (c == LoanCosts{})
        return true;
    HousingOutcome housing = ComputeHousing(*m_shownInputs, *m_shownResult, c);
    if (!housing.ok()) {
        if (housing.error == LoanCostsError::None)
            ShowMessage(m_state, Msg::WrongEntry, this);
        else
            refuse(LoanCostsErrorText(housing.error));
        return false;
    }
    m_shownDisclosure = ComputeDisclosure(*m_shownInputs, *m_shownResult, *housing.result, c);
    m_shownHousing = std::move(housing.result);
    return true;
}
