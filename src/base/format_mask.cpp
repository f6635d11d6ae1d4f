#include "base/format_mask.h"

#include "base/dates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace {

// A decimal number as its significant digits and the place of the decimal point: the value is
// 0.d1 d2 ... dn times 10 to the power pointAt, so pointAt digits stand before the point. It
// may be zero or negative (leading zeros after the point) or beyond the count (zeros before
// it). Held on the stack: texts are made from it without building any other string.
struct Decimal {
    static constexpr int kMaxDigits = 40;
    bool negative = false;
    int count = 0;
    int pointAt = 0;
    char digits[kMaxDigits + 1] = {}; // '0' to '9'; one more for a carry out of the front

    char at(int j) const { return j >= 0 && j < count ? digits[j] : '0'; }
};

// The digits of a non-negative number written as "d.ddde+x" or "de-x".
Decimal decimalOfScientific(const char* first, const char* last, bool negative) {
    Decimal d;
    d.negative = negative;
    const char* e = std::find(first, last, 'e');
    for (const char* p = first; p != e && d.count < Decimal::kMaxDigits; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    int exponent = 0;
    if (e != last) {
        const char* from = e + 1;
        if (from != last && *from == '+')
            ++from;
        std::from_chars(from, last, exponent);
    }
    d.pointAt = exponent + 1;
    return d;
}

// The decimal form of |value| rounded to `digits` significant digits (printf's rounding of
// the binary value, which is exact).
Decimal decimalOf(double value, int digits) {
    char buf[64];
    digits = std::clamp(digits, 1, Decimal::kMaxDigits);
    // to_chars with a precision rounds the exact binary value as printf's "%.*e" does, at a
    // fraction of its cost.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, digits - 1);
    return decimalOfScientific(buf, res.ptr, std::signbit(value));
}

// The shortest decimal form that reads back as the same float: the digits a typed value was
// entered in, also for amounts of eight or nine digits (123456.78), which a fixed seven
// significant digits would round (to 123456.8).
Decimal decimalOf(float value) {
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return decimalOfScientific(buf, res.ptr, std::signbit(value));
}

Decimal decimalOf(Money m) {
    Decimal d;
    const int64_t raw = m.raw();
    d.negative = raw < 0;
    const uint64_t magnitude = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const auto res = std::to_chars(d.digits, d.digits + Decimal::kMaxDigits, magnitude);
    d.count = int(res.ptr - d.digits);
    d.pointAt = d.count - 4; // ten-thousandths
    return d;
}

// Rounds to `places` decimals, an exact half (or more) away from zero.
void roundTo(Decimal& d, int places) {
    const int keep = d.pointAt + places; // the digits that stay
    if (keep >= d.count)
        return;
    if (keep < 0) { // the first digit dropped is a leading zero: nothing is left
        d.count = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        if (d.digits[i] == '9') {
            d.digits[i] = '0';
        } else {
            ++d.digits[i];
            break;
        }
    }
    if (i < 0) { // carried out of the front: one digit more before the point
        std::copy_backward(d.digits, d.digits + d.count, d.digits + d.count + 1);
        d.digits[0] = '1';
        ++d.count;
        ++d.pointAt;
    }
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

QString render(Decimal d, const MaskShape& shape) {
    const int places = int(shape.maxFraction);
    roundTo(d, places);
    // Integer digits from the first that is not zero; fraction digits down to the mask's
    // required ones.
    int firstDigit = 0;
    while (firstDigit < d.pointAt && d.at(firstDigit) == '0')
        ++firstDigit;
    const int integerDigits = std::max(d.pointAt - firstDigit, 0);
    int fractionDigits = places;
    bool nonZero = integerDigits > 0;
    for (int j = 0; j < places && !nonZero; ++j)
        nonZero = d.at(d.pointAt + j) != '0';
    while (fractionDigits > int(shape.minFraction) && d.at(d.pointAt + fractionDigits - 1) == '0')
        --fractionDigits;
    const int shownDigits = std::max(integerDigits, int(shape.minInteger));
    const int commas = shape.grouping && shownDigits > 3 ? (shownDigits - 1) / 3 : 0;
    const bool minus = d.negative && nonZero;
    const qsizetype size =
        qsizetype(minus) + shownDigits + commas + qsizetype(shape.hasPoint) + fractionDigits;

    QString out(size, Qt::Uninitialized);
    QChar* p = out.data() + size;
    for (int j = fractionDigits - 1; j >= 0; --j)
        *--p = QLatin1Char(d.at(d.pointAt + j));
    if (shape.hasPoint)
        *--p = u'.';
    for (int n = 0; n < shownDigits; ++n) {
        if (commas != 0 && n != 0 && n % 3 == 0)
            *--p = u',';
        *--p = QLatin1Char(d.at(d.pointAt - 1 - n));
    }
    if (minus)
        *--p = u'-';
    return out;
}

// The shapes of the named masks, which nearly every text is rendered by; worked out once.
struct NamedShape {
    QStringView mask;
    MaskShape shape;
};
const std::array<NamedShape, 12>& namedShapes() {
    static const std::array<NamedShape, 12> shapes = [] {
        std::array<NamedShape, 12> named{{{Mask::Amount, {}},
                                          {Mask::TwoDecimals, {}},
                                          {Mask::Whole, {}},
                                          {Mask::RateFactor, {}},
                                          {Mask::UpToTwoDecimals, {}},
                                          {Mask::Whole4, {}},
                                          {Mask::Whole2, {}},
                                          {Mask::TwoDigits, {}},
                                          {Mask::PointTwoDecimals, {}},
                                          {Mask::UpToTwoDecimalsShort, {}},
                                          {Mask::Rate, {}},
                                          {Mask::ShortDate, {}}}};
        for (NamedShape& n : named)
            n.shape = shapeOf(n.mask);
        return named;
    }();
    return shapes;
}

// Ten-thousandths rounded to `places` decimals, a half away from zero, in units of the last
// place; by constant divisors, which compile to multiplications (a 64-bit division by a
// variable costs more than the rest of an amount together).
template <int places> uint64_t roundTenThousandths(uint64_t q) {
    constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000};
    constexpr uint64_t dropped = kPow10[4 - places];
    if constexpr (dropped > 1) {
        const uint64_t rest = q % dropped;
        q /= dropped;
        if (rest * 2 >= dropped) // a half or more goes away from zero
            ++q;
    }
    return q;
}

// A text written from the end of a buffer on the stack, so that the integer shortcut
// allocates only the finished text (with its padding or currency symbol).
struct StackText {
    // At most 20 integer digits, 6 commas, a sign, a point and 8 decimals.
    char16_t buf[48];
    char16_t* begin = std::end(buf);
    QStringView view() const { return QStringView(begin, std::end(buf)); }
};

// A count of units of the mask's last place as its text: the same text as render() gives
// from the exact digits, without building them as strings.
void renderUnits(uint64_t q, bool negative, const MaskShape& shape, StackText& out) {
    char16_t* p = std::end(out.buf);
    const bool zero = q == 0;
    // Fraction digits, without the trailing zeros beyond the mask's required ones.
    std::size_t fractionDigits = shape.maxFraction;
    while (fractionDigits > shape.minFraction && q % 10 == 0) {
        q /= 10;
        --fractionDigits;
    }
    for (std::size_t d = 0; d < fractionDigits; ++d) {
        *--p = char16_t(u'0' + q % 10);
        q /= 10;
    }
    if (shape.hasPoint)
        *--p = u'.';
    // Integer digits from the right, a comma before every third when the mask groups them:
    // whole groups of three while more digits follow (one division by 1000 for three digits),
    // then the last digits one at a time.
    std::size_t integerDigits = 0;
    while (q >= 1000) {
        if (shape.grouping && integerDigits != 0)
            *--p = u',';
        const auto group = unsigned(q % 1000);
        q /= 1000;
        *--p = char16_t(u'0' + group % 10);
        *--p = char16_t(u'0' + group / 10 % 10);
        *--p = char16_t(u'0' + group / 100);
        integerDigits += 3;
    }
    while (q != 0 || integerDigits < shape.minInteger) {
        if (shape.grouping && integerDigits != 0 && integerDigits % 3 == 0)
            *--p = u',';
        *--p = char16_t(u'0' + q % 10);
        q /= 10;
        ++integerDigits;
    }
    if (negative && !zero)
        *--p = u'-';
    out.begin = p;
}

// Money by a mask of at most four decimals, in integer arithmetic on the ten-thousandths;
// `false` for a mask with more decimals. The grid, the printouts and the files render
// thousands of amounts this way.
bool renderMoneyFast(int64_t raw, const MaskShape& shape, StackText& out) {
    const bool negative = raw < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    uint64_t q = 0;
    switch (shape.maxFraction) {
    case 0: q = roundTenThousandths<0>(magnitude); break;
    case 1: q = roundTenThousandths<1>(magnitude); break;
    case 2: q = roundTenThousandths<2>(magnitude); break;
    case 3: q = roundTenThousandths<3>(magnitude); break;
    case 4: q = roundTenThousandths<4>(magnitude); break;
    default: return false;
    }
    renderUnits(q, negative, shape, out);
    return true;
}

// The shape of a mask; a named mask's without looking at it again.
const MaskShape& shapeFor(QStringView mask, MaskShape& other) {
    for (const NamedShape& named : namedShapes())
        if (mask.data() == named.mask.data() && mask.size() == named.mask.size())
            return named.shape;
    if (mask == Mask::Amount)
        return namedShapes().front().shape;
    other = shapeOf(mask);
    return other;
}

// A double by a mask of at most eight decimals in integer arithmetic, when that gives the
// digits of its 15-significant-digit form rounded by the mask; `false` when it may not.
// Below 1e13 units of the last place those digits lie within 0.005 of a unit of the value,
// and the product below within 0.0012 of the exact one, so a value more than 0.01 of a unit
// away from a half rounds the same either way; a value nearer a half, or larger, takes the
// digits.
bool renderDoubleFast(double value, const MaskShape& shape, StackText& out) {
    static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (shape.maxFraction >= std::size(kScale))
        return false;
    const double y = std::fabs(value) * kScale[shape.maxFraction];
    if (!(y < 1e13))
        return false;
    const uint64_t whole = uint64_t(y); // exact: y is below 2^53
    const double fraction = y - double(whole);
    if (std::fabs(fraction - 0.5) < 0.01)
        return false;
    renderUnits(whole + (fraction > 0.5 ? 1 : 0), std::signbit(value), shape, out);
    return true;
}

// The text of a value by a mask: on the stack when the integer shortcut takes it, otherwise
// from the decimal digits.
struct MaskText {
    StackText stack;
    QString general;
    bool onStack = false;
    QStringView view() const { return onStack ? stack.view() : QStringView(general); }
    QString take() { return onStack ? stack.view().toString() : std::move(general); }
};

void maskText(double value, QStringView mask, MaskText& out) {
    if (!std::isfinite(value))
        return;
    MaskShape other;
    const MaskShape& shape = shapeFor(mask, other);
    out.onStack = renderDoubleFast(value, shape, out.stack);
    if (!out.onStack)
        out.general = render(decimalOf(value, 15), shape);
}

void maskText(Money value, QStringView mask, MaskText& out) {
    MaskShape other;
    const MaskShape& shape = shapeFor(mask, other);
    out.onStack = renderMoneyFast(value.raw(), shape, out.stack);
    if (!out.onStack)
        out.general = render(decimalOf(value), shape);
}

void maskText(float value, QStringView mask, MaskText& out) {
    if (!std::isfinite(value))
        return;
    MaskShape other;
    out.general = render(decimalOf(value), shapeFor(mask, other));
}

template <typename Number>
QString currencyText(QStringView symbol, Number value, QStringView mask, int width) {
    MaskText text;
    maskText(value, mask, text);
    if (text.view().size() > kWidestAmountText.size())
        return PaddedCurrencyText({}, kAmountOverflowText, width);
    return PaddedCurrencyText(symbol, text.view(), width);
}

template <typename Number> QString alignedMaskText(Number value, QStringView mask, int n) {
    MaskText text;
    maskText(value, mask, text);
    return RightAlign(text.view(), n);
}

} // namespace

