#include "base/money.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

QString rawToDecimal(int64_t raw, bool keepAllDecimals) {
    // Work in unsigned so that the most negative value has a magnitude too.
    const bool negative = raw < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const uint64_t units = magnitude / uint64_t(Money::Scale);
    const uint64_t fraction = magnitude % uint64_t(Money::Scale);
    QString frac = QString::number(fraction).rightJustified(4, u'0');
    if (!keepAllDecimals) {
        while (frac.endsWith(u'0'))
            frac.chop(1);
    }
    QString text;
    if (negative && magnitude != 0)
        text += u'-';
    text += QString::number(units);
    if (!frac.isEmpty())
        text += u'.' + frac;
    return text;
}

template <typename Int> std::optional<Int> roundToInt(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    const double r = std::rint(x); // the default rounding mode sends halves to even
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(r);
}

} // namespace

QString Money::toFixed4() const {
    return rawToDecimal(m_raw, true);
}
QString Money::toPlain() const {
    return rawToDecimal(m_raw, false);
}

std::optional<Money> money_detail::ToMoneyCareful(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    // The product is judged at 15 significant digits, the precision of the decimals a
    // value was entered or computed in: 0.00015 is stored as 1.4999999999999999e-4, but it
    // is the half that was written and goes to the even 0.0002, as 0.00005 goes to 0.
    const double product = x * double(Money::Scale);
    double scaled = std::rint(product); // the default rounding mode sends halves to even
    const double below = std::floor(product);
    const double offHalf = std::fabs(product - below - 0.5);
    if (offHalf != 0.0 && offHalf < kNearAHalf) {
        const double digitUnit = std::pow(10.0, std::floor(std::log10(std::fabs(product))) - 14);
        if (offHalf < digitUnit / 2)
            scaled = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    if (!(scaled < limit && scaled >= -limit))
        return std::nullopt;
    return Money::fromRaw(int64_t(scaled));
}

std::optional<int16_t> RoundToInt16(double x) {
    return roundToInt<int16_t>(x);
}
std::optional<int32_t> RoundToInt32(double x) {
    return roundToInt<int32_t>(x);
}

double Floor(double x) {
    return std::floor(x);
}
double Truncate(double x) {
    return std::trunc(x);
}

QString EnteredDigits(QStringView text, QStringView currencySymbol) {
    QString plain = text.toString();
    // A symbol made of digits or points would take the number's own characters with it.
    const bool plainSymbol = std::none_of(currencySymbol.begin(), currencySymbol.end(),
                                          [](QChar c) { return c.isDigit() || c == u'.'; });
    if (!currencySymbol.isEmpty() && plainSymbol)
        plain.remove(currencySymbol.toString());
    plain.remove(u',');
    plain.remove(u'%');
    plain.remove(u' ');
    return plain;
}

double EnteredNumber(QStringView text, QStringView currencySymbol) {
    return LeadingNumber(EnteredDigits(text, currencySymbol));
}

double LeadingNumber(QStringView text) {
    std::string s;
    s.reserve(std::size_t(std::min<qsizetype>(text.size(), 64)));
    bool sawDigit = false, sawPoint = false, sawSign = false;
    qsizetype i = 0;
    auto skippable = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (skippable(c))
            continue;
        if ((c == u'+' || c == u'-') && !sawSign && !sawDigit && !sawPoint) {
            sawSign = true;
            s += char(c.unicode());
        } else if (c >= u'0' && c <= u'9') {
            sawDigit = true;
            s += char(c.unicode());
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
            s += '.';
        } else {
            break;
        }
    }
    if (!sawDigit)
        return 0.0;
    // Optional exponent: only taken when digits follow it.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::string digits;
        bool anyDigit = false, expSign = false;
        char sign = '+';
        for (qsizetype j = i + 1; j < text.size(); ++j) {
            const QChar c = text[j];
            if (skippable(c))
                continue;
            if ((c == u'+' || c == u'-') && !expSign && !anyDigit) {
                expSign = true;
                sign = char(c.unicode());
            } else if (c >= u'0' && c <= u'9') {
                anyDigit = true;
                if (!digits.empty() || c != u'0')
                    digits += char(c.unicode());
                if (digits.size() > 5)
                    digits = "99999"; // far beyond the double range either way
            } else {
                break;
            }
        }
        if (anyDigit)
            s += std::string("e") + sign + (digits.empty() ? "0" : digits);
    }
    // std::from_chars ignores the process locale (a decimal comma locale must not matter)
    // but does not accept a leading '+'.
    const char* first = s.data();
    const char* last = s.data() + s.size();
    bool negative = false;
    if (*first == '+' || *first == '-') {
        negative = *first == '-';
        ++first;
    }
    double value = 0.0;
    const auto res = std::from_chars(first, last, value);
    if (res.ec == std::errc::result_out_of_range) {
        // Decide between underflow and overflow from the exponent's sign and size.
        const auto e = s.find('e');
        const bool tiny = e != std::string::npos && s.find('-', e) != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

double Power(double a, double b) {
    return std::pow(a, b);
}
double NaturalLog(double x) {
    return std::log(x);
}

std::optional<int64_t> ScaledDecimal(QStringView text, int decimals) {
    int64_t whole = 0;
    int seenDecimals = -1;
    bool anyDigit = false;
    for (QChar c : text) {
        if (c == u'.' && seenDecimals < 0) {
            seenDecimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (seenDecimals >= 0 && ++seenDecimals > decimals)
            return std::nullopt;
        if (whole > 100'000'000'000'000)
            return std::nullopt;
        whole = whole * 10 + (c.unicode() - u'0');
        anyDigit = true;
    }
    if (!anyDigit)
        return std::nullopt;
    for (int d = std::max(seenDecimals, 0); d < decimals; ++d)
        whole *= 10;
    return whole;
}
