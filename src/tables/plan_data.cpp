/*
 * Turns a computed plan into three outputs: a data table, a JSON object and text lines. Each walks
 * result.rows in order and makes one row, entry or line per PlanRow. A date column or key is added
 * only when the inputs carry a first payment date. Amounts arrive as whole cents. The table and
 * the text go through Money and FormatMask. JSON gets doubles in currency units. The functions
 * share no state and can be called in any order.
 */
#include "tables/plan_data.h"

#include "base/format_mask.h"
#include "base/money.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

// Each cent is Money::Scale / 100 raw units, so 1250 cents become the Money amount 12.50.
Money moneyOfCents(int64_t cents) {
    return Money::fromRaw(cents * (Money::Scale / 100));
}

// Divides the cents into units for JSON, so 1250 cents become 12.5 and -7 become -0.07.
double jsonAmount(int64_t cents) {
    return double(cents) / 100.0;
}

// The symbol is put directly before the text the Amount mask gives, with nothing between them.
QString shownAmount(QStringView symbol, int64_t cents) {
    return symbol.toString() + FormatMask(moneyOfCents(cents), Mask::Amount);
}

} // namespace

// The text comes from the Money amount through the two-decimal mask and not from dividing a
// double, so the cent digits come straight from the integer.
QString PlainCents(int64_t cents) {
    return PlainNumberOfText(FormatMask(moneyOfCents(cents), Mask::TwoDecimals));
}

// The rate passes through a double: 6738000 millionths of a percent divided by
// kRateMicroPerPercent gives 6.738.
QString PlainRate(int32_t rateMicro) {
    return PlainNumber(double(rateMicro) / double(kRateMicroPerPercent), 15);
}

// The date column is added in the same place in the header and in each row, so every row has
// exactly as many cells as there are columns.
DataTable PlanDataTable(const PlanInputs& inputs, const PlanResult& result) {
    const bool dated = inputs.firstDate.has_value();
    DataTable table;
    table.columns << QStringLiteral("row");
    if (dated)
        table.columns << QStringLiteral("date");
    table.columns << QStringLiteral("rate") << QStringLiteral("amount")
                  << QStringLiteral("interest") << QStringLiteral("principal")
                  << QStringLiteral("extra") << QStringLiteral("balance");
    table.rows.reserve(result.rows.size());
    for (const PlanRow& row : result.rows) {
        QStringList cells;
        cells << QString::number(row.number);
        if (dated)
            cells << row.date.toString(Qt::ISODate);
        cells << PlainRate(row.rateMicro) << PlainCents(row.amount) << PlainCents(row.interest)
              << PlainCents(row.principal) << PlainCents(row.extra) << PlainCents(row.balance);
        table.rows.push_back(cells);
    }
    return table;
}

// Unlike the data table, the rate and the amounts go in as JSON numbers rather than as text.
QJsonObject PlanJson(const PlanInputs& inputs, const PlanResult& result) {
    const bool dated = inputs.firstDate.has_value();
    QJsonArray rows;
    for (const PlanRow& row : result.rows) {
        QJsonObject o;
        o[QStringLiteral("row")] = row.number;
        if (dated)
            o[QStringLiteral("date")] = row.date.toString(Qt::ISODate);
        o[QStringLiteral("rate")] = double(row.rateMicro) / double(kRateMicroPerPercent);
        o[QStringLiteral("amount")] = jsonAmount(row.amount);
        o[QStringLiteral("interest")] = jsonAmount(row.interest);
        o[QStringLiteral("principal")] = jsonAmount(row.principal);
        o[QStringLiteral("extra")] = jsonAmount(row.extra);
        o[QStringLiteral("balance")] = jsonAmount(row.balance);
        rows.append(o);
    }
    QJsonArray notApplied;
    // Events are stored by their place from 0 but are written from 1, as the text lines also
    // number them.
    for (int e : result.notApplied)
        notApplied.append(e + 1);
    QJsonObject o;
    o[QStringLiteral("payment")] = jsonAmount(result.payment);
    o[QStringLiteral("rows")] = rows;
    o[QStringLiteral("payments")] = result.payments();
    o[QStringLiteral("total_interest")] = jsonAmount(result.totalInterest);
    o[QStringLiteral("total_paid")] = jsonAmount(result.totalPaid);
    o[QStringLiteral("balloon")] = jsonAmount(result.balloon);
    o[QStringLiteral("unpaid_balance")] = jsonAmount(result.unpaidBalance);
    o[QStringLiteral("interest_saved")] = jsonAmount(result.interestSaved);
    o[QStringLiteral("payments_saved")] = result.paymentsSaved;
    // Zero or below means the payment always covered the interest. The key is still written, as
    // null, so readers always find it.
    o[QStringLiteral("negative_amortization_from")] =
        result.negativeAmortizationFrom > 0 ? QJsonValue(result.negativeAmortizationFrom)
                                            : QJsonValue(QJsonValue::Null);
    o[QStringLiteral("not_applied")] = notApplied;
    if (dated)
        o[QStringLiteral("payoff_date")] = result.payoffDate().toString(Qt::ISODate);
    return o;
}

