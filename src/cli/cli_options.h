#pragma once
// Option values shared by the kestrane-cli commands: the names of the compounding and
// payment frequency choices, plain numbers and terms, the days in year, the additional
// payments, the month of the additional payments, the kinds of data file by their names, and
// the state a command starts from. Each fills ProgramState the way the screens' boxes and
// dialogs do. QtCore and the calculation library only.

#include "base/file_kinds.h"
#include "base/program_state.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

enum class StartScreen { MortgageTables, LoanTables, Comparison };
// The state of the screen as it opens, with no settings file behind it: a dollar sign, the
// additional payments in the first month, and the rounding of --cents.
std::unique_ptr<ProgramState> StartState(StartScreen screen, bool cents);

// The choice text of a compounding name (monthly|bimonthly|quarterly|semiannual|annual) or
// of a payment frequency name (monthly|semimonthly|2-weeks|1-week|biweekly-acc|weekly-acc).
std::optional<QString> CompoundingTextNamed(QStringView name);
std::optional<QString> FrequencyTextNamed(QStringView name);

// A plain non-negative decimal number, as the screens' boxes admit; anything else is empty.
std::optional<double> NonNegativeNumber(const QString& text);

// An amount as the screens' amount boxes admit it: a plain non-negative number that shows,
// to the cent, below kAmountEntryLimit (999,999,999.99 at most); anything else is empty.
std::optional<double> EnteredAmount(const QString& text);
// The usage message for an amount EnteredAmount refuses, naming the option or key.
QString AmountProblem(QStringView name, const QString& text);

// Whether a number is whole, as every term is: the screens' term boxes admit digits only.
bool IsWholeNumber(double value);

// The kind among `modes` that a file name asks for by its extension, its last suffix as the
// file chooser and the desktop take it; nullptr for any other name.
const FileKind* FileKindNamed(const QString& path, std::initializer_list<int16_t> modes);

enum class DaysOption { Set, Malformed, OutOfRange };
// Sets the days in year as the dialog would from "365.25", "365", "364", "363" or a typed
// number of days. A typed number the dialog refuses (message 19) is OutOfRange and leaves
// the state as it was.
DaysOption ApplyDaysOption(ProgramState& state, const QString& text);

// Additional payments as the editor stores them, from "YEAR:AMOUNT" items, for the term
// in LoanInputs.years and a month from 1 to 12: PrePayYears, PrePayTable, PrePayMonth and
// PrePayCount. Gives the reason when an item is malformed or its year lies outside the term;
// empty when all were stored.
QString ApplyAdditionalPayments(ProgramState& state, const QStringList& items, int month);

// The month of the additional payments, 1 to 12; empty for anything else.
std::optional<int> ExtraMonth(const QString& text);
// The usage message for a month ExtraMonth refuses, naming the option or key.
QString ExtraMonthProblem(QStringView name);
