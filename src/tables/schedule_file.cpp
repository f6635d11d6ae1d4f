#include "tables/schedule_file.h"

#include "base/data_items.h"
#include "finance/frequencies.h"
#include "tables/schedule_engine.h"

#include <algorithm>
#include <cmath>

namespace {

// The two values that end the first line of the current layout.
constexpr QStringView kLineEndMarker = u"O";
constexpr int16_t kLineEndNumber = 0;

template <typename T> bool take(Item<T> item, T& target) {
    return TakeItem(std::move(item), target);
}

bool readRecord(ItemReader& r, ScheduleFileLayout layout, ScheduleFileRecord& out) {
    out.layout = layout;
    Item<double> principal = r.readNumber();
    if (!principal || !(std::fabs(principal.value) < kFileAmountLimit))
        return false;
    out.principal = principal.value;
    if (!take(r.readSingle(), out.ratePercent) || !take(r.readSingle(), out.years) ||
        !take(r.readText(), out.compoundingText) || !take(r.readText(), out.frequencyText) ||
        !take(r.readText(), out.firstPaymentDate) || !take(r.readInt16(), out.viewPaymentDates) ||
        !take(r.readInt16(), out.daysInYearChoice) || !take(r.readInt16(), out.showPayments) ||
        !take(r.readInt16(), out.prePayYears) || !take(r.readInt16(), out.prePayCount) ||
        !take(r.readInt16(), out.tableKind))
        return false;
    // The choice boxes list only their own texts; a file naming another is of no use.
    if (CompoundsPerYear(out.compoundingText) == 0 || !FindFrequency(out.frequencyText))
        return false;
    if (layout == ScheduleFileLayout::Current) {
        if (!take(r.readSingle(), out.daysInYear) || !ReadFirstLineEnd(r))
            return false;
        // Typed days lie strictly between 363 and 365.25; as a float they may reach either end.
        if (out.daysInYearChoice == kDaysInYearTyped &&
            !(out.daysInYear >= 363.0f && out.daysInYear <= 365.25f))
            return false;
    }
    if (!ReadPrePayLines(r, out.prePayYears, out.prePayTable))
        return false;
    // A file of the previous layout ends there; items left over belong to a current file
    // that failed its own reading.
    return layout == ScheduleFileLayout::Current || r.atEnd();
}

} // namespace

void WriteFirstLineEnd(ItemWriter& w) {
    w.text(kLineEndMarker);
    w.integer(kLineEndNumber);
    w.endLine();
}

bool ReadFirstLineEnd(ItemReader& r) {
    // What they hold is not checked: they only mark the layout by being there.
    QString marker;
    int16_t number = 0;
    return take(r.readText(), marker) && take(r.readInt16(), number);
}

bool ReadPrePayLines(ItemReader& r, int16_t years, PrePayLines& lines) {
    // The count decides how many lines follow: checked before anything is read from them.
    if (years < 0 || years > kMaxPrePayLines)
        return false;
    lines.clear();
    for (int row = 1; row <= years; ++row) {
        if (!take(r.readMoney(), lines(row, PrePayCol::YearNumber)) ||
            !take(r.readMoney(), lines(row, PrePayCol::Amount)))
            return false;
    }
    return true;
}

void WritePrePayLines(ItemWriter& w, int16_t years, const PrePayLines& lines) {
    for (int row = 1; row <= years; ++row) {
        w.money(lines(row, PrePayCol::YearNumber));
        w.money(lines(row, PrePayCol::Amount));
        w.endLine();
    }
}

ScheduleFileRecord ScheduleFileRecordFromState(const ProgramState& state,
                                               const QString& compoundingText,
                                               const QString& frequencyText) {
    ScheduleFileRecord record;
    record.principal = double(state.LoanInputs[1]);
    record.ratePercent = float(state.LoanInputs[2]);
    record.years = float(state.LoanInputs[3]);
    record.compoundingText = compoundingText;
    record.frequencyText = frequencyText;
    record.firstPaymentDate = state.FirstPaymentDate;
    record.viewPaymentDates = state.ViewPaymentDates;
    record.daysInYearChoice = state.DaysInYearChoice;
    record.showPayments = state.ShowPayments;
    record.prePayYears = std::clamp<int16_t>(state.PrePayYears, 0, kMaxPrePayLines);
    record.prePayCount = state.PrePayCount;
    record.tableKind = state.TableKind;
    record.daysInYear = state.DaysInYear;
    record.prePayTable = state.PrePayTable;
    return record;
}

QByteArray ScheduleFileBytes(const ScheduleFileRecord& record) {
    ItemWriter w;
    w.number(record.principal);
    w.single(record.ratePercent);
    w.single(record.years);
    w.text(record.compoundingText);
    w.text(record.frequencyText);
    w.text(record.firstPaymentDate);
    w.integer(record.viewPaymentDates);
    w.integer(record.daysInYearChoice);
    w.integer(record.showPayments);
    w.integer(record.prePayYears);
    w.integer(record.prePayCount);
    w.integer(record.tableKind);
    w.single(record.daysInYear);
    WriteFirstLineEnd(w);
    WritePrePayLines(w, record.prePayYears, record.prePayTable);
    return w.data();
}

std::optional<ScheduleFileRecord> ReadScheduleFile(const QByteArray& bytes) {
    // The two layouts differ only in the length of the first line: a file of the previous
    // layout always runs out of items in the first pass, which then reads it again.
    for (ScheduleFileLayout layout : {ScheduleFileLayout::Current, ScheduleFileLayout::Previous}) {
        ItemReader reader(bytes);
        ScheduleFileRecord record;
        if (readRecord(reader, layout, record))
            return record;
    }
    return std::nullopt;
}

void ApplyScheduleFileRecord(ProgramState& state, const ScheduleFileRecord& record) {
    state.LoanInputs[1] = record.principal;
    state.LoanInputs[2] = record.ratePercent;
    state.LoanInputs[3] = record.years;
    state.FirstPaymentDate = record.firstPaymentDate;
    state.ViewPaymentDates = record.viewPaymentDates == 1 ? 1 : 0;
    state.ShowPayments = record.showPayments == kShowAnnual ? kShowAnnual : kShowAllPayments;
    if (record.daysInYearChoice == kDaysInYearTyped)
        ApplyDaysInYearChoice(state, kDaysInYearTyped,
                              record.layout == ScheduleFileLayout::Current ? record.daysInYear
                                                                           : state.DaysInYear);
    else
        ApplyDaysInYearChoice(state, record.daysInYearChoice); // another value changes nothing
    state.PrePayTable = record.prePayTable;
    state.PrePayYears = record.prePayYears;
    // Recounted, so that a count that disagrees with the amounts cannot hide applied payments.
    state.PrePayCount = 0;
    for (int row = 1; row <= record.prePayYears; ++row) {
        if (record.prePayTable(row, 2) > Money())
            ++state.PrePayCount;
    }
}

bool SaveScheduleFile(const QString& path, const ScheduleFileRecord& record, QString* failure) {
    return WriteDataFile(path, ScheduleFileBytes(record), failure);
}

std::optional<ScheduleFileRecord> OpenScheduleFile(const QString& path) {
    const std::optional<QByteArray> bytes = ReadDataFile(path);
    if (!bytes)
        return std::nullopt;
    return ReadScheduleFile(*bytes);
}
