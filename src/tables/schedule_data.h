#pragma once
// A computed schedule as a table of plain values: a row per payment (a year in the annual
// view), the payment number and the year apart, the date in ISO form when dates are shown,
// the amounts to the cent without grouping or currency symbol. No totals and no list of
// additional payments: the CSV holds rows of one kind only. QtCore only.

#include "base/data_table.h"
#include "tables/schedule_engine.h"

// Columns: payment and year (every payment) or year (annual view); then date when payment
// dates are shown; then interest, principal, balance, cumulative_interest and
// cumulative_principal.
DataTable ScheduleDataTable(const ScheduleInputs& inputs, const ScheduleResult& result);

// How many columns come before the five amounts; the grid shows them in its first column.
int ScheduleDataLeadColumns(const DataTable& table);
