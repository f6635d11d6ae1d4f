#include "print/page_frame.h"

void BeginPrintPage(ProgramState& state, TextDevice& device) {
    device.endLine();
    // A choice other than 1 can only come from an edited settings file; it prints as 0.
    if (state.PrinterFontChoice == 1 && device.setFont(PrintFont::CourierBold)) {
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
