#include "tables/schedule_file.h"

#include "base/data_items.h"
#include "finance/frequencies.h"

namespace {

template <typename T> bool take(Item<T> item, T& target) {
    return TakeItem(std::move(item), target);
}

bool readRecord(ItemReader& r, ScheduleFileLayout layout, ScheduleFileRecord& out) {
    out.layout = layout;
    if (!ReadLoanInputs(r, out) || !take(r.readText(), out.firstPaymentDate) ||
        !take(r.readInt16(), out.viewPaymentDates) || !ReadLoanOptions(r, out) ||
        !take(r.readInt16(), out.tableKind))
        return false;
    if (!KnownChoiceTexts(out))
        return false;
    if (layout == ScheduleFileLayout::Current) {
        if (!take(r.readSingle(), out.daysInYear) || !ReadFirstLineEnd(r, &out.prePayMonth))
            return false;
        if (out.daysInYearChoice == kDaysInYearTyped && !TypedDaysFromFile(out.daysInYear))
            return false;
    }
    if (!ReadPrePayLines(r, out))
        return false;
    // A file of the previous layout ends there; items left over belong to a current file
    // that failed its own reading.
    return layout == ScheduleFileLayout::Current || r.atEnd();
}

} // namespace

ScheduleFileRecord ScheduleFileRecordFromState(const ProgramState& state,
                                               const QString& compoundingText,
                                               const QString& frequencyText) {
    ScheduleFileRecord record;
    static_cast<LoanFileItems&>(record) =
        LoanFileItemsFromState(state, compoundingText, frequencyText);
    record.firstPaymentDate = state.FirstPaymentDate;
    record.viewPaymentDates = state.ViewPaymentDates;
    record.tableKind = state.TableKind;
    record.daysInYear = state.DaysInYear;
    const int16_t month = PrePayMonthOfCode(state.PrePayMonth);
    record.prePayMonth = month > 1 && month <= 12 ? month : 0;
    return record;
}

QByteArray ScheduleFileBytes(const ScheduleFileRecord& record) {
    ItemWriter w;
    WriteLoanInputs(w, record);
    w.text(record.firstPaymentDate);
    w.integer(record.viewPaymentDates);
    WriteLoanOptions(w, record);
    w.integer(record.tableKind);
    w.single(record.daysInYear);
    WriteFirstLineEnd(w, record.prePayMonth);
    WritePrePayLines(w, record);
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
    ApplyLoanFileItems(state, record,
                       record.layout == ScheduleFileLayout::Current ? record.daysInYear
                                                                    : state.DaysInYear);
    state.FirstPaymentDate = record.firstPaymentDate;
    state.ViewPaymentDates = record.viewPaymentDates == 1 ? 1 : 0;
    // The screen shows one of its two views.
    state.ShowPayments = record.showPayments == kShowAnnual ? kShowAnnual : kShowAllPayments;
    // The month the file was saved with, so that it gives the schedule that was saved
    // whatever month was in force before.
    const bool saved = record.layout == ScheduleFileLayout::Current && record.prePayMonth >= 1 &&
                       record.prePayMonth <= 12;
    state.PrePayMonth = PrePayCodeOfMonth(saved ? record.prePayMonth : 1);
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
