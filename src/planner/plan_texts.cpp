/*
 * Turns a loan plan's figures into the texts that the planner screen and its printout show, and
 * reads the texts typed into its boxes back into numbers. Each parser first drops every blank and
 * then leaves the digits to ScaledDecimal, so amounts, rates and counts become scaled integers and
 * never pass through a floating value. The formatters work the other way, from the same integers.
 * PlanEventOfTexts uses those parsers to build an event from the events table's entries,
 * PlanEventProblems judges each event alone with CheckPlanInputs, and PlanSummary gathers a
 * result's texts and warnings. Interest-only and balloon events carry no payment number, and
 * startsWithLoan decides this for reading, showing and sorting alike.
 */
#include "planner/plan_texts.h"

#include "base/format_mask.h"
#include "base/money.h"
#include "finance/frequencies.h"
#include "finance/payment_dates.h"

#include <algorithm>

namespace {

// Every whitespace character goes, inside the text as well as at its ends, so "1 234" and " 12 "
// read as "1234" and "12" in every parser below.
QString withoutBlanks(QStringView text) {
    QString plain;
    for (QChar c : text)
        if (!c.isSpace())
            plain += c;
    return plain;
}

// Interest only and a balloon shape the loan from its start; the others take effect with a
// payment.
bool startsWithLoan(PlanEventKind kind) {
    // These two kinds are the ones without a payment number: PlanEventOfTexts leaves their payment
    // at its default, the payment column shows "-" for them, and SortPlanEvents ranks them as
    // payment 0.
    return kind == PlanEventKind::InterestOnly || kind == PlanEventKind::Balloon;
}

constexpr int kMonthsPerYear = 12;

// Amounts with a zero before the point: an extra of nothing reads "0.00", not ".00".
constexpr QStringView kPlanAmountMask = u"###,##0.00";

} // namespace

// The texts are indexed by the enumerator's value, so kPlanEventKindTexts must keep
// PlanEventKind's order and count.
QString PlanEventKindText(PlanEventKind kind) {
    return kPlanEventKindTexts[std::size_t(kind)].toString();
}

QString PlanEventValueCaption(PlanEventKind kind) {
    switch (kind) {
    case PlanEventKind::Extra:
    case PlanEventKind::LumpSum: return QStringLiteral("Amount");
    case PlanEventKind::RateChange:
    case PlanEventKind::RateChangeKeepPayment: return QStringLiteral("New rate %");
    case PlanEventKind::InterestOnly: return QStringLiteral("Payments");
    case PlanEventKind::Balloon: return QStringLiteral("Years amortized");
    }
    // A value outside the enumerators gets an empty caption.
    return {};
}

// Blanks go first, then the symbol, which is taken only as a prefix, then the commas; "$ 1,234.50"
// reaches ScaledDecimal as "1234.50" and is scaled to two places.
std::optional<int64_t> ParseCentsText(QStringView text, QStringView currencySymbol) {
    QString plain = withoutBlanks(text);
    if (!currencySymbol.isEmpty() && plain.startsWith(currencySymbol))
        plain.remove(0, currencySymbol.size());
    // Thousands commas only before the decimal point.
    const qsizetype point = plain.indexOf(u'.');
    const qsizetype lastComma = plain.lastIndexOf(u',');
    // A comma after the point, as in "1.234,5", is refused. Commas before the point are removed
    // without their grouping being checked, so "1,2,34" reads as 1234.
    if (lastComma >= 0 && point >= 0 && lastComma > point)
        return std::nullopt;
    plain.remove(u',');
    return ScaledDecimal(plain, 2);
}

// Only one trailing "%" is chopped, after the blanks have gone, so "6.5 %" reads like "6.5"; the
// upper limit is kMaxRateMicro.
std::optional<int32_t> ParseRateText(QStringView text) {
    QString plain = withoutBlanks(text);
    if (plain.endsWith(u'%'))
        plain.chop(1);
    const std::optional<int64_t> micro = ScaledDecimal(plain, kRateDecimals);
    if (!micro || *micro > kMaxRateMicro)
        return std::nullopt;
    return int32_t(*micro);
}

