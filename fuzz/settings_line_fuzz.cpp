// libFuzzer target: any bytes as the settings file. Reading must neither crash nor leave a
// choice outside its range, and the line written from what was read must read back the same.
#include "base/settings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // ProgramState holds the schedule tables and is large: build two once and put back the
    // settings fields before each input, so no input sees what the previous one read.
    static const ProgramState defaults;
    static ProgramState state;
    static ProgramState again;
    for (ProgramState* s : {&state, &again}) {
        s->PrinterFontChoice = defaults.PrinterFontChoice;
        s->UserName = defaults.UserName;
        s->CurrencySymbol = defaults.CurrencySymbol;
        s->DefaultCompounding = defaults.DefaultCompounding;
    }
    ReadSettingsLine(state, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (state.PrinterFontChoice < 0 || state.PrinterFontChoice > 1 ||
        state.DefaultCompounding < 0 || state.DefaultCompounding > 4 ||
        state.CurrencySymbol.isEmpty())
        std::abort();
    ReadSettingsLine(again, SettingsLine(state));
    if (again.PrinterFontChoice != state.PrinterFontChoice ||
        again.DefaultCompounding != state.DefaultCompounding)
        std::abort();
    return 0;
}