QString format_detail::FormatMaskGeneral(Money value, QStringView mask) {
    return render(decimalOf(value), shapeOf(mask));
}

QString format_detail::FormatMaskGeneral(double value, QStringView mask) {
    if (!std::isfinite(value))
        return {};
    return render(decimalOf(value, 15), shapeOf(mask));
}

QString FormatMask(double value, QStringView mask) {
    MaskText text;
    maskText(value, mask, text);
    return text.take();
}

QString FormatMask(float value, QStringView mask) {
    MaskText text;
    maskText(value, mask, text);
    return text.take();
}

QString FormatMask(Money value, QStringView mask) {
    MaskText text;
    maskText(value, mask, text);
    return text.take();
}

QString FormatMaskAligned(double value, QStringView mask, int n) {
    return alignedMaskText(value, mask, n);
}

QString FormatMaskAligned(Money value, QStringView mask, int n) {
    return alignedMaskText(value, mask, n);
}

QString CurrencyText(QStringView symbol, double value, QStringView mask, int width) {
    return currencyText(symbol, value, mask, width);
}

QString CurrencyText(QStringView symbol, float value, QStringView mask, int width) {
    return currencyText(symbol, value, mask, width);
}

QString CurrencyText(QStringView symbol, Money value, QStringView mask, int width) {
    return currencyText(symbol, value, mask, width);
}

