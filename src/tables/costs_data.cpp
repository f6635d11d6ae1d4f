/*
 * Converts housing, disclosure and refinance results, held as whole cents, into JSON values,
 * per-payment table cells and caption-and-value text lines. JSON amounts are cents over 100 as
 * doubles. Text amounts become Money in its raw units and go through FormatMask after the currency
 * symbol. A payment number of zero or less stands for none: null in JSON, and in text the line is
 * left out or reads never. Text lines pad each caption to kCaptionWidth so that values start in
 * one column.
 */
#include "tables/costs_data.h"

#include "base/format_mask.h"
#include "base/money.h"
#include "tables/plan_data.h"

#include <QJsonValue>

namespace {

// For example, 123456 cents become 1234.56.
double jsonAmount(int64_t cents) {
    return double(cents) / 100.0;
}

QString shownAmount(QStringView symbol, int64_t cents) {
    // Multiplying by Money::Scale / 100 turns cents into Money's raw units before the amount mask
    // formats them.
    return symbol.toString() +
           FormatMask(Money::fromRaw(cents * (Money::Scale / 100)), Mask::Amount);
}

// Zero or below means no such payment and is written as null.
QJsonValue paymentOrNull(int payment) {
    return payment > 0 ? QJsonValue(payment) : QJsonValue(QJsonValue::Null);
}

QJsonObject lineJson(const HousingLine& line) {
    QJsonObject o;
    o[QStringLiteral("payment")] = line.payment;
    o[QStringLiteral("principal_interest")] = jsonAmount(line.principalInterest);
    o[QStringLiteral("property_tax")] = jsonAmount(line.propertyTax);
    o[QStringLiteral("insurance")] = jsonAmount(line.insurance);
    o[QStringLiteral("dues")] = jsonAmount(line.dues);
    o[QStringLiteral("mortgage_insurance")] = jsonAmount(line.mortgageInsurance);
    // The total is whatever HousingLine::total gives, so it agrees with the Housing payment line
    // of the text.
    o[QStringLiteral("total")] = jsonAmount(line.total());
    return o;
}

// Caption and value in two columns, as a plan's totals are laid out.
constexpr int kCaptionWidth = 26;

QString captioned(QStringView caption, const QString& value) {
    // leftJustified pads to 26 columns without cutting, so a longer caption pushes its value right
    // instead of losing characters.
    return caption.toString().leftJustified(kCaptionWidth) + value;
}

} // namespace

// Gives the words shown after the APR caption and written as apr_problem; None gives an empty
// string.
QString AprFailureText(AprFailure failure) {
    switch (failure) {
    case AprFailure::None: return {};
    case AprFailure::NothingFinanced:
        return QStringLiteral("points and fees take the whole loan: nothing is financed");
    case AprFailure::NoPayments: return QStringLiteral("the loan has no payments to rate");
    case AprFailure::BelowZero:
        return QStringLiteral("the payments add up to less than the amount financed");
    case AprFailure::NoSolution:
        return QStringLiteral("no rate makes the payments worth the amount financed");
    }
    // Reached only for a value outside the listed cases; it yields an empty string, as None does.
    return {};
}

