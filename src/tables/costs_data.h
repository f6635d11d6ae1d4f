#pragma once
// The housing payment, the disclosure and a refinance comparison in the forms they leave the
// program in, beside a plan's own (plan_data.h): JSON keys for scripts, lines of readable text,
// and a plan's CSV columns per payment. Names are the same in all of them. QtCore only.

#include "base/data_table.h"
#include "tables/housing_costs.h"
#include "tables/refinance.h"

#include <QJsonObject>
#include <QStringList>
#include <QStringView>

// Adds to a plan's JSON: housing (first, after_mortgage_insurance (null when it does not end
// before the loan), the cost totals), pmi_last_payment and pmi_request_payment (null when
// none), apr (null, with apr_problem, when it cannot be solved), points, amount_financed,
// finance_charge, total_of_payments.
void AddCostsJson(QJsonObject& planJson, const HousingResult& housing,
                  const LoanDisclosure& disclosure);

// Adds to a plan's table, per payment: property_tax, insurance, dues, mortgage_insurance and
// housing_payment (the row's amount and every cost).
void AddHousingColumns(DataTable& planTable, const PlanResult& plan, const HousingResult& housing);

// The housing payment of the first payment and of the one after mortgage insurance ends, when
// it does, and the totals.
QStringList HousingTextLines(const HousingResult& housing, QStringView currencySymbol);
// The APR, points, amount financed, finance charge and total of payments.
QStringList DisclosureTextLines(const LoanDisclosure& disclosure, QStringView currencySymbol);

// The words of a failure.
QString AprFailureText(AprFailure failure);

// old_payment, new_payment, difference, break_even_payment (null for never), old_interest,
// new_interest, old_total, new_total, new_principal, points, cash_costs, old_payments,
// new_payments.
QJsonObject RefinanceJson(const RefinanceResult& result);
QStringList RefinanceTextLines(const RefinanceResult& result, QStringView currencySymbol);
