/*
 * Builds the text forms of a computed plan: yearly totals, a plain data table and the display
 * grid. PlanYears() groups result.rows into years by payment number, and PlanYearDataTable() and
 * PlanGridCells() (in year mode) both build on it, so the two year views always agree. The grid's
 * first row is the header and each later row has seven cells in the header's order.
 */
#include "planner/plan_grid.h"

#include "finance/frequencies.h"
#include "planner/plan_texts.h"
#include "tables/plan_data.h"

std::vector<PlanYear> PlanYears(const PlanInputs& inputs, const PlanResult& result) {
    const int perYear = FrequencyChoice[std::size_t(inputs.frequency)].paymentsPerYear;
    std::vector<PlanYear> years;
    for (const PlanRow& row : result.rows) {
        // With 12 payments a year, payment 12 gives 11/12+1 = 1 and payment 13 gives 12/12+1 = 2.
        const int year = (row.number - 1) / perYear + 1;
        // A new year starts only when the year number differs from the last one, so rows are
        // expected in payment order.
        if (years.empty() || years.back().year != year)
            years.push_back({year});
        PlanYear& y = years.back();
        // Rate and balance take the year's last row, while amount, interest, principal and extra
        // are sums.
        y.rateMicro = row.rateMicro;
        y.amount += row.amount;
        y.interest += row.interest;
        y.principal += row.principal;
        y.extra += row.extra;
        y.balance = row.balance;
    }
    return years;
}

DataTable PlanYearDataTable(const PlanInputs& inputs, const PlanResult& result) {
    DataTable table;
    table.columns << QStringLiteral("year") << QStringLiteral("rate") << QStringLiteral("amount")
                  << QStringLiteral("interest") << QStringLiteral("principal")
                  << QStringLiteral("extra") << QStringLiteral("balance");
    // PlainRate and PlainCents write values without a currency symbol, unlike the grid's
    // PlanAmountText.
    for (const PlanYear& y : PlanYears(inputs, result))
        table.rows.push_back({QString::number(y.year), PlainRate(y.rateMicro), PlainCents(y.amount),
                              PlainCents(y.interest), PlainCents(y.principal), PlainCents(y.extra),
                              PlainCents(y.balance)});
    return table;
}

std::vector<QStringList> PlanGridCells(const PlanInputs& inputs, const PlanResult& result,
                                       bool yearTotals, QStringView currencySymbol) {
    const auto amount = [&](int64_t cents) { return PlanAmountText(cents, currencySymbol); };
    std::vector<QStringList> cells;
    // The first column's header is Year for totals, otherwise Date when the plan has a first
    // payment date, otherwise the payment number.
    const QString first = yearTotals                     ? QStringLiteral("Year")
                          : inputs.firstDate.has_value() ? QStringLiteral("Date")
                                                         : QStringLiteral("Pmt No.");
    cells.push_back({first, QStringLiteral("Rate"), QStringLiteral("Payment"),
                     QStringLiteral("Interest"), QStringLiteral("Principal"),
                     QStringLiteral("Extra"), QStringLiteral("Balance")});
    if (yearTotals) {
        for (const PlanYear& y : PlanYears(inputs, result))
            cells.push_back({QString::number(y.year), PlanRateText(y.rateMicro), amount(y.amount),
                             amount(y.interest), amount(y.principal), amount(y.extra),
                             amount(y.balance)});
        return cells;
    }
    // One extra slot is reserved for the header row already added.
    cells.reserve(result.rows.size() + 1);
    for (const PlanRow& row : result.rows)
        cells.push_back(
            {row.date.isValid() ? row.date.toString(Qt::ISODate) : QString::number(row.number),
             PlanRateText(row.rateMicro), amount(row.amount), amount(row.interest),
             amount(row.principal), amount(row.extra), amount(row.balance)});
    return cells;
}
