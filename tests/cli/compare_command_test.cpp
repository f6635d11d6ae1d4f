// kestrane-cli compare run in-process: the JSON of a comparison, the text form, refused rows
// with status 3 and malformed rows with status 2.
#include "support/cli_run.h"
#include "support/csv_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the compare command in-process. Every test here goes through it except the one that starts
// the real program.
CliRun Compare(const QStringList& args) {
    return RunCli(&runCompareCommand, args);
}

// A parse error is recorded as a failure. QJsonDocument::object() then gives an empty object, so
// the later field checks fail instead of crashing.
QJsonObject JsonOf(const CliRun& run) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

// Builds the JSON array of strings that one table row or one grid line is compared against.
QJsonArray Texts(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

} // namespace

TEST(CompareCommand, JsonOfTwoRowsWithOneListOfAppliedPayments) {
    // The empty first row takes every default, shown as $100,000 at 10.125 over 25 years, monthly.
    // The second row is accelerated biweekly at 364 days, with three additional payments, each in
    // month 3.
    const CliRun run =
        Compare({"--row", "", "--row",
                 "frequency=biweekly-acc,extra=1:1000;2:2000;3:500,extra-month=3,days=364",
                 "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QJsonObject json = JsonOf(run);

    // Each row has eight cells. The second row's years cell carries a leading * because payments
    // were applied to it, and its code shows days=364 as 4.00.
    EXPECT_EQ(json["rows"].toArray(),
              (QJsonArray{Texts({"01 Norm M 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125",
                                 "$917.53", "$175,258.20"}),
                          Texts({"02 4.00 M b(a)", "25", "*17.04", "26 ", "$100,000.00", "10.125",
                                 "$458.76", "$106,639.90"})}));
    // The text block ends every line with CRLF and follows each row with a blank line, unlike the
    // text format's plain newlines.
    EXPECT_EQ(json["text_block"].toString(),
              " 01 Norm M 1m   25   25.00   12   $100,000.00  10.125    $917.53  $175,258.20\r\n"
              "\r\n"
              " 02 4.00 M b(a) 25  *17.04   26   $100,000.00  10.125    $458.76  $106,639.90\r\n"
              "\r\n");

    const QJsonObject lower = json["lower"].toObject();
    EXPECT_EQ(lower["columns"].toInt(), 8);
    EXPECT_EQ(lower["rows"].toInt(), 10);
    const QJsonArray cells = lower["cells"].toArray();
    ASSERT_EQ(cells.size(), 10);
    EXPECT_EQ(cells[0].toArray(), Texts({" Yr. Mth", " Row     2", "", "", "", "", "", ""}));
    EXPECT_EQ(cells[2].toArray(), Texts({" 2    3", "  2,000.00", "", "", "", "", "", ""}));
    EXPECT_EQ(cells[4].toArray(), Texts({"", "", "", "", "", "", "", ""}));

    // The counters agree with the grid: two rows, one applied list of three entries all in group
    // 1, and the same 8 by 10 size.
    EXPECT_EQ(json["counters"].toObject(), (QJsonObject{{"RowCount", 2},
                                                        {"AppliedListCount", 1},
                                                        {"LowerNextColumn", 2},
                                                        {"AppliedMaxEntries", 3},
                                                        {"GroupEntries1", 3},
                                                        {"GroupEntries2", 0},
                                                        {"GroupEntries3", 0},
                                                        {"AppliedLastList", 0},
                                                        {"LowerColumns", 8},
                                                        {"LowerRows", 10}}));

    const QJsonObject graph = json["graph"].toObject();
    EXPECT_EQ(graph["title"].toString(), " Total mortgage interest paid");
    const QJsonArray points = graph["rows"].toArray();
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].toObject()["label"].toString(), "Row  1");
    // The full double, not the two decimals of the table.
    EXPECT_NEAR(points[0].toObject()["total_interest"].toDouble(), 175258.1972, 0.0001);
    // The labels come from the last row calculated, the one at 364 days, not from the first row.
    EXPECT_EQ(json["labels"].toObject(),
              (QJsonObject{{"days", "364"}, {"rate_factor", "0.00388542"}}));
    EXPECT_TRUE(json["refusals"].toArray().isEmpty());
}

