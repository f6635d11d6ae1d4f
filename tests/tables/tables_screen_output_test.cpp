// What leaves the tables screen: the printout of what it shows, and the same schedule as
// kestrane-cli prints it from the same inputs.
#include "base/program_directory.h"
#include "base/program_state.h"
#include "print/text_device.h"
#include "support/cli_run.h"
#include "support/modal_helper.h"
#include "tables/tables_screen_fixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

namespace {

// The printout takes the screen's own texts: its boxes, its labels and its grid.
TEST_F(TablesScreen, PrinterPrintsWhatTheScreenShowsAfterTheHeaderDialog) {
    open(1);
    typeInto("InPrincipal", QStringLiteral("123456.78"));
    pick("FreqPmt", QStringLiteral(" Biweekly(Acc)"));
    click("Option1");
    calculate();
    RecordingTextDevice paper;
    m_screen->setPrintDevice(&paper);

    // A cancelled header prints nothing.
    {
        ModalWatcher cancel([](ModalRecord& r) { ModalWatcher::clickButton(r.widget, "NAcept"); });
        click("MPrinter");
        ASSERT_EQ(cancel.seen().size(), 1);
        EXPECT_EQ(cancel.seen()[0].objectName, QStringLiteral("PrinterHeaderInput"));
    }
    EXPECT_TRUE(paper.pages().empty());

    ModalWatcher watcher([](ModalRecord& r) {
        auto* box = r.widget->findChild<QLineEdit*>(QStringLiteral("InFName"));
        QTest::keyClicks(box, QStringLiteral("Offer for Elm Street"));
        ModalWatcher::clickButton(r.widget, "Acept");
    });
    click("MPrinter");
    ASSERT_EQ(watcher.seen().size(), 1); // the header dialog, no message
    ASSERT_FALSE(paper.pages().empty());
    const QStringList& first = paper.pages().front();
    EXPECT_EQ(first[1], QStringLiteral(" Offer for Elm Street"));
    EXPECT_TRUE(first[10].startsWith(QStringLiteral(" $123,456.78    10.125%       25")))
        << first[10].toStdString();
    EXPECT_TRUE(first[10].endsWith(QStringLiteral("   Biweekly(Acc)")));
    EXPECT_TRUE(first[17].contains(label("InMonthPI").trimmed())) << first[17].toStdString();
    EXPECT_TRUE(first[17].contains(QStringLiteral(" 26.00 ")));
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

// Receives what the program hands to the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Without a printer the user names the PDF in the save dialog, which suggests the printout's
// name with the time in the folder where saved files are first offered; a cancel there prints
// nothing, and the message after saving names the file and opens it on request.
TEST_F(TablesScreen, WithoutAPrinterThePrintoutGoesToThePdfTheUserNames) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    open(1);
    calculate();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = dir.filePath(QStringLiteral("Elm Street offer")); // no extension
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");

    for (const bool cancel : {true, false}) {
        QString suggested;
        ModalWatcher watcher([&](ModalRecord& r) {
            if (r.objectName == QStringLiteral("PrinterHeaderInput")) {
                EXPECT_EQ(r.widget->findChild<QPushButton*>(QStringLiteral("ToPdf")), nullptr);
                ModalWatcher::clickButton(r.widget, "Acept");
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
        click("MPrinter");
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
        EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(pdf.fileName())});
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Splits one line of the CLI's CSV into its fields (quoted fields may hold commas).
QStringList CsvFields(const QString& line) {
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"' && quoted && i + 1 < line.size() && line[i + 1] == u'"')
            fields.back() += line[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

// The grid and kestrane-cli show the same schedule from the same inputs: every cell of every
// row that has text, and the seven result labels.
TEST_F(TablesScreen, GridShowsWhatTheCommandLinePrints) {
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
             pick("FreqPmt", QStringLiteral(" Biweekly(Acc)"));
             click("Option1");
             st().ViewPaymentDates = 1;
             withPayments();
         },
         QStringList{"--principal", "100000", "--rate", "10.125", "--term", "25", "--frequency",
                     "biweekly-acc", "--view", "all", "--first-date", "2027-01-15"} +
             extras},
        {"mortgage, annual, additional payments", 1,
         [&] {
             typeInto("InPrincipal", QStringLiteral("1234567.89"));
             withPayments();
         },
         QStringList{"--principal", "1234567.89", "--rate", "10.125", "--term", "25"} + extras},
        {"personal loan, every payment, quarterly compounding",
         2,
         [&] {
             pick("Comperiod", QStringLiteral("    Quarterly"));
             click("Option1");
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
        QList<QStringList> shown;
        for (int r = 0; r < grid().rows(); ++r) {
            QStringList row;
            for (int col = 0; col < grid().cols(); ++col)
                row << cell(r, col).trimmed();
            if (!row.join(QString()).isEmpty())
                shown << row;
        }
        QList<QStringList> printed;
        for (const QString& line : csv.out.split(u'\n', Qt::SkipEmptyParts))
            printed << CsvFields(line);
        ASSERT_EQ(shown.size(), printed.size()) << c.name;
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], printed[i]) << c.name << ", grid line " << i;

        const CliRun text = RunCli(&runScheduleCommand, c.cliArgs);
        for (const char* name : {"InDays", "PeriodicR", "NumPmtsYear", "EndMortYear", "InMonthPI",
                                 "AllPayments", "TotSavd"})
            EXPECT_TRUE(text.out.contains(label(name) + u'\n')) << c.name << ", " << name;
    }
}

} // namespace

#include "tables_screen_output_test.moc"
