// What leaves the tables screen: the printout of what it shows, and the same schedule as
// kestrane-cli prints it from the same inputs.
#include "base/program_directory.h"
#include "base/program_state.h"
#include "print/text_device.h"
#include "support/cli_run.h"
#include "support/csv_reader.h"
#include "support/modal_helper.h"
#include "tables/tables_screen_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// The printout takes the screen's own texts: its boxes, its labels and its grid.
TEST_F(TablesScreenTest, PrinterPrintsWhatTheScreenShowsAfterTheHeaderDialog) {
    open(1);
    typeInto("principalBox", QStringLiteral("123456.78"));
    pick("frequencyBox", QStringLiteral(" Biweekly(Acc)"));
    click("allPaymentsOption");
    calculate();
    RecordingTextDevice paper;
    m_screen->setPrintDevice(&paper);

    // A cancelled header prints nothing.
    {
        ModalWatcher cancel(
            [](ModalRecord& r) { ModalWatcher::clickButton(r.widget, "cancelButton"); });
        click("printButton");
        ASSERT_EQ(cancel.seen().size(), 1);
        EXPECT_EQ(cancel.seen()[0].objectName, QStringLiteral("PrintHeaderDialog"));
    }
    EXPECT_TRUE(paper.pages().empty());

    ModalWatcher watcher([](ModalRecord& r) {
        auto* box = r.widget->findChild<QLineEdit*>(QStringLiteral("headerBox"));
        QTest::keyClicks(box, QStringLiteral("Offer for Elm Street"));
        ModalWatcher::clickButton(r.widget, "printButton");
    });
    click("printButton");
    ASSERT_EQ(watcher.seen().size(), 1); // the header dialog, no message
    ASSERT_FALSE(paper.pages().empty());
    const QStringList& first = paper.pages().front();
    EXPECT_EQ(first[1], QStringLiteral(" Offer for Elm Street"));
    EXPECT_TRUE(first[10].startsWith(QStringLiteral(" $123,456.78    10.125%       25")))
        << first[10].toStdString();
    EXPECT_TRUE(first[10].endsWith(QStringLiteral("   Biweekly(Acc)")));
    EXPECT_TRUE(first[17].contains(label("paymentLabel").trimmed())) << first[17].toStdString();
    EXPECT_EQ(first[17].mid(18, 7), QStringLiteral("     26")) << "whole, as the screen shows it";
    // Row 1 carries the grid's texts at the printout's columns.
    EXPECT_EQ(first[24].mid(1, 7), QStringLiteral("   1  1"));
    EXPECT_EQ(first[24].mid(12, 9).trimmed(), cell(1, 1));
    EXPECT_EQ(first[24].mid(64, 12).trimmed(), cell(1, 5));
    const QStringList& last = paper.pages().back();
    EXPECT_TRUE(last.back().startsWith(QStringLiteral(" Total:")));
    EXPECT_TRUE(last.back().endsWith(cell(st().ScheduleRowsShown + 2, 5)));
    EXPECT_EQ(st().PrintLinesPerPage, 53);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Puts a stand-in for xdg-open first on PATH for the life of a scope: it notes the file it was
// given in "opened" beside itself and ends with `exitCode`; with no exit code, PATH holds no
// xdg-open at all.
class StandInViewer {
public:
    explicit StandInViewer(std::optional<int> exitCode) : m_path(qgetenv("PATH")) {
        if (exitCode) {
            QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"%1\"\nexit %2\n")
                             .arg(openedFile())
                             .arg(*exitCode)
                             .toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_dir.path().toLocal8Bit());
    }
    ~StandInViewer() { qputenv("PATH", m_path); }
    QString openedFile() const { return m_dir.filePath(QStringLiteral("opened")); }
    // The file the stand-in was given, once it has ended.
    QString opened() const {
        QFile file(openedFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// Without a printer the user names the PDF in the save dialog, which suggests the printout's
// name with the time in the folder where saved files are first offered; a cancel there prints
// nothing, and the message after saving names the file and opens it on request.
TEST_F(TablesScreenTest, WithoutAPrinterThePrintoutGoesToThePdfTheUserNames) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    open(1);
    calculate();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = dir.filePath(QStringLiteral("Elm Street offer")); // no extension
    StandInViewer viewer(0);

    for (const bool cancel : {true, false}) {
        QString suggested;
        ModalWatcher watcher([&](ModalRecord& r) {
            if (r.objectName == QStringLiteral("PrintHeaderDialog")) {
                EXPECT_EQ(r.widget->findChild<QPushButton*>(QStringLiteral("pdfButton")), nullptr);
                ModalWatcher::clickButton(r.widget, "printButton");
            } else if (auto* files = qobject_cast<QFileDialog*>(r.widget)) {
                suggested = files->selectedFiles().value(0);
                if (cancel) {
                    files->reject();
                    return;
                }
                files->selectFile(chosen);
                static_cast<QDialog*>(files)->accept(); // as the Save button does
            } else {
                ModalWatcher::clickButton(r.widget, "OpenPrintout");
            }
        });
        click("printButton");
        static const QRegularExpression name(
            QStringLiteral("/Schedule \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d( \\(\\d+\\))?\\.pdf$"));
        EXPECT_TRUE(name.match(suggested).hasMatch()) << suggested.toStdString();
        EXPECT_EQ(QFileInfo(suggested).absolutePath(), QDir(SaveDirectory()).absolutePath());
        EXPECT_FALSE(QFile::exists(suggested));
        if (cancel) {
            EXPECT_EQ(watcher.seen().size(), 2) << "no message after a cancel";
            EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::Files));
            continue;
        }
        ASSERT_EQ(watcher.seen().size(), 3);
        EXPECT_EQ(
            watcher.seen()[2].text,
            QStringLiteral("No printer is set up. The printout was saved as %1.pdf").arg(chosen));
        QFile pdf(chosen + QStringLiteral(".pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.opened() == pdf.fileName(); }, 10000))
            << viewer.opened().toStdString();
        QTest::qWait(200);
        EXPECT_EQ(watcher.seen().size(), 3) << "nothing more when the viewer opened the file";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Open on the message after a PDF, when no program opens the file (xdg-open fails, or there is
// none), says so and where the file is.
TEST_F(TablesScreenTest, OpenSaysWhenNoProgramCouldOpenThePdf) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    open(1);
    calculate();
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("Elm Street.pdf"));
    for (const std::optional<int> exitCode : {std::optional<int>(3), std::optional<int>()}) {
        SCOPED_TRACE(exitCode ? "xdg-open fails" : "no xdg-open");
        StandInViewer viewer(exitCode);
        ModalWatcher watcher([&](ModalRecord& r) {
            if (r.objectName == QStringLiteral("PrintHeaderDialog")) {
                ModalWatcher::clickButton(r.widget, "printButton");
            } else if (auto* files = qobject_cast<QFileDialog*>(r.widget)) {
                files->selectFile(chosen);
                QMetaObject::invokeMethod(
                    files, [files] { static_cast<QDialog*>(files)->accept(); },
                    Qt::QueuedConnection);
            } else if (r.objectName == QStringLiteral("PrintoutSaved")) {
                ModalWatcher::clickButton(r.widget, "OpenPrintout");
            } else if (auto* box = qobject_cast<QMessageBox*>(r.widget)) {
                if (box->button(QMessageBox::Yes)) // replacing the PDF of the first round
                    box->button(QMessageBox::Yes)->click();
                else
                    box->accept();
            }
        });
        click("printButton");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !watcher.seen().isEmpty() &&
                       watcher.seen().back().objectName == QStringLiteral("PrintoutNotOpened");
            },
            10000));
        EXPECT_EQ(watcher.seen().back().text,
                  QStringLiteral("No program could open Elm Street.pdf. The file is in %1.")
                      .arg(QDir::toNativeSeparators(dir.path())));
        EXPECT_TRUE(QFile::exists(chosen));
    }
}

