#include "compare/comparison_engine.h"

#include "base/format_mask.h"
#include "base/messages.h"
#include "finance/frequencies.h"
#include "tables/loan_state.h"
#include "tables/schedule_engine.h"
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

// The eight texts of row R of the upper table and its line of the text block.
struct RowTexts {
    Comparison::Texts columns;
    QString line;
};

RowTexts buildRowTexts(int R, const ScheduleInputs& in, const ScheduleResult& schedule,
                       Money totalInterest, bool applied) {
    const int n = schedule.paymentsPerYear;
    const QString& symbol = in.currencySymbol;
    const QString choices = DaysCode(n, in.daysInYear) + u' ' +
                            CompoundInitial(in.compoundingText) + u' ' +
                            FrequencyCode(in.frequencyText);
    const QString row = FormatMask(R, Mask::TwoDigits);
    const QString years = FormatMask(schedule.yearsToFinalPayment, Mask::TwoDecimals);
    const QString star = applied ? QStringLiteral("*") : QString();

    RowTexts t;
    Comparison::Texts& c = t.columns;
    c[0] = row + u' ' + choices;
    c[1] = FormatMask(in.years, Mask::Whole);
    c[2] = star + years;
    c[3] = FormatMask(n, Mask::Whole) + u' ';
    // Amounts too wide to show whole show as "#####", without the symbol.
    auto amount = [&symbol](auto value) {
        return AmountWithSymbol(symbol, ShownAmount(value, Mask::Amount));
    };
    c[4] = amount(in.principal);
    c[5] = FormatMask(in.ratePercent, Mask::Rate);
    c[6] = amount(schedule.payment);
    c[7] = amount(totalInterest);

    t.line = u' ' + row + u' ' + choices + RightAlign(c[1], 3) +
             (applied ? QStringLiteral("  *") : QStringLiteral("   ")) + RightAlign(years, 5) +
             u' ' + RightAlign(FormatMask(n, Mask::Whole), 4) + u' ';
    // The amounts and the rate in their columns, whole: a wider one pushes the rest of the
    // line right, and a blank parts it from the figure before when its column leaves none.
    auto figure = [&line = t.line](const QString& text, int width) {
        const QString field = RightAlignWhole(text, width);
        if (!line.endsWith(u' ') && !field.startsWith(u' '))
            line += u' ';
        line += field;
    };
    figure(c[4], 13);
    t.line += u' ';
    figure(c[5], 7);
    t.line += u' ';
    figure(c[6], 10);
    figure(c[7], 13);
    t.line += kLineEnd + kLineEnd;
    return t;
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

} // namespace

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

void StartComparisonState(ProgramState& state) {
    StartLoanState(state, kDefaultMortgage);
    state.ShowPayments = kShowAllPayments;
    state.ScheduleRowsShown = kComparisonRowsShown;
}

AddRowResult AddComparisonRow(ProgramState& state, Comparison& cmp, const QString& compoundingText,
                              const QString& frequencyText) {
    // The comparison always computes every payment of a mortgage, without dates, so no
    // locale or today's date reads a first payment date.
    ScheduleInputs in =
        ScheduleInputsFromState(state, compoundingText, frequencyText, QLocale::c(), QDate());
    in.tableKind = kTableKindMortgage;
    in.showPayments = kShowAllPayments;
    in.viewPaymentDates = 0;

    if (in.years >= kComparisonYearsRefused)
        return refusedOrFailed(RowOutcome::RefusedYears, Msg::YearsLimit40);
    if (cmp.RowCount >= kComparisonMaxRows)
        return refusedOrFailed(RowOutcome::RefusedRows, Msg::RowLimit12);
    // A principal of $.00 is a missing entry; its row would only use up one of the twelve.
    if (!(std::fabs(in.principal) >= 0.005))
        return refusedOrFailed(RowOutcome::RefusedPrincipal, Msg::WrongEntry);

    AddRowResult result = refusedOrFailed(RowOutcome::Failed, Msg::WrongEntry);
    const ScheduleOutcome outcome = ComputeSchedule(in);
    // The rate factor text is formed together with the rates; from then on both labels are
    // shown, also when the payment loop fails.
    if (!outcome.periodicRText.isEmpty()) {
        result.inDaysText = outcome.inDaysText;
        result.periodicRText = outcome.periodicRText;
    }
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
    const RowTexts texts = buildRowTexts(R, in, schedule, totalInterest, E > 0);

    // Commit: nothing above has touched the record or the state.
    cmp.RowCount = R;
    state.PaymentsPerYear = schedule.paymentsPerYear;
    state.YearsToFinalPayment = schedule.yearsToFinalPayment;
    state.GraphData(R, 1) = QStringLiteral("Row ") + u' ' + digits(R);
    state.GraphData(R, 5) = schedule.interestSum;
    state.ScheduleRowCount = int16_t(R);
    state.GraphTitle = kComparisonGraphTitle.toString();
    for (int r = 1; r <= N; ++r) {
        for (int col = ScheduleCol::Number; col <= ScheduleCol::CumPrincipal; ++col)
            state.Schedule(r, col) = schedule.schedule[std::size_t(r)][std::size_t(col)];
    }
    cmp.RowTexts[std::size_t(R)] = texts.columns;
    state.ReportText[1] += texts.line;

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
