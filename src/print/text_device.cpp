/*
 * Builds each line in m_line: every placing method ends in print, and endLine hands the buffer to
 * the subclass's writeLine. newPage and endDocument end an open line first, and call finishPage
 * only for a page that got a line, so breaks in a row make no empty page. The recording device
 * opens a page at its first line and only closes it in finishPage.
 */
#include "print/text_device.h"

#include <algorithm>
#include <cstdlib>

void TextDevice::printAt(int column, const QString& text) {
    // Columns below 1 count as 1, and start is zero-based, so column 5 starts at index 4.
    const qsizetype start = std::max(column, 1) - 1;
    if (m_line.size() < start)
        m_line = m_line.leftJustified(start);
    else if (m_line.size() > start)
        m_line += u' ';
    print(text);
}

void TextDevice::printAtOrBelow(int column, const QString& text) {
    if (m_line.size() >= std::max(column, 1))
        endLine();
    printAt(column, text);
}

void TextDevice::printRightAligned(int column, int width, const QString& text) {
    qsizetype used = m_line.size();
    while (used > 0 && m_line[used - 1] == u' ')
        --used;
    const qsizetype start =
        std::max<qsizetype>({qsizetype(column) + width - text.size(), used > 0 ? used + 2 : 1, 1});
    printAt(int(start), text);
}

void TextDevice::print(const QString& text) {
    m_line += text;
    m_lineOpen = true;
}

void TextDevice::printLines(const QString& text) {
    const QStringList parts = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            endLine();
        if (!parts[i].isEmpty())
            print(parts[i]);
    }
}

void TextDevice::printNumber(int value) {
    // Widening to qint64 lets std::abs take the lowest int.
    print((value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
          QString::number(std::abs(qint64(value))) + u' ');
}

void TextDevice::endLine() {
    if (!ok())
        return;
    m_pageHasLines = true;
    writeLine(m_line);
    m_line.clear();
    m_lineOpen = false;
}

void TextDevice::newPage() {
    // Text printed without its line end still belongs on this page.
    if (m_lineOpen)
        endLine();
    if (m_pageHasLines && ok())
        finishPage();
    m_pageHasLines = false;
    ++m_page;
}

void TextDevice::endDocument() {
    if (m_lineOpen)
        endLine();
    if (m_pageHasLines && ok())
        finishPage();
    m_pageHasLines = false;
    if (ok())
        finishDocument();
}

bool RecordingTextDevice::setFont(PrintFont font) {
    if (m_refuseFonts && font != PrintFont::Standard)
        return false;
    m_font = font;
    return true;
}

QString RecordingTextDevice::text() const {
    QString out;
    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        if (p > 0)
            out += QStringLiteral("\f\n");
        for (const QString& line : m_pages[p])
            out += line + u'\n';
    }
    return out;
}

void RecordingTextDevice::writeLine(const QString& line) {
    if (!m_pageOpen) {
        m_pages.emplace_back();
        m_pageFonts.push_back(m_font);
        m_pageOpen = true;
    }
    m_pages.back() << line;
    m_pageFonts.back() = m_font;
}

void RecordingTextDevice::finishPage() {
    m_pageOpen = false;
}

void RecordingTextDevice::finishDocument() {
    m_ended = true;
}
