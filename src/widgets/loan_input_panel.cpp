/*
 * Builds the five loan-input boxes on a screen, attaches entry and choice behaviours to them, and
 * fills or refreshes their texts from ProgramState::LoanInputs. The constructor only creates the
 * boxes; wire must run before termEntry is used, since it makes the term behaviour that termEntry
 * dereferences and sets the tab chain and accept operations. showOpeningLoan fills the lists once
 * as a screen opens, while showLoan only rewrites texts and current choices, so it relies on the
 * lists being filled already. The term is always kept in years in LoanInputs and multiplied by
 * twelve for display when the unit is Months.
 */
#include "widgets/loan_input_panel.h"

#include "base/format_mask.h"
#include "base/money.h"
#include "finance/frequencies.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace {

// What the rate and term lists offer; the rates keep a blank after the number.
const QStringList kRateChoices = {QStringLiteral("6 "), QStringLiteral("7 "), QStringLiteral("8 "),
                                  QStringLiteral("9 "), QStringLiteral("10 ")};
// The term box gets one of these two lists, chosen by the panel's TermUnit in showOpeningLoan.
const QStringList kYearChoices = {QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40")};
const QStringList kMonthChoices = {QStringLiteral("24"), QStringLiteral("36"), QStringLiteral("48"),
                                   QStringLiteral("60")};

// An opening term stands right-aligned in 14 characters, an entered one in 16.
constexpr int kOpeningTermWidth = 14;
// Used by showLoan and acceptTerm; only showOpeningLoan uses the narrower opening width.
constexpr int kTermWidth = 16;
constexpr int kAmountWidth = 16;
// Converts between the years kept in LoanInputs and the months shown when the unit is Months.
constexpr int kMonthsPerYear = 12;

} // namespace

// Only creates the boxes; they have no behaviour, list items or texts until wire and
// showOpeningLoan run.
LoanInputPanel::LoanInputPanel(ProgramState& state, QWidget* screen, TermUnit unit)
    : principal(NewEntryBox(screen, "principalBox")), rate(NewListBox(screen, "rateBox", true)),
      term(NewListBox(screen, "termBox", true)),
      compounding(NewListBox(screen, "compoundingBox", false)),
      frequency(NewListBox(screen, "frequencyBox", false)), m_state(state), m_screen(screen),
      m_unit(unit) {}

// The boxes lead on in the order principal, rate, term, compounding, frequency, then `after`, and
// every one of them reports edits through operations.changed.
void LoanInputPanel::wire(QWidget* after, const LoanInputOperations& operations) {
    // A local alias, so the accept lambdas capture the ProgramState itself by reference rather
    // than this panel.
    ProgramState& state = m_state;
    auto* principalEntry = new EntryBehaviour(state, principal, KeyFilter::Number);
    principalEntry->setNextControl(rate);
    principalEntry->setSelectAllOnFocus(true);
    principalEntry->setInputChangedOperation(operations.changed);
    // Parses the typed text with the currency symbol, keeps the number in LoanInputs.principal and
    // rewrites the box in the Amount mask within kAmountWidth, so the box shows what was kept.
    principalEntry->setAcceptOperation([&state, box = principal] {
        const double amount = EnteredNumber(box->text(), state.CurrencySymbol);
        state.LoanInputs.principal = amount;
        box->setText(CurrencyText(state.CurrencySymbol, amount, Mask::Amount, kAmountWidth));
    });
    principalEntry->setEntryLimit(kAmountEntryMaxChars, kAmountEntryLimit);

    auto* rateEntry = new EntryBehaviour(state, rate, KeyFilter::Number);
    rateEntry->setNextControl(term);
    rateEntry->setInputChangedOperation(operations.changed);
    // The parsed rate is narrowed to float before it is stored and shown, so the box shows the
    // stored value, right-aligned in the screen's rate width before the percent sign.
    rateEntry->setAcceptOperation([&state, box = rate, width = operations.rateWidth] {
        const float percent = float(EnteredNumber(box->currentText(), state.CurrencySymbol));
        state.LoanInputs.ratePercent = percent;
        box->setEditText(RightAlign(FormatMask(percent, Mask::Rate), width) + u'%');
    });

    // Kept so termEntry can hand it out; its limit check and accept come from the screen's
    // operations rather than from capTerm and acceptTerm directly.
    m_termEntry = new EntryBehaviour(state, term, KeyFilter::Digits);
    m_termEntry->setNextControl(compounding);
    m_termEntry->setInputChangedOperation(operations.changed);
    m_termEntry->setLimitCheck(operations.checkTerm);
    m_termEntry->setAcceptOperation(operations.acceptTerm);
    // The behaviour is the connection's context, so the connection ends when the term behaviour is
    // destroyed.
    QObject::connect(term, &QComboBox::activated, m_termEntry,
                     [picked = operations.termPicked] { picked(); });

    auto* compoundingChoice = new ChoiceBehaviour(state, compounding);
    compoundingChoice->setNextControl(frequency);
    compoundingChoice->setInputChangedOperation(operations.changed);
    auto* frequencyChoice = new ChoiceBehaviour(state, frequency);
    frequencyChoice->setNextControl(after);
    frequencyChoice->setInputChangedOperation(operations.changed);

    // An editable combo box completes typed text from its list by default, so typing 1 could
    // become the listed "10 "; without a completer the digits stay as typed.
    for (QComboBox* box : {rate, term})
        box->setCompleter(nullptr);
}

