// The recording text device and the page frame every printout shares.
#include "print/page_frame.h"
#include "print/text_device.h"

#include <gtest/gtest.h>

namespace {

TEST(TextDevice, ColumnsLineBreaksAndNumbers) {
    RecordingTextDevice device;
    // Columns count from 1. "ab" takes columns 2–3, "cd" starts at column 6 after two blanks, and
    // print continues straight after it, giving " ab  cde".
    device.printAt(2, QStringLiteral("ab"));
    device.printAt(6, QStringLiteral("cd"));
    device.print(QStringLiteral("e"));
    device.endLine();
    // An item that would start inside the previous one follows it one blank apart.
    device.printAt(2, QStringLiteral("long text"));
    // "long text" fills columns 2 to 10, so column 5 is already used. "x" goes to column 12, after
    // one blank.
    device.printAt(5, QStringLiteral("x"));
    device.endLine();
    // A second endLine with nothing printed records an empty line.
    device.endLine();
    device.printAt(40, QStringLiteral("Page"));
    // "Page" starts at column 40, after 39 blanks. The number follows it as " 12 ", with a blank
    // on each side.
    device.printNumber(12);
    device.endLine();
    // An empty text at column 2 only moves to that column. printLines then splits at each CR LF: "
    // head" ends the current line, and the blank part gives an empty line. The final endLine
    // closes the empty line left open after the last CR LF.
    device.printAt(2, QString());
    device.printLines(QStringLiteral("head\r\n\r\n Year   1\r\n"));
    device.endLine();
    device.endDocument();
    ASSERT_EQ(device.pages().size(), 1u);
    EXPECT_EQ(device.pages()[0],
              (QStringList{" ab  cde", " long text x", "", QString(39, u' ') + "Page 12 ", " head",
                           "", " Year   1", ""}));
    EXPECT_TRUE(device.documentEnded());
}

TEST(TextDevice, PagesCountFromOneAndNoEmptyPageAtTheEnd) {
    RecordingTextDevice device;
    EXPECT_EQ(device.pageNumber(), 1);
    device.print(QStringLiteral("first"));
    device.newPage(); // ends the open line on its page
    EXPECT_EQ(device.pageNumber(), 2);
    device.printAt(1, QStringLiteral("second"));
    device.endLine();
    FinishPrintout(device);
    EXPECT_EQ(device.pages(), (std::vector<QStringList>{{"first"}, {"second"}}));
    // text() ends each line with "\n" and marks a page break with "\f" on a line of its own.
    EXPECT_EQ(device.text(), QStringLiteral("first\n\f\nsecond\n"));
}

// Choice 0 gives 53 lines in the standard font and choice 1 gives 56 in Courier Bold. A device
// that refuses fonts, or any other choice value, falls back to choice 0's result.
TEST(PrintFrame, FontChoiceGivesLinesPerPage) {
    struct Case {
        int16_t choice;
        bool refuseFonts;
        int16_t lines;
        PrintFont font;
    };
    const Case cases[] = {
        {0, false, 53, PrintFont::Standard},
        {1, false, 56, PrintFont::CourierBold},
        {1, true, 53, PrintFont::Standard},  // no Courier New: the printer's font, 53 lines
        {7, false, 53, PrintFont::Standard}, // only from an edited settings file
    };
    for (const Case& c : cases) {
        ProgramState state;
        state.PrinterFontChoice = c.choice;
        RecordingTextDevice device;
        if (c.refuseFonts)
            device.refuseFonts();
        for (int page = 0; page < 2; ++page) {
            if (page > 0)
                device.newPage();
            BeginPrintPage(state, device);
            device.printAt(2, QStringLiteral("x"));
            device.endLine();
        }
        FinishPrintout(device);
        EXPECT_EQ(state.PrintLinesPerPage, c.lines) << c.choice;
        ASSERT_EQ(device.pages().size(), 2u);
        for (const QStringList& page : device.pages())
            EXPECT_EQ(page, (QStringList{"", " x"})) << c.choice;
        EXPECT_EQ(device.pageFonts(), (std::vector<PrintFont>{c.font, c.font})) << c.choice;
    }
}

// Seconds are dropped, not rounded: 14:05:59 names the file "14.05".
TEST(PrintFrame, FileNameSaysWhatAndWhen) {
    EXPECT_EQ(PrintoutFileName(u"Schedule", QDateTime(QDate(2026, 12, 13), QTime(14, 5, 59))),
              QStringLiteral("Schedule 2026-12-13 14.05.pdf"));
}

} // namespace
