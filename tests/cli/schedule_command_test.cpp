/*
 * Tests the schedule command, mostly in-process through RunCli and, where exit codes, real
 * streams, file systems or the environment matter, as the built program at KESTRANE_CLI_PATH under
 * QProcess. They pin the JSON figures and the order of its keys, check each CSV cell against the
 * JSON's four-decimal figures, and expect refusals (kExitRefused) to print their entry messages
 * word for word and usage errors (kExitUsage) to show the usage. Further tests round-trip
 * schedules through saved files and cover writes that must not happen or that fail, text and PDF
 * printouts, and --cents. The CliTest fixture fixes a US English locale for each test it runs.
 */
#include "support/cli_run.h"

#include "support/csv_reader.h"
#include "support/full_folder.h"
#include "support/locale_scope.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the schedule command in-process; tests that need the program's own exit code, streams or
// environment start the built program with QProcess instead.
CliRun Schedule(const QStringList& args) {
    return RunCli(&runScheduleCommand, args);
}

// The worked mortgage: 100,000 at 10.125 % over 25 years, or 300 monthly payments at a monthly
// factor of 10.125 / 1200 = 0.0084375.
const QStringList kWorked = {"--principal", "100000", "--rate", "10.125", "--term", "25"};

// Parses standard output as JSON. A parse failure is reported non-fatally with Qt's error text and
// leaves an empty object for the checks that follow.
QJsonObject JsonOf(const CliRun& run) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

class CliTest : public ::testing::Test {
protected:
    // Held as a member, the locale is in place for the whole of each test, so formatted figures
    // don't follow the machine's own locale.
    LocaleScope m_locale{QLocale(QLocale::English, QLocale::UnitedStates)};
};

} // namespace

