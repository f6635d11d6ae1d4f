#include "afford/afford_solver.h"

#include "app/money.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Placeholder until the shared frequency tables are available: the compounding texts with
// their compounding periods per year, compared exactly (leading blanks included).
std::optional<int> localCompoundsPerYear(QStringView text) {
    struct Row {
        QStringView text;
        int perYear;
    };
    static constexpr Row rows[] = {
        {u"      Monthly", 12}, {u"    Bimonthly", 6}, {u"    Quarterly", 3},
        {u"   Semiannual", 2},  {u"       Annual", 1},
    };
    for (const auto& row : rows)
        if (row.text == text)
            return row.perYear;
    return std::nullopt;
}

// Placeholder until the shared frequency tables are available: the interest rate per month.
// The rate goes through a 32-bit float because the other calculators hold entered rates in
// that width, and the same rate must give the same factor everywhere.
double localMonthlyRateFactor(double rate, int compoundsPerYear) {
    const float r = float(rate / 100.0);
    const double g = 1.0 + double(r) / compoundsPerYear;
    return Power(g, compoundsPerYear / 12.0) - 1.0;
}

bool isFinite(double x) {
    return std::isfinite(x);
}

// Rates whose fraction does not fit a 32-bit float cannot be narrowed without overflow.
bool rateFitsFloat(double rate) {
    return isFinite(rate) && std::fabs(rate / 100.0) <= double(std::numeric_limits<float>::max());
}

} // namespace

AffordResult SolveAffordability(AffordValues& values, QStringView compounding, SolveFor target) {
    double* solved = target == SolveFor::Payment     ? &values.MonthlyPayment
                     : target == SolveFor::Principal ? &values.Principal
                                                     : &values.Years;
    *solved = 0.0;

    const auto fail = [](AffordFailure f) { return AffordResult{f, 0.0}; };

    const std::optional<int> m = localCompoundsPerYear(compounding);
    if (!m || !rateFitsFloat(values.AnnualRate))
        return fail(AffordFailure::MissingEntry);
    const double i = localMonthlyRateFactor(values.AnnualRate, *m);
    if (!isFinite(i))
        return fail(AffordFailure::MissingEntry);

    const double P = values.Principal;
    const double N = values.Years;
    const double A = values.MonthlyPayment;
    double result = 0.0;

    switch (target) {
    case SolveFor::Payment: {
        const double d = Power(1.0 + i, 12.0 * N);
        if (P == 0.0)
            return fail(AffordFailure::MissingEntry);
        // d is 1 at 0 % or 0 years: the quotient has no value, it is not a payment of 0.
        if (!isFinite(d) || d - 1.0 == 0.0)
            return fail(AffordFailure::MissingEntry);
        result = ((i * d) * P) / (d - 1.0);
        break;
    }
    case SolveFor::Principal: {
        const double d = Power(1.0 + i, 12.0 * N);
        if (A == 0.0)
            return fail(AffordFailure::MissingEntry);
        if (!isFinite(d) || d - 1.0 == 0.0)
            return fail(AffordFailure::MissingEntry);
        const double perUnit = (i * d) / (d - 1.0);
        if (perUnit == 0.0 || !isFinite(perUnit))
            return fail(AffordFailure::MissingEntry);
        result = A / perUnit;
        break;
    }
    case SolveFor::Years: {
        // Closed form of the annuity; the logarithms have no value when the payment does
        // not exceed the monthly interest, and the divisor is 0 at 0 %.
        const double rest = A - i * P;
        const double growth = 1.0 + i;
        if (!(A > 0.0) || !(rest > 0.0) || !(growth > 0.0))
            return fail(AffordFailure::PaymentTooSmall);
        const double divisor = 12.0 * NaturalLog(growth);
        if (divisor == 0.0 || !isFinite(divisor))
            return fail(AffordFailure::PaymentTooSmall);
        result = (NaturalLog(A) - NaturalLog(rest)) / divisor;
        if (!isFinite(result) || result > kAffordMaxYears)
            return fail(AffordFailure::PaymentTooSmall);
        break;
    }
    }

    if (!isFinite(result))
        return fail(AffordFailure::MissingEntry);

    // The total uses the unrounded solved value together with the given ones.
    const double n = target == SolveFor::Years ? result : N;
    const double a = target == SolveFor::Payment ? result : A;
    const double p = target == SolveFor::Principal ? result : P;
    const double total = ((12.0 * n) * a) - p;
    if (!isFinite(total))
        return fail(AffordFailure::MissingEntry);

    *solved = result;
    return AffordResult{AffordFailure::None, total};
}

QString AffordFailureText(AffordFailure failure) {
    switch (failure) {
    case AffordFailure::PaymentTooSmall:
        return QStringLiteral("Payment is too small, repayment would take over 40 years.");
    case AffordFailure::MissingEntry:
        return QStringLiteral("Check for a missing entry in yellow input boxes and replace it.");
    case AffordFailure::None:
        break;
    }
    return QString();
}
