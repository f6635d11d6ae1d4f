#pragma once
// The frame every printout shares: the top of each page (an empty line, the font chosen under
// Personalize and the lines a page then holds), the end of a printout, and the name of the PDF
// file written when there is no printer. QtCore and the program state only.

#include "base/program_state.h"
#include "print/text_device.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

inline constexpr int16_t kLinesPerPageStandard = 53;
inline constexpr int16_t kLinesPerPageCourier = 56;
// PrintHeaderLine after the header dialog was cancelled; a typed "1" means the same.
inline constexpr QStringView kPrintCancelled = u"1";

// The column at which every printout prints the header line.
inline constexpr int kPrintHeaderColumn = 2;

// The font PrinterFontChoice asks for: 1 bold Courier New 11 point, anything else the
// standard font.
PrintFont ChosenPrintFont(const ProgramState& state);

// Starts a page: an empty line, then the font of PrinterFontChoice (1 bold Courier New 11
// point, anything else the standard font) and PrintLinesPerPage for it. A device that cannot
// give Courier New keeps its font and the page holds 53 lines.
void BeginPrintPage(ProgramState& state, TextDevice& device);

// Ends the printout: a new page, then the end of the document (no empty page comes out).
void FinishPrintout(TextDevice& device);

// "Schedule 2026-12-13 14.05.pdf": what the printout is, and when it was made.
QString PrintoutFileName(QStringView what, const QDateTime& when);
