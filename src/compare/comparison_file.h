#pragma once
// Comparison files (.KCD): a whole comparison with its inputs, both tables, the graph
// values, the text block of the printout and the lists of applied payments. Opening puts the
// saved comparison back without computing; later Calculates append after its rows. A file
// is read whole into a record first, so a file that fails changes nothing. QtCore only.

#include "base/money.h"
#include "base/program_state.h"
#include "compare/comparison_engine.h"
#include "tables/loan_file_items.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

inline constexpr int kComparisonFileMaxLowerRows = 42;
inline constexpr int kComparisonFileMaxLowerColumns = 25;

enum class ComparisonFileLayout : int8_t {
    Current,  // 24 items on the first line
    Previous, // 21 items: no month of the additional payments; still read, never written
};

// The loan items come first, as in the file; then the comparison.
struct ComparisonFileRecord : LoanFileItems {
    ComparisonFileLayout layout = ComparisonFileLayout::Current;
    int16_t prePayMonth = kPrePayMonthFirst; // only in the current layout
    // The days typed for the days-in-year choice Other, in item 13 of the first line, which
    // files of the earlier program leave empty; 0 when the file holds none (a fixed choice,
    // or such a file), or holds no days a user could type.
    float typedDaysInYear = 0.0f;
    Comparison comparison;
    // The lower table's cells as saved, rows 0..LowerRows-1 by columns 0..LowerColumns-1.
    std::vector<QString> lowerCells;
    std::array<QString, kComparisonMaxRows + 1> graphLabels; // rows 1..RowCount
    std::array<double, kComparisonMaxRows + 1> graphValues{};
    QString reportText;
    // Every amount of the rows overflows, so they name no currency symbol: the rows added
    // take the one in force.
    bool symbolUnknown = false;

    const QString& lowerCell(int row, int column) const {
        return lowerCells[std::size_t(row) * std::size_t(comparison.LowerColumns) +
                          std::size_t(column)];
    }
};

// The record of what the comparison screen holds: its state, its Comparison and the texts
// of its two choice boxes.
ComparisonFileRecord ComparisonFileRecordFromState(const ProgramState& state,
                                                   const Comparison& comparison,
                                                   const QString& compoundingText,
                                                   const QString& frequencyText);

// The file's bytes, in the current layout.
QByteArray ComparisonFileBytes(const ComparisonFileRecord& record);

struct ComparisonFileRead {
    std::optional<ComparisonFileRecord> record;
    // The current layout did not read, so the previous one was tried.
    bool previousLayoutTried = false;

    // Message 9 says a file is read as one of the previous layout: it goes before a file that
    // opened so, never before one that opens in neither layout (message 13 alone says that).
    bool saysPreviousFormat() const {
        return record && record->layout == ComparisonFileLayout::Previous;
    }
};

// Reads the current layout, else the previous one. Fails on too few items, a quoted text
// where a number is due, a count beyond the capacities (12 rows, a lower table of 42 by 25,
// 45 additional payment lines), counters that disagree with each other, or choice texts no
// box lists.
ComparisonFileRead ReadComparisonFile(const QByteArray& bytes);

// Puts a record into the state as opening it does: inputs, additional payments (the month
// only from the current layout), days in year (a typed choice takes the typed days of the
// file, or keeps the days in force when the file holds none),
// ScheduleRowCount, GraphData, GraphTitle and ReportText; and gives the comparison to hold.
void ApplyComparisonFileRecord(ProgramState& state, const ComparisonFileRecord& record,
                               Comparison& comparison);

inline constexpr QStringView kComparisonFileGraphTitle = u"Total mortgage interest paid";

// Save returns false on any failure, leaving the file that was there before intact and saying
// why in `failure` when given; open gives nothing in `record` when the file cannot be read at
// all, without trying a layout.
bool SaveComparisonFile(const QString& path, const ComparisonFileRecord& record,
                        QString* failure = nullptr);
ComparisonFileRead OpenComparisonFile(const QString& path);