// The grid and kestrane-cli show the same schedule from the same inputs: every cell of every
// row that has text, and the seven result labels.
TEST_F(TablesScreenTest, GridShowsWhatTheCommandLinePrints) {
    struct Case {
        const char* name;
        int tableKind;
        std::function<void()> enter;
        QStringList cliArgs;
    };
    const auto withPayments = [this] {
        // What the additional payments editor leaves for years 1, 2 and 5 in month 6.
        for (int year : {1, 2, 5}) {
            st().PrePayTable(year, PrePayCol::YearNumber) = Money::fromUnits(year);
            st().PrePayTable(year, PrePayCol::Amount) = Money::fromUnits(1000 * year);
        }
        st().PrePayCount = 3;
        st().PrePayMonth = PrePayCodeOfMonth(6);
    };
    const QStringList extras = {"--extra", "1:1000", "--extra",       "2:2000",
                                "--extra", "5:5000", "--extra-month", "6"};
    const Case cases[] = {
        {"mortgage, every payment by date, biweekly, additional payments", 1,
         [&] {
             pick("frequencyBox", QStringLiteral(" Biweekly(Acc)"));
             click("allPaymentsOption");
             st().ViewPaymentDates = true;
             withPayments();
         },
         QStringList{"--principal", "100000", "--rate", "10.125", "--term", "25", "--frequency",
                     "biweekly-acc", "--view", "all", "--first-date", "2027-01-15"} +
             extras},
        {"mortgage, annual, additional payments", 1,
         [&] {
             typeInto("principalBox", QStringLiteral("1234567.89"));
             withPayments();
         },
         QStringList{"--principal", "1234567.89", "--rate", "10.125", "--term", "25"} + extras},
        {"personal loan, every payment, quarterly compounding",
         2,
         [&] {
             pick("compoundingBox", QStringLiteral("    Quarterly"));
             click("allPaymentsOption");
         },
         {"--loan", "--principal", "20000", "--rate", "10.125", "--term", "48", "--compounding",
          "quarterly", "--view", "all"}},
    };
    for (const Case& c : cases) {
        st().PrePayMonth = kPrePayMonthFirst; // as leaving the screen sets it
        open(c.tableKind);
        c.enter();
        calculate();
        ASSERT_GT(st().ScheduleRowCount, 0) << c.name;

        const CliRun csv = RunCli(&runScheduleCommand, c.cliArgs + QStringList{"--format", "csv"});
        ASSERT_EQ(csv.status, kExitOk) << c.name << csv.err.toStdString();
        const std::optional<std::vector<QStringList>> records = ReadCsv(csv.out);
        ASSERT_TRUE(records.has_value()) << c.name;
        ASSERT_EQ(int(records->size()) - 1, st().ScheduleRowsShown) << c.name;
        const int lead = int(records->front().size()) - 5;
        for (int r = 1; r <= st().ScheduleRowsShown; ++r) {
            const QStringList& values = (*records)[std::size_t(r)];
            // The first column shows the date, or the payment number and year, or the year.
            const QString first = cell(r, 0).trimmed();
            if (st().ViewPaymentDates)
                EXPECT_EQ(QDate::fromString(first, u"M/d/yyyy").toString(Qt::ISODate),
                          values[lead - 1])
                    << c.name << ", row " << r;
            else
                EXPECT_EQ(first.split(u' ', Qt::SkipEmptyParts), values.first(lead))
                    << c.name << ", row " << r;
            for (int col = 1; col <= 5; ++col)
                EXPECT_EQ(QLocale::c().toDouble(cell(r, col).remove(u',')),
                          QLocale::c().toDouble(values[lead + col - 1]))
                    << c.name << ", row " << r << ", column " << col;
        }

        const CliRun text = RunCli(&runScheduleCommand, c.cliArgs);
        for (const char* name :
             {"daysLabel", "rateFactorLabel", "paymentsPerYearLabel", "finalPaymentLabel",
              "paymentLabel", "totalPaidLabel", "savingsLabel"})
            EXPECT_TRUE(text.out.contains(label(name) + u'\n')) << c.name << ", " << name;
    }
}

