#pragma once
// The standard save dialog for a file the user takes out of the program (a printout's PDF, a
// chart's picture): it opens in the folder where such files are first offered, suggests a
// name, adds the extension when the user typed none and asks before replacing a file.

#include <QString>

class QWidget;

// The path the user chose, or empty when the dialog was cancelled. `suggestedName` is a file
// name in SaveDirectory(); `filter` the file type shown ("PDF files (*.pdf)"), whose extension
// `suffix` (without the dot) is added to a name typed without one.
QString AskSavePath(QWidget* parent, const QString& title, const QString& suggestedName,
                    const QString& filter, const QString& suffix);
