/*
 * Holds the additional payments editor's logic apart from its window. open() sizes the grid from
 * the loan term, and then the dialog reports each cell change through moveTo() and each key
 * through typeCharacter(), typeText() or deleteKey(). The returned outcome tells the dialog
 * whether to redraw, beep or move down. Typed amounts go straight into PrePayTable of the shared
 * ProgramState, and m_editBuffer holds what was typed into the current cell since the last move.
 */
#include "base/prepay_editor_model.h"

#include "base/format_mask.h"

#include <algorithm>

namespace {

constexpr int kMinGridRows = 20;
// The last row the table holds; a longer term (from a file written elsewhere) is cut there
// rather than writing past the table.
constexpr int kLastYearRow = decltype(ProgramState::PrePayTable)::rows - 1;

} // namespace

// Option 1 to 11 gives the code equal to the option (option 3 is month 4, code 3), and option 0 or
// any other value falls back to month 1, code 12.
int16_t PrePayMonthCode(int option) {
    return PrePayCodeOfMonth(option >= 1 && option <= 11 ? option + 1 : 1);
}

// Code 12 gives option 0, code 3 gives option 3, and a code outside 1..12 gives option 0.
int PrePayMonthOption(int16_t code) {
    return code >= 1 && code <= 12 ? PrePayMonthOfCode(code) - 1 : 0;
}

void PrePayEditor::open() {
    // A term that cannot be rounded counts as 0 years, and the heading row makes a 30-year term
    // show 31 rows.
    const auto years = RoundToInt16(m_state.LoanInputs.years);
    m_state.PrePayYears = int16_t(std::clamp<int>(years.value_or(0), 0, kLastYearRow));
    m_state.ScheduleRowsShown = int16_t(m_state.PrePayYears + 1);

    bool anyAmount = false;
    for (int j = 1; j <= m_state.PrePayYears; ++j)
        anyAmount = anyAmount || !m_state.PrePayTable(j, PrePayCol::Amount).isZero();
    // Year numbers are written only while every amount of the term is zero, so rows already typed
    // into keep the numbers storeAmount wrote.
    if (!anyAmount)
        for (int j = 1; j <= m_state.PrePayYears; ++j)
            m_state.PrePayTable(j, PrePayCol::YearNumber) = Money::fromUnits(j);

    m_editRow = 0;
    m_editColumn = 0;
    m_editBuffer.clear();
}

int PrePayEditor::gridRows() const {
    // A 15-year term gives max(16, 20) = 20 rows, and a 45-year term gives 46, the table's whole
    // height.
    return std::min(std::max<int>(m_state.ScheduleRowsShown, kMinGridRows), kLastYearRow + 1);
}

QString PrePayEditor::yearText(int row) const {
    if (row < 1 || row > m_state.PrePayYears)
        return {};
    return m_state.PrePayTable(row, PrePayCol::YearNumber).toPlain();
}

QString PrePayEditor::amountText(int row) const {
    if (row < 1 || row > kLastYearRow)
        return {};
    return FormatMask(m_state.PrePayTable(row, PrePayCol::Amount), Mask::Amount);
}

void PrePayEditor::moveTo(int row, int column) {
    m_editRow = row;
    m_editColumn = column;
    m_editBuffer.clear();
}

bool PrePayEditor::amountCell() const {
    // Row 0 is the heading, and since gridRows() is at least 20, rows past a short term up to row
    // 19 are amount cells too.
    return m_editColumn == kPrePayAmountColumn && m_editRow >= 1 && m_editRow < gridRows();
}

void PrePayEditor::setAmount(Money amount) {
    m_state.PrePayTable(m_editRow, PrePayCol::Amount) = amount;
}

PrePayEditor::KeyOutcome PrePayEditor::typeCharacter(QChar c) {
    if (c == u'"')
        return KeyOutcome::Nothing;
    if (c == u'\r')
        return KeyOutcome::MoveDown;
    if (c == u'\b') {
        m_editBuffer.clear();
        if (!amountCell())
            return KeyOutcome::Nothing;
        // The whole amount goes, not just the last character typed.
        setAmount(Money());
        return KeyOutcome::AmountShown;
    }
    if (!amountCell()) {
        // Year numbers cannot be typed; the characters only fill the entry.
        m_editBuffer.append(c);
        return KeyOutcome::Nothing;
    }
    const bool digit = c >= u'0' && c <= u'9';
    if (!digit && c != u'.')
        return KeyOutcome::Refused;
    const QString entry = m_editBuffer + c;
    const qsizetype point = entry.indexOf(u'.');
    // A third decimal is ignored without a beep.
    if (point >= 0 && m_editBuffer.size() >= point + 3)
        return KeyOutcome::Nothing;
    const double value = LeadingNumber(entry);
    const std::optional<Money> amount = ToMoney(value);
    // The negated comparison also refuses a value that is not a number.
    if (!amount || !(value < kPrePayAmountLimit) || entry.size() > kAmountEntryMaxChars)
        return KeyOutcome::Refused;
    m_editBuffer = entry;
    storeAmount(m_editRow, *amount);
    return KeyOutcome::AmountShown;
}

void PrePayEditor::storeAmount(int row, Money amount) {
    m_state.PrePayTable(row, PrePayCol::Amount) = amount;
    m_state.PrePayTable(row, PrePayCol::YearNumber) = Money::fromUnits(row);
}

bool PrePayEditor::enterAmount(int year, Money amount) {
    if (year < 1 || year > m_state.PrePayYears || amount < Money() ||
        !(amount.toDouble() < kPrePayAmountLimit))
        return false;
    storeAmount(year, amount);
    return true;
}

PrePayEditor::TextOutcome PrePayEditor::typeText(QStringView text) {
    TextOutcome outcome;
    for (QChar c : text) {
        // Enter and Backspace in pasted text are left out here, so they never move or clear the
        // cell.
        if (!c.isDigit() && c != u'.') {
            outcome.leftOut = true;
            continue;
        }
        const KeyOutcome one = typeCharacter(c);
        outcome.amountShown = outcome.amountShown || one == KeyOutcome::AmountShown;
        outcome.leftOut = outcome.leftOut || one == KeyOutcome::Refused;
    }
    return outcome;
}

PrePayEditor::KeyOutcome PrePayEditor::deleteKey() {
    m_editBuffer.clear();
    if (!amountCell())
        return KeyOutcome::Nothing;
    setAmount(Money());
    return KeyOutcome::AmountShown;
}

void PrePayEditor::chooseMonth(int option) {
    m_state.PrePayMonth = PrePayMonthCode(option);
}

void PrePayEditor::accept() {
    RecountAdditionalPayments(m_state);
}

void PrePayEditor::eraseAll() {
    // Only the term's amounts are zeroed and the year numbers stay, and code 12 is the first
    // month.
    for (int j = 1; j <= std::min<int>(m_state.PrePayYears, kLastYearRow); ++j)
        m_state.PrePayTable(j, PrePayCol::Amount) = Money();
    m_state.PrePayCount = 0;
    m_state.PrePayMonth = kPrePayMonthFirst;
}