// What the screen shows leaves it as kestrane-cli prints it: a copied selection as
// tab-separated values under their names, the whole schedule as the CSV file the export
// writes where the save dialog says.
TEST_F(TablesScreenTest, CopyAndExportGiveTheCommandLinesCsv) {
    open(1);
    pick("frequencyBox", QStringLiteral("      1 Week"));
    typeInto("termBox", QStringLiteral("40"));
    click("allPaymentsOption");
    st().ViewPaymentDates = true;
    st().FirstPaymentDate = QStringLiteral("1/4/2027");
    st().PrePayTable(1, PrePayCol::YearNumber) = Money::fromUnits(1);
    st().PrePayTable(1, PrePayCol::Amount) = Money::fromUnits(5000);
    st().PrePayCount = 1;
    calculate();
    ASSERT_GT(st().ScheduleRowCount, 1000);
    const CliRun cli =
        RunCli(&runScheduleCommand, {"--principal", "100000", "--rate", "10.125", "--term", "40",
                                     "--frequency", "1-week", "--view", "all", "--first-date",
                                     "2027-01-04", "--extra", "1:5000", "--format", "csv"});
    ASSERT_EQ(cli.status, kExitOk) << cli.err.toStdString();
    const std::vector<QStringList> records = ReadCsv(cli.out).value();

    // Rows 1 and 2 from the amounts on: the date column is left out, the rows are whole.
    grid().setCurrent(1, 1);
    QApplication::setActiveWindow(m_window.get());
    grid().setFocus();
    QTest::keyClick(grid().table(), Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(grid().table(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid().table(), Qt::Key_C, Qt::ControlModifier);
    QString expected;
    for (std::size_t r = 0; r <= 2; ++r)
        expected += records[r].mid(3).join(u'\t') + u'\n';
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<th>cumulative_principal</th>")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.csv"));
    QAction* exportCsv = grid().findChild<QAction*>(QStringLiteral("ExportCsvAction"));
    ASSERT_NE(exportCsv, nullptr);
    EXPECT_TRUE(grid().actions().contains(exportCsv));
    // Cancel writes nothing; the dialog offers the loan's name in the Documents folder.
    {
        ModalWatcher cancel;
        exportCsv->trigger();
        ASSERT_EQ(cancel.seen().size(), 1);
        EXPECT_EQ(cancel.seen()[0].objectName, QStringLiteral("SaveFileDialog"));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    const auto saveAs = [](const QString& file, QString* offered = nullptr) {
        return [file, offered](ModalRecord& r) {
            auto* dialog = qobject_cast<QFileDialog*>(r.widget);
            if (!dialog) {
                // Yes to the question before a file is replaced; OK to a message.
                auto* box = qobject_cast<QMessageBox*>(r.widget);
                if (box && box->button(QMessageBox::Yes))
                    box->button(QMessageBox::Yes)->click();
                else
                    qobject_cast<QDialog*>(r.widget)->reject();
                return;
            }
            if (offered)
                *offered = dialog->selectedFiles().value(0);
            dialog->selectFile(file);
            // As the Save button does, once this answer has returned: accepting may ask
            // before replacing a file, and that question needs the watcher free to answer it.
            QMetaObject::invokeMethod(
                dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); },
                Qt::QueuedConnection);
        };
    };
    QString offered;
    {
        ModalWatcher save(saveAs(path, &offered));
        exportCsv->trigger();
        EXPECT_EQ(save.seen().size(), 1);
    }
    EXPECT_EQ(offered, QDir(SaveDirectory()).filePath(QStringLiteral("100000 at 10.125%.csv")));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), cli.out.toUtf8());
    written.close();

    // Saving over it asks first; a folder that is not there is reported.
    {
        ModalWatcher again(saveAs(path));
        exportCsv->trigger();
        ASSERT_EQ(again.seen().size(), 2);
        EXPECT_TRUE(again.seen()[1].text.contains(QStringLiteral("already exists")))
            << again.seen()[1].text.toStdString();
    }
    {
        ModalWatcher missing(saveAs(dir.filePath(QStringLiteral("gone/schedule.csv"))));
        exportCsv->trigger();
        ASSERT_EQ(missing.seen().size(), 2);
        EXPECT_TRUE(missing.seen()[1].text.contains(QStringLiteral("gone")))
            << missing.seen()[1].text.toStdString();
    }
}

} // namespace
