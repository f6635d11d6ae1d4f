/*
 * Moves the loan items shared by schedule and comparison files between the program state, a
 * LoanFileItems record and a file's item stream. Each writer has a reader that takes the same
 * items in the same order, and each reader returns false at the first item that is missing or out
 * of range. Readers fill the record as they go, so a failed read can leave it partly filled.
 * ApplyLoanFileItems then puts a record read from a file into the state.
 */
#include "tables/loan_file_items.h"

#include "base/data_items.h"
#include "finance/frequencies.h"

#include <algorithm>
#include <cmath>

namespace {

// The marker that ends the first line of the current layouts, before its last number.
constexpr QStringView kLineEndMarker = u"O";

// Returns TakeItem's result, so the readers can chain items with && and stop at the first one that
// fails.
template <typename T> bool take(Item<T> item, T& target) {
    return TakeItem(std::move(item), target);
}

} // namespace

LoanFileItems LoanFileItemsFromState(const ProgramState& state, const QString& compoundingText,
                                     const QString& frequencyText) {
    LoanFileItems items;
    items.principal = state.LoanInputs.principal;
    items.ratePercent = float(state.LoanInputs.ratePercent);
    items.years = float(state.LoanInputs.years);
    items.compoundingText = compoundingText;
    items.frequencyText = frequencyText;
    items.daysInYearChoice = state.DaysInYearChoice;
    items.showPayments = state.ShowPayments;
    // Clamped so WritePrePayLines never writes more lines than ReadPrePayLines accepts back. For
    // example, a count of -3 is written as 0.
    items.prePayYears = std::clamp<int16_t>(state.PrePayYears, 0, kMaxPrePayLines);
    items.prePayCount = state.PrePayCount;
    items.prePayTable = state.PrePayTable;
    return items;
}

bool ReadLoanInputs(ItemReader& r, LoanFileItems& items) {
    Item<double> principal = r.readNumber();
    // Written as !(fabs < limit) so that a NaN principal is refused too, which a plain > test
    // would let through.
    if (!principal || !(std::fabs(principal.value) < kFileAmountLimit))
        return false;
    // Stored before the rate and years are read, so it stays in the record even when a later item
    // fails.
    items.principal = principal.value;
    // The boxes take no sign: a negative input is a damaged file.
    return take(r.readSingle(), items.ratePercent) && take(r.readSingle(), items.years) &&
           items.principal >= 0.0 && items.ratePercent >= 0.0f && items.years >= 0.0f &&
           take(r.readText(), items.compoundingText) && take(r.readText(), items.frequencyText);
}

void WriteLoanInputs(ItemWriter& w, const LoanFileItems& items) {
    w.number(items.principal);
    w.single(items.ratePercent);
    w.single(items.years);
    w.text(items.compoundingText);
    w.text(items.frequencyText);
}

bool ReadLoanOptions(ItemReader& r, LoanFileItems& items) {
    // Four int16 items, in the order WriteLoanOptions writes them.
    return take(r.readInt16(), items.daysInYearChoice) && take(r.readInt16(), items.showPayments) &&
           take(r.readInt16(), items.prePayYears) && take(r.readInt16(), items.prePayCount);
}

void WriteLoanOptions(ItemWriter& w, const LoanFileItems& items) {
    w.integer(items.daysInYearChoice);
    w.integer(items.showPayments);
    w.integer(items.prePayYears);
    w.integer(items.prePayCount);
}

bool KnownChoiceTexts(const LoanFileItems& items) {
    // A compounding text counts as known when CompoundsPerYear gives anything but 0.
    return CompoundsPerYear(items.compoundingText) != 0 && FindFrequency(items.frequencyText);
}

bool TypedDaysFromFile(float days) {
    return days >= 363.0f && days <= 365.25f;
}

void WriteFirstLineEnd(ItemWriter& w, int16_t number) {
    // The marker comes first and the number closes the line, the order ReadFirstLineEnd reads them
    // in.
    w.text(kLineEndMarker);
    w.integer(number);
    w.endLine();
}

bool ReadFirstLineEnd(ItemReader& r, int16_t* number) {
    // The marker is not checked: it only marks the layout by being there.
    QString marker;
    int16_t value = 0;
    if (!take(r.readText(), marker) || !take(r.readInt16(), value))
        return false;
    // With no pointer, the two items are read only to move past them.
    if (number)
        *number = value;
    return true;
}

bool ReadPrePayLines(ItemReader& r, LoanFileItems& items) {
    // The count decides how many lines follow: checked before anything is read from them.
    if (items.prePayYears < 0 || items.prePayYears > kMaxPrePayLines)
        return false;
    PrePayLines& lines = items.prePayTable;
    lines.clear();
    // Rows count from 1, so a count of 0 reads nothing. Each row is two money items, the year
    // number and then the amount.
    for (int row = 1; row <= items.prePayYears; ++row) {
        if (!take(r.readMoney(), lines(row, PrePayCol::YearNumber)) ||
            !take(r.readMoney(), lines(row, PrePayCol::Amount)))
            return false;
    }
    return true;
}

void WritePrePayLines(ItemWriter& w, const LoanFileItems& items) {
    // The count itself is not written here: it goes out with the options.
    for (int row = 1; row <= items.prePayYears; ++row) {
        w.money(items.prePayTable(row, PrePayCol::YearNumber));
        w.money(items.prePayTable(row, PrePayCol::Amount));
        w.endLine();
    }
}

void ApplyLoanFileItems(ProgramState& state, const LoanFileItems& items, float typedDays) {
    state.LoanInputs.principal = items.principal;
    state.LoanInputs.ratePercent = items.ratePercent;
    state.LoanInputs.years = items.years;
    // Only the typed choice passes typedDays; any other choice ignores it.
    if (items.daysInYearChoice == kDaysInYearTyped)
        ApplyDaysInYearChoice(state, kDaysInYearTyped, typedDays);
    else
        ApplyDaysInYearChoice(state, items.daysInYearChoice); // another value changes nothing
    state.PrePayTable = items.prePayTable;
    state.PrePayYears = items.prePayYears;
    // Runs after the table and its count are stored, so it works on the lines just read.
    RecountAdditionalPayments(state);
}
