#pragma once
// Calendar dates: the short date text of the locale, parsing typed dates, calendar
// arithmetic and the day counts that tables store. QtCore only.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// The numeric short date pattern of a locale with a four-digit year, in the locale's
// order of day, month and year: "M/d/yyyy" for the C locale and US English,
// "dd/MM/yyyy" for British English, "dd.MM.yyyy" for German.
QString ShortDateFormat(const QLocale& locale);
QString FormatShortDate(QDate date, const QLocale& locale);

// A date from typed text: the short form of the locale (a two-digit year counts from 1930
// to 2029), the ISO form yyyy-MM-dd, or the short form without a year (the year of
// `today`). Empty when the text is no date.
std::optional<QDate> ParseDate(QStringView text, const QLocale& locale, QDate today);

// The date as data files hold it whatever the locale: month, day and four-digit year
// without leading zeros ("3/4/2027"), the short date form files of the earlier program hold.
QString FileDateText(QDate date);
// A date as a data file may hold it: that form (also with a two-digit year, counted from
// 1930 to 2029), the ISO form yyyy-MM-dd, or the short date of a desktop whose day comes
// before the month: "15.01.2027", "15-1-2027", "05/04/2026" (such forms write the day and
// month with two digits). A day or month above 12 settles the order whatever the form; a
// slash form without a leading zero is month first. Empty when the text is no date.
std::optional<QDate> ParseFileDate(QStringView text);

// Adding months to a day the target month lacks gives that month's last day.
QDate AddMonths(QDate date, int months);
QDate AddDays(QDate date, int64_t days);
// The clock's date: the one place that reads it, for the screens and kestrane-cli to pass on.
QDate Today();

// Dates stored in amount tables are whole day counts from 30 December 1899 (day 0), the
// classic spreadsheet serial, so that 1 January 1900 is day 2.
int64_t DateToDayCount(QDate date);
QDate DayCountToDate(int64_t days);
