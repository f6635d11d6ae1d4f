#include "compare/comparison_file.h"

#include "base/money.h"
#include "finance/frequencies.h"
#include "support/locale_scope.h"

#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr Compounding kMonthly = Compounding::Monthly;

std::unique_ptr<ProgramState> FreshState() {
    auto state = std::make_unique<ProgramState>();
    state->CurrencySymbol = QStringLiteral("$");
    state->PrePayMonth = kPrePayMonthFirst;
    StartComparisonState(*state);
    return state;
}

// Adds rows of `years` with biweekly accelerated payments (monthly ones with `monthly`), each
// with an additional payment in every year from the first to `paidYears`.
void AddRows(ProgramState& state, Comparison& cmp, int rows, int years, int paidYears,
             bool monthly = false) {
    state.LoanInputs.years = years;
    state.PrePayYears = int16_t(years);
    state.PrePayTable.clear();
    state.PrePayCount = int16_t(paidYears);
    for (int year = 1; year <= years; ++year)
        state.PrePayTable(year, PrePayCol::YearNumber) = Money::fromUnits(year);
    for (int year = 1; year <= paidYears; ++year)
        state.PrePayTable(year, PrePayCol::Amount) = Money::fromUnits(1);
    for (int r = 0; r < rows; ++r) {
        state.LoanInputs.principal = 100000.0 + 1000.37 * r;
        const PaymentFrequency frequency =
            monthly ? PaymentFrequency::Monthly : PaymentFrequency::BiweeklyAccelerated;
        ASSERT_TRUE(AddComparisonRow(state, cmp, kMonthly, frequency).added());
    }
}

QByteArray Saved(const ProgramState& state, const Comparison& cmp) {
    return ComparisonFileBytes(ComparisonFileRecordFromState(
        state, cmp, CompoundingChoice[0].text.toString(), FrequencyChoice[4].text.toString()));
}

} // namespace

TEST(ComparisonFile, TwelveRowsAndListsRoundTripInEveryLocale) {
    auto state = FreshState();
    auto cmp = std::make_unique<Comparison>();
    AddRows(*state, *cmp, 1, 40, 40, true); // 40 entries: a lower table of 42 rows
    AddRows(*state, *cmp, 11, 25, 2);
    ASSERT_EQ(cmp->RowCount, 12);
    ASSERT_EQ(cmp->AppliedListCount, 12);
    ASSERT_EQ(cmp->LowerRows, 42);

    LocaleScope scope;
    for (const char* localeName : {"C", "de_DE", "fr_FR"}) {
        scope.set(QLocale(QString::fromLatin1(localeName)),
                  (std::string(localeName) + ".UTF-8").c_str());
        const QByteArray bytes = Saved(*state, *cmp);
        const ComparisonFileRead read = ReadComparisonFile(bytes);
        ASSERT_TRUE(read.record) << localeName;
        EXPECT_FALSE(read.previousLayoutTried);

        auto opened = FreshState();
        auto reopened = std::make_unique<Comparison>();
        ApplyComparisonFileRecord(*opened, *read.record, *reopened);
        EXPECT_TRUE(*reopened == *cmp) << localeName;
        EXPECT_EQ(opened->ReportText, state->ReportText);
        EXPECT_EQ(opened->LoanInputs, state->LoanInputs);
        EXPECT_EQ(opened->PrePayTable(40, PrePayCol::Amount), Money());
        EXPECT_EQ(opened->PrePayTable(2, PrePayCol::Amount), Money::fromUnits(1));
        for (int row = 1; row <= 12; ++row) {
            EXPECT_EQ(opened->GraphData(row, 1), state->GraphData(row, 1));
            // 64-bit values are kept to fifteen significant digits.
            const double interest = state->GraphData(row, 5).toDouble();
            EXPECT_NEAR(opened->GraphData(row, 5).toDouble(), interest, interest * 1e-14);
        }
        EXPECT_EQ(read.record->lowerCell(41, 1), cmp->LowerCell(41, 1));
        EXPECT_EQ(Saved(*opened, *reopened), bytes) << localeName;
    }
}

TEST(ComparisonFile, LaysOutThePartsLineByLine) {
    auto state = FreshState();
    auto cmp = std::make_unique<Comparison>();
    state->PrePayMonth = 5;
    AddRows(*state, *cmp, 2, 25, 0);
    state->PrePayYears = 0;
    const QByteArray bytes = Saved(*state, *cmp);
    const QList<QByteArray> lines = bytes.split('\n');
    // first line, 2 x 8 upper cells, 10 x 8 lower cells, 2 graph lines, the text block over
    // 2 x 2 + 1 lines, 41 x 12 list lines, and nothing after the last line end
    ASSERT_EQ(lines.size(), 1 + 16 + 80 + 2 + 5 + 492 + 1);
    EXPECT_EQ(lines[0], "101000.37,10.125,25,\"      Monthly\",\" Biweekly(Acc)\",1,2,0,0,2,10,8,,"
                        "0,0,0,0,0,0,0,2,5,\"O\",0\r");
    EXPECT_EQ(lines[1], "\"01 5.00 M b(a)\"\r");
    EXPECT_EQ(lines[17], "\"\"\r") << "the empty heading cell of the lower table";
    EXPECT_TRUE(lines[97].startsWith("\"Row  1\",")) << lines[97].data();
    EXPECT_TRUE(lines[99].startsWith("\" 01 5.00 M b(a)")) << lines[99].data();
    EXPECT_EQ(lines[100], "\r");
    EXPECT_EQ(lines[103], "\"\r") << "the closing quote of the text block";
    EXPECT_EQ(lines[104], "\"\",\"\"\r") << "when and amount of entry 0 of list 0";
}

