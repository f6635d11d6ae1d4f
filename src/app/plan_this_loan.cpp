/*
 * Turns the loan on the tables screen into a planner plan from a grid action. It reads the
 * screen's compounding and frequency texts, builds the plan from the state's schedule inputs, then
 * closes the tables screen before opening the planner with that plan.
 */
#include "app/plan_this_loan.h"

#include "app/main_menu.h"
#include "base/dates.h"
#include "base/messages.h"
#include "finance/frequencies.h"
#include "planner/plan_of_schedule.h"
#include "planner/planner_screen.h"
#include "tables/schedule_engine.h"
#include "tables/tables_screen.h"
#include "widgets/message_box.h"
#include "widgets/ms_grid.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>

QAction* AddPlanThisLoanAction(TablesScreen& tables, ProgramState& state, MainMenu& menu) {
    auto* action = new QAction(QStringLiteral("Plan This Loan…"), tables.scheduleGrid);
    action->setObjectName(QStringLiteral("planThisLoanAction"));
    tables.scheduleGrid->addAction(action);
    // The guarded pointer lets the handler see whether the tables screen has been deleted since
    // the action was added.
    QPointer<TablesScreen> screen(&tables);
    QObject::connect(action, &QAction::triggered, &menu, [screen, &state, &menu] {
        if (!screen)
            return;
        const std::optional<Compounding> compounding =
            CompoundingOfText(screen->compoundingBox->currentText());
        const std::optional<PaymentFrequency> frequency =
            FrequencyOfText(screen->frequencyBox->currentText());
        std::optional<PlanInputs> plan;
        if (compounding && frequency)
            plan = PlanOfSchedule(
                ScheduleInputsFromState(state, *compounding, *frequency, QLocale(), Today()));
        // An unreadable compounding or frequency text and a loan that yields no plan both give the
        // same wrong-entry message, and the tables screen stays open.
        if (!plan) {
            ShowMessage(state, Msg::WrongEntry, screen);
            return;
        }
        // The planner takes the loan's place: everything it needs is in the plan now.
        screen->leaveScreen();
        if (auto* planner =
                qobject_cast<PlannerScreen*>(menu.openCalculator(MenuScreen::LoanPlanner)))
            planner->showPlan(*plan, true);
    });
    return action;
}
