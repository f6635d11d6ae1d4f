#pragma once
// The standard save dialog for a file the user takes out of the program (a printout's PDF, a
// chart's picture): it opens in the folder where such files are first offered, suggests a
// name, adds the type's extension to a name that does not end with it and asks before
// replacing a file.

#include <QString>

class QWidget;

// The dynamic property by which a dialog names the guide's section about it, for one that
// serves several purposes (the save dialog saves printouts, CSV files and charts).
inline constexpr char kGuideSectionProperty[] = "guideSection";

// The path the user chose, or empty when the dialog was cancelled. `suggestedName` is a file
// name in SaveDirectory(); `filter` the file type shown ("PDF files (*.pdf)"), whose extension
// `suffix` (without the dot) is added to a name that does not end with it ("Loan at 7.25"
// becomes "Loan at 7.25.pdf"). `guideSection` names the section of the user's guide that
// explains what is being saved (F1 in the dialog opens it).
QString AskSavePath(QWidget* parent, const QString& title, const QString& suggestedName,
                    const QString& filter, const QString& suffix,
                    const QString& guideSection = QString());
