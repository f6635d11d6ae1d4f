#pragma once
// The plan's printout on a text device: the header line, the loan's inputs, the events, the
// results and the schedule (every payment or year totals) with its column heading repeated on
// every page and the page numbers. QtCore only.

#include "finance/lender_loop.h"
#include "print/text_device.h"
#include "tables/housing_costs.h"

#include <QString>
#include <QStringList>
#include <QStringView>

struct PlanPrintout {
    QString header;    // the user's header line; none when empty
    PlanInputs inputs; // as calculated
    PlanResult result;
    bool yearTotals = false; // the view the screen shows
    QString currencySymbol;
    int linesPerPage = 50; // schedule lines a page
    // A plan with costs: the housing payment (when it has housing costs) and the disclosure,
    // printed after the results as kestrane-cli writes them.
    std::optional<HousingResult> housing = std::nullopt;
    std::optional<LoanDisclosure> disclosure = std::nullopt;
};

// Every line of the printout before the schedule: the title, inputs, events, results, and the
// housing payment and disclosure of a plan with costs.
QStringList PlanPrintoutLines(const PlanPrintout& plan);

void PrintPlan(TextDevice& device, const PlanPrintout& plan);
