#pragma once
// The lender's loop: a loan repaid in whole cents at the annual rate exactly as typed, with the
// events real loans have (extra payments, lump sums, rate changes, interest only, a balloon).
// Numbers and enums in, numbers out; Qt Core for the dates only, never a text or a window.

#include "finance/frequencies.h"

#include <QDate>
#include <cstdint>
#include <optional>
#include <vector>

// Annual rates are kept as typed, in millionths of a percent: 6.738 % is 6,738,000 and
// 5.4375 % (5 7/16) is 5,437,500. The largest rate the boxes take is 99.999 %.
inline constexpr int32_t kRateMicroPerPercent = 1'000'000;
inline constexpr int32_t kRateDecimals = 6;
inline constexpr int32_t kMaxRateMicro = 99'999'000;
// The largest rate the loop itself takes, 1,000 %, for the schedules, whose boxes take more.
inline constexpr int32_t kMaxLoopRateMicro = 1'000'000'000;

// The largest principal and payment the planner's boxes, its file and `kestrane-cli plan`
// take, in cents: 999,999,999.99.
inline constexpr int64_t kMaxAmountCents = 99'999'999'999;
// The largest amount the loop itself takes, in cents, for the schedules, whose boxes take more:
// balances stay below 2^50 cents, where a double holds them and their charges exactly.
inline constexpr int64_t kMaxLoopCents = 999'999'999'999'999;

enum class PlanEventKind : int8_t {
    Extra,                 // `cents` more with every payment from `payment` to `lastPayment`
    LumpSum,               // `cents` more with `payment`
    RateChange,            // `rateMicro` from `payment` on, the payment recast
    RateChangeKeepPayment, // `rateMicro` from `payment` on, the payment kept
    InterestOnly,          // the first `count` payments pay their interest only
    Balloon,               // the payment sized over `count` months; the balance due at the term
};

struct PlanEvent {
    PlanEventKind kind = PlanEventKind::LumpSum;
    int payment = 1;       // the payment it takes effect with (from 1)
    int lastPayment = 0;   // Extra: the last payment with the extra; 0 for every one to the end
    int64_t cents = 0;     // Extra, LumpSum
    int32_t rateMicro = 0; // RateChange, RateChangeKeepPayment
    int count = 0;         // InterestOnly: payments; Balloon: months of amortization
    // LumpSum: it goes with its payment only while it stays below the balance less the
    // principal part of the payment before, as the schedules' yearly additional payments do;
    // otherwise that payment goes without it and the result lists it as held back.
    bool onlyBelowBalance = false;

    bool operator==(const PlanEvent&) const = default;
};

struct PlanInputs {
    int64_t principalCents = 0;
    int32_t rateMicro = 0;
    int compoundsPerYear = 12; // 12, 6, 4, 2 or 1
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    // The days in the year of two-weekly and weekly payments, which give their periods a year:
    // 365.25, 365, 364 or 363 by the table's constants, anything between by days / 14 and / 7.
    double daysInYear = 365.0;
    int termMonths = 0;
    std::optional<QDate> firstDate;
    std::vector<PlanEvent> events;
    // A payment given instead of the annuity on the principal, in cents (a payment the user
    // chose, as the affordability calculator takes it). Rate changes and interest only still
    // recast it.
    std::optional<int64_t> paymentCents;

    bool operator==(const PlanInputs&) const = default;
};

// Why a plan's inputs cannot be computed. `event` names the event at fault (from 0), or -1.
enum class PlanInputError : int8_t {
    None,
    Principal,         // not above zero, or beyond kMaxLoopCents
    Rate,              // outside 0 to kMaxLoopRateMicro
    Term,              // no payments, or beyond 40 years
    Days,              // days in the year outside 363 to 365.25
    Compounding,       // not 12, 6, 4, 2 or 1 a year
    EventPayment,      // at payment 0, or beyond the term's payments (an extra's range reversed)
    EventAmount,       // an extra or lump sum below zero or beyond kMaxLoopCents
    EventRate,         // a new rate outside 0 to kMaxLoopRateMicro
    InterestOnlyCount, // not below the term's payments
    BalloonTerm,       // an amortization not longer than the term
    TwiceGiven,        // a second interest-only period or balloon
    Payment,           // a given payment not above zero, or beyond kMaxLoopCents
};

struct PlanInputCheck {
    PlanInputError error = PlanInputError::None;
    int event = -1;
    bool ok() const { return error == PlanInputError::None; }
};

PlanInputCheck CheckPlanInputs(const PlanInputs& in);

// The payment periods a year of two-weekly and weekly payments for `daysInYear`.
struct WeekPeriods {
    double twoWeeks;
    double oneWeek;
};
WeekPeriods WeekPeriodsOfDays(double daysInYear);

