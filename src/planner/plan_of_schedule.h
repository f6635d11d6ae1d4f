#pragma once
// A loan of the tables screen as a plan: its principal, rate, term, compounding, frequency,
// days and first payment date, and each additional payment the schedule applied as a lump
// sum with the payment it went with. Numbers in, numbers out; QtCore only.

#include "finance/lender_loop.h"
#include "tables/schedule_engine.h"

#include <optional>

// Nothing when the schedule's inputs cannot be computed (no principal, a wrong date).
std::optional<PlanInputs> PlanOfSchedule(const ScheduleInputs& in);
