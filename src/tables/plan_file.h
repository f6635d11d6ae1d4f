#pragma once
// The plan file (.KPL): every input and event of a loan plan as UTF-8 JSON under a format name
// and a version, so that a file of a later program is told apart and refused rather than read
// wrongly. Amounts to the cent and rates to the thousandth of a percent, as typed. QtCore only.

#include "finance/lender_loop.h"
#include "tables/housing_costs.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

inline constexpr QStringView kPlanFormatName = u"kestrane-plan";
inline constexpr int kPlanFormatVersion = 1;
inline constexpr QStringView kPlanFileExtension = u".kpl";
// A plan file is a few kilobytes; anything far larger is no plan file of ours.
inline constexpr qint64 kPlanFileMaxBytes = 1 << 20;

// The costs go under a "costs" key of their own, written only when there are any, so that a
// plan without them is the same file it always was and an older file reads as costless.
QByteArray PlanFileBytes(const PlanInputs& in, const LoanCosts& costs = {});

enum class PlanFileError : int8_t {
    None,
    NotAPlan, // not JSON, or not a plan file's format name
    Newer,    // a version this program does not know
    Damaged,  // a plan file whose values cannot be a plan's
};

struct PlanFileRead {
    PlanFileError error = PlanFileError::None;
    std::optional<PlanInputs> inputs;
    LoanCosts costs;
};

PlanFileRead ReadPlanFile(const QByteArray& bytes);

// The user's words for a refused plan file.
QString PlanFileErrorText(PlanFileError error);

// The short names of the event kinds, as plan files and kestrane-cli name them.
QStringView PlanEventKindName(PlanEventKind kind);
std::optional<PlanEventKind> PlanEventKindNamed(QStringView name);
