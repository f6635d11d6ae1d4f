#pragma once
// The affordability computation: from four values of a mortgage repaid monthly and a
// compounding choice it solves for the payment, the principal or the years and gives the
// total interest. QtCore only; knows nothing of windows or of the program state.

#include <QString>
#include <QStringView>

// The four values of one affordability question, in full precision (nothing is rounded to
// cents here; only the screen's renderings round).
struct AffordValues {
    double Principal = 0.0;      // currency units
    double AnnualRate = 0.0;     // percent: 6.5 means 6.5 %
    double Years = 0.0;          // whole when typed, may carry a fraction when solved for
    double MonthlyPayment = 0.0; // principal and interest, currency units
};

enum class SolveFor { Payment, Principal, Years };

enum class AffordFailure {
    None,
    PaymentTooSmall, // years: the payment does not cover the interest, 0 %, or over 40 years
    MissingEntry,    // a 0 where it divides, an unknown compounding text, any overflow
};

struct AffordResult {
    AffordFailure failure = AffordFailure::None;
    double TotalInterest = 0.0; // meaningful only when ok()
    bool ok() const { return failure == AffordFailure::None; }
};

// The longest period the solver accepts when it computes the years (40 itself is accepted).
inline constexpr double kAffordMaxYears = 40.0;

// Solves `values` for `target` with the compounding choice given by its exact list text
// ("      Monthly", "    Quarterly", ...). Only the target value is changed: it is set to 0
// first and, on success, to the computed number; on failure it stays 0. Never throws and
// never yields a NaN or an infinity: every arithmetic failure becomes one of the failures.
// With `toTheCent` (RoundToCents) a solved payment or principal is rounded to the cent and
// the total interest is that of the monthly schedule a lender works from them: each month's
// interest rounded to the cent, the last payment settling the balance (after the years
// rounded up to whole months when they were solved).
AffordResult SolveAffordability(AffordValues& values, QStringView compounding, SolveFor target,
                                bool toTheCent = false);

// What the screen shows for a failure; empty for None.
QString AffordFailureText(AffordFailure failure);
