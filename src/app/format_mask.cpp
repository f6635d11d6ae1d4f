#include "app/format_mask.h"

#include "app/dates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// A non-negative decimal number held as its integer and fraction digits.
struct Decimal {
    bool negative = false;
    std::string integer;  // may be empty or carry leading zeros
    std::string fraction; // may carry trailing zeros
};

// The integer and fraction digits of a non-negative number written as "d.ddde+x".
Decimal decimalOfScientific(const std::string& s, bool negative) {
    Decimal d;
    d.negative = negative;
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    const int exponent = std::stoi(s.substr(e + 1));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt <= 0) {
        d.fraction = std::string(std::size_t(-pointAt), '0') + mantissa;
    } else if (std::size_t(pointAt) >= mantissa.size()) {
        d.integer = mantissa + std::string(std::size_t(pointAt) - mantissa.size(), '0');
    } else {
        d.integer = mantissa.substr(0, std::size_t(pointAt));
        d.fraction = mantissa.substr(std::size_t(pointAt));
    }
    return d;
}

// The decimal form of |value| rounded to `digits` significant digits (printf's rounding of
// the binary value, which is exact), as integer and fraction digits.
Decimal decimalOf(double value, int digits) {
    char buf[64];
    // to_chars with a precision rounds the exact binary value as printf's "%.*e" does, at a
    // fraction of its cost.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, digits - 1);
    return decimalOfScientific(std::string(buf, res.ptr), std::signbit(value));
}

// The shortest decimal form that reads back as the same float: the digits a typed value was
// entered in, also for amounts of eight or nine digits (123456.78), which a fixed seven
// significant digits would round (to 123456.8).
Decimal decimalOf(float value) {
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return decimalOfScientific(std::string(buf, res.ptr), std::signbit(value));
}

Decimal decimalOf(Money m) {
    Decimal d;
    const int64_t raw = m.raw();
    d.negative = raw < 0;
    const uint64_t magnitude = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    d.integer = std::to_string(magnitude / uint64_t(Money::Scale));
    std::string frac = std::to_string(magnitude % uint64_t(Money::Scale));
    d.fraction = std::string(4 - frac.size(), '0') + frac;
    return d;
}

// Rounds to `places` decimals, an exact half (or more) away from zero.
void roundTo(Decimal& d, std::size_t places) {
    if (d.fraction.size() <= places)
        return;
    const bool up = d.fraction[places] >= '5';
    d.fraction.resize(places);
    if (!up)
        return;
    std::string all = d.integer + d.fraction;
    int i = int(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[std::size_t(i)] == '9') {
            all[std::size_t(i)] = '0';
        } else {
            ++all[std::size_t(i)];
            break;
        }
    }
    if (i < 0)
        all.insert(all.begin(), '1');
    d.integer = all.substr(0, all.size() - places);
    d.fraction = all.substr(all.size() - places);
}

struct MaskShape {
    bool hasPoint = false;
    bool grouping = false;
    std::size_t minInteger = 0;
    std::size_t minFraction = 0;
    std::size_t maxFraction = 0;
};

MaskShape shapeOf(QStringView mask) {
    MaskShape shape;
    const qsizetype point = mask.indexOf(u'.');
    const QStringView integer = point < 0 ? mask : mask.left(point);
    shape.hasPoint = point >= 0;
    shape.grouping = integer.contains(u',');
    shape.minInteger = std::size_t(integer.count(u'0'));
    if (shape.hasPoint) {
        const QStringView fraction = mask.mid(point + 1);
        shape.minFraction = std::size_t(fraction.count(u'0'));
        shape.maxFraction = std::size_t(fraction.count(u'0') + fraction.count(u'#'));
    }
    return shape;
}

