#pragma once
// The payment loop of the schedule engine: the payment rows of a loan plan, with the yearly
// additional-payment checks among them. Used by the engine only.

#include "finance/frequencies.h"
#include "finance/lender_loop.h"
#include "tables/schedule_engine.h"

#include <QDate>
#include <optional>

// Everything the loop needs, worked out once before it runs.
struct LoanPlan {
    const FrequencyRow* frequency = nullptr;
    int paymentsPerYear = 0;
    double principal = 0.0;
    double rate = 0.0; // i, per payment period
    double payment = 0.0;
    double plainPlanTotal = 0.0;
    int paymentsToRun = 0;
    std::optional<QDate> firstDate;
};

// The loop figures after the last payment run.
struct PaymentLoopEnd {
    int N = 0;                     // payments run
    double B = 0.0;                // balance, also past a payment that found the loan repaid
    double sumI = 0.0;             // running sum of interest
    double balanceOfLastRow = 0.0; // balance after payment N
};

// The loan of a schedule's inputs over `years` as the lender's loop takes it, at the rate as
// typed and without additional payments; empty when the loop cannot hold it (a rate beyond
// 1,000 %, a term beyond 40 years, days in the year outside 363 to 365.25 for weekly payments).
std::optional<PlanInputs> LenderPlanOf(const ScheduleInputs& in, float years);

// Payments 1..N into `rows` (row 0 all zero, rows beyond N unwritten) without their dates,
// and the additional payments applied into result.additionalPaymentsApplied. With `pairwise`
// the amounts are rounded two at a time where the loop can vouch for them, otherwise each on
// its own; the rows are the same either way. With in.roundToCents the payment (plan.payment)
// and each interest charge are rounded to the cent on the lender's loop at the rate as typed,
// and the last payment settles the balance.
ScheduleFailure RunPaymentLoop(const ScheduleInputs& in, const LoanPlan& plan, bool pairwise,
                               ScheduleResult& result, PaymentLoopEnd& end);
