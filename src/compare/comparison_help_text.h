#pragma once
// The quick help text of the comparison screen. A plain text builder on QtCore; the screen
// only puts the result into its help panel.

#include <QList>
#include <QString>

// 25 lines separated by carriage return and line feed, without a line end after the last.
// The empty lines line the remarks up with the input boxes to the left of the panel.
QString ComparisonQuickHelpText();

// The lines of that text where the remarks begin on, in order, the principal, the rate, the
// term, the compounding, the frequency, the additional payments and the days in year.
QList<int> ComparisonQuickHelpRemarkLines();