// For Months the stored years are multiplied by twelve in float: 30 years shows as 360.
float LoanInputPanel::shownTerm() const {
    const double years = m_state.LoanInputs.years;
    return m_unit == TermUnit::Years ? float(years) : float(years * float(kMonthsPerYear));
}

// Fills the lists once; calling it again would add their items a second time.
void LoanInputPanel::showOpeningLoan(int rateWidth) {
    const auto& inputs = m_state.LoanInputs;
    principal->setText(QStringLiteral("   ") + m_state.CurrencySymbol +
                       FormatMask(inputs.principal, Mask::Amount));
    rate->addItems(kRateChoices);
    // No list item is current, so the edit text shows the loan's own rate instead of the first
    // item, "6 ".
    rate->setCurrentIndex(-1);
    rate->setEditText(RightAlign(FormatMask(float(inputs.ratePercent), Mask::Rate), rateWidth) +
                      u'%');
    term->addItems(m_unit == TermUnit::Years ? kYearChoices : kMonthChoices);
    term->setCurrentIndex(-1);
    term->setEditText(RightAlign(FormatMask(shownTerm(), Mask::Whole), kOpeningTermWidth));

    // The frequency list starts on its first row, whatever LoanInputs holds.
    FillCompoundingList(compounding, m_state.DefaultCompounding);
    for (const FrequencyRow& row : FrequencyChoice)
        frequency->addItem(row.text.toString());
    frequency->setCurrentIndex(0);
}

// The lists must already be filled; on the non-editable compounding and frequency lists
// setCurrentText selects only a matching item and leaves the choice unchanged when nothing
// matches.
void LoanInputPanel::showLoan(const QString& rateText, const QString& compoundingText,
                              const QString& frequencyText, int rateWidth) {
    principal->setText(CurrencyText(m_state.CurrencySymbol, m_state.LoanInputs.principal,
                                    Mask::Amount, kAmountWidth));
    rate->setEditText(RightAlign(rateText, rateWidth) + u'%');
    term->setEditText(RightAlign(FormatMask(shownTerm(), Mask::Whole), kTermWidth));
    compounding->setCurrentText(compoundingText);
    frequency->setCurrentText(frequencyText);
}

bool LoanInputPanel::capTerm(float limit, int16_t message) {
    return CapTypedNumber(m_state, m_screen, term->lineEdit(), limit, message);
}

// With months, 30 typed is kept as 2.5 years and shown again as 2.5 × 12 = 30; with years the
// float value stored is shown.
void LoanInputPanel::acceptTerm() {
    const double typed = EnteredNumber(term->currentText(), m_state.CurrencySymbol);
    double shown = 0.0;
    if (m_unit == TermUnit::Years) {
        m_state.LoanInputs.years = float(typed);
        shown = m_state.LoanInputs.years;
    } else {
        m_state.LoanInputs.years = float(typed / double(kMonthsPerYear));
        shown = m_state.LoanInputs.years * double(kMonthsPerYear);
    }
    term->setEditText(RightAlign(FormatMask(shown, Mask::Whole), kTermWidth));
}

// Only a default from 1 to one less than the number of choices is selected; 0, negatives and
// larger values select index 0. With five choices, 3 selects index 3 and 7 selects index 0.
void FillCompoundingList(QComboBox* box, int defaultCompounding) {
    for (const CompoundingRow& row : CompoundingChoice)
        box->addItem(row.text.toString());
    const bool listed =
        defaultCompounding >= 1 && defaultCompounding < int(CompoundingChoice.size());
    box->setCurrentIndex(listed ? defaultCompounding : 0);
}

// A number equal to the limit passes; with a limit of 40, typing 45 shows `message`, puts 40 in
// the box and returns true, while 40 returns false with no message.
bool CapTypedNumber(ProgramState& state, QWidget* screen, QLineEdit* box, double limit,
                    int16_t message) {
    if (EnteredNumber(box->text(), state.CurrencySymbol) <= limit)
        return false;
    ShowMessage(state, message, screen);
    box->setText(FormatMask(limit, Mask::Whole));
    return true;
}
