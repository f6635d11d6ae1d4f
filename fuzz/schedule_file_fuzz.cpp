// libFuzzer target: any bytes as a schedule file. Reading must neither crash nor allocate
// from unchecked counts; a file that reads opens into the program state, and the file
// written from it reads back with the same counts, texts and amounts.
#include "tables/schedule_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ScheduleFileRecord> record = ReadScheduleFile(bytes);
    if (!record)
        return 0;
    static ProgramState state; // large; built once
    ApplyScheduleFileRecord(state, *record);

    const std::optional<ScheduleFileRecord> again = ReadScheduleFile(ScheduleFileBytes(*record));
    if (!again || again->layout != ScheduleFileLayout::Current ||
        again->compoundingText != record->compoundingText ||
        again->frequencyText != record->frequencyText ||
        again->viewPaymentDates != record->viewPaymentDates ||
        again->daysInYearChoice != record->daysInYearChoice ||
        again->showPayments != record->showPayments || again->prePayYears != record->prePayYears ||
        again->tableKind != record->tableKind)
        std::abort();
    for (int row = 1; row <= record->prePayYears; ++row)
        for (int col = 1; col <= 2; ++col)
            if (again->prePayTable(row, col) != record->prePayTable(row, col))
                std::abort();
    return 0;
}
