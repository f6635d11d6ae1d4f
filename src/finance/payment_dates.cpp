#include "finance/payment_dates.h"

#include "base/dates.h"

QDate PaymentDate(DateStep step, QDate first, int k, QDate previous) {
    switch (step) {
    case DateStep::Month: return AddMonths(first, k - 1);
    // Odd payments fall a month apart, each even one 14 days after the odd one before it.
    case DateStep::HalfMonth:
        return (k % 2 == 1) ? AddMonths(first, (k - 1) / 2) : AddDays(previous, 14);
    case DateStep::TwoWeeks: return AddDays(first, int64_t(14) * (k - 1));
    case DateStep::OneWeek: return AddDays(first, int64_t(7) * (k - 1));
    }
    return first;
}