TEST_F(CliTest, JsonOfTheWorkedMortgageInTheAnnualView) {
    const CliRun run = Schedule(kWorked + QStringList{"--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = JsonOf(run);
    // The payment at full precision, the amounts as texts with their four decimals.
    EXPECT_EQ(json["payment"].toDouble(), 917.5273228707016);
    EXPECT_EQ(json["payment_text"].toString(), "917.53");
    EXPECT_EQ(json["rate_factor_text"].toString(), "0.0084375");
    // Without --days the days are reported as the word Normal; with --days 364.5 the typed number
    // is reported instead.
    EXPECT_EQ(json["days_text"].toString(), "Normal");
    EXPECT_EQ(json["payments_per_year"].toInt(), 12);
    EXPECT_EQ(json["payment_rows"].toInt(), 300);
    EXPECT_EQ(json["years_to_final_payment"].toDouble(), 25.0);
    EXPECT_EQ(json["total_paid"].toString(), "275258.1973");
    // There are no additional payments, so nothing is saved.
    EXPECT_EQ(json["interest_savings"].toDouble(), 0.0);
    EXPECT_FALSE(json.contains("rounding"));
    // The keys come in alphabetical order, as the README says.
    static const QRegularExpression key(QStringLiteral(R"re(^ *"([a-z_]+)":)re"),
                                        QRegularExpression::MultilineOption);
    // The pattern finds every key that starts a line, nested ones included; only those indented
    // four spaces belong to the top object.
    QStringList topKeys;
    for (const auto& m : key.globalMatch(run.out))
        if (m.capturedLength(0) - m.capturedLength(1) == 7) // four spaces, two quotes, a colon
            topKeys << m.captured(1);
    QStringList sorted = topKeys;
    sorted.sort();
    EXPECT_EQ(topKeys, sorted);
    // Equal counts show that the indentation filter missed no top-level key.
    EXPECT_EQ(topKeys.size(), json.size());
    const QJsonArray rows = json["rows"].toArray();
    // The default annual view gives one row per year of the 25.
    ASSERT_EQ(rows.size(), 25);
    const QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first["year"].toInt(), 1);
    // Without --first-date the rows carry no dates.
    EXPECT_FALSE(first.contains("date"));
    // The year's interest and the running total are separate texts that differ in the fourth
    // decimal; both are pinned as printed.
    EXPECT_EQ(first["interest"].toString(), "10082.7376");
    EXPECT_EQ(first["cumulative_interest"].toString(), "10082.7375");
    EXPECT_EQ(rows[24].toObject()["balance"].toString(), "0.0000");
    EXPECT_TRUE(json["additional_payments_applied"].toArray().isEmpty());
}

TEST_F(CliTest, PrincipalKeepsItsCents) {
    // The first interest is 654,321.37 x 0.0084375 = 5,520.83656, written 5520.8366; without its
    // 37 cents it would be 5520.8334.
    const CliRun run = Schedule({"--principal", "654321.37", "--rate", "10.125", "--term", "25",
                                 "--view", "all", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonArray rows = JsonOf(run)["rows"].toArray();
    EXPECT_EQ(rows[0].toObject()["interest"].toString(), "5520.8366");
    // After all 300 payments, the principal repaid is the whole 654,321.37.
    EXPECT_EQ(rows[299].toObject()["cumulative_principal"].toString(), "654321.3700");
}

TEST_F(CliTest, JsonWithDatesExtrasAndTypedDays) {
    // biweekly-acc gives 26 payments a year, and --extra-month ties the 1,000 of year 2 to month
    // 6.
    const CliRun run = Schedule(kWorked + QStringList{"--frequency", "biweekly-acc", "--view",
                                                      "all", "--first-date", "2027-01-31",
                                                      "--extra", "2:1000", "--extra-month", "6",
                                                      "--days", "364.5", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = JsonOf(run);
    EXPECT_EQ(json["days_text"].toString(), "364.5");
    EXPECT_EQ(json["payments_per_year"].toInt(), 26);
    const QJsonArray applied = json["additional_payments_applied"].toArray();
    ASSERT_EQ(applied.size(), 1);
    // Month 6 at 26 payments a year is payment 2 x 5 + 3 of the year: 26 + 13.
    EXPECT_EQ(applied[0].toObject(),
              (QJsonObject{{"year", 2}, {"month", 6}, {"payment", 39}, {"amount", "1000.0000"}}));
    const QJsonArray rows = json["rows"].toArray();
    // The all view gives one row per payment.
    EXPECT_EQ(rows.size(), json["payment_rows"].toInt());
    // The second payment falls 14 days after 2027-01-31, on 2027-02-14.
    EXPECT_EQ(rows[1].toObject()["date"].toString(), "2027-02-14");
    // With a first date, this row carries its date and no year key.
    EXPECT_FALSE(rows[1].toObject().contains("year"));
}

// A first date late in 9999 dates later payments in the year 10000 and beyond; the JSON
// still gives each one its date rather than an empty text.
TEST_F(CliTest, JsonDatesBeyondTheYear9999) {
    // From 9999-12-31, 24 monthly payments run well into the year 10001.
    const CliRun run = Schedule({"--principal", "1000", "--rate", "5", "--term", "2", "--view",
                                 "all", "--first-date", "9999-12-31", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonArray rows = JsonOf(run)["rows"].toArray();
    ASSERT_EQ(rows.size(), 24);
    EXPECT_EQ(rows[0].toObject()["date"].toString(), "9999-12-31");
    // The third payment is two months on. February has no 31st, so the payment falls on its last
    // day, the 29th: 10000 is divisible by 400 and so is a leap year.
    EXPECT_EQ(rows[2].toObject()["date"].toString(), "10000-02-29");
}

TEST_F(CliTest, CsvHoldsTheScheduleRowsAsPlainValues) {
    // --loan takes the term in months: 1,200 at 12 % a year, or 1 % a month, repaid in 3 payments
    // of 408.03.
    const CliRun run = Schedule({"--loan", "--principal", "1200", "--rate", "12", "--term", "3",
                                 "--view", "all", "--first-date", "2028-01-31", "--format", "csv"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    // Payment 2's interest is 1 % of 803.97 = 8.04, and the cumulative interest ends at 12.00 +
    // 8.04 + 4.04 = 24.08. The dates keep the 31st where a month has one, falling to 2028-02-29 in
    // the leap February and returning to 2028-03-31.
    EXPECT_EQ(run.out.toStdString(),
              "payment,year,date,interest,principal,balance,cumulative_interest,"
              "cumulative_principal\r\n"
              "1,1,2028-01-31,12.00,396.03,803.97,12.00,396.03\r\n"
              "2,1,2028-02-29,8.04,399.99,403.99,20.04,796.01\r\n"
              "3,1,2028-03-31,4.04,403.99,0.00,24.08,1200.00\r\n");
}

// A spreadsheet opening the CSV finds a number in every cell but the dates, whatever the
// locale: a row per payment (or year), the figures of the JSON to the cent, ISO dates.
TEST_F(CliTest, EveryCellOfTheCsvButTheDateIsANumber) {
    // German writes decimal commas, so any locale leaking into the CSV would break the number
    // patterns.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const QStringList amounts = {"interest", "principal", "balance", "cumulative_interest",
                                 "cumulative_principal"};
    const struct {
        const char* what;
        QStringList args;
        QStringList leading; // the columns before the amounts
    } cases[] = {
        {"40-year weekly mortgage by date with additional payments",
         {"--principal", "250000",      "--rate",       "7.25",          "--term",
          "40",          "--frequency", "1-week",       "--days",        "365.25",
          "--view",      "all",         "--first-date", "2027-01-04",    "--extra",
          "1:5000",      "--extra",     "10:20000",     "--extra-month", "3"},
         {"payment", "year", "date"}},
        {"semimonthly personal loan, every payment",
         {"--loan", "--principal", "20000", "--rate", "9", "--term", "48", "--frequency",
          "semimonthly", "--view", "all"},
         {"payment", "year"}},
        {"mortgage by year", kWorked + QStringList{"--extra", "3:1000"}, {"year"}},
        {"mortgage by year with dates",
         kWorked + QStringList{"--first-date", "2027-01-15"},
         {"year", "date"}},
        {"amounts wider than the grid shows",
         {"--principal", "999999999.99", "--rate", "30", "--term", "40", "--view", "all",
          "--frequency", "biweekly-acc"},
         {"payment", "year"}},
    };
    // A whole number from 1 up without leading zeros, for the payment and year columns.
    const QRegularExpression whole(QStringLiteral("^[1-9][0-9]*$"));
    // An amount with a point and exactly two decimals, with an optional minus.
    const QRegularExpression cents(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun csv = Schedule(c.args + QStringList{"--format", "csv"});
        // The same inputs as JSON give the four-decimal figures that each CSV cell is checked
        // against.
        const CliRun json = Schedule(c.args + QStringList{"--format", "json"});
        ASSERT_EQ(csv.status, kExitOk) << csv.err.toStdString();
        // ReadCsv gives no value when the text cannot be read as CSV, and otherwise the records
        // with the header first.
        const std::optional<std::vector<QStringList>> records = ReadCsv(csv.out);
        ASSERT_TRUE(records.has_value());
        const QStringList header = records->front();
        ASSERT_EQ(header, c.leading + amounts);
        const QJsonObject figures = JsonOf(json);
        const QJsonArray rows = figures["rows"].toArray();
        const int perYear = figures["payments_per_year"].toInt();
        // One record per JSON row, plus the header.
        ASSERT_EQ(qsizetype(records->size()), rows.size() + 1);
        for (qsizetype r = 1; r < qsizetype(records->size()); ++r) {
            const QStringList& record = (*records)[std::size_t(r)];
            const QJsonObject row = rows[r - 1].toObject();
            ASSERT_EQ(record.size(), header.size()) << "row " << r;
            for (qsizetype col = 0; col < header.size(); ++col) {
                const QString& name = header[col];
                const QString& value = record[col];
                if (name == u"date") {
                    EXPECT_EQ(value, row["date"].toString()) << "row " << r;
                    EXPECT_TRUE(QDate::fromString(value, Qt::ISODate).isValid()) << "row " << r;
                } else if (amounts.contains(name)) {
                    EXPECT_TRUE(cents.match(value).hasMatch()) << name.toStdString() << " " << r;
                    // The JSON's four decimals to the cent, halves away from zero.
                    const qint64 units = row[name].toString().remove(u'.').toLongLong();
                    const qint64 toCents = (units + (units < 0 ? -50 : 50)) / 100;
                    EXPECT_EQ(QString(value).remove(u'.').toLongLong(), toCents)
                        << name.toStdString() << " " << r;
                } else {
                    EXPECT_TRUE(whole.match(value).hasMatch()) << name.toStdString() << " " << r;
                }
            }
            // The payments counted from 1, each in its year of payments; a year row by its
            // number.
            if (header[0] == u"payment") {
                EXPECT_EQ(record[0].toInt(), r);
                // The year of payment r at perYear payments a year: with 12, payment 13 gives 12 /
                // 12 + 1 = 2.
                EXPECT_EQ(record[1].toInt(), (r - 1) / perYear + 1);
                // The year is only compared where the JSON row has one of its own.
                if (row.contains("year")) {
                    EXPECT_EQ(record[1].toInt(), row["year"].toInt());
                }
            } else {
                // Year rows are numbered from 1, in order.
                EXPECT_EQ(record[0].toInt(), r);
            }
        }
    }
}

TEST_F(CliTest, RefusalsExitWithStatus3AndUsageErrorsWith2) {
    struct Case {
        QStringList args;
        int status;
        QString err; // the whole of standard error for refusals
    };
    // The refusals are entry messages: a 41-year term, days just outside 363 to 365.25 on both
    // sides, a 481-month loan and 30 February. The usage errors are a missing --term, an unknown
    // frequency, an extra in year 26 of 25, month 13, principals that are negative or too wide, an
    // unknown option and fractional terms.
    const Case cases[] = {
        {kWorked + QStringList{"--rate", "0"}, kExitRefused, "Wrong entry, try again.\n"},
        {{"--principal", "100000", "--rate", "5", "--term", "41"},
         kExitRefused,
         "Wrong entry, 40 Years limit.\nWrong entry, try again.\n"},
        {kWorked + QStringList{"--days", "366"}, kExitRefused,
         "Must be between 363 and 365.25 days\n"},
        {kWorked + QStringList{"--days", "362.99"}, kExitRefused,
         "Must be between 363 and 365.25 days\n"},
        {kWorked + QStringList{"--days", "365.26"}, kExitRefused,
         "Must be between 363 and 365.25 days\n"},
        {{"--loan", "--principal", "5000", "--rate", "5", "--term", "481"},
         kExitRefused,
         "Wrong entry, 480 Month limit.\n"},
        {kWorked + QStringList{"--first-date", "2027-02-30"}, kExitRefused,
         "Not a valid date, try again.\n"},
        {{"--principal", "100000", "--rate", "5"}, kExitUsage, {}},
        {kWorked + QStringList{"--frequency", "daily"}, kExitUsage, {}},
        {kWorked + QStringList{"--extra", "26:100"}, kExitUsage, {}},
        {kWorked + QStringList{"--extra-month", "13"}, kExitUsage, {}},
        {kWorked + QStringList{"--principal", "-5"}, kExitUsage, {}},
        // Principals no box admits, which no file could hold either.
        {{"--principal", "1e16", "--rate", "5", "--term", "10"}, kExitUsage, {}},
        {{"--principal", "100000000000", "--rate", "5", "--term", "10"}, kExitUsage, {}},
        {{"--principal", "999999999.995", "--rate", "5", "--term", "10"}, kExitUsage, {}},
        {kWorked + QStringList{"--bogus"}, kExitUsage, {}},
        // The term boxes admit digits only: a term is a whole number of years or months.
        {{"--principal", "100000", "--rate", "5", "--term", "25.5"}, kExitUsage, {}},
        {{"--loan", "--principal", "5000", "--rate", "5", "--term", "60.5"}, kExitUsage, {}},
    };
    for (const Case& c : cases) {
        const CliRun run = Schedule(c.args);
        const std::string name = c.args.join(u' ').toStdString();
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_TRUE(run.out.isEmpty()) << name;
        // A refusal must print exactly its message, while a usage error only has to show the
        // schedule usage.
        if (c.status == kExitRefused)
            EXPECT_EQ(run.err, c.err) << name;
        else
            EXPECT_TRUE(run.err.contains("Usage: kestrane-cli schedule")) << name;
    }
}

TEST(CliProgram, DispatchesOnTheCommandAndReportsItsStatus) {
    QProcess process;
    // The first argument selects the command, and the payment must match the in-process run bit
    // for bit.
    process.start(QStringLiteral(KESTRANE_CLI_PATH),
                  {"schedule", "--principal", "100000", "--rate", "10.125", "--term", "25",
                   "--format", "json"});
    // Waits at most 30 seconds, so a hung program fails the test instead of stalling it.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), kExitOk);
    EXPECT_EQ(
        QJsonDocument::fromJson(process.readAllStandardOutput()).object()["payment"].toDouble(),
        917.5273228707016);

    // With the options in another order, a zero rate is still refused with the same single line.
    process.start(QStringLiteral(KESTRANE_CLI_PATH),
                  {"schedule", "--rate", "0", "--term", "25", "--principal", "1000"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), kExitRefused);
    EXPECT_EQ(process.readAllStandardError(), "Wrong entry, try again.\n");

    // Both no command at all and an unknown command are usage errors whose message names schedule.
    for (const QStringList& args : {QStringList{}, QStringList{"amortize"}}) {
        process.start(QStringLiteral(KESTRANE_CLI_PATH), args);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), kExitUsage);
        EXPECT_TRUE(process.readAllStandardError().contains("schedule"));
    }
}

TEST_F(CliTest, SaveThenOpenPrintsTheSameSchedule) {
    QTemporaryDir dir;
    // The CSV format is part of these arguments, so this case's saving run prints CSV.
    const QStringList loan = {"--loan",  "--principal", "20000",       "--rate",       "7.5",
                              "--term",  "36",          "--frequency", "1-week",       "--days",
                              "364.5",   "--view",      "all",         "--first-date", "2027-03-01",
                              "--extra", "2:500",       "--format",    "csv"};
    // Each case saves, checks how the file begins, opens it again and compares its output with
    // that of the saving run. The names vary letter case and inner points, and --loan saves to
    // .kld.
    const struct {
        const char* what;
        QStringList args;
        const char* name;
        const char* firstLine;
        const char* total; // the total paid the opened file gives, where it is checked
    } cases[] = {
        {"mortgage", kWorked + QStringList{"--extra", "3:1000"}, "a.KMD",
         "100000,10.125,25,\"      Monthly\",\"      Monthly\",\"\",0,1,1,25,1,1,365,\"O\",0\r\n",
         ""},
        {"loan of 36 months kept as 3 years", loan, "b.kld",
         "20000,7.5,3,\"      Monthly\",\"      1 Week\",\"3/1/2027\",1,4,2,3,1,2,364.5,\"O\","
         "0\r\n",
         ""},
        {"additional payment in month 3",
         {"--principal", "300000", "--rate", "6.5", "--term", "30", "--extra", "5:10000",
          "--extra-month", "3"},
         "c.kmd",
         "300000,6.5,30,\"      Monthly\",\"      Monthly\",\"\",0,1,1,30,1,1,365,\"O\",3\r\n",
         "$643,078.16"},
        // Values whose seven-digit forms would read back as others: the loan's term in
        // years, typed days.
        {"loan of 37 months",
         {"--loan", "--principal", "25000", "--rate", "9.9", "--term", "37"},
         "e.kld",
         "25000,9.9,3.0833333,\"      Monthly\",\"      Monthly\",\"\",0,1,1,3,0,2,365,\"O\",0\r\n",
         "$4,111.64"}, // the interest; $4,111.63 from a term cut to seven digits
        {"typed days of the weekly payments",
         kWorked + QStringList{"--frequency", "1-week", "--days", "364.3333333"}, "f.kmd",
         "100000,10.125,25,\"      Monthly\",\"      1 Week\",\"\",0,4,1,25,0,1,364.33334,\"O\","
         "0\r\n",
         ""},
        {"a name with a further point", kWorked, "rate 10.125.kmd",
         "100000,10.125,25,\"      Monthly\",\"      Monthly\",\"\",0,1,1,25,0,1,365,\"O\",0\r\n",
         ""},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const CliRun saved = Schedule(c.args + QStringList{"--save", path});
        ASSERT_EQ(saved.status, kExitOk) << c.what << saved.err.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
        // The saved file must begin with the case's expected first line.
        EXPECT_TRUE(file.readAll().startsWith(c.firstLine)) << c.what;

        QStringList openArgs{"--open", path};
        // The loan inputs are not given again, but the format is, so both runs print CSV and can
        // be compared.
        if (c.args.contains("--format"))
            openArgs << "--format"
                     << "csv";
        const CliRun opened = Schedule(openArgs);
        ASSERT_EQ(opened.status, kExitOk) << c.what << opened.err.toStdString();
        EXPECT_EQ(opened.out, saved.out) << c.what;
        // The opened output must also show the case's given total.
        EXPECT_TRUE(opened.out.contains(QLatin1String(c.total))) << c.what;
    }
}

// The additional payments go into the file as the editor keeps them: a line per year of the
// term holding its year number, whether or not that year has an amount.
TEST_F(CliTest, SavedAdditionalPaymentsNumberEveryYear) {
    QTemporaryDir dir;
    const QString schedule = dir.filePath("a.kmd");
    const QString comparison = dir.filePath("a.kcd");
    const struct {
        CliCommand command;
        QStringList args;
        QString path;
    } cases[] = {
        {runScheduleCommand,
         {"--principal", "1000", "--rate", "5", "--term", "4", "--extra", "2:150", "--save",
          schedule},
         schedule},
        {runCompareCommand,
         {"--row", "principal=1000,rate=5,term=4,extra=2:150", "--save", comparison},
         comparison},
    };
    for (const auto& c : cases) {
        // Each command writes its own kind of file from the same extra of 150 in year 2 of a
        // 4-year term.
        const CliRun run = RunCli(c.command, c.args);
        ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("\r\n1,0\r\n2,150\r\n3,0\r\n4,0\r\n"))
            << c.path.toStdString();
    }
    // An extra of 1,000,000,000 is a usage error, so it never reaches a file.
    EXPECT_EQ(Schedule(kWorked + QStringList{"--extra", "2:1000000000"}).status, kExitUsage)
        << "an amount the editor refuses";
}

TEST_F(CliTest, FilesThatCannotBeUsed) {
    QTemporaryDir dir;
    // bad.kmd holds a single line of three items, too few to be read as a schedule.
    const QString bad = dir.filePath("bad.kmd");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,2,\"three\"\r\n");
    file.close();
    const QString notFound =
        QStringLiteral("File not found or wrong format. Check Filename and/or Directory.\n");
    // Besides the unreadable and missing files, an unknown extension, inputs given with --open, a
    // loan saved under .kmd, and a folder d.kmd that does not exist are all refused.
    const struct {
        const char* what;
        QStringList args;
        int status;
        const char* err; // the start of standard error
    } cases[] = {
        {"too few items", {"--open", bad}, kExitRefused, ""},
        {"missing file", {"--open", dir.filePath("none.kld")}, kExitRefused, ""},
        {"another extension", {"--open", dir.filePath("a.txt")}, kExitUsage, "kestrane-cli"},
        {"inputs besides the file", {"--open", bad, "--rate", "5"}, kExitUsage, "kestrane-cli"},
        {"a loan saved as a mortgage file",
         {"--loan", "--principal", "1", "--rate", "1", "--term", "12", "--save",
          dir.filePath("x.kmd")},
         kExitUsage,
         "kestrane-cli"},
        {"a missing folder to save into",
         kWorked + QStringList{"--save", dir.filePath("d.kmd/x.kmd")}, kExitRefused,
         "kestrane-cli: cannot write "},
    };
    for (const auto& c : cases) {
        const CliRun run = Schedule(c.args);
        EXPECT_EQ(run.status, c.status) << c.what;
        // Cases with no prefix of their own must print the not-found message exactly; the others
        // only need standard error to begin with their prefix.
        if (c.status == kExitRefused && !*c.err)
            EXPECT_EQ(run.err, notFound) << c.what;
        else
            EXPECT_TRUE(run.err.startsWith(QString::fromLatin1(c.err))) << c.what;
        // No case prints anything on standard output.
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
    }
}

// In a folder every user may write to, a name another user planted (a pipe with a reader at the
// other end, a link to a file of the user's, a link to nothing) is refused with its reason and
// status 3; nothing reaches the pipe, the linked file or the place a link points to. Links of
// another user's need root to be made.
TEST_F(CliTest, WritesOnlyFilesNoOtherUserPlanted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shared = dir.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    // Mode 01777 lets every user write in the folder and sets the sticky bit, as in a shared
    // temporary folder.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString mine = dir.filePath("mine.kmd");
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    const QString pipe = shared + QStringLiteral("/pipe.kmd");
    // A named pipe under a .kmd name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    // Opening the read end non-blocking keeps this call from waiting for a writer and leaves a
    // reader in place, so a write by the program would go through.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Makes a link at the path at pointing to target and gives the link itself (lchown, not its
    // target) to user and group 65534, which only root may do.
    auto planted = [](const QString& target, const QString& at) {
        const QByteArray name = QFile::encodeName(at);
        return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0 &&
               ::lchown(name.constData(), 65534, 65534) == 0;
    };
    // Without root the link cases are skipped, while the pipe cases run for any user.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_TRUE(planted(mine, shared + QStringLiteral("/report.kmd")));
        // The dangling link points at new.kmd, which does not exist, so a write through it would
        // create that file.
        ASSERT_TRUE(planted(dir.filePath("new.kmd"), shared + QStringLiteral("/dangling.kmd")));
    }
    const struct {
        QStringList args;
        QString path;
        const char* reason;
        bool needsRoot;
    } cases[] = {
        {{"--printout", "text", "--output"}, pipe, "it is a pipe, not a file", false},
        {{"--save"}, pipe, "it is a pipe, not a file", false},
        {{"--printout", "text", "--output"},
         shared + "/report.kmd",
         "it is a link another user made",
         true},
        {{"--save"}, shared + "/report.kmd", "it is a link another user made", true},
        {{"--save"}, shared + "/dangling.kmd", "it is a link another user made", true},
    };
    for (const auto& c : cases) {
        if (c.needsRoot && !root)
            continue;
        const CliRun run = Schedule(kWorked + c.args + QStringList{c.path});
        const std::string name = (c.args + QStringList{c.path}).join(u' ').toStdString();
        EXPECT_EQ(run.status, kExitRefused) << name;
        // The whole message is fixed: the path, then the reason the write was refused.
        EXPECT_EQ(run.err, QStringLiteral("kestrane-cli: cannot write %1: %2\n")
                               .arg(c.path, QLatin1String(c.reason)))
            << name;
    }
    char buffer[16];
    // read returns 0 or -1 when no bytes have arrived, so any positive count means the program
    // wrote into the pipe.
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "the pipe's reader got nothing";
    ::close(reader);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The linked file keeps its content, and the dangling link's target was never created.
    EXPECT_EQ(file.readAll(), "mine");
    EXPECT_FALSE(QFile::exists(dir.filePath("new.kmd")));
}

// Output that does not reach its place is a failure with its reason, whether standard output
// (checked after the last write) or a file, which then keeps its old content.
TEST(CliProgram, OutputThatDoesNotReachItsPlaceFails) {
    const QStringList worked = {"schedule", "--principal", "100000", "--rate", "10.125",
                                "--term",   "30",          "--view", "all"};
    const QStringList row = {"compare", "--row", "rate=6.5"};
    QProcess process;
    // Each run sends standard output to /dev/full, where every write fails for lack of space;
    // compare and --help are covered too.
    for (const QStringList& args :
         {worked + QStringList{"--format", "csv"}, worked + QStringList{"--format", "json"},
          worked + QStringList{"--printout", "text"}, row, QStringList{"--help"}}) {
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(KESTRANE_CLI_PATH), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        // A failed write turns the run into a refusal, with the system's error text at the end of
        // standard error.
        EXPECT_EQ(process.exitCode(), kExitRefused) << args.join(u' ').toStdString();
        EXPECT_TRUE(process.readAllStandardError().endsWith(
            "kestrane-cli: cannot write standard output: No space left on device\n"))
            << args.join(u' ').toStdString();
    }

    const struct {
        QStringList args;
        const char* name;
    } files[] = {
        {worked + QStringList{"--printout", "text", "--output"}, "a.txt"},
        {worked + QStringList{"--printout", "pdf", "--output"}, "a.pdf"},
        {worked + QStringList{"--chart"}, "a.png"},
        {worked + QStringList{"--save"}, "a.kmd"},
        {row + QStringList{"--save"}, "a.kcd"},
    };
    for (const auto& f : files) {
        // FullFolder provides a small file system; where it cannot be mounted, the test is
        // skipped.
        FullFolder full;
        if (!full.mounted())
            GTEST_SKIP() << "cannot mount a small file system here";
        const QString path = full.filePath(QString::fromLatin1(f.name));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // The old file is written first and only then is the file system filled, so the program's
        // write is what runs out of space.
        full.fillUp();
        // The process object is reused, and its standard output was left at /dev/full by the loop
        // above; it goes to the null device here so that only the file write can fail.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral(KESTRANE_CLI_PATH), f.args + QStringList{path});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), kExitRefused) << f.name;
        EXPECT_TRUE(process.readAllStandardError().endsWith(
            QStringLiteral("kestrane-cli: cannot write %1: No space left on device\n")
                .arg(path)
                .toUtf8()))
            << f.name;
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // The target keeps its old content after the failed write.
        EXPECT_EQ(old.readAll(), "old") << f.name;
        // Nothing but the target and the filler is left in the folder.
        EXPECT_EQ(full.entries(), (QStringList{f.name, "filler"})) << f.name;
    }
}

// Standard error holds the program's own messages only, in the words of the command line:
// no warning of Qt's (a missing runtime folder, a painter that could not start) and no
// message of the screens about file names.
TEST(CliProgram, StandardErrorHoldsOnlyTheProgramsOwnMessages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("none");
    const auto cannotWrite = [&](const char* name) {
        return QStringLiteral("kestrane-cli: cannot write %1/%2: the folder %1 does not exist\n")
            .arg(missing, QLatin1String(name));
    };
    const QStringList worked = {"schedule", "--principal", "100000", "--rate",
                                "10.125",   "--term",      "25"};
    // Two runs must succeed with standard error empty, and four must fail with only the program's
    // cannot-write line.
    const struct {
        QStringList args;
        int status;
        QString err;
    } cases[] = {
        {worked + QStringList{"--chart", dir.filePath("a.png")}, kExitOk, QString()},
        {worked + QStringList{"--printout", "pdf", "--output", dir.filePath("a.pdf")}, kExitOk,
         QString()},
        {worked + QStringList{"--chart", missing + "/a.png"}, kExitRefused, cannotWrite("a.png")},
        {worked + QStringList{"--printout", "pdf", "--output", missing + "/a.pdf"}, kExitRefused,
         cannotWrite("a.pdf")},
        {worked + QStringList{"--printout", "text", "--output", missing + "/a.txt"}, kExitRefused,
         cannotWrite("a.txt")},
        {worked + QStringList{"--save", missing + "/a.kmd"}, kExitRefused, cannotWrite("a.kmd")},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without XDG_RUNTIME_DIR Qt has reason to warn about a missing runtime folder; standard error
    // must stay free of that warning.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    for (const auto& c : cases) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral(KESTRANE_CLI_PATH), c.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        const std::string name = c.args.join(u' ').toStdString();
        EXPECT_EQ(process.exitCode(), c.status) << name;
        // Standard error is compared whole, so any extra line fails.
        EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()), c.err) << name;
    }
}

namespace {

// Counts the page objects in a PDF. Each page is marked /Type /Page, while the page tree is /Type
// /Pages, which the [^s] excludes.
int PdfPages(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 maps every byte to one character, so binary streams cannot disturb the count.
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

TEST_F(CliTest, PrintoutAsTextPages) {
    struct Case {
        QStringList args;
        int pages;
        QString firstLines; // the start of the output
    };
    // Thirty years in the all view makes 360 monthly rows to spread over text pages.
    const QStringList thirty = {"--principal", "100000", "--rate", "10.125",     "--term",
                                "30",          "--view", "all",    "--printout", "text"};
    const Case cases[] = {
        {thirty + QStringList{"--header", "Elm Street"}, 9, "\n Elm Street\n\n"},
        {thirty + QStringList{"--font", "courier"}, 8, "\n \n\n"}, // an empty header
        // A header of 1 is the dialog's cancel: nothing is printed.
        {thirty + QStringList{"--header", "1"}, 0, QString()},
    };
    for (const Case& c : cases) {
        const CliRun run = Schedule(c.args);
        const std::string name = c.args.join(u' ').toStdString();
        ASSERT_EQ(run.status, kExitOk) << name << run.err.toStdString();
        // Pages are separated by a newline, a form feed and a newline, so n separators mean n + 1
        // pages; no output means no pages.
        EXPECT_EQ(run.out.isEmpty() ? 0 : run.out.count(QStringLiteral("\n\f\n")) + 1, c.pages)
            << name;
        EXPECT_TRUE(run.out.startsWith(c.firstLines)) << name;
    }
    // Each of these is a usage error: a pdf printout with no --output, an unknown printout kind or
    // font, and printout options given without --printout.
    for (const QStringList& bad :
         {QStringList{"--printout", "pdf"}, QStringList{"--printout", "paper"},
          QStringList{"--printout", "text", "--font", "arial"},
          // Printout options without a printout would otherwise go unheeded.
          QStringList{"--format", "csv", "--output", "a.csv"}, QStringList{"--header", "Elm"},
          QStringList{"--font", "courier"}}) {
        const CliRun run = Schedule(kWorked + bad);
        EXPECT_EQ(run.status, kExitUsage) << bad.join(u' ').toStdString();
    }
}

TEST(CliProgram, PrintoutAsPdfInBothFonts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* font : {"standard", "courier"}) {
        const QString path = dir.filePath(QStringLiteral("schedule-%1.pdf").arg(font));
        QProcess process;
        process.start(QStringLiteral(KESTRANE_CLI_PATH),
                      {"schedule", "--principal", "100000", "--rate", "10.125", "--term", "30",
                       "--view", "all", "--printout", "pdf", "--font", font, "--header",
                       "Elm Street", "--output", path});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), kExitOk) << process.readAllStandardError().toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << font;
        const QByteArray pdf = file.readAll();
        // A PDF file begins with %PDF.
        EXPECT_TRUE(pdf.startsWith("%PDF")) << font;
        // The PDF page counts match the text printout: 9 pages in the standard font and 8 in
        // courier.
        EXPECT_EQ(PdfPages(pdf), QByteArray(font) == "courier" ? 8 : 9) << font;
    }
}

