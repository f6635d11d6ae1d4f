/*
 * Turns command-line text into values and writes them into ProgramState as the screens' boxes and
 * dialogs do. Name tables pair each command-line name with the screen's choice text, and a single
 * lookup serves both. The number readers accept trimmed plain decimals and reject negative or
 * non-finite values, and the amount reader adds the entry-box limit. ApplyDaysOption and
 * ApplyAdditionalPayments drive the same choice function and editor model the dialogs use.
 * StartState builds the state a command begins from.
 */
#include "cli/cli_options.h"

#include "base/money.h"
#include "base/prepay_editor_model.h"
#include "compare/comparison_engine.h"
#include "finance/frequencies.h"
#include "tables/loan_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Both members are views, so the tables below can be constexpr.
struct NamedText {
    QLatin1StringView name;
    QStringView text;
};

// Entry i pairs name i with choice i, so both source tables must keep the same order.
constexpr NamedText kCompoundingNames[] = {
    {CompoundingNames[0], CompoundingChoice[0].text},
    {CompoundingNames[1], CompoundingChoice[1].text},
    {CompoundingNames[2], CompoundingChoice[2].text},
    {CompoundingNames[3], CompoundingChoice[3].text},
    {CompoundingNames[4], CompoundingChoice[4].text},
};

constexpr NamedText kFrequencyNames[] = {
    {FrequencyNames[0], FrequencyChoice[0].text}, {FrequencyNames[1], FrequencyChoice[1].text},
    {FrequencyNames[2], FrequencyChoice[2].text}, {FrequencyNames[3], FrequencyChoice[3].text},
    {FrequencyNames[4], FrequencyChoice[4].text}, {FrequencyNames[5], FrequencyChoice[5].text},
};

// Size is deduced from the array, so one template serves both tables. The scan is linear, the
// first equal name wins, and the comparison is case-sensitive: "Monthly" finds nothing.
template <std::size_t Size>
std::optional<QString> choiceText(const NamedText (&names)[Size], QStringView name) {
    for (const NamedText& n : names) {
        if (n.name == name)
            return n.text.toString();
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> CompoundingTextNamed(QStringView name) {
    return choiceText(kCompoundingNames, name);
}

std::optional<QString> FrequencyTextNamed(QStringView name) {
    return choiceText(kFrequencyNames, name);
}

std::optional<double> NonNegativeNumber(const QString& text) {
    bool ok = false;
    // Surrounding spaces are trimmed. The isfinite test drops any infinity or NaN the conversion
    // yields, and "-0" passes as zero because -0.0 is not below 0.0.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

std::optional<double> EnteredAmount(const QString& text) {
    // The rounding to cents serves only the limit test; the unrounded value is returned. A value
    // just below the limit that rounds up to it is refused.
    const std::optional<double> value = NonNegativeNumber(text);
    // The boxes hold the amount as they show it, to the cent.
    if (!value || !(std::round(*value * 100.0) / 100.0 < kAmountEntryLimit))
        return std::nullopt;
    return value;
}

QString AmountProblem(QStringView name, const QString& text) {
    // The limit is printed with no decimals.
    return QStringLiteral("%1 takes an amount of 0 or more below %2, not '%3'")
        .arg(name, QString::number(kAmountEntryLimit, 'f', 0), text);
}

bool IsWholeNumber(double value) {
    // Compares with floor, so 30.0 passes and 30.5 fails.
    return value == std::floor(value);
}

const FileKind* FileKindNamed(const QString& path, std::initializer_list<int16_t> modes) {
    // Modes are tried in the order given; the first whose extension matches wins.
    for (int16_t mode : modes)
        if (HasExtensionOf(*FileKindOfMode(mode), path))
            return FileKindOfMode(mode);
    return nullptr;
}

DaysOption ApplyDaysOption(ProgramState& state, const QString& text) {
    // Named captions are matched exactly before any number is read, so "365" picks the named
    // choice, not a typed value.
    for (int16_t choice = 0; choice < int16_t(DaysInYearChoices.size()); ++choice) {
        if (DaysInYearChoices[std::size_t(choice)].caption == text) {
            ApplyDaysInYearChoice(state, choice);
            return DaysOption::Set;
        }
    }
    const std::optional<double> typed = NonNegativeNumber(text);
    if (!typed)
        return DaysOption::Malformed;
    // The dialog judges the days as it holds them, a 32-bit float: 363.00001 is 363 there.
    const float typedDays = float(*typed);
    // The range check sees the float converted back to double, the value the dialog holds.
    if (!TypedDaysInYearAccepted(double(typedDays)))
        return DaysOption::OutOfRange;
    ApplyDaysInYearChoice(state, kDaysInYearTyped, typedDays);
    return DaysOption::Set;
}

QString ApplyAdditionalPayments(ProgramState& state, const QStringList& items, int month) {
    // Entered as in the editor: opened on the term, an amount typed into each year given,
    // the month chosen, OK.
    PrePayEditor editor(state);
    editor.open();
    for (const QString& item : items) {
        // "5:100:3" gives three parts and "5" gives one; both leave the amount empty and are
        // refused below. parts.value(0) gives an empty string when there are no parts.
        const QStringList parts = item.split(u':');
        bool yearOk = false;
        const int year = parts.value(0).toInt(&yearOk);
        const std::optional<double> amount =
            parts.size() == 2 ? NonNegativeNumber(parts[1]) : std::nullopt;
        const std::optional<Money> money = amount ? ToMoney(*amount) : std::nullopt;
        if (!yearOk || !money)
            return QStringLiteral("an additional payment is YEAR:AMOUNT, not '%1'").arg(item);
        // Years run from 1 to PrePayYears, the term the editor opened on.
        if (year < 1 || year > state.PrePayYears)
            return QStringLiteral("additional payment year %1 is outside the term of %2 years")
                .arg(year)
                .arg(state.PrePayYears);
        // Any refusal returns before chooseMonth and accept run.
        if (!editor.enterAmount(year, *money))
            return QStringLiteral("an additional payment stays below %1, not '%2'")
                .arg(QString::number(kPrePayAmountLimit, 'f', 0), item);
    }
    // The month here is 1 to 12, but chooseMonth takes it from zero: month 3 is choice 2.
    editor.chooseMonth(month - 1);
    editor.accept();
    return {};
}

std::optional<int> ExtraMonth(const QString& text) {
    bool ok = false;
    const int month = text.toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return std::nullopt;
    return month;
}

QString ExtraMonthProblem(QStringView name) {
    return QStringLiteral("%1 takes a month from 1 to 12").arg(name);
}

// RoundToCents is assigned after the start functions, so --cents wins over anything they set.
std::unique_ptr<ProgramState> StartState(StartScreen screen, bool cents) {
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    state->PrePayMonth = kPrePayMonthFirst;
    switch (screen) {
    case StartScreen::MortgageTables: StartTablesState(*state, kTableKindMortgage); break;
    case StartScreen::LoanTables: StartTablesState(*state, kTableKindLoan); break;
    case StartScreen::Comparison: StartComparisonState(*state); break;
    }
    state->RoundToCents = cents;
    return state;
}
