#pragma once
// A comparison as tables of plain values: a row per mortgage compared, and the lists of
// additional payments applied side by side. The inputs are the numbers each row was calculated
// from (a rate of 5.4375 % as typed), or for a row opened from a file what its texts show; the
// results are read from the texts, as the file keeps them. QtCore only.

#include "base/data_table.h"
#include "compare/comparison_engine.h"

#include <vector>

// Columns: row, principal, rate, term_years, compounds_per_year, frequency (its short name),
// payments_per_year, days_in_year (empty for monthly and semimonthly payments, where the days
// do not count), payment, years_to_final_payment, total_interest, additional_payments (how
// many were applied), additional_total. An amount too wide for the table ("#####") is empty.
DataTable ComparisonDataTable(const Comparison& comparison);

// The columns of ComparisonDataTable behind each column of the upper table.
std::vector<std::vector<int>> ComparisonDataColumnsOfGrid();

// The lists of the lower table: for each list, the row it belongs to in the names
// (row_R_year, row_R_month, row_R_amount) and a table row per entry; a shorter list leaves
// its cells empty.
DataTable AppliedPaymentsDataTable(const Comparison& comparison);

// The same lists one below the other, as a data file holds them: columns row, year, month and
// amount, a table row per payment applied, the lists in the order of the lower table.
DataTable AppliedPaymentsListTable(const Comparison& comparison);

// The columns of AppliedPaymentsDataTable behind each of `gridColumns` columns of the lower
// table: the year and month under the first column of a list, the amount under the second.
std::vector<std::vector<int>> AppliedPaymentsDataColumnsOfGrid(const Comparison& comparison,
                                                               int gridColumns);