// Typed days in the year stand in item 13 of the first line, empty in files of the earlier
// program and for the fixed choices: an open restores them, and a file without them keeps the
// days in force, as before.
TEST(ComparisonFile, KeepsTypedDaysInTheYear) {
    auto state = FreshState();
    auto cmp = std::make_unique<Comparison>();
    ApplyDaysInYearChoice(*state, kDaysInYearTyped, 364.5f);
    AddRows(*state, *cmp, 1, 25, 0);
    const QByteArray typed = Saved(*state, *cmp);
    const qsizetype lineEnd = typed.indexOf("\r\n");
    QList<QByteArray> items = typed.left(lineEnd).split(',');
    EXPECT_EQ(items.value(5), "4");
    EXPECT_EQ(items.value(12), "364.5");
    const auto withDays = [&](const QByteArray& item) {
        QList<QByteArray> changed = items;
        changed[12] = item;
        return changed.join(',') + typed.mid(lineEnd);
    };
    ApplyDaysInYearChoice(*state, 2);
    EXPECT_EQ(Saved(*state, *cmp).split(',').value(12), "") << "a fixed choice writes nothing";

    const struct {
        const char* what;
        QByteArray bytes;
        float days; // in force after the open, 363.25 before it
    } cases[] = {
        {"typed days", typed, 364.5f},
        {"typed days in exponent form", withDays("3.6375E2"), 363.75f},
        {"nothing, as the earlier program wrote", withDays(""), 363.25f},
        {"days out of range", withDays("366"), 363.25f},
        {"a text", withDays("\"x\""), 363.25f},
    };
    for (const auto& c : cases) {
        const ComparisonFileRead read = ReadComparisonFile(c.bytes);
        ASSERT_TRUE(read.record) << c.what;
        EXPECT_EQ(read.record->layout, ComparisonFileLayout::Current) << c.what;
        auto opened = FreshState();
        ApplyDaysInYearChoice(*opened, kDaysInYearTyped, 363.25f);
        auto reopened = std::make_unique<Comparison>();
        ApplyComparisonFileRecord(*opened, *read.record, *reopened);
        EXPECT_EQ(opened->DaysInYearChoice, kDaysInYearTyped) << c.what;
        EXPECT_EQ(opened->DaysInYear, c.days) << c.what;
        EXPECT_EQ(opened->PeriodsPerYear2Weeks, double(c.days) / 14) << c.what;
    }
    auto reopened = std::make_unique<Comparison>();
    ApplyComparisonFileRecord(*state, *ReadComparisonFile(typed).record, *reopened);
    EXPECT_EQ(Saved(*state, *reopened), typed) << "saved again byte for byte";
}

TEST(ComparisonFile, PreviousLayoutKeepsTheMonthAndLaterRowsAppend) {
    auto state = FreshState();
    auto cmp = std::make_unique<Comparison>();
    state->PrePayMonth = 5;
    AddRows(*state, *cmp, 2, 25, 2);
    QByteArray bytes = Saved(*state, *cmp);
    // The previous layout: the first line without its last three items.
    const qsizetype lineEnd = bytes.indexOf("\r\n");
    const qsizetype cut = bytes.lastIndexOf(",5,\"O\",0", lineEnd);
    ASSERT_GT(cut, 0);
    bytes.remove(cut, lineEnd - cut);

    const ComparisonFileRead read = ReadComparisonFile(bytes);
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.previousLayoutTried);
    EXPECT_EQ(read.record->layout, ComparisonFileLayout::Previous);
    auto opened = FreshState();
    opened->PrePayMonth = 7;
    auto reopened = std::make_unique<Comparison>();
    ApplyComparisonFileRecord(*opened, *read.record, *reopened);
    EXPECT_EQ(opened->PrePayMonth, 7);
    EXPECT_EQ(opened->ScheduleRowCount, 2);
    EXPECT_EQ(opened->GraphTitle, "Total mortgage interest paid");

    // A further Calculate appends row 3 and fills the next pair of lower columns.
    AddRows(*opened, *reopened, 1, 25, 2);
    EXPECT_EQ(reopened->RowCount, 3);
    EXPECT_EQ(reopened->LowerCell(0, 4), " Yr. Mth");
    EXPECT_EQ(reopened->LowerCell(0, 5), " Row     3");
}