TEST(CompareCommand, TextShowsTheRowsAndTheListsSideBySide) {
    // Row 1 has payments in month 12 of years 1 and 2. Row 2 at rate 6 has one payment in year 5
    // with no month given, which its list shows as month 1.
    const CliRun run =
        Compare({"--row", "extra=1:1000;2:2000,extra-month=12", "--row", "rate=6,extra=5:100"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    // After the rows comes the * note, then each row's list in its own pair of columns. The
    // shorter list simply ends, leaving the second line short.
    EXPECT_EQ(run.out.toStdString(),
              " 01 Norm M 1m   25  *22.50   12   $100,000.00  10.125    $917.53  $150,421.60\n"
              "\n"
              " 02 Norm M 1m   25  *25.00   12   $100,000.00   6.000    $644.30   $93,040.73\n"
              "\n"
              "* Additional Payments Applied\n"
              "\n"
              "Yr. Mth Row  1  Yr. Mth Row  2\n"
              " 1 12  1,000.00  5 1    100.00\n"
              " 2 12  2,000.00\n"
              "\n");
}

// A refused or failed row is reported and the rows after it are still added.
TEST(CompareCommand, RefusedRowsGiveStatus3AndTheOthersGoOn) {
    // Eleven rows at rates 6 through 16 fill eleven places. The next six rows hold five refused
    // rows and one valid row that takes the twelfth place.
    QStringList args;
    for (int row = 1; row <= 11; ++row)
        args << "--row" << QStringLiteral("rate=%1").arg(5 + row);
    args << "--row"
         << "term=41"
         << "--row"
         << "rate=0"
         << "--row"
         << "principal=0"
         << "--row"
         << "days=366,frequency=2-weeks"
         << "--row"
         << "term=40,frequency=weekly-acc"
         << "--row"
         << ""
         << "--format"
         << "json";
    const CliRun run = Compare(args);
    // One refused row is enough for status 3, although the twelve valid rows are still computed
    // and printed.
    EXPECT_EQ(run.status, kExitRefused);
    const QJsonObject json = JsonOf(run);
    EXPECT_EQ(json["rows"].toArray().size(), 12);
    // The twelfth printed row is the 16th given, the weekly row at 40 years: refused rows take no
    // place. The final empty row then finds all 12 places taken.
    EXPECT_EQ(json["rows"].toArray()[11].toArray()[0].toString(), "12 5.00 M w(a)");
    const auto refusal = [](int row, int code, const char* text) {
        return QJsonObject{{"row", row}, {"code", code}, {"message", text}};
    };
    // Refusal row numbers count --row arguments in the order given, refused ones included, while
    // printed rows are numbered by place.
    EXPECT_EQ(json["refusals"].toArray(),
              (QJsonArray{refusal(12, 5, "Wrong entry, 40 Years limit."),
                          refusal(13, 4, "Wrong entry, try again."),
                          refusal(14, 4, "Wrong entry, try again."),
                          refusal(15, 19, "Must be between 363 and 365.25 days"),
                          refusal(17, 22, "12 Row limit.")}));
    // Standard error repeats each refusal as one "row N: message" line, in order.
    EXPECT_EQ(run.err.toStdString(), "row 12: Wrong entry, 40 Years limit.\n"
                                     "row 13: Wrong entry, try again.\n"
                                     "row 14: Wrong entry, try again.\n"
                                     "row 15: Must be between 363 and 365.25 days\n"
                                     "row 17: 12 Row limit.\n");
    // The failed zero-rate row formed its labels; the last row that formed them wins.
    EXPECT_EQ(json["labels"].toObject()["days"].toString(), "365");
}

// The CSV holds a row per mortgage added (a refused row has none), every input and result a
// plain number but the frequency's name; the days only where they count.
TEST(CompareCommand, CsvHoldsARowOfNumbersPerMortgageAdded) {
    // Five rows: the defaults, the biweekly row with payments, a semiannual weekly row at 363.5
    // days and rate 0.5, a refused 41-year term, and a large semimonthly loan at rate 400.
    const CliRun run = Compare(
        {"--row", "", "--row",
         "frequency=biweekly-acc,extra=1:1000;2:2000;3:500,extra-month=3,days=364", "--row",
         "compounding=semiannual,frequency=weekly-acc,days=363.5,rate=0.5,principal=1234.56",
         "--row", "term=41", "--row", "rate=400,principal=999999999,term=40,frequency=semimonthly",
         "--format", "csv"});
    EXPECT_EQ(run.status, kExitRefused);
    // Standard error numbers the refused row by argument (4). The CSV numbers only the mortgages
    // added, so the fifth argument appears there as row 4.
    EXPECT_EQ(run.err, "row 4: Wrong entry, 40 Years limit.\n");
    // Every record ends in CRLF. days_in_year is empty for the monthly and semimonthly rows, and
    // each rate keeps the digits it was given: 10.125, 0.5 and 400.
    EXPECT_EQ(run.out.toStdString(),
              "row,principal,rate,term_years,compounds_per_year,frequency,payments_per_year,"
              "days_in_year,payment,years_to_final_payment,total_interest,additional_payments,"
              "additional_total\r\n"
              "1,100000.00,10.125,25,12,monthly,12,,917.53,25.00,175258.20,0,0.00\r\n"
              "2,100000.00,10.125,25,12,biweekly-acc,26,364,458.76,17.04,106639.90,3,3500.00\r\n"
              "3,1234.56,0.5,25,2,weekly-acc,52,363.5,1.09,22.96,72.29,0,0.00\r\n"
              "4,999999999.00,400,40,12,semimonthly,24,,166666666.50,0.79,2054474806.07,0,"
              "0.00\r\n");
    // ReadCsv returns nothing when the text does not parse. Otherwise its first record is the
    // header.
    const std::optional<std::vector<QStringList>> records = ReadCsv(run.out);
    ASSERT_TRUE(records.has_value());
    const QStringList& header = records->front();
    for (std::size_t r = 1; r < records->size(); ++r) {
        // Every record is read up to the header's width, so each record needs at least that many
        // fields.
        for (qsizetype col = 0; col < header.size(); ++col) {
            const QString& value = (*records)[r][col];
            bool number = false;
            value.toDouble(&number);
            // The frequency name must not parse as a number. An empty days_in_year is allowed only
            // where column 6, payments_per_year, is 12 or 24, and every other cell must be
            // numeric.
            if (header[col] == u"frequency")
                EXPECT_FALSE(number) << value.toStdString();
            else if (header[col] == u"days_in_year" && value.isEmpty())
                EXPECT_TRUE((*records)[r][6] == u"12" || (*records)[r][6] == u"24");
            else
                EXPECT_TRUE(number) << header[col].toStdString() << " " << value.toStdString();
        }
    }
}

TEST(CompareCommand, MalformedRowsAreUsageErrorsOfOneProblem) {
    // Each case is appended to a valid empty row, so the usage error must come from the case
    // itself. Note that 1000000000 is refused here, while 999999999 is accepted in the CSV test.
    const QStringList cases[] = {
        {"--row", "colour=red"},
        {"--row", "rate=ten"},
        {"--row", "principal=-5"},
        {"--row", "principal=1000000000"}, // no box admits it
        {"--row", "principal=100000000000"},
        {"--row", "rate"},
        {"--row", "rate=5,rate=6"},
        {"--row", "term=10,extra=11:100"},
        {"--row", "extra=0:100"},
        {"--row", "extra=2-100"},
        {"--row", "compounding=daily"},
        {"--row", "frequency=fortnightly"},
        {"--row", "extra-month=13"},
        {"--row", "days=many"},
        {"--row", "", "--format", "xml"},
        {"--row", "", "surplus"},
        {"--row", "term=25.5"},
        {"--remove", "0"},
        {"--remove", "two"},
        {"--remove", "13"},
        {"--remove", "3"}, // the comparison has two rows
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        // A malformed row anywhere stops the whole command before any row is computed.
        const CliRun run = Compare(QStringList{"--row", ""} + args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_TRUE(run.out.isEmpty());
        // The one problem, then the help.
        EXPECT_TRUE(run.err.startsWith("kestrane-cli compare: "));
        // section(u'\n', 1) keeps everything after the first line break. The problem line ends in
        // "\n\n", so the rest must begin with a newline and then the usage, which proves the
        // problem took exactly one line.
        EXPECT_TRUE(run.err.section(u'\n', 1).startsWith("\nUsage: kestrane-cli compare"))
            << run.err.toStdString();
    }
    // With no row at all, even a valid format is a usage error.
    EXPECT_EQ(Compare({"--format", "json"}).status, kExitUsage);
}

// Starts the real program, so compare must be reached through its name. The refused first row
// still lets the second row print, numbered 01 because it is the first added.
TEST(CompareCommand, TheProgramKnowsTheCommand) {
    QProcess process;
    process.start(QStringLiteral(KESTRANE_CLI_PATH),
                  {"compare", "--row", "term=41", "--row", "", "--format", "json"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), kExitRefused);
    EXPECT_EQ(process.readAllStandardError(), "row 1: Wrong entry, 40 Years limit.\n");
    const QJsonArray rows =
        QJsonDocument::fromJson(process.readAllStandardOutput()).object()["rows"].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "01 Norm M 1m  ");
}

TEST(CompareCommand, SavedComparisonOpensAndTakesFurtherRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath("two.KCD");
    const QStringList first{"--row", "extra=1:1000;2:2000,extra-month=12", "--row", "rate=6"};
    const QStringList third{"--row", "frequency=biweekly-acc,extra=3:500"};
    const CliRun saved = Compare(first + QStringList{"--save", path});
    ASSERT_EQ(saved.status, kExitOk) << saved.err.toStdString();

    // Rows after an open are appended, as three rows given at once would be.
    const CliRun opened = Compare(QStringList{"--open", path} + third);
    ASSERT_EQ(opened.status, kExitOk) << opened.err.toStdString();
    EXPECT_EQ(opened.out, Compare(first + third).out);

    // Each failure lists its expected status and a text that standard error must contain.
    const struct {
        const char* what;
        QStringList args;
        int status;
        QString err;
    } failures[] = {
        {"missing file",
         {"--open", dir.filePath("none.kcd")},
         kExitRefused,
         "File not found or wrong format. Check Filename and/or Directory.\n"},
        {"not a comparison", {"--open", dir.filePath("a.kmd")}, kExitUsage, "kestrane-cli"},
        {"nothing to save",
         {"--row", "term=45", "--save", dir.filePath("x.kcd")},
         kExitRefused,
         "No Records to save.\n"},
        {"a missing folder to save into",
         {"--row", "", "--save", dir.filePath("none/x.kcd")},
         kExitRefused,
         QStringLiteral("kestrane-cli: cannot write %1: the folder %2 does not exist\n")
             .arg(dir.filePath("none/x.kcd"), dir.filePath("none"))},
    };
    // a.kmd does not exist in the fresh folder, yet the result is a usage error rather than
    // file-not-found, so that name is refused before any file is looked for. The term=45 row is
    // refused, which leaves nothing to save.
    for (const auto& f : failures) {
        const CliRun run = Compare(f.args);
        EXPECT_EQ(run.status, f.status) << f.what;
        EXPECT_TRUE(run.err.contains(f.err)) << f.what << ": " << run.err.toStdString();
    }

    // Message 9 says that a file of the previous layout is read, so it comes only when that
    // layout then opens; a file that opens in neither gives message 13 alone.
    QFile file(path);
    // Reads back the comparison saved above, to derive the previous layout from it.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray previous = file.readAll();
    file.close();
    // The previous layout: the first line without its last three items.
    const qsizetype lineEnd = previous.indexOf("\r\n");
    // Steps back over three commas from the end of the first line. For "a,b,c,d,e\r\n", lineEnd is
    // 9 and cut lands on 7, then 5, then 3, so removing from 3 up to 9 leaves "a,b\r\n".
    qsizetype cut = lineEnd;
    for (int item = 0; item < 3; ++item)
        cut = previous.lastIndexOf(',', cut - 1);
    previous.remove(cut, lineEnd - cut);
    // Each file is written, opened, and its whole standard error compared. The empty and
    // half-length files give the not-found message alone, while the previous layout opens with
    // kExitOk and only message 9.
    const struct {
        const char* name;
        QByteArray bytes;
        int status;
        const char* err;
    } layouts[] = {
        {"empty.kcd", "", kExitRefused,
         "File not found or wrong format. Check Filename and/or Directory.\n"},
        {"cut.kcd", previous.left(previous.size() / 2), kExitRefused,
         "File not found or wrong format. Check Filename and/or Directory.\n"},
        {"previous.kcd", previous, kExitOk, "Wrong format, if in previous format will open it.\n"},
    };
    for (const auto& c : layouts) {
        QFile written(dir.filePath(c.name));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(c.bytes);
        written.close();
        const CliRun run = Compare({"--open", written.fileName()});
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.err, QLatin1String(c.err)) << c.name;
    }
}

// An opened comparison goes on as its rows were calculated: rows added without --cents to one
// saved with it are rounded too, and the output says so, as with --cents throughout.
TEST(CompareCommand, AnOpenedComparisonKeepsItsRounding) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cents.KCD");
    // A 30-year row is saved with --cents, then opened and given two more rows without it.
    const QStringList first{"--row", "principal=250000,rate=7.25,term=30"};
    const QStringList more{"--row", "principal=250000,rate=7.25,term=30", "--row", "rate=6"};
    ASSERT_EQ(Compare(first + QStringList{"--cents", "--save", path}).status, kExitOk);
    for (const char* format : {"json", "text"}) {
        SCOPED_TRACE(format);
        const QStringList output{"--format", QString::fromLatin1(format)};
        const CliRun opened = Compare(QStringList{"--open", path} + more + output);
        ASSERT_EQ(opened.status, kExitOk) << opened.err.toStdString();
        // The output must equal the run with --cents throughout and differ from the run without
        // it. This shows the flag changes these figures and the opened file brings it back.
        EXPECT_EQ(opened.out, Compare(first + more + output + QStringList{"--cents"}).out);
        EXPECT_NE(opened.out, Compare(first + more + output).out);
    }
}

