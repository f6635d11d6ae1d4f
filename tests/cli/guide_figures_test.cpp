// The figures the user's guide quotes are the ones the calculators compute: each case runs a
// command and finds the figure both on the labelled line of its output and in the guide.
#include "cli/commands.h"
#include "compare/comparison_engine.h"
#include "finance/frequencies.h"
#include "support/cli_run.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// An open failure is recorded and an empty text comes back, so every later search of the guide
// fails too.
QString guideText() {
    QFile file(QStringLiteral(KESTRANE_GUIDE_PATH));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Each case runs a calculator in-process on the sample mortgage or a variant of it. The figure
// must appear twice: on an output line starting with the label, and anywhere in the guide.
TEST(GuideFigures, AreTheProgramsOwn) {
    const QString guide = guideText();

    // The base mortgage is $100,000 at 10.125 over 25 years, and withOptions appends one variation
    // to it.
    const QStringList mortgage = {"--principal", "100000", "--rate", "10.125", "--term", "25"};
    const auto withOptions = [&](QStringList more) { return mortgage + more; };
    const struct {
        const char* what;
        CliCommand command;
        QStringList args;
        const char* label; // start of the output line that holds the figure
        const char* figure;
    } cases[] = {
        {"monthly payment", runScheduleCommand, mortgage, "Principal+Interest", "$917.53"},
        {"monthly rate factor", runScheduleCommand, mortgage, "Interest rate factor", "0.0084375"},
        {"monthly total paid", runScheduleCommand, mortgage, "Total paid", "$275,258.20"},
        {"first year's interest", runScheduleCommand, mortgage, "             1", "10,082.74"},
        {"first year's balance", runScheduleCommand, mortgage, "             1", "99,072.41"},
        {"semiannual payment", runScheduleCommand, withOptions({"--compounding", "semiannual"}),
         "Principal+Interest", "$902.91"},
        {"semiannual factor", runScheduleCommand, withOptions({"--compounding", "semiannual"}),
         "Interest rate factor", "0.00826484"},
        {"semimonthly years", runScheduleCommand, withOptions({"--frequency", "semimonthly"}),
         "No. of years", "24.79"},
        {"semimonthly savings", runScheduleCommand, withOptions({"--frequency", "semimonthly"}),
         "Total interest savings", "$2,592.08"},
        {"two-weekly payment", runScheduleCommand, withOptions({"--frequency", "2-weeks"}),
         "Principal+Interest", "$423.47"},
        {"two-weekly years", runScheduleCommand, withOptions({"--frequency", "2-weeks"}),
         "No. of years", "24.54"},
        {"two-weekly savings", runScheduleCommand, withOptions({"--frequency", "2-weeks"}),
         "Total interest savings", "$5,333.49"},
        {"biweekly payment", runScheduleCommand, withOptions({"--frequency", "biweekly-acc"}),
         "Principal+Interest", "$458.76"},
        {"biweekly factor", runScheduleCommand, withOptions({"--frequency", "biweekly-acc"}),
         "Interest rate factor", "0.00387476"},
        {"biweekly years", runScheduleCommand, withOptions({"--frequency", "biweekly-acc"}),
         "No. of years", "18.54"},
        {"biweekly total", runScheduleCommand, withOptions({"--frequency", "biweekly-acc"}),
         "Total paid", "$220,861.40"},
        {"biweekly savings", runScheduleCommand, withOptions({"--frequency", "biweekly-acc"}),
         "Total interest savings", "$54,396.79"},
        {"weekly payment", runScheduleCommand, withOptions({"--frequency", "weekly-acc"}),
         "Principal+Interest", "$229.38"},
        {"weekly years", runScheduleCommand, withOptions({"--frequency", "weekly-acc"}),
         "No. of years", "18.48"},
        {"weekly savings", runScheduleCommand, withOptions({"--frequency", "weekly-acc"}),
         "Total interest savings", "$55,018.74"},
        {"364 days", runScheduleCommand,
         withOptions({"--frequency", "biweekly-acc", "--days", "364"}), "No. of years", "18.62"},
        {"extra payment years", runScheduleCommand, withOptions({"--extra", "3:5000"}),
         "No. of years", "21.25"},
        {"extra payment total", runScheduleCommand, withOptions({"--extra", "3:5000"}),
         "Total paid", "$238,672.59"},
        {"extra payment savings", runScheduleCommand, withOptions({"--extra", "3:5000"}),
         "Total interest savings", "$36,585.61"},
        {"afford payment interest",
         runAffordCommand,
         {"--solve", "payment", "--principal", "100000", "--rate", "10.125", "--years", "25",
          "--payment", "0"},
         "Total interest",
         "$175,258.20"},
        {"afford principal",
         runAffordCommand,
         {"--solve", "principal", "--principal", "0", "--rate", "10.125", "--years", "25",
          "--payment", "1000"},
         "Principal",
         "$108,988.58"},
        {"afford principal interest",
         runAffordCommand,
         {"--solve", "principal", "--principal", "0", "--rate", "10.125", "--years", "25",
          "--payment", "1000"},
         "Total interest",
         "$191,011.42"},
        {"afford years",
         runAffordCommand,
         {"--solve", "years", "--principal", "100000", "--rate", "10.125", "--years", "0",
          "--payment", "1000"},
         "Years",
         "18.41"},
        {"afford years interest",
         runAffordCommand,
         {"--solve", "years", "--principal", "100000", "--rate", "10.125", "--years", "0",
          "--payment", "1000"},
         "Total interest",
         "$120,932.54"},
    };
    // The ASSERT stops the whole test at the first command that does not succeed, so the later
    // cases are not reached.
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.command, c.args);
        ASSERT_EQ(run.status, kExitOk) << c.what << run.err.toStdString();
        bool computed = false;
        // A figure counts only on a line starting with its label. The same figure on another line
        // does not satisfy the case, which is why the year rows use the padded year as their
        // label.
        for (const QString& line : run.out.split(u'\n'))
            if (line.startsWith(QString::fromLatin1(c.label)) &&
                line.contains(QString::fromLatin1(c.figure)))
                computed = true;
        EXPECT_TRUE(computed) << c.what << ": the program no longer computes " << c.figure;
        // The guide need only contain the figure somewhere, not next to its label.
        EXPECT_TRUE(guide.contains(QString::fromLatin1(c.figure))) << c.what;
    }
}

