// The additional payments editor's rules, without its window: what each key does to
// PrePayTable, the grid rows offered, the month code, OK and Erase all.
#include "base/prepay_editor_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Outcome = PrePayEditor::KeyOutcome;

Money amountOf(const ProgramState& s, int year) {
    return s.PrePayTable(year, 2);
}

struct EditorFixture : ::testing::Test {
    ProgramState state;
    PrePayEditor editor{state};

    void openWithTerm(float years) {
        state.LoanInputs.years = years;
        editor.open();
    }
    // Types each character of `keys` into the current cell; gives the outcome of the last.
    Outcome type(const QString& keys) {
        Outcome last = Outcome::Nothing;
        for (QChar c : keys)
            last = editor.typeCharacter(c);
        return last;
    }
};

TEST_F(EditorFixture, OpeningSizesTheGridByTheTermAndNumbersTheYears) {
    openWithTerm(25);
    EXPECT_EQ(state.PrePayYears, 25);
    EXPECT_EQ(state.ScheduleRowsShown, 26);
    EXPECT_EQ(editor.gridRows(), 26);
    EXPECT_EQ(editor.yearText(1), "1");
    EXPECT_EQ(editor.yearText(25), "25");
    EXPECT_EQ(editor.amountText(25), ".00");
    EXPECT_EQ(editor.editRow(), 0);
    EXPECT_EQ(editor.editColumn(), 0);

    openWithTerm(10);
    EXPECT_EQ(editor.gridRows(), 20); // always 19 year rows, empty below the term
    EXPECT_EQ(editor.yearText(10), "10");
    EXPECT_EQ(editor.yearText(11), "");
}

TEST_F(EditorFixture, UnusableTermsNeverReachPastTheTable) {
    struct Case {
        float years;
        int16_t prePayYears;
        int gridRows;
    };
    const Case cases[] = {
        {12.5f, 12, 20}, // halves go to the even year count
        {60, 45, 46},    // a term from a foreign file is cut at the table's last row
        {-3, 0, 20},     {std::numeric_limits<float>::quiet_NaN(), 0, 20},
        {1e9f, 0, 20}, // out of the 16-bit range
    };
    for (const Case& c : cases) {
        openWithTerm(c.years);
        EXPECT_EQ(state.PrePayYears, c.prePayYears) << c.years;
        EXPECT_EQ(editor.gridRows(), c.gridRows) << c.years;
    }
    openWithTerm(60);
    editor.moveTo(45, kPrePayAmountColumn);
    EXPECT_EQ(type("5"), Outcome::AmountShown);
    editor.accept();
    EXPECT_EQ(state.PrePayCount, 1);
}

TEST_F(EditorFixture, YearNumbersFromEarlierAmountsAreKept) {
    state.PrePayTable(3, 2) = Money::fromUnits(500);
    state.PrePayTable(5, 1) = Money::fromUnits(7);
    openWithTerm(10);
    EXPECT_EQ(editor.yearText(5), "7");
    EXPECT_EQ(editor.yearText(6), "0");
    EXPECT_EQ(editor.amountText(3), "500.00");
}