void AddCostsJson(QJsonObject& o, const HousingResult& h, const LoanDisclosure& d) {
    QJsonObject housing;
    housing[QStringLiteral("first")] = lineJson(h.first);
    // A null here means ComputeHousing found no payment after mortgage insurance ends.
    housing[QStringLiteral("after_mortgage_insurance")] =
        h.afterMortgageInsurance ? QJsonValue(lineJson(*h.afterMortgageInsurance))
                                 : QJsonValue(QJsonValue::Null);
    housing[QStringLiteral("total_property_tax")] = jsonAmount(h.totalPropertyTax);
    housing[QStringLiteral("total_insurance")] = jsonAmount(h.totalInsurance);
    housing[QStringLiteral("total_dues")] = jsonAmount(h.totalDues);
    housing[QStringLiteral("total_mortgage_insurance")] = jsonAmount(h.totalMortgageInsurance);
    housing[QStringLiteral("total_housing")] = jsonAmount(h.totalHousing);
    o[QStringLiteral("housing")] = housing;
    o[QStringLiteral("pmi_last_payment")] = paymentOrNull(h.mortgageInsuranceLastPayment);
    o[QStringLiteral("pmi_request_payment")] = paymentOrNull(h.mortgageInsuranceRequestPayment);
    if (d.ok()) {
        // aprMilli is in thousandths of a percent, so 6125 gives 6.125.
        o[QStringLiteral("apr")] = double(d.aprMilli) / double(kShareMilliPerPercent);
    } else {
        // apr_problem is written only with a null apr, so a script can test either key.
        o[QStringLiteral("apr")] = QJsonValue(QJsonValue::Null);
        o[QStringLiteral("apr_problem")] = AprFailureText(d.failure);
    }
    o[QStringLiteral("points")] = jsonAmount(d.pointsCents);
    o[QStringLiteral("amount_financed")] = jsonAmount(d.amountFinanced);
    o[QStringLiteral("finance_charge")] = jsonAmount(d.financeCharge);
    o[QStringLiteral("total_of_payments")] = jsonAmount(d.totalOfPayments);
}

void AddHousingColumns(DataTable& table, const PlanResult& plan, const HousingResult& h) {
    table.columns << QStringLiteral("property_tax") << QStringLiteral("insurance")
                  << QStringLiteral("dues") << QStringLiteral("mortgage_insurance")
                  << QStringLiteral("housing_payment");
    // Only rows present in both the table and the plan get the five cells; a longer table keeps
    // its extra rows without them.
    for (std::size_t i = 0; i < table.rows.size() && i < plan.rows.size(); ++i) {
        const PlanRow& row = plan.rows[i];
        // Mortgage insurance is looked up by payment number. housing_payment adds the row's full
        // amount, extra payments included, to every cost, unlike the text lines, whose principal
        // and interest leave the extra out.
        const int64_t pmi = h.mortgageInsuranceOf(row.number);
        table.rows[i] << PlainCents(h.propertyTaxPerPayment) << PlainCents(h.insurancePerPayment)
                      << PlainCents(h.duesPerPayment) << PlainCents(pmi)
                      << PlainCents(row.amount + h.propertyTaxPerPayment + h.insurancePerPayment +
                                    h.duesPerPayment + pmi);
    }
}

QStringList HousingTextLines(const HousingResult& h, QStringView symbol) {
    QStringList lines;
    const auto amount = [&](int64_t cents) { return shownAmount(symbol, cents); };
    // Each block is a heading and six indented captions, the last being the line's total.
    const auto block = [&](const QString& heading, const HousingLine& line) {
        lines << heading;
        lines << captioned(u"  Principal and interest", amount(line.principalInterest));
        lines << captioned(u"  Property tax", amount(line.propertyTax));
        lines << captioned(u"  Home insurance", amount(line.insurance));
        lines << captioned(u"  Association dues", amount(line.dues));
        lines << captioned(u"  Mortgage insurance", amount(line.mortgageInsurance));
        lines << captioned(u"  Housing payment", amount(line.total()));
    };
    block(QStringLiteral("Payment 1"), h.first);
    // The second block appears only when ComputeHousing set a payment after mortgage insurance
    // ends.
    if (h.afterMortgageInsurance)
        block(QStringLiteral("Payment %1, after mortgage insurance ends")
                  .arg(h.afterMortgageInsurance->payment),
              *h.afterMortgageInsurance);
    if (h.mortgageInsuranceLastPayment > 0) {
        lines << captioned(u"Mortgage insurance ends",
                           QStringLiteral("after payment %1").arg(h.mortgageInsuranceLastPayment));
        // The request line is nested, so it never appears without an end payment.
        if (h.mortgageInsuranceRequestPayment > 0)
            lines << captioned(
                u"Cancel on request",
                QStringLiteral("after payment %1").arg(h.mortgageInsuranceRequestPayment));
    }
    lines << captioned(u"Total property tax", amount(h.totalPropertyTax));
    lines << captioned(u"Total home insurance", amount(h.totalInsurance));
    lines << captioned(u"Total association dues", amount(h.totalDues));
    lines << captioned(u"Total mortgage insurance", amount(h.totalMortgageInsurance));
    lines << captioned(u"Total housing paid", amount(h.totalHousing));
    return lines;
}