// The payments of the term: 12 a year for monthly payments, the frequency's whole payments a
// year for the others.
int TermPayments(const PlanInputs& in);

struct PlanRow {
    int number = 0;        // the payment, from 1
    QDate date;            // with a first payment date
    int32_t rateMicro = 0; // the annual rate in force
    int64_t amount = 0;    // paid with this payment, extra included
    int64_t interest = 0;
    int64_t principal = 0; // extra included; below zero when interest went unpaid
    int64_t extra = 0;     // the extra and lump sums of this payment that went to principal
    int64_t balance = 0;   // after this payment

    bool operator==(const PlanRow&) const = default;
};

// Takes the rows of a plan as the loop works them out, in order, a few at a time, so that a
// caller keeping them in a form of its own need not hold them twice.
class PlanRowSink {
public:
    virtual void take(const PlanRow* rows, int count) = 0;

protected:
    ~PlanRowSink() = default;
};

// Drops the rows, for a caller that wants only a plan's totals.
class DroppedRows final : public PlanRowSink {
public:
    void take(const PlanRow*, int) override {}
};

enum class PlanFailure : int8_t {
    None,
    BadInputs,  // CheckPlanInputs names the fault
    OutOfRange, // an amount beyond what the loop keeps exact
};

struct PlanResult {
    // The scheduled payment of principal and interest: of payment 1, or, after an interest-only
    // start, of the first payment that amortizes.
    int64_t payment = 0;
    std::vector<PlanRow> rows;
    // The payments the plan ran: as many as `rows` when the rows are kept, also where they
    // were dropped or handed to a sink.
    int paymentsRun = 0;
    int64_t totalInterest = 0;
    int64_t totalPaid = 0;
    // The balance the last payment of a balloon plan pays beyond the scheduled payment.
    int64_t balloon = 0;
    // Left owing when a plan that runs until repaid reached its last allowed payment.
    int64_t unpaidBalance = 0;
    // Against the same plan without extras and lump sums.
    int64_t interestSaved = 0;
    int paymentsSaved = 0;
    // The first payment that did not cover its interest (the rest added to the balance); 0
    // when every one did.
    int negativeAmortizationFrom = 0;
    // The events (indexes into PlanInputs::events) that came after the loan was repaid.
    std::vector<int> notApplied;
    // The lump sums with `onlyBelowBalance` their payment went without.
    std::vector<int> heldBack;

    int payments() const { return paymentsRun; }
    QDate payoffDate() const { return rows.empty() ? QDate() : rows.back().date; }
};

struct PlanOutcome {
    PlanFailure failure = PlanFailure::None;
    PlanInputCheck check;
    std::optional<PlanResult> result;
    bool ok() const { return failure == PlanFailure::None && result.has_value(); }
};

// Runs the plan, and the same plan without extras and lump sums for the savings.
PlanOutcome ComputePlan(const PlanInputs& in);
// Runs the plan alone: its rows and totals, without the savings (left at zero).
PlanOutcome ComputePlanWithoutSavings(const PlanInputs& in);
// The same with the rows handed to `rows` as they are worked out rather than kept in the
// result, whose `rows` stay empty; no payment dates are worked out.
PlanOutcome ComputePlanWithoutSavings(const PlanInputs& in, PlanRowSink& rows);

// The scheduled payment of payment 1 in cents: the given one, or the annuity over the term
// (over the amortization of a balloon), rounded to the cent. Empty for inputs
// CheckPlanInputs refuses.
std::optional<int64_t> PlanPayment(const PlanInputs& in);

// The rate a user typed, from the number a box read it into: the shortest decimal that reads
// back as the same number (6.738 from the float 6.7379999), in millionths of a percent,
// rounded there a half away from zero. Empty when it is below zero, above 1,000 % or not a
// number.
std::optional<int32_t> RateMicroOfTyped(float percent);
std::optional<int32_t> RateMicroOfTyped(double percent);

namespace lender_detail {
// ComputePlan with every row on the general path, without the plain path it takes between
// changes; kept so that the two can be compared.
PlanOutcome ComputePlanRowByRow(const PlanInputs& in);
// The interest on `balanceCents` for one period at an annual rate of `rateMicro` millionths of
// a percent paid twelve times a year and compounded monthly: balance x rate / 12, rounded to
// the cent a half away from zero, in integers.
int64_t MonthlyInterestCents(int64_t balanceCents, int32_t rateMicro);
// The rate per payment period, (1 + r/c)^(c/p) - 1, from the rate as typed.
double PeriodRate(int32_t rateMicro, int compoundsPerYear, double periodsPerYear);
} // namespace lender_detail
