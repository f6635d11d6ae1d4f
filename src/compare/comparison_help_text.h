#pragma once
// The quick help text of the comparison screen. A plain text builder on QtCore; the screen
// only puts the result into its help panel.

#include <QString>

// 25 lines separated by carriage return and line feed, without a line end after the last.
// The empty lines line the remarks up with the input boxes to the left of the panel.
QString ComparisonQuickHelpText();