TEST_F(EditorFixture, TypingAnAmountStoresItAtEveryKeyAndStopsAtTwoDecimals) {
    openWithTerm(25);
    editor.moveTo(3, kPrePayAmountColumn);
    const struct {
        QChar key;
        Outcome outcome;
        const char* shown;
    } steps[] = {
        {u'1', Outcome::AmountShown, "1.00"},     {u'2', Outcome::AmountShown, "12.00"},
        {u'0', Outcome::AmountShown, "120.00"},   {u'0', Outcome::AmountShown, "1,200.00"},
        {u'.', Outcome::AmountShown, "1,200.00"}, {u'5', Outcome::AmountShown, "1,200.50"},
        {u'7', Outcome::AmountShown, "1,200.57"}, {u'9', Outcome::Nothing, "1,200.57"},
        {u'x', Outcome::Refused, "1,200.57"},     {u'"', Outcome::Nothing, "1,200.57"},
        {u'-', Outcome::Refused, "1,200.57"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(editor.typeCharacter(s.key), s.outcome) << QString(s.key).toStdString();
        EXPECT_EQ(editor.amountText(3).toStdString(), s.shown) << QString(s.key).toStdString();
    }
    EXPECT_EQ(amountOf(state, 3), Money::fromRaw(12005700));
    EXPECT_EQ(state.PrePayTable(3, 1), Money::fromUnits(3));
}

TEST_F(EditorFixture, ANewCellStartsANewAmountAndBackspaceOrDeleteEraseIt) {
    openWithTerm(25);
    editor.moveTo(3, kPrePayAmountColumn);
    type("1000");
    EXPECT_EQ(type("\r"), Outcome::MoveDown);
    editor.moveTo(4, kPrePayAmountColumn); // the dialog moves down
    type("25");
    EXPECT_EQ(editor.amountText(4), "25.00");

    editor.moveTo(3, kPrePayAmountColumn); // back to a cell showing 1,000.00
    type("5");
    EXPECT_EQ(amountOf(state, 3), Money::fromUnits(5));
    type("5");
    EXPECT_EQ(editor.typeCharacter(u'\b'), Outcome::AmountShown);
    EXPECT_EQ(editor.amountText(3), ".00");
    EXPECT_TRUE(amountOf(state, 3).isZero());
    EXPECT_TRUE(editor.editBuffer().isEmpty());

    editor.moveTo(4, kPrePayAmountColumn);
    type("3");
    EXPECT_EQ(editor.deleteKey(), Outcome::AmountShown);
    EXPECT_TRUE(amountOf(state, 4).isZero());
    type("7");
    EXPECT_EQ(amountOf(state, 4), Money::fromUnits(7)); // a new entry after Delete
}

TEST_F(EditorFixture, AmountsBeyondTheLimitAreRefused) {
    openWithTerm(25);
    editor.moveTo(2, kPrePayAmountColumn);
    // Below one billion, in at most 13 characters, as in the amount boxes.
    EXPECT_EQ(type("999999999"), Outcome::AmountShown);
    EXPECT_EQ(type("9"), Outcome::Refused);
    for (int i = 0; i < 30; ++i)
        type("9");
    EXPECT_EQ(editor.amountText(2), "999,999,999.00");
    EXPECT_EQ(type(".99"), Outcome::AmountShown);
    EXPECT_EQ(amountOf(state, 2), Money::fromRaw(9999999999900));

    editor.moveTo(3, kPrePayAmountColumn);
    EXPECT_EQ(type("0000000000001"), Outcome::AmountShown);
    EXPECT_EQ(type("0"), Outcome::Refused); // a 14th character
}

// An amount entered whole (from the command line) leaves the row as typing it would, and is
// refused where typing it would be.
TEST_F(EditorFixture, AnAmountEnteredWholeLeavesTheRowAsTyping) {
    openWithTerm(10);
    state.PrePayTable(4, 1) = Money(); // a year number lost, as in a file of zeros
    EXPECT_TRUE(editor.enterAmount(4, Money::fromUnits(1500)));
    EXPECT_EQ(editor.yearText(4), "4");
    EXPECT_EQ(amountOf(state, 4), Money::fromUnits(1500));

    const struct {
        int year;
        Money amount;
    } refused[] = {
        {0, Money::fromUnits(1)},
        {11, Money::fromUnits(1)},
        {2, Money::fromUnits(-1)},
        {2, Money::fromUnits(1'000'000'000)},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(editor.enterAmount(r.year, r.amount)) << r.year << " " << r.amount.toDouble();
        EXPECT_TRUE(amountOf(state, r.year).isZero()) << r.year;
    }
    EXPECT_TRUE(editor.enterAmount(2, Money::fromRaw(9999999999900)));
}

TEST_F(EditorFixture, YearColumnAndHeadingTakeNoAmounts) {
    openWithTerm(25);
    EXPECT_EQ(type("5"), Outcome::Nothing); // the heading of the year column, as on opening
    editor.moveTo(0, kPrePayAmountColumn);
    EXPECT_EQ(type("5"), Outcome::Nothing);
    editor.moveTo(6, kPrePayYearColumn);
    EXPECT_EQ(type("4x"), Outcome::Nothing);
    EXPECT_EQ(editor.typeCharacter(u'\b'), Outcome::Nothing);
    EXPECT_EQ(editor.deleteKey(), Outcome::Nothing);
    EXPECT_EQ(editor.yearText(6), "6");
    for (int j = 0; j <= 25; ++j)
        EXPECT_TRUE(amountOf(state, j).isZero()) << j;
}

TEST_F(EditorFixture, OkCountsOnlyTheTermsYearsAndEraseAllKeepsRowsBelowIt) {
    openWithTerm(10);
    state.PrePayMonth = 5;
    for (int year : {3, 7, 15}) {
        editor.moveTo(year, kPrePayAmountColumn);
        type("100");
    }
    EXPECT_EQ(state.PrePayTable(15, 1), Money::fromUnits(15));
    EXPECT_EQ(editor.yearText(15), ""); // beyond the term the year cell stays empty
    editor.accept();
    EXPECT_EQ(state.PrePayCount, 2);

    editor.eraseAll();
    EXPECT_EQ(state.PrePayCount, 0);
    EXPECT_EQ(state.PrePayMonth, 12);
    EXPECT_TRUE(amountOf(state, 3).isZero());
    EXPECT_TRUE(amountOf(state, 7).isZero());
    EXPECT_EQ(amountOf(state, 15), Money::fromUnits(100));
}

TEST(PrePayMonth, OptionsAndCodes) {
    const struct {
        int option;
        int16_t code;
    } pairs[] = {{0, 12}, {1, 1}, {5, 5}, {11, 11}};
    for (const auto& p : pairs) {
        EXPECT_EQ(PrePayMonthCode(p.option), p.code) << p.option;
        EXPECT_EQ(PrePayMonthOption(p.code), p.option) << p.code;
    }
    EXPECT_EQ(PrePayMonthOption(0), 0); // never set: the first month
    EXPECT_EQ(PrePayMonthOption(13), 0);
    ProgramState state;
    PrePayEditor editor(state);
    editor.chooseMonth(0);
    EXPECT_EQ(state.PrePayMonth, 12);
    editor.chooseMonth(5);
    EXPECT_EQ(state.PrePayMonth, 5);
}

} // namespace