QStringList PlanTextLines(const PlanInputs& inputs, const PlanResult& result,
                          QStringView currencySymbol) {
    const bool dated = inputs.firstDate.has_value();
    // Wide enough for the largest balance a plan can hold, with its symbol.
    constexpr int kAmountWidth = 18;
    const auto amount = [&](int64_t cents) {
        return RightAlignWhole(shownAmount(currencySymbol, cents), kAmountWidth);
    };
    QStringList lines;
    QString heading = QStringLiteral("   No.");
    if (dated)
        heading += QStringLiteral("        Date");
    heading += RightAlign(u"Rate", 9) + RightAlign(u"Amount", kAmountWidth) +
               RightAlign(u"Interest", kAmountWidth) + RightAlign(u"Principal", kAmountWidth) +
               RightAlign(u"Extra", kAmountWidth) + RightAlign(u"Balance", kAmountWidth);
    lines << heading;
    for (const PlanRow& row : result.rows) {
        QString line = RightAlign(QString::number(row.number), 6);
        if (dated)
            line += RightAlign(row.date.toString(Qt::ISODate), 12);
        line +=
            RightAlign(FormatMask(double(row.rateMicro) / kRateMicroPerPercent, Mask::Rate) + u'%',
                       9) +
            amount(row.amount) + amount(row.interest) + amount(row.principal) + amount(row.extra) +
            amount(row.balance);
        lines << line;
    }
    lines << QString();
    // Each caption is padded to 26 characters so all total values start in the same column.
    const auto total = [&](QStringView caption, const QString& value) {
        lines << caption.toString().leftJustified(26) + value;
    };
    total(u"Payment", shownAmount(currencySymbol, result.payment));
    total(u"Payments", QString::number(result.payments()));
    if (dated)
        total(u"Payoff date", result.payoffDate().toString(Qt::ISODate));
    total(u"Total interest", shownAmount(currencySymbol, result.totalInterest));
    total(u"Total paid", shownAmount(currencySymbol, result.totalPaid));
    // The balloon and the amount still owed appear only when they are above zero. Interest saved
    // and payments saved are always shown, even at zero.
    if (result.balloon > 0)
        total(u"Balloon", shownAmount(currencySymbol, result.balloon));
    if (result.unpaidBalance > 0)
        total(u"Still owed", shownAmount(currencySymbol, result.unpaidBalance));
    total(u"Interest saved", shownAmount(currencySymbol, result.interestSaved));
    total(u"Payments saved", QString::number(result.paymentsSaved));
    // The payment number is the one from result.negativeAmortizationFrom, which the JSON gives
    // under negative_amortization_from.
    if (result.negativeAmortizationFrom > 0)
        lines << QStringLiteral("The payment no longer covers the interest from payment %1.")
                     .arg(result.negativeAmortizationFrom);
    for (int e : result.notApplied)
        lines << QStringLiteral("Event %1 comes after the loan is repaid: not applied.").arg(e + 1);
    return lines;
}
