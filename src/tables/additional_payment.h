#pragma once
// The yearly additional-payment check of the payment loop, for either rounding of its rows.
// Everything is inline: the check runs inside the loop, whose figures stay in registers only
// as long as it calls nothing.

#include "base/money.h"
#include "base/program_state.h"
#include "tables/schedule_engine.h"

#include <array>
#include <cstdint>
#include <optional>

// The additional payments the loop applied, kept in place until the loop ends (a push onto the
// result's list would be a call) so that a stretch run again can also take its own back.
struct AppliedPayments {
    // There is one check a year and none past the last year of the table.
    std::array<std::array<int16_t, 2>, kMaxYearRows> kAndYear;
    int count = 0;

    bool full() const { return count == int(kAndYear.size()); }
    void add(int k, int year) { kAndYear[std::size_t(count++)] = {int16_t(k), int16_t(year)}; }
    // Appends them to result.additionalPaymentsApplied in the order applied.
    void moveTo(const ScheduleInputs& in, ScheduleResult& result) {
        const int16_t month = PrePayMonthOfCode(in.prePayMonth);
        for (int n = 0; n < count; ++n) {
            const int k = kAndYear[std::size_t(n)][0];
            const int year = kAndYear[std::size_t(n)][1];
            result.additionalPaymentsApplied.push_back(
                {int16_t(year), in.prePayTable(year, PrePayCol::YearNumber), month, int16_t(k),
                 in.prePayTable(year, PrePayCol::Amount)});
        }
        count = 0;
    }
};

// The balance and the principal part of a check rounded to ten-thousandths, and whether each
// could be.
struct CheckFigures {
    Money balance;
    Money part;
    bool balanceRounded;
    bool partRounded;
};

// The check before payment k, in year `year`: the amount entered for that year raises the
// principal part `part` when it stays below the balance less `previousPart`, the stored
// principal part of the payment before. `rounding.checkFigures` rounds the balance and the
// part as the rows are rounded; an amount above zero that raised the part is applied.
template <typename Rounding>
inline ScheduleFailure ApplyAdditionalPayment(const ScheduleInputs& in, int k, int year,
                                              double balance, double& part, Money previousPart,
                                              Rounding& rounding, AppliedPayments& applied) {
    if (year > kMaxYearRows || applied.full())
        return ScheduleFailure::TooManyYears;
    const CheckFigures rounded = rounding.checkFigures(balance, part);
    if (!rounded.balanceRounded)
        return ScheduleFailure::OutOfRange;
    const std::optional<Money> ceiling = Money::CheckedDifference(rounded.balance, previousPart);
    if (!ceiling)
        return ScheduleFailure::OutOfRange;
    const Money amount = in.prePayTable(year, PrePayCol::Amount);
    if (amount < *ceiling) {
        // The part counts only here: a part that cannot be rounded fails only when raised.
        const std::optional<Money> raised =
            rounded.partRounded ? Money::CheckedSum(rounded.part, amount) : std::nullopt;
        if (!raised)
            return ScheduleFailure::OutOfRange;
        part = raised->toDouble();
        if (amount > Money())
            applied.add(k, year);
    }
    return ScheduleFailure::None;
}
