#include "tables/schedule_file.h"

#include "base/data_items.h"
#include "base/dates.h"
#include "finance/frequencies.h"

#include <cmath>

namespace {

template <typename T> bool take(Item<T> item, T& target) {
    return TakeItem(std::move(item), target);
}

// The payment date item: empty, or a date in a form that tells its day from its month.
bool takeDate(Item<QString> item, QDate& target) {
    if (!item)
        return false;
    const QString text = item.value.trimmed();
    if (text.isEmpty()) {
        target = QDate();
        return true;
    }
    const std::optional<QDate> date = ParseFileDate(text);
    if (!date)
        return false;
    target = *date;
    return true;
}

bool readRecord(ItemReader& r, ScheduleFileLayout layout, ScheduleFileRecord& out) {
    out.layout = layout;
    if (!ReadLoanInputs(r, out) || !takeDate(r.readText(), out.firstPaymentDate) ||
        !take(r.readInt16(), out.viewPaymentDates) || !ReadLoanOptions(r, out) ||
        !take(r.readInt16(), out.tableKind))
        return false;
    if (!KnownChoiceTexts(out))
        return false;
    // Each of these holds one of the values the screen keeps; anything else is a damaged
    // file, not a value to guess at.
    const bool inRange =
        (out.viewPaymentDates == 0 || out.viewPaymentDates == 1) && out.daysInYearChoice >= 0 &&
        out.daysInYearChoice <= kDaysInYearTyped &&
        (out.showPayments == kShowAnnual || out.showPayments == kShowAllPayments) &&
        (out.tableKind == kTableKindMortgage || out.tableKind == kTableKindLoan) &&
        out.prePayCount >= 0 && out.prePayCount <= out.prePayYears;
    if (!inRange)
        return false;
    if (layout == ScheduleFileLayout::Current) {
        if (!take(r.readSingle(), out.daysInYear) || !ReadFirstLineEnd(r, &out.prePayMonth))
            return false;
        if (out.daysInYearChoice == kDaysInYearTyped && !TypedDaysFromFile(out.daysInYear))
            return false;
    }
    // The file ends with the lines its count announces: lines beyond it mean a count that
    // lost the payments (or a current file that failed its own reading).
    return ReadPrePayLines(r, out) && r.atEnd();
}

} // namespace

ScheduleFileRecord ScheduleFileRecordFromState(const ProgramState& state,
                                               const QString& compoundingText,
                                               const QString& frequencyText,
                                               const QLocale& locale) {
    ScheduleFileRecord record;
    static_cast<LoanFileItems&>(record) =
        LoanFileItemsFromState(state, compoundingText, frequencyText);
    record.firstPaymentDate = ParseDate(state.FirstPaymentDate, locale, Today()).value_or(QDate());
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
    w.text(FileDateText(record.firstPaymentDate));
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

void ApplyScheduleFileRecord(ProgramState& state, const ScheduleFileRecord& record,
                             const QLocale& locale) {
    ApplyLoanFileItems(state, record,
                       record.layout == ScheduleFileLayout::Current ? record.daysInYear
                                                                    : state.DaysInYear);
    // A loan is typed in whole months and held in years; a file written with fewer digits
    // than the years need (seven, as earlier files hold them) still gives its months.
    if (state.TableKind == kTableKindLoan)
        state.LoanInputs.years = float(std::round(double(record.years) * 12.0) / 12.0);
    if (record.firstPaymentDate.isValid())
        state.FirstPaymentDate = FormatShortDate(record.firstPaymentDate, locale);
    state.ViewPaymentDates = record.viewPaymentDates == 1;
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
