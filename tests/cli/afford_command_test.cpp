// kestrane-cli afford run in-process: the JSON and text outputs, failures with status 3 and
// usage errors with status 2.
#include "support/cli_run.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Runs runAffordCommand in this process through RunCli, giving its exit status and its standard
// output and error as text.
CliRun Afford(const QStringList& args) {
    return RunCli(&runAffordCommand, args);
}

// Worked number: 675.20714644970087 × 300 months − 100000 = 102562.1439, the total interest. The
// principal, years and payment texts are padded to 16 characters, the total interest text to 12.
TEST(AffordCommand, JsonOfThePaymentAtFullPrecision) {
    const CliRun run = Afford({"--solve", "payment", "--principal", "100000", "--rate", "6.5",
                               "--years", "25", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    // Every number at full precision, beside the texts of the screen's boxes.
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // Comparing whole QJsonObjects makes any missing or extra key fail, so without --cents the
    // output has exactly these nine keys and no rounding key.
    EXPECT_EQ(json, (QJsonObject{{"principal", 100000.0},
                                 {"rate", 6.5},
                                 {"years", 25.0},
                                 {"payment", 675.20714644970087},
                                 {"total_interest", 102562.14393491027},
                                 {"principal_text", "     $100,000.00"},
                                 {"years_text", "              25"},
                                 {"payment_text", "         $675.21"},
                                 {"total_interest_text", " $102,562.14"}}))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(AffordCommand, SolvesEachTarget) {
    struct Case {
        QStringList args;
        const char* key;
        double value;
        const char* textKey;
        const char* text;
    };
    // Paying 675.21, the payment rounded to the cent, buys a little more than 100000, hence
    // 100000.4226. Quarterly compounding lowers the payment to 673.03. At ten times the principal
    // the interest is ten times as large, and its text carries no leading spaces.
    const Case cases[] = {
        {{"--solve", "years", "--principal", "100000", "--rate", "6.5", "--payment", "1000"},
         "years",
         12.0349,
         "years_text",
         "           12.03"},
        {{"--solve", "principal", "--rate", "6.5", "--years", "25", "--payment", "675.21"},
         "principal",
         100000.4226,
         "principal_text",
         "     $100,000.42"},
        {{"--solve", "payment", "--principal", "100000", "--rate", "6.5", "--years", "25",
          "--compounding", "quarterly"},
         "payment",
         673.0284,
         "payment_text",
         "         $673.03"},
        {{"--solve", "payment", "--principal", "1000000", "--rate", "6.5", "--years", "25"},
         "total_interest",
         1025621.4393,
         "total_interest_text",
         "$1,025,621.44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = Afford(c.args + QStringList{"--format", "json"});
        ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // The expected values are given to four decimals, so a tolerance of 5e-5 accepts any value
        // that rounds to them.
        EXPECT_NEAR(json[c.key].toDouble(), c.value, 5e-5);
        EXPECT_EQ(json[c.textKey].toString(), QString::fromLatin1(c.text));
    }
}

// Without --format the boxes' texts are printed one per line; 12.0349 years × 12 × 1000 − 100000
// gives the 44,419.00 of interest.
TEST(AffordCommand, TextFormatShowsTheBoxes) {
    const CliRun run =
        Afford({"--solve", "years", "--principal", "100000", "--rate", "6.5", "--payment", "1000"});
    ASSERT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.out.contains(QStringLiteral("           12.03\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("  $44,419.00\n")));
}

TEST(AffordCommand, FailuresExitWith3AndUsageErrorsWith2) {
    struct Case {
        QStringList args;
        int status;
        const char* err; // the start of standard error
    };
    // 500 a month is less than the first month's interest of about 541.67 on 100000 at 6.5%, so
    // the loan would never be repaid. Years over 40 are refused with status 3, but a fraction of a
    // year, a negative number or 1e999, which overflows a double, is a usage error with status 2.
    // 999999999.995 shows as 1,000,000,000.00 to the cent, so it is refused like a billion.
    const Case cases[] = {
        {{"--solve", "years", "--principal", "100000", "--rate", "6.5", "--payment", "500"},
         kExitRefused,
         "Payment is too small, repayment would take over 40 years.\n"},
        // A 0 where the solver divides is named by its option.
        {{"--solve", "payment", "--principal", "0", "--rate", "6.5", "--years", "25"},
         kExitRefused,
         "kestrane-cli afford: cannot solve for the payment with --principal 0\n"},
        {{"--solve", "payment", "--principal", "100000", "--rate", "0", "--years", "25"},
         kExitRefused,
         "kestrane-cli afford: cannot solve for the payment with --rate 0\n"},
        {{"--solve", "years", "--principal", "100000", "--rate", "0", "--payment", "500"},
         kExitRefused,
         "kestrane-cli afford: cannot solve for the years with --rate 0\n"},
        {{"--solve", "principal", "--payment", "0", "--rate", "6.5", "--years", "25"},
         kExitRefused,
         "kestrane-cli afford: cannot solve for the principal with --payment 0\n"},
        {{"--solve", "principal", "--payment", "900", "--rate", "6.5", "--years", "0"},
         kExitRefused,
         "kestrane-cli afford: cannot solve for the principal with --years 0\n"},
        {{"--solve", "payment", "--principal", "100000", "--rate", "1e300", "--years", "25"},
         kExitRefused,
         "kestrane-cli afford: cannot solve for the payment: the numbers given are too large to "
         "compute with\n"},
        {{"--solve", "payment", "--principal", "100000", "--rate", "6.5", "--years", "45"},
         kExitRefused,
         "Wrong entry, 40 Years limit.\n"},
        {{"--solve", "payment", "--rate", "6.5", "--years", "25"},
         kExitUsage,
         "kestrane-cli afford: --principal is required"},
        {{"--solve", "interest", "--rate", "6.5"}, kExitUsage, "kestrane-cli afford: unknown"},
        {{"--solve", "payment", "--principal", "-5", "--rate", "6.5", "--years", "25"},
         kExitUsage,
         "kestrane-cli afford: --principal takes a number"},
        {{"--solve", "payment", "--principal", "1e999", "--rate", "6.5", "--years", "25"},
         kExitUsage,
         "kestrane-cli afford: --principal takes a number"},
        {{"--solve", "payment", "--principal", "100000", "--rate", "6.5", "--years", "12.5"},
         kExitUsage,
         "kestrane-cli afford: --years takes a whole number"},
        {{"--solve", "payment", "--principal", "100000", "--rate", "6.5", "--years", "25",
          "--compounding", "weekly"},
         kExitUsage,
         "kestrane-cli afford: unknown --compounding"},
        {{"--solve", "payment", "--principal"},
         kExitUsage,
         "kestrane-cli afford: Missing value after '--principal'"},
        // Amounts the screen's boxes refuse: a billion, or what shows as one to the cent.
        {{"--solve", "payment", "--principal", "1000000000", "--rate", "6.5", "--years", "25"},
         kExitUsage,
         "kestrane-cli afford: --principal takes an amount of 0 or more below 1000000000, "
         "not '1000000000'"},
        {{"--solve", "principal", "--payment", "999999999.995", "--rate", "6.5", "--years", "25"},
         kExitUsage,
         "kestrane-cli afford: --payment takes an amount"},
    };
    // Only the start of standard error is fixed, so a message may go on with more detail; standard
    // output must stay empty on every failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = Afford(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QString::fromLatin1(c.err))) << run.err.toStdString();
    }
}

} // namespace

// --cents: a payment or principal solved to the cent, and the interest of the lender's
// schedule: whole cents, within one payment of the payments made less the principal.
TEST(AffordCommand, CentsGivesTheLendersFigures) {
    // Each target solved once, so that all three solvers are checked with --cents.
    const QStringList cases[] = {
        {"--solve", "payment", "--principal", "100000", "--rate", "6.5", "--years", "25"},
        {"--solve", "principal", "--payment", "675.21", "--rate", "6.5", "--years", "25"},
        {"--solve", "years", "--principal", "100000", "--rate", "6.5", "--payment", "1000"},
    };
    // A cent amount is rarely exact in binary, so a value counts as whole cents when 100 times it
    // lies within 1e-6 of a whole number.
    const auto isCents = [](double v) {
        return std::fabs(v * 100.0 - std::round(v * 100.0)) < 1e-6;
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = Afford(args + QStringList{"--cents", "--format", "json"});
        ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(json["rounding"].toString(), "cents");
        const double payment = json["payment"].toDouble();
        const double principal = json["principal"].toDouble();
        const double interest = json["total_interest"].toDouble();
        EXPECT_TRUE(isCents(payment) && isCents(principal) && isCents(interest))
            << run.out.toStdString();
        // 1e-9 keeps a product such as 25 × 12 from being raised to 301 by a rounding error just
        // above 300; a part of a month still counts as a whole payment.
        const double months = std::ceil(json["years"].toDouble() * 12.0 - 1e-9);
        const double paid = interest + principal;
        // The total paid is at most one payment per month, plus a cent, and more than all months
        // but the last, so only the last payment may be partial.
        EXPECT_LE(paid, months * payment + 0.01);
        EXPECT_GT(paid, (months - 1.0) * payment);
    }
    // The text form of the first case labels the payment and ends with a line saying the figures
    // are rounded to the cent.
    const CliRun text = Afford(cases[0] + QStringList{"--cents"});
    EXPECT_TRUE(text.out.contains("Monthly payment      ") &&
                text.out.endsWith("Rounded to the cent\n"))
        << text.out.toStdString();
}
