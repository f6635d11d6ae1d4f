#include "base/settings.h"

#include "base/data_items.h"

namespace {
// The four items of a sound file fit in a few hundred bytes; a huge file is not read whole.
constexpr qint64 kReadLimit = 64 * 1024;

// A text read from a file written by hand or by other software, made into one that the
// Personalize boxes could have held: no double quote (it would end the text when written
// back), at most `maxLength` characters, and never half of a surrogate pair.
QString FitText(QString text, int maxLength) {
    text.remove(u'"');
    if (text.size() > maxLength) {
        qsizetype keep = maxLength;
        if (text.at(keep - 1).isHighSurrogate())
            --keep;
        text.truncate(keep);
    }
    return text;
}
} // namespace

void ReadSettingsLine(ProgramState& state, const QByteArray& bytes) {
    ItemReader reader(bytes);
    [&] {
        const auto font = reader.readInt16();
        if (!font)
            return;
        state.PrinterFontChoice = font.value;
        const auto name = reader.readText();
        if (!name)
            return;
        state.UserName = FitText(name.value, kUserNameMaxLength);
        const auto symbol = reader.readText();
        if (!symbol)
            return;
        // Saving trims the symbol, so a padded one would not survive the next save.
        state.CurrencySymbol = FitText(symbol.value.trimmed(), kCurrencySymbolMaxLength);
        const auto compounding = reader.readInt16();
        if (!compounding)
            return;
        state.DefaultCompounding = compounding.value;
        // A fifth item, written only while it is on: a file without it reads as off.
        const auto cents = reader.readInt16();
        if (!cents)
            return;
        state.RoundToCents = cents.value == 1;
    }();
    // Values outside the choices would select no option and no list entry.
    if (state.PrinterFontChoice < 0 || state.PrinterFontChoice > 1)
        state.PrinterFontChoice = 0;
    if (state.DefaultCompounding < 0 || state.DefaultCompounding > 4)
        state.DefaultCompounding = 0;
    if (state.CurrencySymbol.isEmpty())
        state.CurrencySymbol = QString::fromLatin1(kDefaultCurrencySymbol);
}

void LoadSettings(ProgramState& state, const QString& path) {
    ReadSettingsLine(state,
                     ReadDataFile(path, kReadLimit, Oversize::ReadPrefix).value_or(QByteArray()));
}

QByteArray SettingsLine(const ProgramState& state) {
    ItemWriter w;
    w.integer(state.PrinterFontChoice);
    w.text(state.UserName);
    w.text(state.CurrencySymbol.trimmed());
    w.integer(state.DefaultCompounding);
    if (state.RoundToCents)
        w.integer(1);
    w.endLine();
    return w.data();
}

bool SaveSettings(ProgramState& state, const QString& path, QString* failure) {
    state.CurrencySymbol = state.CurrencySymbol.trimmed();
    return WriteDataFile(path, SettingsLine(state), failure);
}