QStringList DisclosureTextLines(const LoanDisclosure& d, QStringView symbol) {
    QStringList lines;
    const auto amount = [&](int64_t cents) { return shownAmount(symbol, cents); };
    lines << captioned(
        u"APR", d.ok() ? FormatMask(double(d.aprMilli) / kShareMilliPerPercent, Mask::Rate) + u'%'
                       : QStringLiteral("cannot be solved: ") + AprFailureText(d.failure));
    lines << captioned(u"Points", amount(d.pointsCents));
    lines << captioned(u"Amount financed", amount(d.amountFinanced));
    lines << captioned(u"Finance charge", amount(d.financeCharge));
    lines << captioned(u"Total of payments", amount(d.totalOfPayments));
    return lines;
}

QJsonObject RefinanceJson(const RefinanceResult& r) {
    QJsonObject o;
    o[QStringLiteral("old_payment")] = jsonAmount(r.oldPayment);
    o[QStringLiteral("new_payment")] = jsonAmount(r.newPayment);
    o[QStringLiteral("difference")] = jsonAmount(r.difference);
    o[QStringLiteral("break_even_payment")] = paymentOrNull(r.breakEvenPayment);
    o[QStringLiteral("old_interest")] = jsonAmount(r.oldInterest);
    o[QStringLiteral("new_interest")] = jsonAmount(r.newInterest);
    o[QStringLiteral("old_total")] = jsonAmount(r.oldTotal);
    o[QStringLiteral("new_total")] = jsonAmount(r.newTotal);
    o[QStringLiteral("new_principal")] = jsonAmount(r.newPrincipal);
    o[QStringLiteral("points")] = jsonAmount(r.pointsCents);
    o[QStringLiteral("cash_costs")] = jsonAmount(r.cashCosts);
    o[QStringLiteral("old_payments")] = r.oldPayments;
    o[QStringLiteral("new_payments")] = r.newPayments;
    return o;
}

QStringList RefinanceTextLines(const RefinanceResult& r, QStringView symbol) {
    // Each figure column is 20 wide, so headings and values right-align in two columns after the
    // 26-column caption.
    constexpr int kColumn = 20;
    const auto amount = [&](int64_t cents) {
        return RightAlignWhole(shownAmount(symbol, cents), kColumn);
    };
    const auto count = [&](int n) { return RightAlign(QString::number(n), kColumn); };
    QStringList lines;
    // The heading row starts with blanks as wide as a caption, so the two headings sit over their
    // columns.
    lines << QString(kCaptionWidth, u' ') + RightAlign(u"Loan now", kColumn) +
                 RightAlign(u"New loan", kColumn);
    const auto both = [&](QStringView caption, const QString& a, const QString& b) {
        lines << caption.toString().leftJustified(kCaptionWidth) + a + b;
    };
    // A blank 20-column cell keeps a figure that only the new loan has in the second column.
    both(u"Principal", QString(kColumn, u' '), amount(r.newPrincipal));
    both(u"Payment", amount(r.oldPayment), amount(r.newPayment));
    both(u"Payments left", count(r.oldPayments), count(r.newPayments));
    both(u"Interest left", amount(r.oldInterest), amount(r.newInterest));
    both(u"Cash costs", QString(kColumn, u' '), amount(r.cashCosts));
    both(u"Total cost from now", amount(r.oldTotal), amount(r.newTotal));
    // A blank line separates the two-column comparison from the one-column summary.
    lines << QString();
    lines << captioned(u"Saved each payment", shownAmount(symbol, r.difference));
    lines << captioned(u"Break-even",
                       r.breakEvenPayment > 0
                           ? QStringLiteral("after payment %1").arg(r.breakEvenPayment)
                           : QStringLiteral("never"));
    return lines;
}
