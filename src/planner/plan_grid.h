#pragma once
// The rows of a computed plan as the planner's grid and printout show them, payment by payment
// or in year totals, and the plain figures behind them that copies and CSV files take. QtCore
// only.

#include "base/data_table.h"
#include "finance/lender_loop.h"

#include <QStringList>
#include <QStringView>
#include <vector>

// The payments of each year of the plan summed: the year from 1, the rate in force at its end,
// the amount, interest, principal and extra paid in it and the balance after it.
struct PlanYear {
    int year = 0;
    int32_t rateMicro = 0;
    int64_t amount = 0;
    int64_t interest = 0;
    int64_t principal = 0;
    int64_t extra = 0;
    int64_t balance = 0;
};
std::vector<PlanYear> PlanYears(const PlanInputs& inputs, const PlanResult& result);

// Columns: year, rate, amount, interest, principal, extra, balance.
DataTable PlanYearDataTable(const PlanInputs& inputs, const PlanResult& result);

inline constexpr int kPlanGridCols = 7;
// The grid's texts, the heading row first: the payment number (or its date with a first
// payment date) or the year, the rate and the five amounts.
std::vector<QStringList> PlanGridCells(const PlanInputs& inputs, const PlanResult& result,
                                       bool yearTotals, QStringView currencySymbol);
