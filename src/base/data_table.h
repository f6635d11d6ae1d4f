#pragma once
// A table of plain values under a row of column names, and the texts it leaves the program
// in: CSV for files and kestrane-cli, tab-separated text and an HTML table for the
// clipboard. Every figure that goes to a spreadsheet passes through here, so a file, a
// script's output and a paste read alike. QtCore only.

#include <QString>
#include <QStringList>
#include <vector>

struct DataTable {
    QStringList columns;           // the names, the header row
    std::vector<QStringList> rows; // one value per cell, as many as there are columns
};

// RFC 4180: the header row, then a line per row, every line ending in CR LF. A value holding
// a comma, a quote or a line break is quoted, its quotes doubled.
QString CsvText(const DataTable& table);

// The header line and the rows with a tab between values and a line feed after each line, as
// spreadsheets paste them; a tab or line break inside a value becomes a blank.
QString TabSeparatedText(const DataTable& table);

// The same as an HTML table: the names as header cells, the values escaped.
QString HtmlTableText(const DataTable& table);

// The table with the decimal point of every figure (a value like "-1234.50" or "12") written
// as `decimalMark`, so that a spreadsheet of a locale that writes decimals with a comma reads a
// pasted figure as a number. Names, dates and texts are left as they are; there is no grouping.
// Files keep the point: they are data, read the same everywhere.
DataTable WithDecimalMark(const DataTable& table, QStringView decimalMark);

// A plain number as a value of a table from the text a mask made of it: everything before
// its first digit or point (a currency symbol, a blank, a '*' mark) and its thousands commas
// dropped, a leading point given its zero (".50" reads "0.50"). Empty when the text holds
// no figure, as "#####" for an amount too wide to show.
QString PlainNumberOfText(QStringView text);