QString render(Decimal d, QStringView mask) {
    const MaskShape shape = shapeOf(mask);
    roundTo(d, shape.maxFraction);
    std::size_t firstDigit = d.integer.find_first_not_of('0');
    std::string integer = firstDigit == std::string::npos ? "" : d.integer.substr(firstDigit);
    std::string fraction = d.fraction;
    fraction.resize(shape.maxFraction, '0');
    const bool nonZero = !integer.empty() || fraction.find_first_not_of('0') != std::string::npos;
    while (fraction.size() > shape.minFraction && fraction.back() == '0')
        fraction.pop_back();
    if (integer.size() < shape.minInteger)
        integer.insert(0, shape.minInteger - integer.size(), '0');
    if (shape.grouping && integer.size() > 3) {
        std::string grouped;
        const std::size_t lead = integer.size() % 3;
        for (std::size_t i = 0; i < integer.size(); ++i) {
            if (i != 0 && i >= lead && (i - lead) % 3 == 0)
                grouped += ',';
            grouped += integer[i];
        }
        integer = grouped;
    }
    std::string out;
    if (d.negative && nonZero)
        out += '-';
    out += integer;
    if (shape.hasPoint)
        out += '.' + fraction;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// The shape of Mask::Amount, which nearly every amount is rendered by; worked out once.
const MaskShape& amountShape() {
    static const MaskShape shape = shapeOf(Mask::Amount);
    return shape;
}

// Money by a mask of at most four decimals, in integer arithmetic on the ten-thousandths:
// the same text as render() gives from the exact digits, without building them as strings.
// The grid, the printouts and the files render thousands of amounts this way.
QString renderMoneyFast(int64_t raw, const MaskShape& shape) {
    static constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000};
    const bool negative = raw < 0;
    uint64_t q = negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const std::size_t places = shape.maxFraction;
    const uint64_t dropped = kPow10[4 - places];
    if (dropped > 1) {
        const uint64_t rest = q % dropped;
        q /= dropped;
        if (rest * 2 >= dropped) // a half or more goes away from zero
            ++q;
    }
    const uint64_t unitScale = kPow10[places];
    uint64_t units = q / unitScale;
    uint64_t fraction = q % unitScale;

    // At most 20 integer digits, 6 commas, a sign, a point and 4 decimals.
    char16_t buf[40];
    char16_t* const end = buf + std::size(buf);
    char16_t* p = end;
    // Fraction digits, without the trailing zeros beyond the mask's required ones.
    std::size_t fractionDigits = places;
    while (fractionDigits > shape.minFraction && fraction % 10 == 0) {
        fraction /= 10;
        --fractionDigits;
    }
    for (std::size_t d = 0; d < fractionDigits; ++d) {
        *--p = char16_t(u'0' + fraction % 10);
        fraction /= 10;
    }
    if (shape.hasPoint)
        *--p = u'.';
    // Integer digits from the right, a comma before every third when the mask groups them.
    std::size_t integerDigits = 0;
    while (units != 0 || integerDigits < shape.minInteger) {
        if (shape.grouping && integerDigits != 0 && integerDigits % 3 == 0)
            *--p = u',';
        *--p = char16_t(u'0' + units % 10);
        units /= 10;
        ++integerDigits;
    }
    if (negative && q != 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), qsizetype(end - p));
}

} // namespace

QString format_detail::FormatMaskGeneral(Money value, QStringView mask) {
    return render(decimalOf(value), mask);
}

QString FormatMask(double value, QStringView mask) {
    if (!std::isfinite(value))
        return {};
    return render(decimalOf(value, 15), mask);
}

QString FormatMask(float value, QStringView mask) {
    if (!std::isfinite(value))
        return {};
    return render(decimalOf(value), mask);
}

QString FormatMask(Money value, QStringView mask) {
    if (mask.data() == Mask::Amount.data() || mask == Mask::Amount)
        return renderMoneyFast(value.raw(), amountShape());
    const MaskShape shape = shapeOf(mask);
    if (shape.maxFraction <= 4)
        return renderMoneyFast(value.raw(), shape);
    return render(decimalOf(value), mask);
}

QString FormatMask(QDate date, QStringView mask, const QLocale& locale) {
    if (mask != Mask::ShortDate || !date.isValid())
        return {};
    return FormatShortDate(date, locale);
}

QString PlainNumber(double value, int significantDigits) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    Decimal d = decimalOf(value, significantDigits);
    std::size_t firstDigit = d.integer.find_first_not_of('0');
    std::string integer = firstDigit == std::string::npos ? "0" : d.integer.substr(firstDigit);
    while (!d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.pop_back();
    std::string out;
    if (d.negative && (integer != "0" || !d.fraction.empty()))
        out += '-';
    out += integer;
    if (!d.fraction.empty())
        out += '.' + d.fraction;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString RightAlignWhole(QStringView text, int n) {
    return text.size() >= n ? text.toString() : RightAlign(text, n);
}

QString RightAlign(QStringView text, int n) {
    if (n <= 0)
        return {};
    if (text.size() >= n)
        return text.left(n).toString();
    return QString(n - text.size(), u' ') + text.toString();
}