// The printout of the comparison screen's Print button, as recorded pages.
TEST(CompareCommand, PrintoutAsText) {
    const QStringList rows = {"--row", "", "--row", "extra=1:1000;2:1000"};
    const CliRun run = Compare(rows + QStringList{"--printout", "text", "--header", "Offers"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    // The first four lines are a blank line, the header with a leading space, a blank line, and
    // the title after 31 spaces plus its own leading space.
    EXPECT_EQ(lines.mid(0, 4),
              (QStringList{"", " Offers", "", QString(31, u' ') + " Mortgage Comparisons"}));
    EXPECT_TRUE(lines[11].startsWith(" 01 Norm M 1m")) << lines[11].toStdString();
    EXPECT_TRUE(lines.contains("Yr. Mth Row  2"));
    EXPECT_FALSE(run.out.contains(u'\f'));

    // A header of "1" leaves standard output empty yet still exits with kExitOk.
    const CliRun cancelled = Compare(rows + QStringList{"--printout", "text", "--header", "1"});
    EXPECT_EQ(cancelled.status, kExitOk);
    EXPECT_TRUE(cancelled.out.isEmpty());
    // Only refused rows: nothing to print.
    const CliRun nothing = Compare({"--row", "term=45", "--printout", "text"});
    EXPECT_EQ(nothing.status, kExitRefused);
    EXPECT_TRUE(nothing.out.isEmpty());
    EXPECT_TRUE(nothing.err.contains("No data to print. Calculate.")) << nothing.err.toStdString();
}

// --remove takes rows out as the screen's Delete does: what is left reads as the rows that
// were never given, also in a saved comparison opened, edited and saved again.
TEST(CompareCommand, RemovedRowsReadAsIfNeverGiven) {
    const QStringList a{"--row", "rate=6"};
    const QStringList b{"--row", "frequency=biweekly-acc,extra=1:1000;2:2000"};
    const QStringList c{"--row", "rate=8,extra=3:500,extra-month=4"};
    const QStringList d{"--row", "term=30,extra=1:700"};
    // What does not depend on the last Calculate (the labels) or on how the comparison
    // came about (the graph's title); a file keeps the graph's values to 15 digits.
    const auto comparison = [](const QStringList& args, bool filed = false) {
        const CliRun text = Compare(args);
        EXPECT_EQ(text.status, kExitOk) << text.err.toStdString();
        QJsonObject json = JsonOf(Compare(args + QStringList{"--format", "json"}));
        json.remove("labels");
        QJsonArray graph;
        for (const QJsonValue& row : json["graph"].toObject()["rows"].toArray()) {
            QJsonObject point = row.toObject();
            if (filed)
                point["total_interest"] =
                    QString::number(point["total_interest"].toDouble(), 'f', 6);
            graph.append(point);
        }
        json["graph"] = graph;
        return text.out + QJsonDocument(json).toJson();
    };
    const struct {
        const char* what;
        QStringList given;
        QStringList removed;
        QStringList left;
    } cases[] = {
        {"a middle row with payments", a + b + c + d, {"--remove", "2"}, a + c + d},
        {"the first, then the new first", a + b + c + d, {"--remove", "1", "--remove", "1"}, c + d},
        {"the last", a + b + c, {"--remove", "3"}, a + b},
        {"every row", a + b, {"--remove", "2", "--remove", "1"}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // This case is checked directly, because a comparison given no rows is a usage error and
        // cannot be run as the expected side.
        if (k.left.isEmpty()) {
            // Nothing left: an empty comparison, and nothing refused.
            const CliRun run = Compare(k.given + k.removed + QStringList{"--format", "json"});
            EXPECT_EQ(run.status, kExitOk);
            EXPECT_EQ(JsonOf(run)["rows"].toArray(), QJsonArray());
            EXPECT_EQ(JsonOf(run)["text_block"].toString(), QString());
            continue;
        }
        // Removing rows must give exactly what the remaining rows give when entered fresh, in text
        // and JSON alike.
        EXPECT_EQ(comparison(k.given + k.removed), comparison(k.left));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("three.KCD");
    ASSERT_EQ(Compare(a + b + c + QStringList{"--save", path}).status, kExitOk);
    // Opens the file, removes the middle row and saves over the same file, all in one run.
    const CliRun edited = Compare({"--open", path, "--remove", "2", "--save", path});
    ASSERT_EQ(edited.status, kExitOk) << edited.err.toStdString();
    // Both sides use filed rounding, because the reopened graph values passed through a file.
    EXPECT_EQ(comparison({"--open", path}, true), comparison(a + c, true));
}
