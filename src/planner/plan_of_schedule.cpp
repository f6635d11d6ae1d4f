#include "planner/plan_of_schedule.h"

#include "base/dates.h"
#include "finance/frequencies.h"

#include <cmath>

std::optional<PlanInputs> PlanOfSchedule(const ScheduleInputs& in) {
    const ScheduleOutcome outcome = ComputeSchedule(in);
    if (!outcome.ok())
        return std::nullopt;
    PlanInputs plan;
    // The schedule keeps the principal typed to the cent and the rate as typed in floating
    // values; the nearest cent and the rate's shortest decimal give back the digits typed.
    const std::optional<int32_t> rate = RateMicroOfTyped(in.ratePercent);
    if (!rate || *rate > kMaxRateMicro)
        return std::nullopt;
    plan.principalCents = std::llround(in.principal * 100.0);
    plan.rateMicro = *rate;
    plan.termMonths = int(std::lround(double(in.years) * 12.0));
    plan.compoundsPerYear = CompoundingRowOf(in.compounding).compoundsPerYear;
    plan.frequency = in.frequency;
    // The choices of the days in the year are 365.25, 365, 364 and 363, or a count typed with
    // at most two decimals: kept to the hundredth.
    plan.daysInYear = double(std::lround(double(in.daysInYear) * 100.0)) / 100.0;
    if (in.viewPaymentDates)
        plan.firstDate = in.firstPaymentDate;
    for (const AppliedPrePayment& p : outcome.result->additionalPaymentsApplied) {
        // Ten-thousandths to cents, a half away from zero; the amounts were typed to the cent.
        const int64_t raw = p.amount.raw();
        const int64_t cents = (raw >= 0 ? raw + 50 : raw - 50) / 100;
        plan.events.push_back({PlanEventKind::LumpSum, p.paymentNumber, 0, cents});
    }
    if (!CheckPlanInputs(plan).ok())
        return std::nullopt;
    return plan;
}
