#pragma once
// Schedule files (.KMD for mortgages, .KLD for personal loans): the inputs and display
// options of the tables screen, never the computed schedule. A file is read whole into a
// record first, so a file that fails leaves the program state untouched. QtCore only.

#include "base/money.h"
#include "base/program_state.h"
#include "tables/loan_file_items.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

enum class ScheduleFileLayout : int8_t {
    Current,  // 15 items on the first line
    Previous, // 12 items: no days in year, still read, never written
};

// The loan items come first, as in the file; then what only the tables screen keeps.
struct ScheduleFileRecord : LoanFileItems {
    ScheduleFileLayout layout = ScheduleFileLayout::Current;
    // The file holds it in one form whatever the locale (FileDateText); invalid when the
    // file holds no date (files of kestrane-cli without payment dates).
    QDate firstPaymentDate;
    int16_t viewPaymentDates = 0;
    int16_t tableKind = 0;
    float daysInYear = 0.0f; // only in the current layout
    // The month of the additional payments, 1 to 12, as the last item of the first line; the
    // first month is written as 0, as files of the earlier program hold it, and 0 or any
    // value outside the year (or the previous layout, which has no such item) reads as it.
    int16_t prePayMonth = 0;
};

// The record of what the tables screen shows: its state and the texts of its two choice
// boxes exactly as shown. The state's first payment date is a short date of `locale`.
ScheduleFileRecord ScheduleFileRecordFromState(const ProgramState& state,
                                               const QString& compoundingText,
                                               const QString& frequencyText,
                                               const QLocale& locale = QLocale());

// The file's bytes, in the current layout.
QByteArray ScheduleFileBytes(const ScheduleFileRecord& record);

// Reads the current layout, else the previous one; empty when neither reads whole or holds
// what no screen saves: too few items or items left over, an item that is no number where a
// number is due, a number beyond its type, a negative input, a choice or a view out of its
// range, a choice text that no choice box lists, a payment date that is no date, more
// additional payment lines than a term has years or more counted than there are lines.
std::optional<ScheduleFileRecord> ReadScheduleFile(const QByteArray& bytes);

// Puts a record read from a file into the state as opening it does: the inputs, the view
// options (a view other than the annual one shows every payment), the days in year (a typed
// choice of the previous layout keeps the days in force) and the additional payments with
// their month, the count of those above zero recounted. The table kind stays that of the screen:
// the term is held in years for both kinds, a loan's taken to its whole months. The payment
// date becomes a short date of `locale`; a file without one keeps the date in force.
void ApplyScheduleFileRecord(ProgramState& state, const ScheduleFileRecord& record,
                             const QLocale& locale = QLocale());

// Both return false (save) or nothing (open) on any failure; a failed save leaves the file
// that was there before intact and says why in `failure` when given.
bool SaveScheduleFile(const QString& path, const ScheduleFileRecord& record,
                      QString* failure = nullptr);
std::optional<ScheduleFileRecord> OpenScheduleFile(const QString& path);
