// kestrane-cli plan: its figures, its outputs, its plan file and the inputs it refuses.

#include "support/cli_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the plan command in-process through RunCli; the CliRun it returns holds the exit status and
// the captured standard output and error that every test below inspects.
CliRun Plan(const QStringList& args) {
    return RunCli(&runPlanCommand, args);
}

// The loan most cases build on: 31 years of monthly payments make 31 x 12 = 372, which is the row
// count the CSV test expects and the upper bound in the event-range refusals.
const QStringList kLoan = {"--principal", "241106.94", "--rate", "14.501", "--term", "31"};

// Parses a run's standard output as one JSON document. A parse failure is a non-fatal expectation
// that shows the first 200 characters, and the object returned is then empty, so the lookups that
// follow fail on their own.
QJsonObject JsonOf(const CliRun& run) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.left(200).toStdString();
    return doc.object();
}

TEST(PlanCommand, JsonCarriesThePlanAndItsSavings) {
    // The --extra range starts at payment 13, the lump goes into payment 36 and the rate changes
    // at payment 61; rows are zero-based, so these land in rows[12], rows[35] and rows[60].
    const CliRun run =
        Plan(kLoan + QStringList{"--extra", "100:13-24", "--lump", "36:5000", "--rate-change",
                                 "61:9.5", "--first-date", "2027-01-15", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = JsonOf(run);
    const QJsonArray rows = json["rows"].toArray();
    // The row count must match payments before any row is indexed, and the last of those rows must
    // bring the balance to zero.
    ASSERT_EQ(json["payments"].toInt(), rows.size());
    // Payment 3 of the plain loan is charged 241,038.95 x 14.501 % / 12 = 2,912.75.
    const QJsonObject third = rows[2].toObject();
    EXPECT_DOUBLE_EQ(third["interest"].toDouble(), 2912.75);
    // From a first date of 2027-01-15, monthly payment 3 falls two months on, on 2027-03-15.
    EXPECT_EQ(third["date"].toString(), "2027-03-15");
    // The starting 14.501 % is still in force here, because the change only takes effect at
    // payment 61.
    EXPECT_DOUBLE_EQ(third["rate"].toDouble(), 14.501);
    EXPECT_DOUBLE_EQ(rows[12].toObject()["extra"].toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(rows[35].toObject()["extra"].toDouble(), 5000.0);
    EXPECT_DOUBLE_EQ(rows[60].toObject()["rate"].toDouble(), 9.5);
    EXPECT_DOUBLE_EQ(rows.last().toObject()["balance"].toDouble(), 0.0);
    // With the extras and the lower later rate, interest_saved must come out above zero.
    EXPECT_GT(json["interest_saved"].toDouble(), 0.0);
    // Null means no payment fell short; the negative-amortization test below shows the field as a
    // payment number when one does.
    EXPECT_TRUE(json["negative_amortization_from"].isNull());
    // Every event lies inside the schedule, so none is reported as not applied.
    EXPECT_TRUE(json["not_applied"].toArray().isEmpty());
    // These totals only need to be present; their values are not pinned here.
    for (const char* key :
         {"payment", "total_interest", "total_paid", "balloon", "payments_saved", "payoff_date"})
        EXPECT_TRUE(json.contains(key)) << key;
}

TEST(PlanCommand, CsvHasARowPerPaymentAndTextHasTheTotals) {
    const CliRun csv = Plan(kLoan + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.status, kExitOk);
    // Rows end in CRLF, and SkipEmptyParts drops the empty piece after the final one, so the list
    // holds only the header and the rows.
    const QStringList lines = csv.out.split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines[0], "row,rate,amount,interest,principal,extra,balance");
    // The header plus one row per payment: without extras the loan runs its full 372 payments.
    EXPECT_EQ(lines.size(), 1 + 372);
    // lines[0] is the header, so lines[3] is payment 3, which must open with its number and the
    // unchanged rate.
    EXPECT_TRUE(lines[3].startsWith("3,14.501,")) << lines[3].toStdString();
    // The commas on both sides make 2912.75 match as a whole cell, the same interest the JSON test
    // checks.
    EXPECT_TRUE(lines[3].contains(",2912.75,"));

    // Without --format the output is text, with totals and dollar amounts carrying thousands
    // separators.
    const CliRun text = Plan(kLoan);
    ASSERT_EQ(text.status, kExitOk);
    EXPECT_TRUE(text.out.contains("Total interest")) << text.out.right(400).toStdString();
    EXPECT_TRUE(text.out.contains("$2,912.75"));
}

TEST(PlanCommand, ReportsNegativeAmortizationAndEventsNotApplied) {
    // The 4 % payment on 200,000 is about 955. At 12 % from payment 13, the interest on the
    // roughly 196,000 still owed is about 1,965 a month, so with that payment kept the balance
    // grows from payment 13.
    const CliRun run = Plan({"--principal", "200000", "--rate", "4", "--term", "30",
                             "--rate-change", "13:12:keep", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk);
    EXPECT_EQ(JsonOf(run)["negative_amortization_from"].toInt(), 13);

    // A lump of 9,900 at payment 2 is more than the roughly 9,871 then owed, and payment 50 is
    // never reached; not_applied must be exactly the single value 2.
    const CliRun late = Plan({"--principal", "10000", "--rate", "5", "--term", "10", "--lump",
                              "2:9900", "--lump", "50:10", "--format", "json"});
    ASSERT_EQ(late.status, kExitOk);
    EXPECT_EQ(JsonOf(late)["not_applied"].toArray(), QJsonArray{2});
}

TEST(PlanCommand, SavedPlanOpensToTheSameFigures) {
    QTemporaryDir dir;
    // A name with a space and a point inside it must still save and reopen as a .kpl file.
    const QString path = dir.filePath("Elm St.kpl");
    // The inputs are set away from their defaults (a two-week frequency, typed days, an
    // interest-only stretch and a lump), so the round trip proves each one is kept.
    const QStringList inputs =
        kLoan + QStringList{"--frequency",     "2-weeks", "--days", "364.5",
                            "--interest-only", "26",      "--lump", "100:1000"};
    const CliRun saved = Plan(inputs + QStringList{"--save", path, "--format", "json"});
    ASSERT_EQ(saved.status, kExitOk) << saved.err.toStdString();
    const CliRun opened = Plan({"--open", path, "--format", "json"});
    ASSERT_EQ(opened.status, kExitOk) << opened.err.toStdString();
    // Byte-identical JSON from the opened file is the proof that the file keeps every input.
    EXPECT_EQ(opened.out, saved.out);

    // A damaged or newer file is refused with its reason, and nothing is printed.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Reads the saved JSON, sets its version to 7, which the program must take as newer than it
    // can read, and writes it back.
    QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    o["version"] = 7;
    // resize(0) empties the file before the rewritten document goes in, so nothing of the old text
    // trails after the new.
    file.resize(0);
    file.write(QJsonDocument(o).toJson());
    file.close();
    const CliRun newer = Plan({"--open", path});
    EXPECT_EQ(newer.status, kExitRefused);
    EXPECT_TRUE(newer.err.contains("newer")) << newer.err.toStdString();
    EXPECT_TRUE(newer.out.isEmpty());
    // A file that is not there gets the same refused status, not a usage error.
    const CliRun missing = Plan({"--open", dir.filePath("none.kpl")});
    EXPECT_EQ(missing.status, kExitRefused);
}

TEST(PlanCommand, CarriesTheHousingPaymentAndTheDisclosure) {
    // 250,000 with 10 % down at 6 % over 30 years: 225,000.00, payments of 1,348.99; tax of
    // 1.25 % of the value (260.42 a month), insurance 1,200 (100.00), dues 40, mortgage
    // insurance 0.5 % of the loan (93.75) to payment 103, cancellable after payment 89.
    const QStringList home = {"--value", "250000", "--down", "10%",   "--rate",      "6",
                              "--term",  "30",     "--tax",  "1.25%", "--insurance", "1200",
                              "--dues",  "40",     "--pmi",  "0.5"};
    // The point and the fees leave the payment on 225,000 as it is; they only lower the amount
    // financed.
    const CliRun run =
        Plan(home + QStringList{"--points", "1", "--fees", "1500", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = JsonOf(run);
    EXPECT_DOUBLE_EQ(json["payment"].toDouble(), 1348.99);
    const QJsonObject housing = json["housing"].toObject();
    const QJsonObject first = housing["first"].toObject();
    EXPECT_DOUBLE_EQ(first["property_tax"].toDouble(), 260.42);
    EXPECT_DOUBLE_EQ(first["insurance"].toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(first["dues"].toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(first["mortgage_insurance"].toDouble(), 93.75);
    EXPECT_DOUBLE_EQ(first["total"].toDouble(), 1348.99 + 260.42 + 100.0 + 40.0 + 93.75);
    const QJsonObject after = housing["after_mortgage_insurance"].toObject();
    // Mortgage insurance is charged through payment 103, so 104 is the first payment without it.
    EXPECT_EQ(after["payment"].toInt(), 104);
    EXPECT_DOUBLE_EQ(after["total"].toDouble(), 1348.99 + 260.42 + 100.0 + 40.0);
    EXPECT_EQ(json["pmi_last_payment"].toInt(), 103);
    // After n payments the balance is 269,798 − 44,798 x 1.005^n. It first drops to 200,000, 80 %
    // of the 250,000 value, at payment 89, and to 195,000, 78 %, at payment 103.
    EXPECT_EQ(json["pmi_request_payment"].toInt(), 89);
    // Amount financed: 225,000 less a point (2,250) and 1,500 of fees.
    EXPECT_DOUBLE_EQ(json["amount_financed"].toDouble(), 221250.0);
    // total_of_payments adds the 103 mortgage-insurance charges to total_paid: 103 x 93.75 =
    // 9,656.25.
    EXPECT_NEAR(json["total_of_payments"].toDouble(), json["total_paid"].toDouble() + 103 * 93.75,
                0.001);
    // The finance charge is everything paid beyond the 221,250 financed.
    EXPECT_NEAR(json["finance_charge"].toDouble(), json["total_of_payments"].toDouble() - 221250.0,
                0.001);
    // Paying 6 % on 225,000 while receiving only 221,250 puts the APR above the note rate.
    EXPECT_GT(json["apr"].toDouble(), 6.0);

    // A plain loan's APR is its rate; a loan of 80 % carries no mortgage insurance.
    const CliRun plain = Plan({"--value", "250000", "--down", "50000", "--rate", "6.125", "--term",
                               "30", "--pmi", "0.5", "--format", "json"});
    ASSERT_EQ(plain.status, kExitOk) << plain.err.toStdString();
    const QJsonObject plainJson = JsonOf(plain);
    EXPECT_DOUBLE_EQ(plainJson["apr"].toDouble(), 6.125);
    EXPECT_TRUE(plainJson["pmi_last_payment"].isNull());
    EXPECT_TRUE(plainJson["housing"].toObject()["after_mortgage_insurance"].isNull());

    // The CSV gains the costs of each payment, the text the housing lines and the APR.
    const CliRun csv = Plan(home + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.status, kExitOk);
    const QStringList lines = csv.out.split("\r\n", Qt::SkipEmptyParts);
    // Five cost columns follow the plain plan's columns in the header.
    EXPECT_TRUE(lines[0].endsWith(",property_tax,insurance,dues,mortgage_insurance,"
                                  "housing_payment"))
        << lines[0].toStdString();
    // Payment 1: 1,348.99 + 260.42 + 100.00 + 40.00 + 93.75 = 1,843.16.
    EXPECT_TRUE(lines[1].endsWith(",260.42,100.00,40.00,93.75,1843.16")) << lines[1].toStdString();
    // lines[104] is payment 104, the first without mortgage insurance: 1,843.16 − 93.75 =
    // 1,749.41.
    EXPECT_TRUE(lines[104].endsWith(",0.00,1749.41")) << lines[104].toStdString();
    const CliRun text = Plan(home);
    ASSERT_EQ(text.status, kExitOk);
    for (const char* line : {"Payment 104, after mortgage insurance ends", "$1,843.16", "APR"})
        EXPECT_TRUE(text.out.contains(line)) << line;

    // The costs are saved with the plan and open to the same figures.
    QTemporaryDir dir;
    const QString path = dir.filePath("home.kpl");
    // The saved file must keep the value, down payment and every cost, or the reopened JSON would
    // differ.
    const CliRun saved = Plan(home + QStringList{"--save", path, "--format", "json"});
    ASSERT_EQ(saved.status, kExitOk);
    EXPECT_EQ(Plan({"--open", path, "--format", "json"}).out, saved.out);
}

namespace {

// A command line refused as a usage error, with nothing written but its reason.
struct RefusalCase {
    // Given to SCOPED_TRACE, so a failure names its case.
    const char* name;
    QStringList args;
    // Text that standard error must contain somewhere, not the whole message.
    const char* reason;
};

// Every case must exit with kExitUsage, leave standard output empty and name its reason in
// standard error. Taking the array by reference keeps its length N, so the loop sees every case.
template <std::size_t N> void ExpectRefusedWithReasons(const RefusalCase (&cases)[N]) {
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Plan(c.args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.left(200).toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace

TEST(PlanCommand, RefusesBadCostsWithItsReason) {
    // No principal is given; --value with --down, or kLoan, supplies the loan in each case.
    const QStringList loan = {"--rate", "6", "--term", "30"};
    // The edges tested: a down payment one cent above the value, 101 %, --pmi of 100, points with
    // four decimals, and fees equal to kLoan's whole 241,106.94, which leaves nothing financed.
    const RefusalCase cases[] = {
        {"down payment above the value",
         loan + QStringList{"--value", "100000", "--down", "100000.01"}, "above --value"},
        {"down payment of more than 100 %",
         loan + QStringList{"--value", "100000", "--down", "101%"}, "--down '101%'"},
        {"down payment without a value", loan + QStringList{"--down", "20%"}, "--value"},
        {"down payment and a principal",
         loan + QStringList{"--value", "1000", "--down", "10", "--principal", "990"}, "not both"},
        {"negative tax", kLoan + QStringList{"--tax", "-5"}, "--tax '-5'"},
        {"negative insurance", kLoan + QStringList{"--insurance", "-1"}, "--insurance '-1'"},
        {"negative fees", kLoan + QStringList{"--fees", "-1"}, "--fees '-1'"},
        {"mortgage insurance of 100 %", kLoan + QStringList{"--value", "300000", "--pmi", "100"},
         "--pmi '100'"},
        {"points with four decimals", kLoan + QStringList{"--points", "1.0625"}, "--points"},
        {"mortgage insurance without a value", kLoan + QStringList{"--pmi", "0.5"}, "--value"},
        {"fees of the whole loan", kLoan + QStringList{"--fees", "241106.94"}, "nothing is"},
        {"open with costs", {"--open", "a.kpl", "--dues", "5"}, "--dues"},
    };
    ExpectRefusedWithReasons(cases);
}

TEST(PlanCommand, RefusesBadInputWithItsReason) {
    // kLoan has 372 payments, so events at 0 and 373 fall just outside. --amortize 31 only equals
    // the 31-year term and is refused as not longer, and 372 interest-only payments fill the whole
    // term.
    const RefusalCase cases[] = {
        {"event at payment 0", kLoan + QStringList{"--lump", "0:100"}, "from 1 to 372"},
        {"event beyond the term", kLoan + QStringList{"--lump", "373:100"}, "from 1 to 372"},
        {"amount below zero", kLoan + QStringList{"--extra", "-5"}, "--extra '-5'"},
        {"rate too high", {"--principal", "1000", "--rate", "100", "--term", "5"}, "--rate"},
        {"rate with seven decimals",
         {"--principal", "1000", "--rate", "5.4375001", "--term", "5"},
         "six decimals"},
        {"new rate too high", kLoan + QStringList{"--rate-change", "5:100"}, "99.999"},
        {"amortize not above the term", kLoan + QStringList{"--amortize", "31"}, "longer"},
        {"interest only the whole term", kLoan + QStringList{"--interest-only", "372"},
         "before the term"},
        {"principal beyond the screens",
         {"--principal", "1000000000", "--rate", "5", "--term", "5"},
         "999999999.99"},
        {"save to another kind", kLoan + QStringList{"--save", "x.kmd"}, ".KPL"},
        {"cents", kLoan + QStringList{"--cents"}, "always rounded"},
        {"open with inputs", {"--open", "a.kpl", "--rate", "5"}, "--rate"},
    };
    ExpectRefusedWithReasons(cases);
}

} // namespace
