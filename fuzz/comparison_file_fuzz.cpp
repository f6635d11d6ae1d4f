// libFuzzer target: any bytes as a comparison file. Reading must neither crash nor allocate
// from unchecked counts; a file that reads opens into the program state, takes a further
// row as a Calculate after an open would, and the file written from it reads back.
#include "compare/comparison_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ComparisonFileRead read = ReadComparisonFile(bytes);
    if (!read.record)
        return 0;
    static ProgramState state; // large; built once
    static Comparison comparison;
    state.CurrencySymbol = QStringLiteral("$");
    ApplyComparisonFileRecord(state, *read.record, comparison);

    // Texts may lose a double quote read from an unquoted item (no quoted text can hold
    // one); every count and the layout come back as they were.
    const ComparisonFileRead again = ReadComparisonFile(ComparisonFileBytes(*read.record));
    const Comparison& a = read.record->comparison;
    if (!again.record || again.previousLayoutTried)
        std::abort();
    const Comparison& b = again.record->comparison;
    if (a.RowCount != b.RowCount || a.LowerRows != b.LowerRows ||
        a.LowerColumns != b.LowerColumns || a.AppliedListCount != b.AppliedListCount ||
        a.AppliedMaxEntries != b.AppliedMaxEntries || a.AppliedLastList != b.AppliedLastList ||
        again.record->prePayYears != read.record->prePayYears)
        std::abort();

    AddComparisonRow(state, comparison, CompoundingOfText(read.record->compoundingText),
                     FrequencyOfText(read.record->frequencyText));
    return 0;
}