QString FormatMask(QDate date, QStringView mask, const QLocale& locale) {
    if (mask != Mask::ShortDate || !date.isValid())
        return {};
    return FormatShortDate(date, locale);
}

QString PlainNumber(double value, int significantDigits) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const Decimal d = decimalOf(value, significantDigits);
    int firstDigit = 0;
    while (firstDigit < d.pointAt && d.at(firstDigit) == '0')
        ++firstDigit;
    int lastFraction = d.count; // digits after the point end before the trailing zeros
    while (lastFraction > d.pointAt && d.at(lastFraction - 1) == '0')
        --lastFraction;
    std::string out;
    if (d.negative && (firstDigit < d.pointAt || lastFraction > d.pointAt))
        out += '-';
    if (firstDigit >= d.pointAt)
        out += '0';
    for (int j = firstDigit; j < d.pointAt; ++j)
        out += d.at(j);
    if (lastFraction > d.pointAt) {
        out += '.';
        for (int j = d.pointAt; j < lastFraction; ++j)
            out += d.at(j);
    }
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
    QString out(n, Qt::Uninitialized);
    QChar* p = out.data();
    std::fill(p, p + (n - text.size()), u' ');
    std::copy(text.begin(), text.end(), p + (n - text.size()));
    return out;
}

QString PaddedCurrencyText(QStringView symbol, QStringView amount, int width) {
    const qsizetype size = std::max<qsizetype>(symbol.size() + amount.size(), width);
    QString out(size, Qt::Uninitialized);
    QChar* p = out.data();
    const qsizetype blanks = size - symbol.size() - amount.size();
    std::fill(p, p + blanks, u' ');
    p = std::copy(symbol.begin(), symbol.end(), p + blanks);
    std::copy(amount.begin(), amount.end(), p);
    return out;
}
