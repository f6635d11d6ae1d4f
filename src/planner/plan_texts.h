#pragma once
// The words and figures of a loan plan as the planner screen and its printout show them: the
// event kinds' names, an event's payment and value texts both ways, the reason an event cannot
// stand, and the results' texts. Amounts are read as typed into whole cents and rates into
// thousandths of a percent, never through a floating value. QtCore only.

#include "finance/lender_loop.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <variant>

// The kinds as the events table's drop-down lists them, in PlanEventKind's order.
inline constexpr std::array<QStringView, 6> kPlanEventKindTexts{
    u"Extra every payment",       u"Lump sum",      u"Rate change",
    u"Rate change, payment kept", u"Interest only", u"Balloon amortization"};
QString PlanEventKindText(PlanEventKind kind);

// What the value of an event of `kind` is, for the caption over the value box.
QString PlanEventValueCaption(PlanEventKind kind);

// A typed amount in whole cents: blanks, the currency symbol and thousands commas are allowed,
// at most two decimals, no sign. Nothing for anything else.
std::optional<int64_t> ParseCentsText(QStringView text, QStringView currencySymbol);
// A typed rate in thousandths of a percent: at most three decimals, a trailing "%" allowed.
std::optional<int32_t> ParseRateText(QStringView text);
// A whole number of at most six digits, blanks around it allowed.
std::optional<int> ParseWholeText(QStringView text);

// An amount as the screen shows it: "$1,234.50".
QString PlanAmountText(int64_t cents, QStringView currencySymbol);
// A rate as typed, with three decimals: "6.738%".
QString PlanRateText(int32_t rateMicro);

// The payment column of an event: "12", "12-24" for an extra with a last payment, "-" for
// the kinds that start with the loan (interest only, balloon).
QString PlanEventPaymentText(const PlanEvent& event);
// The value column: the amount, the rate, the payments of interest only, the years of a
// balloon's amortization.
QString PlanEventValueText(const PlanEvent& event, QStringView currencySymbol);

// An event read from the table's three entries; the reason in words when the entries cannot
// be one (a payment that is no number, an amount with three decimals).
std::variant<PlanEvent, QString> PlanEventOfTexts(PlanEventKind kind, QStringView paymentText,
                                                  QStringView valueText,
                                                  QStringView currencySymbol);

// The payment that falls on `date` or is the first after it, for a loan with a first payment
// date: 1 for a date up to the first payment; one past the term's payments for a date after
// the last. Nothing without a first payment date.
std::optional<int> PaymentNumberOfDate(const PlanInputs& loan, QDate date);

// Why each event of `inputs` cannot be computed with the loan's inputs, index for index; an
// empty text for an event that can. Each event is judged alone, so every fault shows, not only
// the first.
QStringList PlanEventProblems(const PlanInputs& inputs);
// The reason in words of a check that failed; `termPayments` for the limits it names.
QString PlanInputErrorText(PlanInputError error, int termPayments);

// The events sorted by the payment they take effect with; the kinds that start with the loan
// first. Stable, so events of one payment keep their order.
void SortPlanEvents(std::vector<PlanEvent>& events);

// `payments` payments of `frequency` as years and months, rounded to the month: "2 years 3
// months", "7 months", "none".
QString PlanTimeText(int payments, PaymentFrequency frequency);

// The results as the screen's labels and the printout show them.
struct PlanSummaryTexts {
    QString payment;
    QString payments;
    QString payoffDate; // empty without a first payment date
    QString totalInterest;
    QString totalPaid;
    QString balloon;
    QString interestSaved;
    QString timeSaved;
    QString warning; // negative amortization, events after the payoff; empty when none
};
PlanSummaryTexts PlanSummary(const PlanInputs& inputs, const PlanResult& result,
                             QStringView currencySymbol);
