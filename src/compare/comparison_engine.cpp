#include "compare/comparison_engine.h"

#include "base/format_mask.h"
#include "base/messages.h"
#include "base/prepay_editor_model.h"
#include "finance/frequencies.h"
#include "tables/loan_state.h"
#include "tables/schedule_engine.h"
#include <QRegularExpression>
#include <cmath>

namespace {

struct FrequencyCodeRow {
    QStringView text;
    QStringView code; // four characters, trailing blanks included
};

constexpr std::array<FrequencyCodeRow, 6> kFrequencyCodes{{
    {FrequencyChoice[0].text, u"1m  "},
    {FrequencyChoice[1].text, u"sm  "},
    {FrequencyChoice[2].text, u"2wk "},
    {FrequencyChoice[3].text, u"1wk "},
    {FrequencyChoice[4].text, u"b(a)"},
    {FrequencyChoice[5].text, u"w(a)"},
}};

const QString kLineEnd = QStringLiteral("\r\n");

AddRowResult refusedOrFailed(RowOutcome outcome, int16_t code) {
    AddRowResult result;
    result.outcome = outcome;
    result.messageCode = code;
    return result;
}

QString digits(int value) {
    return QString::number(value);
}

// The row's line of the text block, from its eight texts: it lines up under the printout's
// headings and is followed by an empty line. Built from the texts alone, so that the block
// of rows renumbered after a removal reads as if they had been calculated so.
QString rowLine(const Comparison::Texts& c) {
    const bool applied = c[2].startsWith(u'*');
    const QString years = applied ? c[2].mid(1) : c[2];
    const QString payments = c[3].endsWith(u' ') ? c[3].chopped(1) : c[3];
    QString line = u' ' + c[0] + RightAlign(c[1], 3) +
                   (applied ? QStringLiteral("  *") : QStringLiteral("   ")) +
                   RightAlign(years, 5) + u' ' + RightAlign(payments, 4) + u' ';
    // The amounts and the rate in their columns, whole: a wider one pushes the rest of the
    // line right, and a blank parts it from the figure before when its column leaves none.
    auto figure = [&line](const QString& text, int width) {
        const QString field = RightAlignWhole(text, width);
        if (!line.endsWith(u' ') && !field.startsWith(u' '))
            line += u' ';
        line += field;
    };
    figure(c[4], 13);
    line += u' ';
    figure(c[5], 7);
    line += u' ';
    figure(c[6], 10);
    figure(c[7], 13);
    return line + kLineEnd + kLineEnd;
}

// The eight texts of row R of the upper table.
Comparison::Texts buildRowTexts(int R, const ScheduleInputs& in, const QString& symbol,
                                const ScheduleResult& schedule, Money totalInterest, bool applied) {
    const int n = schedule.paymentsPerYear;
    const QString choices = DaysCode(n, in.daysInYear) + u' ' +
                            CompoundInitial(CompoundingRowOf(in.compounding).text) + u' ' +
                            FrequencyCode(FrequencyRowOf(in.frequency).text);
    const QString star = applied ? QStringLiteral("*") : QString();

    Comparison::Texts c;
    c[0] = FormatMask(R, Mask::TwoDigits) + u' ' + choices;
    c[1] = FormatMask(in.years, Mask::Whole);
    c[2] = star + FormatMask(schedule.yearsToFinalPayment, Mask::TwoDecimals);
    c[3] = FormatMask(n, Mask::Whole) + u' ';
    // Amounts too wide to show whole show as "#####", without the symbol.
    auto amount = [&symbol](auto value) {
        return AmountWithSymbol(symbol, ShownAmount(value, Mask::Amount));
    };
    c[4] = amount(in.principal);
    c[5] = FormatMask(in.ratePercent, Mask::Rate);
    c[6] = amount(schedule.payment);
    c[7] = amount(totalInterest);
    return c;
}

QString graphLabel(int R) {
    return QStringLiteral("Row ") + u' ' + digits(R);
}

// Lower-table bookkeeping once list L with E entries has become part of the record.
void addList(Comparison& cmp, int L, int E) {
    cmp.LowerColumns = cmp.LowerNextColumn + 2;
    if (cmp.AppliedMaxEntries <= E) {
        cmp.AppliedMaxEntries = E;
        cmp.LowerRows = E + 2;
    }
    if (L < 5)
        cmp.GroupEntries1 = cmp.AppliedMaxEntries;
    else if (L < 10)
        cmp.GroupEntries2 = cmp.AppliedMaxEntries;
    else
        cmp.GroupEntries3 = cmp.AppliedMaxEntries;
    if (L >= cmp.AppliedLastList)
        cmp.AppliedLastList = L;
    cmp.LowerColumns = std::max(cmp.LowerColumns, kLowerMinColumns);
    cmp.LowerRows = std::max(cmp.LowerRows, kLowerMinRows);
    cmp.AppliedListCount = L + 1;
    cmp.LowerNextColumn += 2;
}

// Entries 1 on of list k that hold a payment.
int listEntries(const Comparison& cmp, int k) {
    int e = 0;
    while (e < kAppliedMaxPerList && !cmp.AppliedWhen[std::size_t(k)][std::size_t(e + 1)].isEmpty())
        ++e;
    return e;
}

// The list of applied payments of row `row`, by the row number in its heading; -1 for none.
int listOfRow(const Comparison& cmp, int row) {
    for (int k = 0; k < cmp.AppliedListCount && k < kAppliedLists; ++k) {
        if (cmp.AppliedAmount[std::size_t(k)][0].trimmed().toInt() == row)
            return k;
    }
    return -1;
}

// The number at the end of an amount text ("$1,234.56", " 1,000.00"), without its symbol
// and grouping; empty when it ends in none ("#####").
std::optional<double> amountOf(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 &&
           (text[start - 1].isDigit() || text[start - 1] == u',' || text[start - 1] == u'.'))
        --start;
    bool ok = false;
    const double value = text.mid(start).remove(u',').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

bool ComparisonRoundsToCents(const Comparison& comparison, const ProgramState& state) {
    return comparison.RowCount > 0 ? comparison.RoundedToCents : state.RoundToCents;
}

std::optional<QString> CurrencySymbolOfRows(const Comparison& comparison) {
    // An amount is the symbol and a figure ending in a point and two decimals; the symbol
    // itself may end in a point ("Fr.").
    static const QRegularExpression amount(QStringLiteral("^(.*?)-?[0-9,]*\\.[0-9][0-9]$"));
    for (int row = 1; row <= std::min(comparison.RowCount, kComparisonMaxRows); ++row) {
        for (int column : {4, 6, 7}) {
            const QRegularExpressionMatch match =
                amount.match(comparison.RowTexts[std::size_t(row)][std::size_t(column)]);
            if (match.hasMatch())
                return match.captured(1);
        }
    }
    return std::nullopt;
}

QString CompoundInitial(QStringView compoundingText) {
    if (CompoundsPerYear(compoundingText) == 0)
        return {};
    return compoundingText.trimmed().left(1).toString();
}

QString FrequencyCode(QStringView frequencyText) {
    for (const FrequencyCodeRow& row : kFrequencyCodes) {
        if (row.text == frequencyText)
            return row.code.toString();
    }
    return {};
}

QString DaysCode(int paymentsPerYear, float daysInYear) {
    if (paymentsPerYear == 12 || paymentsPerYear == 24)
        return QStringLiteral("Norm");
    return FormatMask(daysInYear, Mask::TwoDecimals).right(4);
}

QString Comparison::LowerCell(int row, int column) const {
    const int k = column / 2;
    if (column < 0 || k >= kAppliedLists || row < 0 || row > kAppliedMaxPerList)
        return {};
    const QString& when = AppliedWhen[std::size_t(k)][std::size_t(row)];
    const QString& amount = AppliedAmount[std::size_t(k)][std::size_t(row)];
    if (when.isEmpty())
        return {};
    const bool first = column % 2 == 0;
    if (row == 0)
        return first ? QStringLiteral(" Yr. Mth") : QStringLiteral(" Row   ") + amount;
    return first ? when.left(2) + QStringLiteral("   ") + when.right(2) : amount;
}

namespace {

// The numbers a row is calculated from, as the boxes and dialogs hold them: the days only for
// payments counted in weeks (the only ones whose row shows them), every additional payment
// entered with its month.
ComparisonRowInputs rowNumbers(const ScheduleInputs& in) {
    ComparisonRowInputs numbers;
    numbers.principal = in.principal;
    numbers.ratePercent = in.ratePercent;
    numbers.years = in.years;
    numbers.compounding = in.compounding;
    numbers.frequency = in.frequency;
    const PaymentPeriods periods = FrequencyRowOf(in.frequency).periods;
    if (periods == PaymentPeriods::TwoWeeks || periods == PaymentPeriods::OneWeek)
        numbers.daysInYear = in.daysInYear;
    for (int year = 1; year <= kMaxYearRows; ++year) {
        const Money amount = in.prePayTable(year, PrePayCol::Amount);
        if (amount > Money())
            numbers.payments.emplace_back(year, amount);
    }
    if (!numbers.payments.empty())
        numbers.month = PrePayMonthOfCode(in.prePayMonth);
    return numbers;
}

} // namespace

void StartComparisonState(ProgramState& state) {
    StartLoanState(state, kDefaultMortgage);
    state.ShowPayments = kShowAllPayments;
    state.ScheduleRowsShown = kComparisonRowsShown;
}

AddRowResult AddComparisonRow(ProgramState& state, Comparison& cmp,
                              std::optional<Compounding> compounding,
                              std::optional<PaymentFrequency> frequency) {
    // The comparison always computes every payment of a mortgage, without dates, so no
    // locale or today's date reads a first payment date.
    ScheduleInputs in = ScheduleInputsFromState(state, compounding.value_or(Compounding::Monthly),
                                                frequency.value_or(PaymentFrequency::Monthly),
                                                QLocale::c(), QDate());
    in.tableKind = kTableKindMortgage;
    in.showPayments = kShowAllPayments;
    in.viewPaymentDates = false;
    // Rows added to a comparison are calculated and shown as its rows are, whatever the
    // settings say now.
    QString symbol = state.CurrencySymbol;
    if (cmp.RowCount > 0) {
        in.roundToCents = cmp.RoundedToCents;
        symbol = cmp.CurrencySymbol;
    }

    if (in.years >= kComparisonYearsRefused)
        return refusedOrFailed(RowOutcome::RefusedYears, Msg::YearsLimit40);
    if (cmp.RowCount >= kComparisonMaxRows)
        return refusedOrFailed(RowOutcome::RefusedRows, Msg::RowLimit12);
    // A principal of $.00 (below half a cent) is a missing entry; its row would only use up
    // one of the twelve.
    constexpr double kLeastPrincipal = 0.005;
    if (!(std::fabs(in.principal) >= kLeastPrincipal))
        return refusedOrFailed(RowOutcome::RefusedPrincipal, Msg::WrongEntry);

    AddRowResult result = refusedOrFailed(RowOutcome::Failed, Msg::WrongEntry);
    // A choice outside the lists is a wrong entry, found where the calculation would start.
    if (!compounding || !frequency)
        return result;
    const ScheduleOutcome outcome = ComputeSchedule(in);
    // Once the rates are known both labels are shown, also when the payment loop fails.
    result.rates = outcome.rates;
    if (!outcome.ok())
        return result;
    const ScheduleResult& schedule = *outcome.result;
    const int E = int(schedule.additionalPaymentsApplied.size());
    if (E > kAppliedMaxPerList)
        return result;

    const int N = schedule.paymentRows;
    const Money totalInterest = schedule.schedule[std::size_t(N)][ScheduleCol::CumInterest];
    const int R = cmp.RowCount + 1;
    const int L = cmp.AppliedListCount;
    const Comparison::Texts texts = buildRowTexts(R, in, symbol, schedule, totalInterest, E > 0);

    // Commit: nothing above has touched the record or the state.
    cmp.RowCount = R;
    cmp.RoundedToCents = in.roundToCents;
    cmp.CurrencySymbol = symbol;
    state.PaymentsPerYear = schedule.paymentsPerYear;
    state.YearsToFinalPayment = schedule.yearsToFinalPayment;
    state.GraphData(R, 1) = graphLabel(R);
    state.GraphData(R, 5) = schedule.interestSum;
    state.ScheduleRowCount = int16_t(R);
    state.GraphTitle = kComparisonGraphTitle.toString();
    for (int r = 1; r <= N; ++r) {
        for (int col = ScheduleCol::Number; col <= ScheduleCol::CumPrincipal; ++col)
            state.Schedule(r, col) = schedule.schedule[std::size_t(r)][std::size_t(col)];
    }
    cmp.RowTexts[std::size_t(R)] = texts;
    cmp.Numbers.rows[std::size_t(R)] = rowNumbers(in);
    state.ReportText += rowLine(texts);

    if (E > 0) {
        Comparison::List& when = cmp.AppliedWhen[std::size_t(L)];
        Comparison::List& amount = cmp.AppliedAmount[std::size_t(L)];
        when.fill(QString());
        amount.fill(QString());
        when[0] = kAppliedWhenHeading.toString();
        amount[0] = RightAlign(digits(R), 3);
        for (int e = 1; e <= E; ++e) {
            const AppliedPrePayment& paid = schedule.additionalPaymentsApplied[std::size_t(e - 1)];
            when[std::size_t(e)] = RightAlign(FormatMask(paid.yearNumber, Mask::Whole2), 2) + u' ' +
                                   digits(paid.month);
            amount[std::size_t(e)] = RightAlignWhole(ShownAmount(paid.amount, Mask::Amount), 10);
        }
        addList(cmp, L, E);
        result.list = L;
        result.entries = E;
    }
    result.outcome = RowOutcome::Added;
    result.messageCode = 0;
    result.row = R;
    return result;
}

bool RemoveComparisonRow(ProgramState& state, Comparison& cmp, int row) {
    const int last = cmp.RowCount;
    if (row < 1 || row > last || last > kComparisonMaxRows)
        return false;

    // The rows after it move up under their new numbers.
    for (int r = row; r < last; ++r) {
        Comparison::Texts& texts = cmp.RowTexts[std::size_t(r)];
        texts = cmp.RowTexts[std::size_t(r + 1)];
        cmp.Numbers.rows[std::size_t(r)] = cmp.Numbers.rows[std::size_t(r + 1)];
        texts[0].replace(0, 2, FormatMask(r, Mask::TwoDigits));
        state.GraphData(r, 1) = graphLabel(r);
        state.GraphData(r, 5) = state.GraphData(r + 1, 5);
    }
    cmp.RowTexts[std::size_t(last)] = {};
    cmp.Numbers.rows[std::size_t(last)].reset();
    state.GraphData(last, 1) = QVariant();
    state.GraphData(last, 5) = QVariant();
    cmp.RowCount = last - 1;
    if (cmp.RowCount == 0) {
        // An emptied comparison is a new one, which the settings calculate.
        cmp.RoundedToCents = false;
        cmp.CurrencySymbol.clear();
    }
    state.ScheduleRowCount = int16_t(cmp.RowCount);
    QString& block = state.ReportText;
    block.clear();
    for (int r = 1; r <= cmp.RowCount; ++r)
        block += rowLine(cmp.RowTexts[std::size_t(r)]);

    // Its list goes, the lists after it move one pair of columns to the left, and every
    // heading names its row's new number.
    const int lists = std::min(cmp.AppliedListCount, kAppliedLists);
    const int removed = listOfRow(cmp, row);
    if (removed >= 0) {
        for (int k = removed; k + 1 < lists; ++k) {
            cmp.AppliedWhen[std::size_t(k)] = cmp.AppliedWhen[std::size_t(k + 1)];
            cmp.AppliedAmount[std::size_t(k)] = cmp.AppliedAmount[std::size_t(k + 1)];
        }
        cmp.AppliedWhen[std::size_t(lists - 1)].fill(QString());
        cmp.AppliedAmount[std::size_t(lists - 1)].fill(QString());
    }
    const int kept = removed >= 0 ? lists - 1 : lists;
    for (int k = 0; k < kept; ++k) {
        QString& heading = cmp.AppliedAmount[std::size_t(k)][0];
        const int listRow = heading.trimmed().toInt();
        if (listRow > row)
            heading = RightAlign(digits(listRow - 1), 3);
    }

    // The lower table's counters as the kept lists give them when added in order.
    cmp.AppliedListCount = 0;
    cmp.LowerNextColumn = 0;
    cmp.LowerColumns = kLowerMinColumns;
    cmp.LowerRows = kLowerMinRows;
    cmp.AppliedMaxEntries = 0;
    cmp.GroupEntries1 = 0;
    cmp.GroupEntries2 = 0;
    cmp.GroupEntries3 = 0;
    cmp.AppliedLastList = 0;
    for (int k = 0; k < kept; ++k)
        addList(cmp, k, listEntries(cmp, k));
    return true;
}

namespace {

// The additional payments row `row` applied, as its list in the lower table shows them.
struct AppliedList {
    std::vector<std::pair<int, Money>> payments; // year of the term, amount
    int month = 1;
};

std::optional<AppliedList> appliedList(const Comparison& cmp, int row) {
    AppliedList list;
    const int k = cmp.RowTexts[std::size_t(row)][2].startsWith(u'*') ? listOfRow(cmp, row) : -1;
    if (k < 0)
        return list;
    for (int e = 1, entries = listEntries(cmp, k); e <= entries; ++e) {
        const QString& when = cmp.AppliedWhen[std::size_t(k)][std::size_t(e)];
        const std::optional<double> amount =
            amountOf(cmp.AppliedAmount[std::size_t(k)][std::size_t(e)]);
        const std::optional<Money> money = amount ? ToMoney(*amount) : std::nullopt;
        const QStringList parts = when.split(u' ', Qt::SkipEmptyParts);
        if (!money || parts.size() != 2)
            return std::nullopt;
        list.payments.emplace_back(parts[0].toInt(), *money);
        list.month = parts[1].toInt();
    }
    return list;
}

} // namespace

std::optional<ComparisonRowInputs> ComparisonRowInputsOf(const Comparison& cmp, int row) {
    if (row < 1 || row > std::min(cmp.RowCount, kComparisonMaxRows))
        return std::nullopt;
    if (const std::optional<ComparisonRowInputs>& kept = cmp.Numbers.rows[std::size_t(row)])
        return kept;
    const Comparison::Texts& c = cmp.RowTexts[std::size_t(row)];
    // Column 0: the row number, the days code, the compounding initial and the frequency
    // code, each after a blank.
    const QString daysCode = c[0].mid(3, 4);
    const QString initial = c[0].mid(8, 1);
    const QString frequencyCode = c[0].mid(10, 4);

    ComparisonRowInputs in;
    std::optional<Compounding> compounding;
    for (const CompoundingRow& choice : CompoundingChoice)
        if (CompoundInitial(choice.text) == initial)
            compounding = CompoundingOfText(choice.text);
    std::optional<PaymentFrequency> frequency;
    for (const FrequencyCodeRow& choice : kFrequencyCodes)
        if (choice.code == frequencyCode)
            frequency = FrequencyOfText(choice.text);
    const std::optional<double> principal = amountOf(c[4]);
    bool rateOk = false;
    bool yearsOk = false;
    in.ratePercent = c[5].trimmed().toFloat(&rateOk);
    in.years = c[1].trimmed().toFloat(&yearsOk);
    if (!compounding || !frequency || !principal || !rateOk || !yearsOk)
        return std::nullopt;
    in.compounding = *compounding;
    in.frequency = *frequency;
    in.principal = *principal;
    // The code is the day count without its leading "36"; every day count the dialog
    // takes lies between 363 and 365.25.
    if (daysCode != u"Norm") {
        bool ok = false;
        const float days = (QStringLiteral("36") + daysCode).toFloat(&ok);
        if (!ok)
            return std::nullopt;
        in.daysInYear = days;
    }

    const std::optional<AppliedList> applied = appliedList(cmp, row);
    if (!applied)
        return std::nullopt;
    in.payments = applied->payments;
    if (!applied->payments.empty())
        in.month = applied->month;
    return in;
}

std::optional<std::vector<std::pair<int, Money>>> ComparisonAppliedPayments(const Comparison& cmp,
                                                                            int row) {
    if (row < 1 || row > std::min(cmp.RowCount, kComparisonMaxRows))
        return std::nullopt;
    std::optional<AppliedList> applied = appliedList(cmp, row);
    if (!applied)
        return std::nullopt;
    return std::move(applied->payments);
}

void EnterComparisonRowInputs(ProgramState& state, const ComparisonRowInputs& in) {
    state.LoanInputs.principal = in.principal;
    state.LoanInputs.ratePercent = in.ratePercent;
    state.LoanInputs.years = in.years;
    if (in.daysInYear) {
        int16_t choice = kDaysInYearTyped;
        for (std::size_t i = 0; i < DaysInYearChoices.size(); ++i)
            if (DaysInYearChoices[i].daysInYear == *in.daysInYear)
                choice = int16_t(i);
        ApplyDaysInYearChoice(state, choice, *in.daysInYear);
    }

    // Entered in the editor as the user would: opened on the term, each amount typed into
    // its year, the month chosen, OK. The editor sizes its grid by ScheduleRowsShown, which
    // the comparison keeps for its own table.
    const int16_t rowsShown = state.ScheduleRowsShown;
    ClearAdditionalPayments(state);
    PrePayEditor editor(state);
    editor.open();
    for (const auto& [year, amount] : in.payments)
        editor.enterAmount(year, amount);
    if (!in.payments.empty())
        editor.chooseMonth(in.month - 1);
    editor.accept();
    state.ScheduleRowsShown = rowsShown;
}
