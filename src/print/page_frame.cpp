/*
 * Starts each printed page with the font chosen in the settings and records how many lines that
 * page holds, ends a printout, and names its PDF file. BeginPrintPage writes PrintLinesPerPage
 * back into the state, so anything that reads it must start a page first.
 */
#include "print/page_frame.h"

PrintFont ChosenPrintFont(const ProgramState& state) {
    // A choice other than 1 can only come from an edited settings file; it prints as 0.
    return state.PrinterFontChoice == 1 ? PrintFont::CourierBold : PrintFont::Standard;
}

void BeginPrintPage(ProgramState& state, TextDevice& device) {
    device.endLine();
    if (ChosenPrintFont(state) == PrintFont::CourierBold &&
        device.setFont(PrintFont::CourierBold)) {
        state.PrintLinesPerPage = kLinesPerPageCourier;
        return;
    }
    device.setFont(PrintFont::Standard);
    state.PrintLinesPerPage = kLinesPerPageStandard;
}

void FinishPrintout(TextDevice& device) {
    device.newPage();
    device.endDocument();
}

QString PrintoutFileName(QStringView what, const QDateTime& when) {
    return what.toString() + u' ' + when.toString(QStringLiteral("yyyy-MM-dd hh.mm")) +
           QStringLiteral(".pdf");
}
