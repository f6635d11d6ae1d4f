// The printer side of printing: where a printout goes without a printer, and a PDF that cannot
// be written reported as such.
#include "print/page_frame.h"
#include "print/printer_device.h"

#include <QFile>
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

} // namespace
