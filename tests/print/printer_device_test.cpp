// The printer side of printing: where a printout goes without a printer, and a PDF that cannot
// be written reported as such, leaving no cut file.
#include "print/page_frame.h"
#include "print/printer_device.h"
#include "support/full_folder.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The test runs only where no default printer exists. In that case OpenPrintTarget is expected to
// return no printer object and a PDF path in the given folder, named after the printout and the
// minute.
TEST(PrinterDevice, WithoutAPrinterThePrintoutIsAPdfNamedAfterItAndTheTime) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fixed time keeps the name predictable: 14:05 on 2026-12-13 becomes "2026-12-13 14.05" in
    // the file name.
    const QDateTime when(QDate(2026, 12, 13), QTime(14, 5));
    const PrintTarget first = OpenPrintTarget(u"Schedule", dir.path(), when);
    EXPECT_EQ(first.pdfPath, dir.filePath(QStringLiteral("Schedule 2026-12-13 14.05.pdf")));
    EXPECT_EQ(first.printer, nullptr);

    // A second printout in the same minute does not overwrite the first.
    QFile(first.pdfPath).open(QIODevice::WriteOnly);
    const PrintTarget second = OpenPrintTarget(u"Schedule", dir.path(), when);
    EXPECT_EQ(second.pdfPath, dir.filePath(QStringLiteral("Schedule 2026-12-13 14.05 (2).pdf")));
}

TEST(PrinterDevice, PdfPagesAndAnUnwritableFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lambda stands in for a printout. Both pages begin with BeginPrintPage on one shared
    // ProgramState, and FinishPrintout closes the document once at the end.
    const auto twoPages = [](TextDevice& device) {
        ProgramState state;
        BeginPrintPage(state, device);
        device.printAt(2, QStringLiteral("first page"));
        device.endLine();
        device.newPage();
        BeginPrintPage(state, device);
        device.printAt(2, QStringLiteral("second page"));
        device.endLine();
        FinishPrintout(device);
    };
    const QString path = dir.filePath(QStringLiteral("two.pdf"));
    QString failure;
    ASSERT_TRUE(PrintToPdf(path, twoPages, &failure)) << failure.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    // Counts page objects in the raw PDF text. The "[^s]" stops the "/Type /Pages" tree node from
    // matching, so only the two real pages are counted.
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);

    // The folders in this path do not exist, so the write must fail. The failure text must name
    // the missing folder.
    const QString nowhere = dir.filePath(QStringLiteral("missing/folder/x.pdf"));
    EXPECT_FALSE(PrintToPdf(nowhere, twoPages, &failure));
    EXPECT_TRUE(failure.contains(QStringLiteral("missing/folder does not exist")))
        << failure.toStdString();
}

// A PDF that does not fit on the disk is not left cut: the file there before stays.
TEST(PrinterDevice, APdfOnAFullDiskKeepsTheOldFile) {
    // FullFolder mounts a 16 KB tmpfs. Without the rights to mount, the test skips.
    FullFolder full;
    if (!full.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString path = full.filePath(QStringLiteral("a.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Twenty pages of 40 lines each are meant to need more than the 16 KB the folder holds, so the
    // write runs out of space partway.
    const auto manyPages = [](TextDevice& device) {
        ProgramState state;
        for (int page = 1; page <= 20; ++page) {
            BeginPrintPage(state, device);
            for (int line = 0; line < 40; ++line) {
                device.printAt(
                    2, QStringLiteral("page %1 line %2 of a long printout").arg(page).arg(line));
                device.endLine();
            }
            device.newPage();
        }
        FinishPrintout(device);
    };
    QString failure;
    EXPECT_FALSE(PrintToPdf(path, manyPages, &failure));
    EXPECT_EQ(failure, QStringLiteral("No space left on device"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    // After the failed write only a.pdf is left in the folder, so no partial or temporary file
    // remains beside it.
    EXPECT_EQ(full.entries(), QStringList{"a.pdf"});
}

// A text of as many characters as a line holds, started at its column, ends within the
// page's printable width; one more would not.
TEST(PrinterDevice, CharactersToLineEndFillTheLineAndNoMore) {
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter})
        for (const PrintFont font : {PrintFont::Standard, PrintFont::CourierBold})
            for (const int column : {1, 2, 10}) {
                SCOPED_TRACE(QStringLiteral("paper %1, font %2, column %3")
                                 .arg(int(paper))
                                 .arg(int(font))
                                 .arg(column)
                                 .toStdString());
                // The empty file name means the writer serves only as a 1200 dpi paint device for
                // measuring.
                QPdfWriter pdf(QString{});
                pdf.setResolution(1200);
                pdf.setPageSize(QPageSize(paper));
                // The bounds are a sanity range for A4 and Letter with both fonts. The exact fit
                // is checked below.
                const int n = CharactersToLineEnd(pdf, font, column);
                EXPECT_GT(n, 50);
                EXPECT_LT(n, 110);
                const double width = pdf.pageLayout().paintRectPixels(pdf.logicalDpiY()).width();
                const QFontMetricsF metrics(PrinterFont(font), &pdf);
                // Column 1 starts at the left edge of the printable area. Each further column
                // moves one average character width, so column 10 starts nine widths in.
                const double start = (column - 1) * metrics.averageCharWidth();
                // n characters must fit from the start of the column and n + 1 must not, which
                // pins n to the exact count.
                EXPECT_LE(start + metrics.horizontalAdvance(QString(n, u'W')), width);
                EXPECT_GT(start + metrics.horizontalAdvance(QString(n + 1, u'W')), width);
            }
}

} // namespace