// The guide's key to the comparison's row codes is the comparison's own: its example row is
// what the comparison shows for those choices, and each code it explains is one the
// comparison uses for the choice it names.
TEST(GuideFigures, TheRowCodesAreTheComparisons) {
    const QString guide = guideText();
    // indexOf gives -1 when the anchor is absent, and ASSERT_GT rejects that before the text is
    // cut.
    const qsizetype from = guide.indexOf(QStringLiteral("name=\"compare-rows\""));
    ASSERT_GT(from, 0);
    // The key runs from the anchor to the next "<h3" after it, so codes in other sections of the
    // guide do not count.
    const QString key = guide.mid(from, guide.indexOf(QStringLiteral("<h3"), from + 1) - from);

    // "02 4.50 S 2wk": a second row at 364.50 days, semiannual, every two weeks.
    ProgramState state;
    state.CurrencySymbol = QStringLiteral("$");
    state.ShowPayments = 2;
    state.PrePayMonth = kPrePayMonthFirst;
    state.LoanInputs.principal = 100000.0;
    state.LoanInputs.ratePercent = 10.125f;
    state.LoanInputs.years = 25.0f;
    Comparison cmp;
    // The days choice is applied before each AddComparisonRow, so each row takes the days in force
    // when it is added: normal for row 1 and a typed 364.5 for row 2.
    ApplyDaysInYearChoice(state, kDaysInYearNormal);
    ASSERT_TRUE(
        AddComparisonRow(state, cmp, Compounding::Monthly, PaymentFrequency::Monthly).added());
    ApplyDaysInYearChoice(state, kDaysInYearTyped, 364.5f);
    ASSERT_TRUE(
        AddComparisonRow(state, cmp, Compounding::Semiannual, PaymentFrequency::TwoWeeks).added());
    // RowTexts is indexed by row number, so rows 1 and 2 sit at indices 1 and 2. Each example must
    // start its row's first cell and also appear inside tt tags in the key.
    for (const auto& [row, example] : {std::pair{1, "01 Norm M 1m"}, {2, "02 4.50 S 2wk"}}) {
        EXPECT_TRUE(cmp.RowTexts[std::size_t(row)][0].startsWith(QLatin1String(example)))
            << cmp.RowTexts[std::size_t(row)][0].toStdString();
        EXPECT_TRUE(key.contains(QStringLiteral("<tt>%1</tt>").arg(QLatin1String(example))))
            << example;
    }

    // Each compounding choice must appear as its initial in tt tags, then one space, then the
    // choice's text trimmed.
    for (const CompoundingRow& row : CompoundingChoice) {
        const QString entry = QStringLiteral("<tt>%1</tt> %2")
                                  .arg(CompoundInitial(row.text), row.text.trimmed().toString());
        EXPECT_TRUE(key.contains(entry)) << entry.toStdString();
    }
    // For frequencies only the code is looked for, trimmed of the padding it carries in a row such
    // as "1m  ".
    for (const FrequencyRow& row : FrequencyChoice) {
        const QString code = QStringLiteral("<tt>%1</tt>").arg(FrequencyCode(row.text).trimmed());
        EXPECT_TRUE(key.contains(code)) << code.toStdString();
    }
    // Days codes are taken at 26 payments a year, where the days count; 364.5 gives "4.50".
    for (const DaysInYearRow& row : DaysInYearChoices) {
        const QString code = QStringLiteral("<tt>%1</tt>").arg(DaysCode(26, row.daysInYear));
        EXPECT_TRUE(key.contains(code)) << code.toStdString();
    }
    EXPECT_EQ(DaysCode(26, 364.5f), QStringLiteral("4.50"));
    // At 12 or 24 payments a year the code is "Norm" whatever the days. This matches the CSV,
    // which leaves days_in_year empty for monthly and semimonthly rows.
    for (const int monthlyOrSemimonthly : {12, 24})
        EXPECT_EQ(DaysCode(monthlyOrSemimonthly, 364.5f), QStringLiteral("Norm"));
}