// --cents: the lender's schedule, said so in every output; without it nothing says so.
TEST_F(CliTest, CentsRoundsThePaymentsAndEveryOutputSaysSo) {
    const CliRun plain = Schedule(kWorked + QStringList{"--format", "json"});
    // Without --cents, nothing in the output says it is rounded.
    EXPECT_FALSE(JsonOf(plain).contains("rounding"));

    const CliRun run = Schedule(kWorked + QStringList{"--cents", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = JsonOf(run);
    EXPECT_EQ(json["rounding"].toString(), "cents");
    // With --cents, the payment is exactly the rounded 917.53 rather than 917.5273228707016.
    EXPECT_EQ(json["payment"].toDouble(), 917.53);
    // The year totals add up to the principal and, with the interest, to the total paid.
    qint64 principal = 0;
    qint64 interest = 0;
    // The sums are kept in whole cents, so they are exact integers rather than accumulated
    // doubles.
    for (const QJsonValue& row : json["rows"].toArray()) {
        principal += qRound64(row["principal"].toString().toDouble() * 100.0);
        interest += qRound64(row["interest"].toString().toDouble() * 100.0);
    }
    // 10,000,000 cents is the 100,000 principal.
    EXPECT_EQ(principal, 10000000);
    EXPECT_EQ(principal + interest, qRound64(json["total_paid"].toString().toDouble() * 100.0));

    const CliRun text = Schedule(kWorked + QStringList{"--cents"});
    // The text output states the rounding on its second line, under its title.
    EXPECT_TRUE(text.out.startsWith("Mortgage Tables\nRounded to the cent\n\n"))
        << text.out.left(80).toStdString();
    const CliRun printout = Schedule(kWorked + QStringList{"--cents", "--printout", "text"});
    // The printout puts the note on its title line.
    EXPECT_TRUE(printout.out.contains(QRegularExpression(" Mortgage Table +Rounded to the cent\n")))
        << printout.out.left(400).toStdString();

    // The compare command marks rounding in the same way in its JSON and text.
    const QStringList row = {"--row", "principal=100000,rate=10.125,term=25"};
    const CliRun compared =
        RunCli(&runCompareCommand, row + QStringList{"--cents", "--format", "json"});
    ASSERT_EQ(compared.status, kExitOk) << compared.err.toStdString();
    EXPECT_TRUE(compared.out.contains(R"("rounding": "cents")"));
    EXPECT_TRUE(compared.out.contains(R"("$917.53")")) << compared.out.left(300).toStdString();
    const CliRun comparedText = RunCli(&runCompareCommand, row + QStringList{"--cents"});
    EXPECT_TRUE(comparedText.out.startsWith("Rounded to the cent\n\n"));
    const CliRun comparedPlain = RunCli(&runCompareCommand, row + QStringList{"--format", "json"});
    // Without --cents, the compare JSON says nothing of rounding.
    EXPECT_FALSE(comparedPlain.out.contains("rounding"));
}
