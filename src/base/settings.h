#pragma once
// The settings file Personal.Mtg: one line of four items (printer font choice, user name,
// currency symbol, default compounding), and a fifth, 1, while payments are rounded to the
// cent; a file of four items reads as before, with that option off. Reading never fails loudly: a
// missing or damaged file leaves the start values. QtCore only; the menu shows the name itself.

#include "base/program_state.h"

#include <QString>

inline constexpr const char* kSettingsFileName = "Personal.Mtg";
inline constexpr const char* kDefaultCurrencySymbol = "$";
// The longest texts the Personalize screen lets a user type.
inline constexpr int kUserNameMaxLength = 97;
inline constexpr int kCurrencySymbolMaxLength = 2;

// Reads the items in order into the personal settings; reading stops silently at the
// first item that is missing or of the wrong kind. An empty symbol becomes "$".
void LoadSettings(ProgramState& state,
                  const QString& path = QString::fromLatin1(kSettingsFileName));

// LoadSettings on the content of the file (empty when there is none).
void ReadSettingsLine(ProgramState& state, const QByteArray& bytes);

// Trims the currency symbol, then replaces the file atomically with one line of the
// items. Returns false when the file could not be written (the old file is then intact), and
// says why in `failure` when given.
bool SaveSettings(ProgramState& state, const QString& path = QString::fromLatin1(kSettingsFileName),
                  QString* failure = nullptr);

// The settings line as SaveSettings writes it.
QByteArray SettingsLine(const ProgramState& state);
