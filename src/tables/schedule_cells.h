#pragma once
// The texts of a computed schedule, built once from the engine's result for every place that
// shows it: the tables screen's grid, kestrane-cli and the printout. Each takes these texts
// and only places them, so screen, paper and scripts never disagree. QtCore only.

#include "tables/schedule_engine.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

inline constexpr int kScheduleGridCols = 6;

inline constexpr QStringView kMortgageGraphTitle = u"Mortgage balance at start of each Year";
inline constexpr QStringView kLoanGraphTitle = u"Personal Loan balance at start of each Year";
inline constexpr QStringView kAppliedListHeading = u"Additional  Payments     Applied";
// A printout's title, followed on its line by kRoundedToCentNote when the state rounds to the cent.
QString TitleWithRounding(QStringView title, const ProgramState& state);
QString TitleWithRounding(QStringView title, bool roundedToCents);

// The result labels of the tables screen, right-aligned as shown.
struct ScheduleLabels {
    QString days;            // daysLabel
    QString rateFactor;      // rateFactorLabel
    QString paymentsPerYear; // paymentsPerYearLabel
    QString payment;         // paymentLabel (currency symbol + payment)
    QString finalPayment;    // finalPaymentLabel (years, or months for personal loans)
    QString totalPaid;       // totalPaidLabel
    QString savings;         // savingsLabel (interest savings)
};

// The days label: "Normal" for monthly and semimonthly payments, else the days in year.
QString DaysLabelText(const ScheduleRates& rates);
// The rate factor label: the rate per payment period.
QString RateFactorLabelText(const ScheduleRates& rates);
// The labels of an outcome: the days and rate factor once its rates are known, the others
// once it has a result; labels it has no figures for are empty.
ScheduleLabels ScheduleLabelTexts(const ScheduleInputs& inputs, const ScheduleOutcome& outcome,
                                  QStringView currencySymbol);

// The title of the balance chart of a table kind.
QStringView ScheduleGraphTitle(int tableKind);
// ReportText: the heading and lines of the list of additional payments applied; empty when
// none were entered.
QString AppliedListText(const ScheduleInputs& inputs, const ScheduleResult& result);

// Writes a result into the program state: Schedule rows 1..N (rows beyond keep what they
// held), YearTotals in the annual view, PaymentsPerYear, YearsToFinalPayment,
// ScheduleRowsShown, ScheduleRowCount, PrePayLineCount, and the texts ReportText and
// GraphTitle.
void ApplyScheduleResult(ProgramState& state, const ScheduleInputs& inputs,
                         const ScheduleResult& result);

// One schedule row (a payment, or a year in the annual view) as texts.
struct ScheduleRowCells {
    QString date;   // the payment date (or the date of the year row) by "Short Date"; with dates
    QString number; // the payment number, or the year number in the annual view, by "####"
    QString year;   // the year of the payment by "###"; view of every payment without dates
    // Interest, principal, balance, cumulative interest and cumulative principal, each by
    // "####,,###.00", unaligned and without currency symbol.
    std::array<QString, 5> amounts;
};

// One line of the list of additional payments applied.
struct AppliedLineCells {
    QString year;   // the year number by "###"
    QString month;  // the month by "###"
    QString amount; // by "###,,###.00"
};

struct ScheduleCells {
    bool annual = false; // year totals rather than every payment
    bool dates = false;  // the first column shows dates
    int16_t prePayCount = 0;
    QString currencySymbol;
    std::vector<ScheduleRowCells> rows; // schedule row r at index r - 1
    // Balance, cumulative interest and cumulative principal of the last row, by
    // "####,,###.00" without currency symbol.
    std::array<QString, 3> totals;
    std::vector<AppliedLineCells> applied;
};

// The texts of a result, its amounts with `currencySymbol` where they carry one and its dates
// by `locale`; without `withRows` all but its schedule rows.
ScheduleCells BuildScheduleCells(const ScheduleInputs& inputs, const ScheduleResult& result,
                                 QStringView currencySymbol, const QLocale& locale,
                                 bool withRows = true);
// The texts of schedule row r (1 to the rows shown).
ScheduleRowCells BuildScheduleRowCells(const ScheduleInputs& inputs, const ScheduleResult& result,
                                       int r, const QLocale& locale);

// The heading row of the grid before anything is calculated: column 0 by the table kind.
QStringList ScheduleGridHeadings(int tableKind);

// The grid of the tables screen after Calculate, row by row, 6 cells a row: row 0 the headings
// of the view, then the schedule rows, the Total row two rows below the last, and the list of
// additional payments applied from two rows further on. As many rows as the grid gets: at
// least 23, else the rows shown + 4, and room for the list when there are additional payments;
// cells without text are empty.
std::vector<QStringList> ScheduleGridCells(const ScheduleCells& cells);
// The same rows of a result one at a time, each built as it is taken, for a reader that need
// not hold them all (kestrane-cli writes each as it comes).
void ForEachScheduleGridRow(const ScheduleInputs& inputs, const ScheduleResult& result,
                            QStringView currencySymbol, const QLocale& locale,
                            const std::function<void(const QStringList&)>& take);
