#include "compare/comparison_file.h"

#include "base/data_items.h"
#include "finance/frequencies.h"

namespace {

// The number that ends the first line: how the rows were calculated. Files of earlier
// versions (and of the previous layout, which has no such item) are taken as not rounded:
// they hold 0 there, whatever the setting was when they were saved.
constexpr int16_t kRowsRoundedToCents = 1;

template <typename T> bool take(Item<T> item, T& target) {
    return TakeItem(std::move(item), target);
}

// A counter of the record: a whole number from `low` to `high`.
bool takeCount(ItemReader& r, int& target, int low, int high) {
    int16_t value = 0;
    if (!take(r.readInt16(), value) || value < low || value > high)
        return false;
    target = value;
    return true;
}

bool readRecord(ItemReader& r, ComparisonFileLayout layout, ComparisonFileRecord& out) {
    out.layout = layout;
    Comparison& c = out.comparison;
    QString typedDays;
    int16_t scheduleRowCount = 0;
    if (!ReadLoanInputs(r, out) || !ReadLoanOptions(r, out) ||
        !takeCount(r, c.RowCount, 0, kComparisonMaxRows) ||
        !takeCount(r, c.LowerRows, 0, kComparisonFileMaxLowerRows) ||
        !takeCount(r, c.LowerColumns, 0, kComparisonFileMaxLowerColumns) ||
        !take(r.readText(), typedDays) || !takeCount(r, c.AppliedListCount, 0, c.RowCount) ||
        !takeCount(r, c.LowerNextColumn, 2 * c.AppliedListCount, 2 * c.AppliedListCount) ||
        !takeCount(r, c.AppliedMaxEntries, 0, kAppliedMaxPerList) ||
        !takeCount(r, c.GroupEntries1, 0, kAppliedMaxPerList) ||
        !takeCount(r, c.GroupEntries2, 0, kAppliedMaxPerList) ||
        !takeCount(r, c.GroupEntries3, 0, kAppliedMaxPerList) ||
        !takeCount(r, c.AppliedLastList, 0, kAppliedLists - 1) ||
        !take(r.readInt16(), scheduleRowCount))
        return false;
    // Anything but typed days there is what an earlier program left, and says nothing.
    if (const double days = LeadingNumber(typedDays);
        out.daysInYearChoice == kDaysInYearTyped && TypedDaysFromFile(float(days)))
        out.typedDaysInYear = float(days);
    if (layout == ComparisonFileLayout::Current) {
        int16_t rounding = 0;
        if (!take(r.readInt16(), out.prePayMonth) || out.prePayMonth < 1 || out.prePayMonth > 12 ||
            !ReadFirstLineEnd(r, &rounding))
            return false;
        c.RoundedToCents = rounding == kRowsRoundedToCents;
    }
    // Later Calculates go on from these texts; the boxes list no others.
    if (!KnownChoiceTexts(out))
        return false;

    // The counts decide how much follows: all of them are checked before anything is read.
    if (!ReadPrePayLines(r, out))
        return false;
    for (int row = 1; row <= c.RowCount; ++row)
        for (QString& cell : c.RowTexts[std::size_t(row)])
            if (!take(r.readText(), cell))
                return false;
    // The symbol the rows show is the one the rows added to them take.
    if (const std::optional<QString> symbol = CurrencySymbolOfRows(c))
        c.CurrencySymbol = *symbol;
    else
        out.symbolUnknown = true;
    out.lowerCells.assign(std::size_t(c.LowerRows) * std::size_t(c.LowerColumns), QString());
    for (QString& cell : out.lowerCells)
        if (!take(r.readText(), cell))
            return false;
    for (int row = 1; row <= c.RowCount; ++row) {
        if (!take(r.readText(), out.graphLabels[std::size_t(row)]) ||
            !take(r.readNumber(), out.graphValues[std::size_t(row)]))
            return false;
    }
    if (!take(r.readText(), out.reportText))
        return false;
    for (int entry = 0; entry <= kAppliedMaxPerList; ++entry) {
        for (int list = 0; list < kAppliedLists; ++list) {
            if (!take(r.readText(), c.AppliedWhen[std::size_t(list)][std::size_t(entry)]) ||
                !take(r.readText(), c.AppliedAmount[std::size_t(list)][std::size_t(entry)]))
                return false;
        }
    }
    // A file of the previous layout ends there; items left over belong to a current file
    // that failed its own reading.
    return layout == ComparisonFileLayout::Current || r.atEnd();
}

} // namespace

