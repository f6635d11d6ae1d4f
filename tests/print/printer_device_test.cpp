// The printer side of printing: where a printout goes without a printer, and a PDF that cannot
// be written reported as such.
#include "print/page_frame.h"
#include "print/printer_device.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PrinterDevice, WithoutAPrinterThePrintoutIsAPdfNamedAfterItAndTheTime) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime when(QDate(2026, 12, 13), QTime(14, 5));
    const PrintTarget first = OpenPrintTarget(u"Schedule", dir.path(), when);
    EXPECT_EQ(first.pdfPath, dir.filePath(QStringLiteral("Schedule 2026-12-13 14.05.pdf")));
    EXPECT_EQ(first.printer->outputFileName(), first.pdfPath);

    // A second printout in the same minute does not overwrite the first.
    QFile(first.pdfPath).open(QIODevice::WriteOnly);
    const PrintTarget second = OpenPrintTarget(u"Schedule", dir.path(), when);
    EXPECT_EQ(second.pdfPath, dir.filePath(QStringLiteral("Schedule 2026-12-13 14.05 (2).pdf")));
}

TEST(PrinterDevice, PdfPagesAndAnUnwritableFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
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
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);

    const QString nowhere = dir.filePath(QStringLiteral("missing/folder/x.pdf"));
    EXPECT_FALSE(PrintToPdf(nowhere, twoPages, &failure));
    EXPECT_TRUE(failure.contains(nowhere)) << failure.toStdString();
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
                const auto printer = PdfPrinter(QString());
                printer->setPageSize(QPageSize(paper));
                const int n = CharactersToLineEnd(*printer, font, column);
                EXPECT_GT(n, 50);
                EXPECT_LT(n, 110);
                const double width =
                    printer->pageLayout().paintRectPixels(printer->resolution()).width();
                const QFontMetricsF metrics(PrinterFont(font), printer.get());
                const double start = (column - 1) * metrics.averageCharWidth();
                EXPECT_LE(start + metrics.horizontalAdvance(QString(n, u'W')), width);
                EXPECT_GT(start + metrics.horizontalAdvance(QString(n + 1, u'W')), width);
            }
}

} // namespace
