#pragma once
// The items schedule files and comparison files both hold: the loan inputs with the texts of
// the two choice boxes, the days-in-year choice, the view, the additional payments, and the
// two items that end the first line of the current layouts. Read, written and put into the
// state the same way for both kinds of file. QtCore only.

#include "base/money.h"
#include "base/program_state.h"

#include <QString>

class ItemReader;
class ItemWriter;

// The additional payment lines: one line per year, year number and amount.
using PrePayLines = Table<Money, 3, kYearRows>;
inline constexpr int16_t kMaxPrePayLines = kYearRows - 1;

// The loan items of a file. They stand in two runs on its first line: the inputs and the
// choice texts open it, the options follow (in a schedule file after the payment date and
// its view); the additional payment lines come after the first line.
struct LoanFileItems {
    double principal = 0.0;
    float ratePercent = 0.0f;
    float years = 0.0f;      // also for personal loans
    QString compoundingText; // as the screen's choice boxes show them
    QString frequencyText;
    int16_t daysInYearChoice = 0;
    int16_t showPayments = 0;
    int16_t prePayYears = 0; // additional payment lines that follow the first line
    int16_t prePayCount = 0;
    PrePayLines prePayTable; // rows 1..prePayYears: year number, amount
};

// The items of the state, with the texts of the screen's two choice boxes exactly as shown.
LoanFileItems LoanFileItemsFromState(const ProgramState& state, const QString& compoundingText,
                                     const QString& frequencyText);

// The principal (below kFileAmountLimit in size), rate, years (none of them negative) and
// the two choice texts.
bool ReadLoanInputs(ItemReader& r, LoanFileItems& items);
void WriteLoanInputs(ItemWriter& w, const LoanFileItems& items);
// The days-in-year choice, the view and the two counts of additional payments.
bool ReadLoanOptions(ItemReader& r, LoanFileItems& items);
void WriteLoanOptions(ItemWriter& w, const LoanFileItems& items);
// Whether the choice boxes list both texts: a file naming another is of no use.
bool KnownChoiceTexts(const LoanFileItems& items);
// Typed days in the year lie strictly between 363 and 365.25; as a float read from a file
// they may reach either end.
bool TypedDaysFromFile(float days);

// The two items that end the first line of the current layouts: a marker and a number, 0
// unless the file kind keeps a value there (a schedule file its month of the additional
// payments, a comparison file whether its rows were rounded to the cent).
void WriteFirstLineEnd(ItemWriter& w, int16_t number = 0);
bool ReadFirstLineEnd(ItemReader& r, int16_t* number = nullptr);

// Reads prePayYears lines (0..kMaxPrePayLines, checked before anything is read).
bool ReadPrePayLines(ItemReader& r, LoanFileItems& items);
void WritePrePayLines(ItemWriter& w, const LoanFileItems& items);

// Puts the items into the state as opening a file does: the inputs, the days in year (a
// typed choice takes `typedDays`; a choice outside the list changes nothing) and the
// additional payments, their count recounted. The view is the caller's: the tables screen
// keeps to its two views, the comparison carries the value as read.
void ApplyLoanFileItems(ProgramState& state, const LoanFileItems& items, float typedDays);
