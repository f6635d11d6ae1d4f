#pragma once
// The quick help texts of the tables screen, one for mortgages and one for personal loans.
// Plain text builders on QtCore; the screen only puts the result into its help panel.

#include <QList>
#include <QString>

// The panel text for the table kind (1 = mortgages, anything else = personal loans): lines
// that each end with carriage return and line feed. The blank lines and leading blanks line
// the remarks up with the input boxes to the left of the panel.
QString TablesQuickHelpText(int tableKind);

// The lines of that text where the remarks begin on, in order, the principal, the rate, the
// term, the compounding, the frequency, the payment dates, the additional payments, the days
// in year and the view options.
QList<int> TablesQuickHelpRemarkLines(int tableKind);
