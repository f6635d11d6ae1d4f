/*
 * Converts between dates and the texts that screens and data files use, and between dates and
 * stored day counts. partOrder and separatorOf read the locale's short pattern, with the C locale
 * and US English fixed to month, day, year and a slash; ShortDateFormat and ParseDate both build
 * on them, so a typed date is read in the same order it is shown. ParseFileDate works without a
 * locale, settling the order from the numbers themselves and their separator.
 */
#include "base/dates.h"

#include <QList>

namespace {

constexpr int64_t kDayZeroJulian = 2415019; // 30 December 1899

enum class Part { Day, Month, Year };

// The order of day, month and year in the locale's short date pattern.
QList<Part> partOrder(const QLocale& locale) {
    if (locale.language() == QLocale::C ||
        (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates))
        return {Part::Month, Part::Day, Part::Year};
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    QList<std::pair<qsizetype, Part>> found;
    const qsizetype d = pattern.indexOf(u'd');
    const qsizetype m = pattern.indexOf(u'M');
    const qsizetype y = pattern.indexOf(u'y');
    if (d < 0 || m < 0 || y < 0)
        return {Part::Month, Part::Day, Part::Year};
    found = {{d, Part::Day}, {m, Part::Month}, {y, Part::Year}};
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return {found[0].second, found[1].second, found[2].second};
}

QChar separatorOf(const QLocale& locale) {
    if (locale.language() == QLocale::C ||
        (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates))
        return u'/';
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    for (QChar c : pattern) {
        // Takes the first non-letter in the pattern, so "dd.MM.yy" gives '.'; a blank is replaced
        // by a slash.
        if (c != u'd' && c != u'M' && c != u'y' && !c.isLetter())
            return c == u' ' ? u'/' : c;
    }
    return u'/';
}

// Only a one- or two-digit year is widened: 29 becomes 2029 and 30 becomes 1930, while a
// four-digit 2027 stays as it is.
int expandYear(int year, qsizetype digits) {
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

} // namespace

QString ShortDateFormat(const QLocale& locale) {
    const bool us =
        locale.language() == QLocale::C ||
        (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates);
    if (us)
        return QStringLiteral("M/d/yyyy");
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Padding of day and month is copied from the locale, but the year is always written with four
    // digits, whatever the locale's pattern uses.
    const bool padDay = pattern.contains(QStringLiteral("dd"));
    const bool padMonth = pattern.contains(QStringLiteral("MM"));
    QStringList parts;
    for (Part p : partOrder(locale)) {
        switch (p) {
        case Part::Day: parts << (padDay ? QStringLiteral("dd") : QStringLiteral("d")); break;
        case Part::Month: parts << (padMonth ? QStringLiteral("MM") : QStringLiteral("M")); break;
        case Part::Year: parts << QStringLiteral("yyyy"); break;
        }
    }
    return parts.join(separatorOf(locale));
}

QString FormatShortDate(QDate date, const QLocale& locale) {
    if (!date.isValid())
        return {};
    return date.toString(ShortDateFormat(locale));
}

std::optional<QDate> ParseDate(QStringView text, const QLocale& locale, QDate today) {
    // Split into runs of digits; anything else separates them, but letters make it no date.
    QList<std::pair<int, qsizetype>> numbers; // value and digit count
    QString run;
    // Ends a run of digits; a run of more than four digits makes the text no date.
    auto flush = [&]() -> bool {
        if (run.isEmpty())
            return true;
        if (run.size() > 4)
            return false;
        numbers.append({run.toInt(), run.size()});
        run.clear();
        return true;
    };
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (QChar c : trimmed) {
        // Only ASCII digits count, so toInt reads every run; any other non-letter, such as a blank
        // or a mark, separates runs.
        if (c.isDigit() && c.unicode() < 128) {
            run += c;
        } else if (c.isLetter()) {
            return std::nullopt;
        } else if (!flush()) {
            return std::nullopt;
        }
    }
    if (!flush())
        return std::nullopt;

    int day = 0, month = 0, year = 0;
    // A four-digit first number means year, month, day whatever the locale, as in "2027-01-15".
    if (numbers.size() == 3 && numbers[0].second == 4) { // ISO yyyy-MM-dd
        year = numbers[0].first;
        month = numbers[1].first;
        day = numbers[2].first;
    } else if (numbers.size() == 3 || numbers.size() == 2) {
        const QList<Part> order = partOrder(locale);
        qsizetype next = 0;
        for (Part p : order) {
            // With two numbers the year takes none of them and comes from today, so "15.1" under a
            // German locale reads as 15 January of the current year.
            if (p == Part::Year && numbers.size() == 2) {
                year = today.year();
                continue;
            }
            const auto [value, digits] = numbers[next++];
            switch (p) {
            case Part::Day: day = value; break;
            case Part::Month: month = value; break;
            case Part::Year: year = expandYear(value, digits); break;
            }
        }
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    // Also refuses years below 100, such as a three-digit "099" read as 99; QDate checks the day
    // against its month, so April 31 fails.
    if (!date.isValid() || year < 100)
        return std::nullopt;
    return date;
}

QString FileDateText(QDate date) {
    if (!date.isValid())
        return {};
    return date.toString(QStringLiteral("M/d/yyyy"));
}

std::optional<QDate> ParseFileDate(QStringView text) {
    struct Field {
        int value = 0;
        qsizetype digits = 0;
    };
    QList<Field> fields;
    QChar separator;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            Field f;
            for (; i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9'; ++i) {
                if (++f.digits > 4)
                    return std::nullopt;
                f.value = f.value * 10 + (text[i].unicode() - '0');
            }
            fields.append(f);
            continue;
        }
        if (c.isLetter())
            return std::nullopt;
        // The separator is the first character after the first number that is neither a digit, a
        // letter nor a blank.
        if (separator.isNull() && !fields.isEmpty() && !c.isSpace())
            separator = c;
        ++i;
    }
    if (fields.size() != 3)
        return std::nullopt;
    int day = 0, month = 0, year = 0;
    if (fields[0].digits == 4) {
        year = fields[0].value;
        month = fields[1].value;
        day = fields[2].value;
    } else {
        const Field a = fields[0];
        const Field b = fields[1];
        const auto padded = [](Field f) { return f.digits == 2 && f.value < 10; };
        bool dayFirst;
        // Example: "13/1/2027" is day first and "1/13/2027" month first by the above-12 rule;
        // "15-1-2027" is day first by its separator; "05/04/2026" is 5 April because of the padded
        // 05, while "3/4/2027" is 4 March.
        if (a.value > 12 || b.value > 12)
            dayFirst = a.value > 12;
        else if (separator != u'/')
            dayFirst = true; // "15.01.2027", "15-1-2027": no desktop puts the month first there
        else
            dayFirst = padded(a) || padded(b); // the month-first form never pads
        day = dayFirst ? a.value : b.value;
        month = dayFirst ? b.value : a.value;
        year = expandYear(fields[2].value, fields[2].digits);
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 100)
        return std::nullopt;
    return date;
}

QDate AddMonths(QDate date, int months) {
    return date.addMonths(months);
}
QDate AddDays(QDate date, int64_t days) {
    return date.addDays(days);
}
QDate Today() {
    return QDate::currentDate();
}

int64_t DateToDayCount(QDate date) {
    // Julian day numbers subtract directly: 31 December 1899 gives 1, and dates before 30 December
    // 1899 give negative counts.
    return date.toJulianDay() - kDayZeroJulian;
}
QDate DayCountToDate(int64_t days) {
    return QDate::fromJulianDay(days + kDayZeroJulian);
}
