// libFuzzer target: any bytes as a schedule file. Reading must neither crash nor allocate
// from unchecked counts; a file that reads opens into the program state, and the file
// written from it reads back with the same counts, texts and amounts.
#include "finance/frequencies.h"
#include "tables/schedule_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ScheduleFileRecord> record = ReadScheduleFile(bytes);
    if (!record)
        return 0;
    static ProgramState state;                       // large; built once
    ApplyDaysInYearChoice(state, kDaysInYearNormal); // as the tables screen opens
    state.TableKind = kTableKindMortgage;
    ApplyScheduleFileRecord(state, *record);

    // Saved as the screen saves: from the state, which holds the days a file of the previous
    // layout does not.
    const ScheduleFileRecord saved =
        ScheduleFileRecordFromState(state, record->compoundingText, record->frequencyText);
    const std::optional<ScheduleFileRecord> again = ReadScheduleFile(ScheduleFileBytes(saved));
    if (!again || again->layout != ScheduleFileLayout::Current ||
        again->compoundingText != saved.compoundingText ||
        again->frequencyText != saved.frequencyText ||
        again->viewPaymentDates != saved.viewPaymentDates ||
        again->daysInYearChoice != saved.daysInYearChoice ||
        again->showPayments != saved.showPayments || again->prePayYears != saved.prePayYears ||
        again->tableKind != saved.tableKind)
        std::abort();
    for (int row = 1; row <= saved.prePayYears; ++row)
        for (int col = 1; col <= 2; ++col)
            if (again->prePayTable(row, col) != saved.prePayTable(row, col))
                std::abort();
    return 0;
}
