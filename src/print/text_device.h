#pragma once
// The printer as the printouts see it: a text device of lines and columns. Printouts place
// texts at columns, end lines, start pages and pick the font; a device records the pages
// (tests, kestrane-cli) or draws them on a printer. QtCore only.

#include <QString>
#include <QStringList>
#include <vector>

// The two fonts a printout can ask for.
enum class PrintFont {
    Standard,    // the system's fixed-width font at 10 point
    CourierBold, // bold Courier New at 11 point
};

class TextDevice {
public:
    virtual ~TextDevice() = default;

    // Starts `text` at column `column` (the first column is 1) of the current line. An item
    // that would start inside one already printed comes after it, one blank apart, so no
    // text is overwritten.
    void printAt(int column, const QString& text);
    // Starts `text` at column `column`; when the line already reaches that column, at that
    // column of the next line.
    void printAtOrBelow(int column, const QString& text);
    // Prints a figure right-aligned in the `width` columns from `column`, never cut: a wider
    // one starts further left, but never closer than one blank to what the line already
    // holds, so that figures never run together; then it pushes the rest of the line right.
    void printRightAligned(int column, int width, const QString& text);
    // Continues the current line where the previous item ended.
    void print(const QString& text);
    // Prints a text that holds carriage return and line feed pairs: each pair ends the line
    // and the next part starts at column 1. A text ending in a pair leaves a new empty line.
    void printLines(const QString& text);
    // A number after a text: a blank for its sign, the digits and a trailing blank.
    void printNumber(int value);
    // Ends the current line; a line end alone gives an empty line.
    void endLine();

    // 1 on the first page of a document, one more after each new page.
    int pageNumber() const { return m_page; }
    // Ends the current page; the next output goes to the top of a new one.
    void newPage();
    // Ends the document. Directly after newPage it adds no empty page.
    void endDocument();
    // Sets the font in force from here on, across pages; false when the device cannot.
    virtual bool setFont(PrintFont font) = 0;

    // False once the device failed (a printer that stopped); what follows is dropped.
    virtual bool ok() const { return true; }

protected:
    // One finished line, on the page that is current.
    virtual void writeLine(const QString& line) = 0;
    // A page ended that holds at least one line.
    virtual void finishPage() = 0;
    virtual void finishDocument() = 0;

private:
    QString m_line;
    bool m_lineOpen = false; // something was printed on the current line
    bool m_pageHasLines = false;
    int m_page = 1;
};

// Keeps the pages of lines as printed: pages()[p][l] is line l of page p, column 1 its first
// character, trailing blanks included as printed.
class RecordingTextDevice : public TextDevice {
public:
    bool setFont(PrintFont font) override;

    const std::vector<QStringList>& pages() const { return m_pages; }
    // The font in force when each page got its last line.
    const std::vector<PrintFont>& pageFonts() const { return m_pageFonts; }
    bool documentEnded() const { return m_ended; }
    // The pages as plain text: lines ending in a line feed, pages separated by a line that
    // holds a form feed.
    QString text() const;

    // A device that refuses fonts, like a printer without Courier New.
    void refuseFonts() { m_refuseFonts = true; }

protected:
    void writeLine(const QString& line) override;
    void finishPage() override;
    void finishDocument() override;

private:
    std::vector<QStringList> m_pages;
    std::vector<PrintFont> m_pageFonts;
    PrintFont m_font = PrintFont::Standard;
    bool m_pageOpen = false;
    bool m_ended = false;
    bool m_refuseFonts = false;
};
