#pragma once
// A computed loan plan in the forms it leaves the program in: a data table (a row per payment,
// plain numbers for spreadsheets), a JSON object for scripts and the lines of a readable text
// table with its totals. Names of columns and keys are the same in all three. QtCore only.

#include "base/data_table.h"
#include "finance/lender_loop.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Columns: row, date (with a first payment date), rate, amount, interest, principal, extra,
// balance.
DataTable PlanDataTable(const PlanInputs& inputs, const PlanResult& result);

// payment, rows (each with the columns above), payments, total_interest, total_paid, balloon,
// unpaid_balance, interest_saved, payments_saved, negative_amortization_from (null when none),
// not_applied (the events by their place from 1), payoff_date (with dates).
QJsonObject PlanJson(const PlanInputs& inputs, const PlanResult& result);

// The table of payments and the totals under it.
QStringList PlanTextLines(const PlanInputs& inputs, const PlanResult& result,
                          QStringView currencySymbol);

// An amount in cents as a plain number to the cent: "1234.50", "-0.07".
QString PlainCents(int64_t cents);
// A rate in millionths of a percent as typed: "6.738", "5.4375", "5".
QString PlainRate(int32_t rateMicro);
