#pragma once
// The text, CSV and JSON renderings of a comparison that kestrane-cli compare prints: the text
// holds the rows as the printout lines read them and the lists of additional payments side by
// side, the CSV the rows as plain values, the JSON every text, cell, counter and graph value
// of the record. QtCore and the calculation library only.

#include "base/program_state.h"
#include "compare/comparison_engine.h"

#include <QString>
#include <QTextStream>
#include <cstdint>
#include <vector>

// A row the comparison refused, by its place among the rows given, with its message.
struct RowRefusal {
    int position;
    int16_t code;
};

// What the comparison's JSON tells beside the record: the labels of the last row computed
// and the rows refused.
struct ComparisonExtras {
    QString days;
    QString rateFactor;
    std::vector<RowRefusal> refusals;
};

void WriteComparisonText(QTextStream& out, const ProgramState& state, const Comparison& cmp);
void WriteComparisonCsv(QTextStream& out, const Comparison& cmp);
void WriteComparisonJson(QTextStream& out, const ProgramState& state, const Comparison& cmp,
                         const ComparisonExtras& extras);
