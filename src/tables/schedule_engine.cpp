#include "tables/schedule_engine.h"

ScheduleOutcome ComputeSchedule(const ScheduleInputs&) { return {}; }
