// kestrane-cli refinance: its figures, its text and the inputs it refuses.

#include "support/cli_run.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Runs the refinance command in-process through RunCli and returns its status and captured output.
CliRun Refinance(const QStringList& args) {
    return RunCli(&runRefinanceCommand, args);
}

// The loan as it stands: 200,000 at 7 % with 300 payments left, which gives a payment of 1,413.56.
const QStringList kNow = {"--balance", "200000", "--rate", "7", "--payments-left", "300"};

TEST(RefinanceCommand, JsonCarriesBothLoansAndTheBreakEven) {
    // 1,413.56 now against 1,288.60 at 6 % over 25 years: 124.96 saved a payment pays back
    // 3,000 of costs and a point of 2,000 after 41 payments (40 x 124.96 = 4,998.40).
    const CliRun run =
        Refinance(kNow + QStringList{"--new-rate", "6", "--new-term", "25", "--points", "1",
                                     "--costs", "3000", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_DOUBLE_EQ(json["old_payment"].toDouble(), 1413.56);
    EXPECT_DOUBLE_EQ(json["new_payment"].toDouble(), 1288.60);
    EXPECT_DOUBLE_EQ(json["difference"].toDouble(), 124.96);
    // Forty payments save 4,998.40, just short of the 5,000 of costs and point. The 41st brings
    // the saving to 5,123.36, so 41 is the break-even.
    EXPECT_EQ(json["break_even_payment"].toInt(), 41);
    for (const char* key : {"old_interest", "new_interest", "old_total", "new_total"})
        EXPECT_GT(json[key].toDouble(), 0.0) << key;
    // 1,288.60 is the payment on 200,000 alone, so the 5,000 of costs and point are paid up front.
    // new_total counts them beside the principal, which makes total less interest 205,000.
    EXPECT_DOUBLE_EQ(json["new_total"].toDouble() - json["new_interest"].toDouble(),
                     200000.0 + 5000.0);

    // Financed at the same rate, every payment is higher: never.
    const CliRun never =
        Refinance(kNow + QStringList{"--new-rate", "7", "--new-term", "25", "--costs", "3000",
                                     "--finance-costs", "--format", "json"});
    ASSERT_EQ(never.status, kExitOk);
    // A break-even that never comes is null, not a payment number.
    EXPECT_TRUE(QJsonDocument::fromJson(never.out.toUtf8())["break_even_payment"].isNull());

    // The text output puts the same case in words as never.
    const CliRun text = Refinance(kNow + QStringList{"--new-rate", "7", "--new-term", "25",
                                                     "--costs", "3000", "--finance-costs"});
    ASSERT_EQ(text.status, kExitOk);
    EXPECT_TRUE(text.out.contains("never")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("$1,413.56"));
}

TEST(RefinanceCommand, RefusesBadInputWithItsReason) {
    // Cases without their own --new-rate get these new-loan options, so each fails only on its own
    // flaw.
    const QStringList rest = {"--new-rate", "6", "--new-term", "25", "--costs", "3000"};
    // The first month's interest is 200,000 x 7 % / 12 = 1,166.67, which --payment 1000 cannot
    // cover. 481 payments left is one past 40 years of 12.
    struct Case {
        const char* name;
        QStringList args;
        const char* reason;
    } cases[] = {
        {"rate too high",
         {"--balance", "1000", "--rate", "100", "--payments-left", "10"},
         "--rate '100'"},
        {"new rate with seven decimals",
         kNow + QStringList{"--new-rate", "6.1234567", "--new-term", "25", "--costs", "0"},
         "--new-rate"},
        {"negative costs",
         kNow + QStringList{"--new-rate", "6", "--new-term", "25", "--costs", "-3000"},
         "--costs '-3000'"},
        {"costs missing", kNow + QStringList{"--new-rate", "6", "--new-term", "25"},
         "--costs is required"},
        {"payment below the interest", kNow + QStringList{"--payment", "1000"}, "--payment"},
        {"no balance", QStringList{"--balance", "0", "--rate", "7", "--payments-left", "3"},
         "--balance"},
        {"payments left beyond 40 years",
         {"--balance", "1000", "--rate", "7", "--payments-left", "481"},
         "--payments-left"},
    };
    // Not const, so the shared options can be appended to a case's arguments.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.args.contains("--new-rate"))
            c.args += rest;
        const CliRun run = Refinance(c.args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.left(200).toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