// A comparison keeps the rounding and the currency symbol its rows were calculated with: an
// opened one adds rows as its own rows are, whatever the settings are now, and the settings
// apply again only to a comparison without rows. Files of earlier versions hold 0 in the last
// item of the first line: rows not rounded.
TEST(ComparisonFile, AnOpenedComparisonAddsRowsAsItsOwnRowsWereCalculated) {
    const struct {
        bool savedRounded;
        const char* savedSymbol;
        QByteArray lineEnd;
    } cases[] = {
        {true, "Fr.", ",\"O\",1\r\n"},
        {false, "\xe2\x82\xac", ",\"O\",0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedSymbol);
        auto state = FreshState();
        state->RoundToCents = c.savedRounded;
        state->CurrencySymbol = QString::fromUtf8(c.savedSymbol);
        auto cmp = std::make_unique<Comparison>();
        AddRows(*state, *cmp, 1, 25, 0, true);
        const Comparison::Texts saved = cmp->RowTexts[1];
        const QByteArray bytes = Saved(*state, *cmp);
        EXPECT_TRUE(bytes.left(bytes.indexOf('\n') + 1).endsWith(c.lineEnd));

        // The settings now say the other way, and another symbol.
        auto opened = FreshState();
        opened->RoundToCents = !c.savedRounded;
        opened->CurrencySymbol = QStringLiteral("$");
        auto reopened = std::make_unique<Comparison>();
        ApplyComparisonFileRecord(*opened, *ReadComparisonFile(bytes).record, *reopened);
        EXPECT_EQ(ComparisonRoundsToCents(*reopened, *opened), c.savedRounded);
        AddRows(*opened, *reopened, 1, 25, 0, true);
        ASSERT_EQ(reopened->RowCount, 2);
        for (int column = 4; column < kRowTextColumns; ++column)
            EXPECT_EQ(reopened->RowTexts[2][std::size_t(column)], saved[std::size_t(column)])
                << "column " << column;
        EXPECT_EQ(ComparisonRoundsToCents(*reopened, *opened), c.savedRounded);

        // The same mortgage the other way does differ, and a comparison emptied of its rows
        // is a new one, which follows the settings.
        auto other = std::make_unique<Comparison>();
        AddRows(*opened, *other, 1, 25, 0, true);
        EXPECT_NE(other->RowTexts[1][7], saved[7]);
        ASSERT_TRUE(RemoveComparisonRow(*opened, *reopened, 2));
        ASSERT_TRUE(RemoveComparisonRow(*opened, *reopened, 1));
        EXPECT_EQ(ComparisonRoundsToCents(*reopened, *opened), !c.savedRounded);
        AddRows(*opened, *reopened, 1, 25, 0, true);
        EXPECT_EQ(reopened->RowTexts[1][7], other->RowTexts[1][7]);
    }
}

TEST(ComparisonFile, RefusesFilesBeyondItsCapacities) {
    auto state = FreshState();
    auto cmp = std::make_unique<Comparison>();
    AddRows(*state, *cmp, 1, 25, 1);
    const QByteArray sound = Saved(*state, *cmp);
    ASSERT_TRUE(ReadComparisonFile(sound).record);
    const qsizetype lineEnd = sound.indexOf("\r\n");
    const QList<QByteArray> items = sound.left(lineEnd).split(',');
    // The first line with item `n` (from 1) replaced.
    auto withItem = [&](int n, const QByteArray& value) {
        QList<QByteArray> changed = items;
        changed[n - 1] = value;
        return changed.join(',') + sound.mid(lineEnd);
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"only the first line", sound.left(lineEnd + 2)},
        {"the lists cut short", sound.left(sound.size() - 40)},
        {"13 rows", withItem(10, "13")},
        {"43 lower rows", withItem(11, "43")},
        {"26 lower columns", withItem(12, "26")},
        {"more lists than rows", withItem(14, "2")},
        {"next column not twice the lists", withItem(15, "4")},
        {"41 entries", withItem(16, "41")},
        {"46 additional payment lines", withItem(8, "46")},
        {"a negative count", withItem(8, "-1")},
        {"a count of a billion", withItem(8, "1e9")},
        {"quoted text for a number", withItem(1, "\"100000\"")},
        {"month 13", withItem(22, "13")},
        {"unknown frequency text", withItem(5, "\"Biweekly\"")},
    };
    for (const auto& c : cases) {
        const ComparisonFileRead read = ReadComparisonFile(c.bytes);
        EXPECT_FALSE(read.record) << c.what;
        EXPECT_TRUE(read.previousLayoutTried) << c.what;
    }
    QTemporaryDir dir;
    const ComparisonFileRead missing = OpenComparisonFile(dir.filePath("none.kcd"));
    EXPECT_FALSE(missing.record);
    EXPECT_FALSE(missing.previousLayoutTried) << "no second pass for a file that cannot be read";
}