// The cap of 999,999 keeps a count to six digits and inside an int; ScaledDecimal is asked for no
// decimal places.
std::optional<int> ParseWholeText(QStringView text) {
    const std::optional<int64_t> n = ScaledDecimal(withoutBlanks(text), 0);
    if (!n || *n > 999'999)
        return std::nullopt;
    return int(*n);
}

// The cents are raised to Money's raw units by Money::Scale / 100 before the mask groups them. An
// empty symbol gives the plain grouped number that the principal box shows.
QString PlanAmountText(int64_t cents, QStringView currencySymbol) {
    const QString amount =
        ShownAmount(Money::fromRaw(cents * (Money::Scale / 100)), kPlanAmountMask);
    return AmountWithSymbol(currencySymbol, amount);
}

// The fraction is padded with leading zeros to kRateDecimals digits, so 5.05 keeps the zero after
// its point. Trailing zeros are then dropped, but never below three digits, so a rate of exactly 5
// prints as "5.000%".
QString PlanRateText(int32_t rateMicro) {
    // Built from the integer, so 6.738 stays 6.738: three decimals at least, as the other
    // screens show rates, and as many more as were typed (5.4375).
    QString decimals = QStringLiteral("%1").arg(rateMicro % kRateMicroPerPercent, kRateDecimals, 10,
                                                QLatin1Char('0'));
    while (decimals.size() > 3 && decimals.endsWith(u'0'))
        decimals.chop(1);
    // The whole percent comes from the integer division and the fraction from the remainder, so
    // the texts are built from the same integer.
    return QStringLiteral("%1.%2%").arg(rateMicro / kRateMicroPerPercent).arg(decimals);
}

QString PlanEventPaymentText(const PlanEvent& event) {
    if (startsWithLoan(event.kind))
        return QStringLiteral("-");
    // lastPayment is above 0 only for an extra typed as a range. PlanEventOfTexts stores 0 for a
    // single payment, and a single payment shows only its number.
    if (event.kind == PlanEventKind::Extra && event.lastPayment > 0)
        return QStringLiteral("%1-%2").arg(event.payment).arg(event.lastPayment);
    return QString::number(event.payment);
}

QString PlanEventValueText(const PlanEvent& event, QStringView currencySymbol) {
    switch (event.kind) {
    case PlanEventKind::Extra:
    case PlanEventKind::LumpSum: return PlanAmountText(event.cents, currencySymbol);
    case PlanEventKind::RateChange:
    case PlanEventKind::RateChangeKeepPayment: return PlanRateText(event.rateMicro);
    case PlanEventKind::InterestOnly: return QString::number(event.count);
    // A balloon's count is held in months: 300 shows as "25", and 30 shows as "30 months", which
    // PlanEventOfTexts reads back.
    case PlanEventKind::Balloon:
        // Whole years as typed; a file's odd months show as months.
        if (event.count % kMonthsPerYear == 0)
            return QString::number(event.count / kMonthsPerYear);
        return QStringLiteral("%1 months").arg(event.count);
    }
    return {};
}

// The payment entry is judged before the value, so when both are wrong only the payment's reason
// comes back. The first failing check returns its sentence, and the caller tells the two results
// apart by the variant's alternative.
std::variant<PlanEvent, QString> PlanEventOfTexts(PlanEventKind kind, QStringView paymentText,
                                                  QStringView valueText,
                                                  QStringView currencySymbol) {
    PlanEvent event;
    event.kind = kind;
    if (!startsWithLoan(kind)) {
        const QString payment = withoutBlanks(paymentText);
        const qsizetype dash = payment.indexOf(u'-');
        // Only an extra may be a range, and only when the dash follows at least one character.
        // "-5", or a dash in any other kind, goes whole to ParseWholeText.
        const bool range = kind == PlanEventKind::Extra && dash > 0;
        const std::optional<int> from = ParseWholeText(range ? payment.left(dash) : payment);
        const std::optional<int> to =
            range ? ParseWholeText(QStringView(payment).mid(dash + 1)) : std::optional<int>(0);
        // Payment 0 is refused here; how a payment relates to the term is left to CheckPlanInputs
        // through PlanEventProblems.
        if (!from || !to || *from < 1 || (range && *to < 1))
            return kind == PlanEventKind::Extra
                       ? QStringLiteral("The payment No. must be a whole number from 1, or a "
                                        "range such as 12-24.")
                       : QStringLiteral("The payment No. must be a whole number from 1.");
        event.payment = *from;
        event.lastPayment = *to;
    }
    switch (kind) {
    case PlanEventKind::Extra:
    case PlanEventKind::LumpSum: {
        const std::optional<int64_t> cents = ParseCentsText(valueText, currencySymbol);
        // An amount of zero is refused here as well as one above kMaxAmountCents.
        if (!cents || *cents == 0 || *cents > kMaxAmountCents)
            return QStringLiteral("The amount must be above 0 and at most 999,999,999.99, with "
                                  "two decimals at most.");
        event.cents = *cents;
        break;
    }
    case PlanEventKind::RateChange:
    case PlanEventKind::RateChangeKeepPayment: {
        const std::optional<int32_t> micro = ParseRateText(valueText);
        // ParseRateText already refuses a rate above kMaxRateMicro, so no further range check is
        // made here.
        if (!micro)
            return QStringLiteral("The new rate must be from 0 to 99.999 %, with six decimals "
                                  "at most.");
        event.rateMicro = *micro;
        break;
    }
    case PlanEventKind::InterestOnly: {
        const std::optional<int> count = ParseWholeText(valueText);
        if (!count || *count < 1)
            return QStringLiteral("Interest only takes the number of payments, a whole number "
                                  "from 1.");
        event.count = *count;
        break;
    }
    case PlanEventKind::Balloon: {
        // Years as typed; "N months" as the table shows an amortization of odd months.
        QString value = valueText.trimmed().toString();
        // chopped(6) removes exactly "months", so "30 months" leaves "30 ", and ParseWholeText
        // drops the blank. If that count fails, as with "0 months", the whole text falls to the
        // years parse, which cannot read it and gives the years' reason.
        if (value.endsWith(QLatin1String("months"))) {
            const std::optional<int> months = ParseWholeText(value.chopped(6));
            if (months && *months >= 1) {
                event.count = *months;
                break;
            }
        }
        const std::optional<int> years = ParseWholeText(value);
        // Years are held as months, so 25 is stored as 300. How they compare with the term is
        // judged later by CheckPlanInputs.
        if (!years || *years < 1 || *years > 1000)
            return QStringLiteral("A balloon takes the years its payment is sized over, a whole "
                                  "number longer than the term.");
        event.count = *years * kMonthsPerYear;
        break;
    }
    }
    return event;
}

// Only the payment-number and interest-only reasons name termPayments; typedLoan passes 0 because
// none of its errors uses it.
QString PlanInputErrorText(PlanInputError error, int termPayments) {
    switch (error) {
    case PlanInputError::None: return {};
    case PlanInputError::Principal:
        return QStringLiteral("The principal must be above 0 and at most 999,999,999.99.");
    case PlanInputError::Rate:
        return QStringLiteral("The rate must be from 0 to 99.999 %, with six decimals at most.");
    case PlanInputError::Term: return QStringLiteral("The term must be 1 to 40 years.");
    case PlanInputError::Days:
        return QStringLiteral("The days in the year must be from 363 to 365.25.");
    case PlanInputError::Compounding:
        return QStringLiteral("The compounding is not one of the list.");
    case PlanInputError::EventPayment:
        return QStringLiteral("The payment No. must be from 1 to %1.").arg(termPayments);
    case PlanInputError::EventAmount:
        return QStringLiteral("The amount must be at most 999,999,999.99.");
    case PlanInputError::EventRate: return QStringLiteral("The rate must be from 0 to 99.999 %.");
    case PlanInputError::InterestOnlyCount:
        return QStringLiteral("Interest only must end before the term's %1 payments.")
            .arg(termPayments);
    case PlanInputError::BalloonTerm:
        return QStringLiteral("The amortization must be longer than the term and at most 50 "
                              "years.");
    case PlanInputError::TwiceGiven:
        return QStringLiteral("Only one event of this kind can be given.");
    case PlanInputError::Payment:
        return QStringLiteral("The payment must be above 0 and at most 999,999,999.99.");
    }
    return {};
}

// Each payment date is computed with the one before it, starting from an invalid QDate for payment
// 1. The walk stops at the first date on or after `date`, so a date before the first payment gives
// 1. The cost grows with the term's payments.
std::optional<int> PaymentNumberOfDate(const PlanInputs& loan, QDate date) {
    if (!loan.firstDate || !date.isValid())
        return std::nullopt;
    const DateStep step = FrequencyChoice[std::size_t(loan.frequency)].step;
    const int last = TermPayments(loan);
    QDate previous;
    for (int k = 1; k <= last; ++k) {
        const QDate on = PaymentDate(step, *loan.firstDate, k, previous);
        if (on >= date)
            return k;
        previous = on;
    }
    return last + 1;
}

// The loan is checked once without events. Then each event is checked paired alone with the loan,
// and the list keeps one text per event, index for index.
QStringList PlanEventProblems(const PlanInputs& inputs) {
    QStringList problems;
    PlanInputs alone = inputs;
    alone.events.clear();
    // The loan's own inputs at fault leave every event unjudged rather than all wrong.
    const bool loanOk = CheckPlanInputs(alone).ok();
    // n is 0 when the loan fails, and then only the twice-given reason is written for an event.
    const int n = loanOk ? TermPayments(alone) : 0;
    bool interestOnlySeen = false;
    bool balloonSeen = false;
    for (const PlanEvent& event : inputs.events) {
        // The reference is chosen for every event, but it is read and set only for the two kinds
        // that start with the loan.
        bool& seen = event.kind == PlanEventKind::InterestOnly ? interestOnlySeen : balloonSeen;
        // A second or later interest-only or balloon event is marked twice given even when the
        // loan's inputs fail. The first one still counts as seen.
        if (startsWithLoan(event.kind) && seen) {
            problems << PlanInputErrorText(PlanInputError::TwiceGiven, n);
            continue;
        }
        if (startsWithLoan(event.kind))
            seen = true;
        if (!loanOk) {
            problems << QString();
            continue;
        }
        alone.events = {event};
        // PlanInputError::None maps to the empty text that marks an event that can stand.
        problems << PlanInputErrorText(CheckPlanInputs(alone).error, n);
    }
    return problems;
}

void SortPlanEvents(std::vector<PlanEvent>& events) {
    // Interest-only and balloon events take key 0, so they come before payment 1. The stable sort
    // keeps the typed order among events of one payment.
    std::stable_sort(events.begin(), events.end(), [](const PlanEvent& a, const PlanEvent& b) {
        const int pa = startsWithLoan(a.kind) ? 0 : a.payment;
        const int pb = startsWithLoan(b.kind) ? 0 : b.payment;
        return pa < pb;
    });
}

QString PlanTimeText(int payments, PaymentFrequency frequency) {
    const int perYear = FrequencyChoice[std::size_t(frequency)].paymentsPerYear;
    // Whole months, a half away from zero, in integers.
    const int months = (payments * kMonthsPerYear * 2 + perYear) / (perYear * 2);
    if (months <= 0)
        return QStringLiteral("none");
    const int years = months / kMonthsPerYear;
    const int rest = months % kMonthsPerYear;
    QStringList parts;
    if (years > 0)
        parts << (years == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(years));
    if (rest > 0)
        parts << (rest == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(rest));
    return parts.join(u' ');
}

// The balloon text is filled even when the balloon is zero; the printout decides whether to show
// it.
PlanSummaryTexts PlanSummary(const PlanInputs& inputs, const PlanResult& result,
                             QStringView currencySymbol) {
    PlanSummaryTexts t;
    t.payment = PlanAmountText(result.payment, currencySymbol);
    t.payments = QString::number(result.payments());
    // The payoff date is given only when the plan has a first payment date, and it is written as
    // an ISO date.
    if (inputs.firstDate)
        t.payoffDate = result.payoffDate().toString(Qt::ISODate);
    t.totalInterest = PlanAmountText(result.totalInterest, currencySymbol);
    t.totalPaid = PlanAmountText(result.totalPaid, currencySymbol);
    t.balloon = PlanAmountText(result.balloon, currencySymbol);
    t.interestSaved = PlanAmountText(result.interestSaved, currencySymbol);
    t.timeSaved = PlanTimeText(result.paymentsSaved, inputs.frequency);
    QStringList warnings;
    if (result.negativeAmortizationFrom > 0)
        warnings << QStringLiteral("The payment no longer covers the interest from payment %1.")
                        .arg(result.negativeAmortizationFrom);
    if (result.unpaidBalance > 0)
        warnings << QStringLiteral("%1 is still owed after the last payment.")
                        .arg(PlanAmountText(result.unpaidBalance, currencySymbol));
    // notApplied holds zero-based event indexes, which are shown with their one-based numbers from
    // the events table.
    for (int e : result.notApplied)
        warnings
            << QStringLiteral("Event %1 comes after the loan is repaid: not applied.").arg(e + 1);
    // The warnings are joined into one sentence line, and the line is empty when there are none.
    t.warning = warnings.join(u' ');
    return t;
}
