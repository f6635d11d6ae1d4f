#pragma once
// The payment loop of the schedule engine: the payment rows of a loan plan, with the yearly
// additional-payment checks among them. Used by the engine only.

#include "finance/frequencies.h"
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
    // The payment and rate of twelve payments a year, which savings are measured against when
    // payments are rounded to the cent.
    double monthlyPayment = 0.0;
    double monthlyRate = 0.0;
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

// Payments 1..N into `rows` (row 0 all zero, rows beyond N unwritten) without their dates,
// and the additional payments applied into result.additionalPaymentsApplied. With `pairwise`
// the amounts are rounded two at a time where the loop can vouch for them, otherwise each on
// its own; the rows are the same either way. With in.roundToCents the payment (plan.payment)
// and each interest charge are rounded to the cent and the last payment settles the balance.
ScheduleFailure RunPaymentLoop(const ScheduleInputs& in, const LoanPlan& plan, bool pairwise,
                               ScheduleResult& result, PaymentLoopEnd& end);
