/*
 * Writes a loan plan and its optional costs as indented JSON, and reads such bytes back into
 * checked inputs. On writing, cents, millionths of a percent and thousandths of a percent become
 * plain decimal numbers. On reading, each number is scaled back and kept only if it lands on a
 * whole count of those units, within rounding error and under the field's limit. ReadPlanFile
 * checks, in order, the size, the JSON shape, the format name and the version, then every field,
 * each event and the costs, and refuses the file on the first value that fails. Event kinds are
 * written and read by their short names from one shared table.
 */
#include "tables/plan_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <cmath>

namespace {

// Events beyond this many are no plan a person typed.
constexpr qsizetype kMaxEvents = 1000;

// One row of the table that both PlanEventKindName and PlanEventKindNamed search linearly, so each
// kind and each name must appear once for a file to read back as it was written.
struct KindName {
    PlanEventKind kind;
    QStringView name;
};
constexpr std::array<KindName, 6> kKindNames{{
    {PlanEventKind::Extra, u"extra"},
    {PlanEventKind::LumpSum, u"lump-sum"},
    {PlanEventKind::RateChange, u"rate-change"},
    {PlanEventKind::RateChangeKeepPayment, u"rate-change-keep-payment"},
    {PlanEventKind::InterestOnly, u"interest-only"},
    {PlanEventKind::Balloon, u"balloon"},
}};

// Cents to currency units for the file, e.g. 123456 becomes 1234.56; scaledWhole with a scale of
// 100 reverses it.
double unitsOfCents(int64_t cents) {
    return double(cents) / 100.0;
}

// Millionths of a percent to a percent as a double; reading multiplies by the same
// kRateMicroPerPercent, so the two stay inverse.
double percentOfMicro(int32_t micro) {
    return double(micro) / double(kRateMicroPerPercent);
}

double percentOfShare(int32_t milli) {
    return double(milli) / double(kShareMilliPerPercent);
}

// A whole number of `scale` parts of the number in `v` (cents of an amount, millionths of a
// rate), when it is one to within the error of its decimal form read into a double.
std::optional<int64_t> scaledWhole(const QJsonValue& v, double scale, double limit) {
    // A string, null or missing key is refused here rather than read as zero.
    if (!v.isDouble())
        return std::nullopt;
    const double x = v.toDouble() * scale;
    // Refusing non-finite and out-of-limit products keeps the later cast to int64_t in range.
    if (!std::isfinite(x) || std::fabs(x) > limit)
        return std::nullopt;
    const double whole = std::round(x);
    // The tolerance grows with the value. For example, 12.34 times 100 may land a hair off 1234,
    // well inside 1e-12 × 1234, and is accepted. 12.345 gives 1234.5, which is half a unit off, so
    // it is refused.
    if (std::fabs(x - whole) > 1e-12 * std::max(1.0, std::fabs(whole)))
        return std::nullopt;
    return int64_t(whole);
}

// A count is a scaled whole with a scale of 1. Negative values down to -limit also pass this
// check.
std::optional<int> wholeNumber(const QJsonValue& v, int limit) {
    const std::optional<int64_t> n = scaledWhole(v, 1.0, double(limit));
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

// The position of an exact, case-sensitive string match in `names`, so the index lines up with the
// table the names came from.
template <std::size_t N>
std::optional<int> indexOfName(const std::array<QLatin1StringView, N>& names, const QJsonValue& v) {
    if (!v.isString())
        return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (v.toString() == names[i])
            return int(i);
    return std::nullopt;
}

// A count not found in CompoundingChoice falls back to index 0, so writing never fails, but such a
// plan is written under the first choice's name.
int compoundingIndex(int compoundsPerYear) {
    for (std::size_t i = 0; i < CompoundingChoice.size(); ++i)
        if (CompoundingChoice[i].compoundsPerYear == compoundsPerYear)
            return int(i);
    return 0;
}

// Writes only the keys its kind uses. eventOf reads exactly these keys back, so the two must
// change together. Both rate-change kinds share one layout and differ only in "kind".
QJsonObject eventObject(const PlanEvent& e) {
    QJsonObject o;
    o[QStringLiteral("kind")] = PlanEventKindName(e.kind).toString();
    switch (e.kind) {
    case PlanEventKind::Extra:
        o[QStringLiteral("payment")] = e.payment;
        o[QStringLiteral("last_payment")] = e.lastPayment;
        o[QStringLiteral("amount")] = unitsOfCents(e.cents);
        break;
    case PlanEventKind::LumpSum:
        o[QStringLiteral("payment")] = e.payment;
        o[QStringLiteral("amount")] = unitsOfCents(e.cents);
        break;
    case PlanEventKind::RateChange:
    case PlanEventKind::RateChangeKeepPayment:
        o[QStringLiteral("payment")] = e.payment;
        o[QStringLiteral("rate")] = percentOfMicro(e.rateMicro);
        break;
    case PlanEventKind::InterestOnly: o[QStringLiteral("payments")] = e.count; break;
    case PlanEventKind::Balloon: o[QStringLiteral("amortization_months")] = e.count; break;
    }
    return o;
}

// Empty when the value is not an object, the kind is missing or unknown, or any key the kind needs
// fails its check. Keys the kind does not use are ignored.
std::optional<PlanEvent> eventOf(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue kindValue = o.value(QStringLiteral("kind"));
    const std::optional<PlanEventKind> kind =
        kindValue.isString() ? PlanEventKindNamed(kindValue.toString()) : std::nullopt;
    if (!kind)
        return std::nullopt;
    PlanEvent e;
    e.kind = *kind;
    constexpr int kCountLimit = 100'000;
    // These lambdas read their key only when a kind needs it, so keys belonging to other kinds
    // never cause a refusal.
    const auto payment = [&]() {
        return wholeNumber(o.value(QStringLiteral("payment")), kCountLimit);
    };
    const auto cents = [&]() {
        return scaledWhole(o.value(QStringLiteral("amount")), 100.0, double(kMaxAmountCents));
    };
    switch (e.kind) {
    case PlanEventKind::Extra: {
        const auto p = payment();
        const auto last = wholeNumber(o.value(QStringLiteral("last_payment")), kCountLimit);
        const auto c = cents();
        if (!p || !last || !c)
            return std::nullopt;
        e.payment = *p;
        e.lastPayment = *last;
        e.cents = *c;
        return e;
    }
    case PlanEventKind::LumpSum: {
        const auto p = payment();
        const auto c = cents();
        if (!p || !c)
            return std::nullopt;
        e.payment = *p;
        e.cents = *c;
        return e;
    }
    case PlanEventKind::RateChange:
    case PlanEventKind::RateChangeKeepPayment: {
        const auto p = payment();
        const auto micro = scaledWhole(o.value(QStringLiteral("rate")), kRateMicroPerPercent,
                                       double(kMaxRateMicro));
        if (!p || !micro)
            return std::nullopt;
        e.payment = *p;
        e.rateMicro = int32_t(*micro);
        return e;
    }
    case PlanEventKind::InterestOnly: {
        const auto n = wholeNumber(o.value(QStringLiteral("payments")), kCountLimit);
        if (!n)
            return std::nullopt;
        e.count = *n;
        return e;
    }
    case PlanEventKind::Balloon: {
        const auto n = wholeNumber(o.value(QStringLiteral("amortization_months")), kCountLimit);
        if (!n)
            return std::nullopt;
        e.count = *n;
        return e;
    }
    }
    // Reached only for a kind value outside the cases above.
    return std::nullopt;
}

// Property tax goes under one of two keys, chosen by isShare, and costsOf tells them apart by
// which key is present. Every other field is written even when it is zero.
QJsonObject costsObject(const LoanCosts& c) {
    QJsonObject o;
    o[QStringLiteral("value")] = unitsOfCents(c.valueCents);
    if (c.propertyTax.isShare)
        o[QStringLiteral("property_tax_percent")] = percentOfShare(c.propertyTax.shareMilli);
    else
        o[QStringLiteral("property_tax")] = unitsOfCents(c.propertyTax.cents);
    o[QStringLiteral("insurance")] = unitsOfCents(c.insuranceCents);
    o[QStringLiteral("dues")] = unitsOfCents(c.duesCents);
    o[QStringLiteral("mortgage_insurance_rate")] = percentOfShare(c.pmiRateMilli);
    o[QStringLiteral("points")] = percentOfShare(c.pointsMilli);
    o[QStringLiteral("fees")] = unitsOfCents(c.feesCents);
    return o;
}

// Each key may be left out, as a cost of zero.
std::optional<LoanCosts> costsOf(const QJsonValue& value) {
    // Every field is still read after a failure, and the single `ok` flag then refuses the whole
    // object.
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    bool ok = true;
    const auto scaled = [&](QLatin1StringView key, double scale, double limit) -> int64_t {
        if (!o.contains(key))
            return 0;
        const std::optional<int64_t> n = scaledWhole(o.value(key), scale, limit);
        // A present key that is not a whole count of units, is over its limit, or is negative
        // clears `ok`. For example, "fees": -5 scales to -500 and fails.
        ok = ok && n.has_value() && *n >= 0;
        return n.value_or(0);
    };
    const auto cents = [&](const char* key) {
        return scaled(QLatin1StringView(key), 100.0, double(kMaxAmountCents));
    };
    const auto milli = [&](const char* key) {
        return int32_t(
            scaled(QLatin1StringView(key), kShareMilliPerPercent, double(kMaxShareMilli)));
    };
    LoanCosts c;
    c.valueCents = cents("value");
    // When both property tax keys are present, the percent wins and the amount is ignored.
    if (o.contains(QStringLiteral("property_tax_percent")))
        c.propertyTax = {true, 0, milli("property_tax_percent")};
    else
        c.propertyTax = {false, cents("property_tax"), 0};
    c.insuranceCents = cents("insurance");
    c.duesCents = cents("dues");
    c.pmiRateMilli = milli("mortgage_insurance_rate");
    c.pointsMilli = milli("points");
    c.feesCents = cents("fees");
    if (!ok)
        return std::nullopt;
    return c;
}

} // namespace

// An unknown kind gives an empty view, which PlanEventKindNamed will not map back to any kind.
QStringView PlanEventKindName(PlanEventKind kind) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind)
            return k.name;
    return {};
}