ComparisonFileRecord ComparisonFileRecordFromState(const ProgramState& state,
                                                   const Comparison& comparison,
                                                   const QString& compoundingText,
                                                   const QString& frequencyText) {
    ComparisonFileRecord record;
    static_cast<LoanFileItems&>(record) =
        LoanFileItemsFromState(state, compoundingText, frequencyText);
    record.prePayMonth = state.PrePayMonth;
    if (state.DaysInYearChoice == kDaysInYearTyped)
        record.typedDaysInYear = state.DaysInYear;
    record.comparison = comparison;
    const int rows = comparison.LowerRows;
    const int columns = comparison.LowerColumns;
    record.lowerCells.reserve(std::size_t(rows) * std::size_t(columns));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            record.lowerCells.push_back(comparison.LowerCell(row, column));
    for (int row = 1; row <= comparison.RowCount; ++row) {
        record.graphLabels[std::size_t(row)] = state.GraphData(row, 1).toString();
        record.graphValues[std::size_t(row)] = state.GraphData(row, 5).toDouble();
    }
    record.reportText = state.ReportText;
    return record;
}

QByteArray ComparisonFileBytes(const ComparisonFileRecord& record) {
    const Comparison& c = record.comparison;
    ItemWriter w;
    WriteLoanInputs(w, record);
    WriteLoanOptions(w, record);
    // The counters are whole numbers; written as such they need no decimal point.
    for (int counter : {c.RowCount, c.LowerRows, c.LowerColumns})
        w.integer(counter);
    if (record.daysInYearChoice == kDaysInYearTyped)
        w.single(record.typedDaysInYear);
    else
        w.empty();
    for (int counter : {c.AppliedListCount, c.LowerNextColumn, c.AppliedMaxEntries, c.GroupEntries1,
                        c.GroupEntries2, c.GroupEntries3, c.AppliedLastList})
        w.integer(counter);
    w.integer(c.RowCount); // ScheduleRowCount of the comparison
    w.integer(record.prePayMonth);
    WriteFirstLineEnd(w, c.RoundedToCents ? kRowsRoundedToCents : 0);
    WritePrePayLines(w, record);
    for (int row = 1; row <= c.RowCount; ++row) {
        for (const QString& cell : c.RowTexts[std::size_t(row)]) {
            w.text(cell);
            w.endLine();
        }
    }
    for (const QString& cell : record.lowerCells) {
        w.text(cell);
        w.endLine();
    }
    for (int row = 1; row <= c.RowCount; ++row) {
        w.text(record.graphLabels[std::size_t(row)]);
        w.number(record.graphValues[std::size_t(row)]);
        w.endLine();
    }
    w.text(record.reportText); // its line ends stand inside the quotes
    w.endLine();
    for (int entry = 0; entry <= kAppliedMaxPerList; ++entry) {
        for (int list = 0; list < kAppliedLists; ++list) {
            w.text(c.AppliedWhen[std::size_t(list)][std::size_t(entry)]);
            w.text(c.AppliedAmount[std::size_t(list)][std::size_t(entry)]);
            w.endLine();
        }
    }
    return w.data();
}

ComparisonFileRead ReadComparisonFile(const QByteArray& bytes) {
    ComparisonFileRead read;
    for (ComparisonFileLayout layout :
         {ComparisonFileLayout::Current, ComparisonFileLayout::Previous}) {
        read.previousLayoutTried = layout == ComparisonFileLayout::Previous;
        ItemReader reader(bytes);
        ComparisonFileRecord record;
        if (readRecord(reader, layout, record)) {
            read.record = std::move(record);
            return read;
        }
    }
    return read;
}

void ApplyComparisonFileRecord(ProgramState& state, const ComparisonFileRecord& record,
                               Comparison& comparison) {
    // A file without typed days keeps the days in force.
    ApplyLoanFileItems(state, record,
                       record.typedDaysInYear != 0.0f ? record.typedDaysInYear : state.DaysInYear);
    // The comparison always shows every payment; the view is only carried from file to file.
    state.ShowPayments = record.showPayments;
    if (record.layout == ComparisonFileLayout::Current)
        state.PrePayMonth = record.prePayMonth;
    comparison = record.comparison;
    if (record.symbolUnknown)
        comparison.CurrencySymbol = state.CurrencySymbol;
    state.ScheduleRowCount = int16_t(comparison.RowCount);
    state.GraphData.clear();
    for (int row = 1; row <= comparison.RowCount; ++row) {
        state.GraphData(row, 1) = record.graphLabels[std::size_t(row)];
        state.GraphData(row, 5) = record.graphValues[std::size_t(row)];
    }
    state.ReportText = record.reportText;
    state.GraphTitle = kComparisonFileGraphTitle.toString();
}

bool SaveComparisonFile(const QString& path, const ComparisonFileRecord& record, QString* failure) {
    return WriteDataFile(path, ComparisonFileBytes(record), failure);
}

ComparisonFileRead OpenComparisonFile(const QString& path) {
    const std::optional<QByteArray> bytes = ReadDataFile(path);
    if (!bytes)
        return {};
    return ReadComparisonFile(*bytes);
}
