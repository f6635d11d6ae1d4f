// The plan file: every input and event back as saved, and the files it refuses.

#include "tables/plan_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Builds a plan that uses every event kind except the balloon, with values that must round-trip
// exactly: a principal of 241,106.94 in cents, a rate of 14.501 in millionths, two compoundings a
// year, a fractional days in year, a first date, and events from payment 1 up to payment 200 of
// the 300-month term.
PlanInputs FullPlan() {
    PlanInputs in;
    in.principalCents = 24'110'694;
    in.rateMicro = 14'501'000;
    in.compoundsPerYear = 2;
    in.frequency = PaymentFrequency::BiweeklyAccelerated;
    in.daysInYear = 364.3333333;
    in.termMonths = 25 * 12;
    in.firstDate = QDate(2027, 3, 4);
    in.events = {
        {PlanEventKind::Extra, 3, 100, 20'050},
        {PlanEventKind::Extra, 200, 0, 1},
        {PlanEventKind::LumpSum, 24, 0, 1'000'000},
        {PlanEventKind::RateChange, 61, 0, 0, 5'437'500},
        {PlanEventKind::RateChangeKeepPayment, 130, 0, 0, 99'999'000},
        {PlanEventKind::InterestOnly, 1, 0, 0, 0, 26},
    };
    return in;
}

// Parses the bytes as a JSON object, sets or replaces one top-level key and serializes it again,
// so each case changes a single field of an otherwise good file.
QByteArray WithField(const QByteArray& bytes, const QString& key, const QJsonValue& value) {
    QJsonObject o = QJsonDocument::fromJson(bytes).object();
    o[key] = value;
    return QJsonDocument(o).toJson();
}

// Round-trips the full plan and a minimal one that has no first date and no events. The balloon is
// checked on its own plan, where it replaces every other event and the term is 84 months.
TEST(PlanFile, EveryInputAndEventReadsBackExactly) {
    for (const PlanInputs& in :
         {FullPlan(),
          PlanInputs{
              100, 0, 12, PaymentFrequency::Monthly, 365.0, 12, std::nullopt, {}, std::nullopt}}) {
        const PlanFileRead read = ReadPlanFile(PlanFileBytes(in));
        ASSERT_EQ(read.error, PlanFileError::None);
        EXPECT_EQ(*read.inputs, in);
    }
    PlanInputs balloon = FullPlan();
    balloon.events = {{PlanEventKind::Balloon, 1, 0, 0, 0, 360}};
    balloon.termMonths = 84;
    EXPECT_EQ(*ReadPlanFile(PlanFileBytes(balloon)).inputs, balloon);
}

// Costs round-trip with the property tax in both forms its struct holds: the first flag set with a
// value in the third field, and the flag clear with an amount in the second.
TEST(PlanFile, CostsReadBackAndAFileWithoutThemHasNone) {
    const LoanCosts costs{30'000'000, {true, 0, 1'250}, 150'000, 5'000, 550, 1'125, 99'999};
    const PlanFileRead read = ReadPlanFile(PlanFileBytes(FullPlan(), costs));
    ASSERT_EQ(read.error, PlanFileError::None);
    EXPECT_EQ(read.costs, costs);
    LoanCosts taxAmount = costs;
    taxAmount.propertyTax = {false, 480'000, 0};
    EXPECT_EQ(ReadPlanFile(PlanFileBytes(FullPlan(), taxAmount)).costs, taxAmount);
    // A plan without costs is the file it always was.
    EXPECT_EQ(PlanFileBytes(FullPlan(), LoanCosts()), PlanFileBytes(FullPlan()));
    // The writer leaves out the costs key when the costs are default, rather than writing an empty
    // object.
    EXPECT_FALSE(PlanFileBytes(FullPlan()).contains("costs"));
    EXPECT_EQ(ReadPlanFile(PlanFileBytes(FullPlan())).costs, LoanCosts());

    // Costs a plan cannot have make the file damaged.
    const QByteArray good = PlanFileBytes(FullPlan(), costs);
    // Starts from the costs object of a good file so that each damaged case changes one key. The
    // last case replaces the whole costs object with a number.
    const QJsonObject costsObject = QJsonDocument::fromJson(good).object()["costs"].toObject();
    const auto withCost = [&](const QString& key, const QJsonValue& value) {
        QJsonObject c = costsObject;
        c[key] = value;
        return WithField(good, "costs", c);
    };
    for (const QByteArray& bytes :
         {withCost("dues", -1.0), withCost("mortgage_insurance_rate", 100.0),
          withCost("value", 0.0), withCost("insurance", "150"), WithField(good, "costs", 5)}) {
        EXPECT_EQ(ReadPlanFile(bytes).error, PlanFileError::Damaged) << bytes.toStdString();
    }
}

// Anything that cannot be recognised as a plan file (empty, cut off, another format tag, over the
// size limit) is NotAPlan. A higher version is Newer. A recognised plan with a field of the wrong
// type, precision or range is Damaged, as is an event whose payment lies past the 300-month term.
TEST(PlanFile, RefusesWhatIsNoPlanOfOurs) {
    const QByteArray good = PlanFileBytes(FullPlan());
    struct Case {
        const char* name;
        QByteArray bytes;
        PlanFileError error;
    } cases[] = {
        {"empty", QByteArray(), PlanFileError::NotAPlan},
        {"cut short", good.left(good.size() / 2), PlanFileError::NotAPlan},
        {"another format", WithField(good, "format", "kestrane-comparison"),
         PlanFileError::NotAPlan},
        {"newer version", WithField(good, "version", 2), PlanFileError::Newer},
        {"version as text", WithField(good, "version", "1"), PlanFileError::Damaged},
        {"principal as text", WithField(good, "principal", "241106.94"), PlanFileError::Damaged},
        {"principal of a fraction of a cent", WithField(good, "principal", 10.001),
         PlanFileError::Damaged},
        {"rate with seven decimals", WithField(good, "rate", 5.4375001), PlanFileError::Damaged},
        {"rate beyond 99.999", WithField(good, "rate", 100), PlanFileError::Damaged},
        {"unknown frequency", WithField(good, "frequency", "daily"), PlanFileError::Damaged},
        {"days out of range", WithField(good, "days_in_year", 366), PlanFileError::Damaged},
        {"no term", WithField(good, "term_months", 0), PlanFileError::Damaged},
        {"bad date", WithField(good, "first_date", "2027-02-30"), PlanFileError::Damaged},
        {"events not a list", WithField(good, "events", 3), PlanFileError::Damaged},
        {"unknown event", WithField(good, "events", QJsonArray{QJsonObject{{"kind", "gift"}}}),
         PlanFileError::Damaged},
        {"event beyond the term",
         WithField(good, "events",
                   QJsonArray{QJsonObject{{"kind", "lump-sum"}, {"payment", 5000}, {"amount", 5}}}),
         PlanFileError::Damaged},
        {"negative amount",
         WithField(good, "events",
                   QJsonArray{QJsonObject{{"kind", "lump-sum"}, {"payment", 5}, {"amount", -5}}}),
         PlanFileError::Damaged},
        {"far too large", QByteArray(kPlanFileMaxBytes + 1, ' '), PlanFileError::NotAPlan},
    };
    // Every refusal must also leave inputs empty, so a rejected file never yields a partial plan.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanFileRead read = ReadPlanFile(c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_FALSE(read.inputs.has_value());
    }
}

} // namespace