std::optional<PlanEventKind> PlanEventKindNamed(QStringView name) {
    for (const KindName& k : kKindNames)
        if (k.name == name)
            return k.kind;
    return std::nullopt;
}

// The frequency enum value indexes FrequencyNames directly, and ReadPlanFile turns the index back
// with PaymentFrequency(index), so the order of the names must follow the enum. "first_date" is
// written only when set.
QByteArray PlanFileBytes(const PlanInputs& in, const LoanCosts& costs) {
    QJsonObject o;
    o[QStringLiteral("format")] = kPlanFormatName.toString();
    o[QStringLiteral("version")] = kPlanFormatVersion;
    o[QStringLiteral("principal")] = unitsOfCents(in.principalCents);
    o[QStringLiteral("rate")] = percentOfMicro(in.rateMicro);
    o[QStringLiteral("compounding")] =
        QString(CompoundingNames[std::size_t(compoundingIndex(in.compoundsPerYear))]);
    o[QStringLiteral("frequency")] = QString(FrequencyNames[std::size_t(in.frequency)]);
    o[QStringLiteral("days_in_year")] = in.daysInYear;
    o[QStringLiteral("term_months")] = in.termMonths;
    if (in.firstDate)
        o[QStringLiteral("first_date")] = in.firstDate->toString(Qt::ISODate);
    QJsonArray events;
    for (const PlanEvent& e : in.events)
        events.append(eventObject(e));
    o[QStringLiteral("events")] = events;
    // Costs equal to a default LoanCosts are left out, so the file reads back with default costs,
    // as described in the header.
    if (costs != LoanCosts())
        o[QStringLiteral("costs")] = costsObject(costs);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Bytes that are not a plan, or whose version is unreadable or too new, are reported before any
// field is read. Otherwise inputs are filled only when every check passes, and costs stay default
// unless the file has a valid "costs" key.
PlanFileRead ReadPlanFile(const QByteArray& bytes) {
    PlanFileRead read;
    // Checking the size before parsing bounds the work spent on bytes far larger than any plan.
    if (bytes.size() > kPlanFileMaxBytes) {
        read.error = PlanFileError::NotAPlan;
        return read;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // For a document that is not an object this yields an empty object, which the isObject test
    // below refuses anyway.
    const QJsonObject o = doc.object();
    if (parseError.error != QJsonParseError::NoError || !doc.isObject() ||
        o.value(QStringLiteral("format")).toString() != kPlanFormatName) {
        read.error = PlanFileError::NotAPlan;
        return read;
    }
    // Once the format name has matched, a missing, fractional or below-1 version counts as
    // Damaged, not NotAPlan. Only a whole number above kPlanFormatVersion is Newer.
    const std::optional<int> version = wholeNumber(o.value(QStringLiteral("version")), 1'000'000);
    if (!version || *version < 1) {
        read.error = PlanFileError::Damaged;
        return read;
    }
    if (*version > kPlanFormatVersion) {
        read.error = PlanFileError::Newer;
        return read;
    }
    // Every early return below reports Damaged. The error is switched to None only once everything
    // has passed.
    read.error = PlanFileError::Damaged;
    PlanInputs in;
    const auto principal =
        scaledWhole(o.value(QStringLiteral("principal")), 100.0, double(kMaxAmountCents));
    const auto rate =
        scaledWhole(o.value(QStringLiteral("rate")), kRateMicroPerPercent, double(kMaxRateMicro));
    const auto compounding = indexOfName(CompoundingNames, o.value(QStringLiteral("compounding")));
    const auto frequency = indexOfName(FrequencyNames, o.value(QStringLiteral("frequency")));
    // Any number is accepted here, fractions included, and its range is left to CheckPlanInputs.
    const QJsonValue days = o.value(QStringLiteral("days_in_year"));
    const auto term = wholeNumber(o.value(QStringLiteral("term_months")), 100'000);
    const QJsonValue events = o.value(QStringLiteral("events"));
    // The event count is limited before any event is parsed, so a huge array is refused cheaply.
    if (!principal || !rate || !compounding || !frequency || !days.isDouble() || !term ||
        !events.isArray() || events.toArray().size() > kMaxEvents)
        return read;
    in.principalCents = *principal;
    in.rateMicro = int32_t(*rate);
    // The index comes from CompoundingNames but selects from CompoundingChoice, so the two tables
    // must list their choices in the same order.
    in.compoundsPerYear = CompoundingChoice[std::size_t(*compounding)].compoundsPerYear;
    in.frequency = PaymentFrequency(*frequency);
    in.daysInYear = days.toDouble();
    in.termMonths = *term;
    // A present "first_date" that is not a valid ISO date refuses the file; an absent one leaves
    // firstDate empty.
    if (o.contains(QStringLiteral("first_date"))) {
        const QDate date =
            QDate::fromString(o.value(QStringLiteral("first_date")).toString(), Qt::ISODate);
        if (!date.isValid())
            return read;
        in.firstDate = date;
    }
    // Events keep their file order, and a single bad event refuses the whole file.
    for (const QJsonValue& v : events.toArray()) {
        const std::optional<PlanEvent> e = eventOf(v);
        if (!e)
            return read;
        in.events.push_back(*e);
    }
    // The plan is checked before the costs because CheckLoanCosts needs the principal read from
    // it.
    if (!CheckPlanInputs(in).ok())
        return read;
    if (o.contains(QStringLiteral("costs"))) {
        const std::optional<LoanCosts> costs = costsOf(o.value(QStringLiteral("costs")));
        if (!costs || CheckLoanCosts(*costs, in.principalCents) != LoanCostsError::None)
            return read;
        read.costs = *costs;
    }
    read.error = PlanFileError::None;
    read.inputs = std::move(in);
    return read;
}

// Text for each refusal; None has no text.
QString PlanFileErrorText(PlanFileError error) {
    switch (error) {
    case PlanFileError::None: return {};
    case PlanFileError::NotAPlan: return QStringLiteral("not a Kestrane plan file");
    case PlanFileError::Newer:
        return QStringLiteral("a plan file of a newer Kestrane; this version cannot read it");
    case PlanFileError::Damaged: return QStringLiteral("the plan file is damaged");
    }
    return {};
}
