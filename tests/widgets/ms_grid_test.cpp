// The grid adapter keeps the screens' numbering: row 0 is the heading row and the counts
// include it.
#include "widgets/ms_grid.h"

#include "support/locale_scope.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts from an empty grid of 3 columns and 5 rows in the screens' numbering, so there
// are 4 body rows, 1 to 4, under heading row 0.
struct GridFixture : ::testing::Test {
    MsGrid grid;
    void SetUp() override {
        grid.setCols(3);
        grid.setRows(5); // heading + 4 body rows
    }
};

// Grid row r is model row r - 1 and row 0 is the horizontal header data, so 5 rows show as a model
// rowCount of 4, and setText(1, 1) is read back at model index(0, 1).
TEST_F(GridFixture, HeadingRowIsRowZeroAndCountsIncludeIt) {
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.table()->model()->rowCount(), 4);
    grid.setText(0, 1, QStringLiteral("Interest Payment"));
    grid.setText(1, 1, QStringLiteral("12.50"));
    grid.setText(4, 2, QStringLiteral("last"));
    // What the view shows is what was written.
    const QAbstractItemModel* model = grid.table()->model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Interest Payment"));
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("12.50"));
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("Interest Payment"));
    EXPECT_EQ(grid.text(4, 2), QStringLiteral("last"));
    // Cells outside the grid read empty and ignore writes.
    grid.setText(5, 0, QStringLiteral("x"));
    grid.setText(1, 3, QStringLiteral("x"));
    grid.setText(-1, 0, QStringLiteral("x"));
    EXPECT_EQ(grid.text(5, 0), QString());
    EXPECT_EQ(grid.text(1, 3), QString());
    EXPECT_EQ(grid.text(2, 0), QString());
}

// fillRange takes inclusive corners, (1, 0) to (4, 2), so all 12 body cells get the text; starting
// at row 1 leaves the heading "Year" alone.
TEST_F(GridFixture, FillAndClearRangeKeepHeadingsWhenAskedFromRowOne) {
    grid.setText(0, 0, QStringLiteral("Year"));
    grid.fillRange(1, 0, 4, 2, QStringLiteral("-"));
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.text(r, c), QStringLiteral("-")) << r << "," << c;
    // The far corner is clipped to (4, 2), so rows 2 to 4 of columns 1 and 2 are cleared, while
    // row 1 and column 0 keep "-".
    grid.clearRange(2, 1, 99, 99); // clipped to the grid
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("Year"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("-"));
    EXPECT_EQ(grid.text(2, 0), QStringLiteral("-"));
    EXPECT_EQ(grid.text(4, 2), QString());
}

// Row 1 is written before the column alignment is set and row 3 after, so both paths to a cell's
// alignment are checked.
TEST_F(GridFixture, ColumnAlignmentAppliesToOldAndNewCells) {
    grid.setText(1, 2, QStringLiteral("1.00"));
    grid.setColAlignment(2, Qt::AlignRight);
    grid.setText(3, 2, QStringLiteral("2.00"));
    for (int r : {1, 3}) {
        const auto a = Qt::Alignment(grid.cellData(r, 2, Qt::TextAlignmentRole).toInt());
        EXPECT_TRUE(a & Qt::AlignRight) << r;
    }
    // setFixedAlignment reaches the heading row, row 0, and the heading's alignment also carries
    // TextWordWrap.
    grid.setFixedAlignment(2, Qt::AlignCenter);
    const auto h = Qt::Alignment(grid.cellData(0, 2, Qt::TextAlignmentRole).toInt());
    EXPECT_TRUE(h & Qt::AlignHCenter);
    EXPECT_TRUE(h & Qt::TextWordWrap);
}

// The column is fixed while the grid has 5 rows, and then rows 5 to 7 are added; those later rows
// must come out fixed too.
TEST_F(GridFixture, AFixedColumnIsFixedDownToItsLastRowEvenWhereEmpty) {
    grid.setText(1, 0, QStringLiteral("1"));
    grid.setFixedCols(1);
    grid.setRows(8); // rows added after the column became fixed
    const QAbstractItemModel* model = grid.table()->model();
    // Row 1's background is the reference grey, and every other row of column 0 must match it
    // exactly.
    const QVariant grey = grid.cellData(1, 0, Qt::BackgroundRole);
    EXPECT_TRUE(grey.isValid());
    for (int r = 1; r < grid.rows(); ++r) {
        // Flags are read at model row r - 1 because of the heading offset.
        EXPECT_FALSE(model->flags(model->index(r - 1, 0)) & Qt::ItemIsSelectable) << r;
        EXPECT_EQ(grid.cellData(r, 0, Qt::BackgroundRole), grey) << r;
        // The other columns stay selectable and white.
        EXPECT_TRUE(model->flags(model->index(r - 1, 1)) & Qt::ItemIsSelectable) << r;
        EXPECT_FALSE(grid.cellData(r, 1, Qt::BackgroundRole).isValid()) << r;
    }
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.text(7, 0), QString());
}

// Each cell holds r * 10 + c, so (3, 2) holds "32", and any text moved to another cell shows up as
// a wrong number.
TEST_F(GridFixture, ResizingKeepsEachTextInItsCellAndNewCellsComeEmpty) {
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setText(r, c, QString::number(r * 10 + c));
    grid.setCurrent(2, 1);
    grid.setCols(5);
    grid.setRows(7);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(grid.text(r, c), r < 5 && c < 3 ? QString::number(r * 10 + c) : QString())
                << r << "," << c;
    EXPECT_EQ(grid.row(), 2); // growing keeps the current cell
    EXPECT_EQ(grid.col(), 1);
    // Shrinking to 2 columns and 3 rows and then growing back drops texts such as "42" and "12"
    // for good, instead of bringing them back.
    grid.setCols(2);
    grid.setRows(3);
    grid.setRows(5); // rows taken away come back empty
    grid.setCols(3);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.text(r, c), r < 3 && c < 2 ? QString::number(r * 10 + c) : QString())
                << r << "," << c;
}

// setCurrent and currentCellMoved both count the heading as row 0, and row 0 can be made current.
TEST_F(GridFixture, CurrentCellUsesDesignNumberingIncludingTheHeading) {
    QSignalSpy moved(&grid, &MsGrid::currentCellMoved);
    grid.setCurrent(3, 1);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 1);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).toInt(), 3);
    EXPECT_EQ(moved.last().at(1).toInt(), 1);

    grid.setCurrent(0, 2);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(moved.last().at(0).toInt(), 0);
    EXPECT_EQ(moved.last().at(1).toInt(), 2);
}

TEST_F(GridFixture, ArrowKeysMoveAndReportTheCellAndTheKeyHandlerCanConsumeKeys) {
    // Key clicks only reach the view's key handling once the grid is shown and focused.
    grid.show();
    grid.setFocus();
    grid.setCurrent(1, 1);
    // The spy is created after setCurrent(1, 1), so only the Down move is counted: one signal, row
    // 2.
    QSignalSpy moved(&grid, &MsGrid::currentCellMoved);
    QTest::keyClick(grid.table(), Qt::Key_Down);
    EXPECT_EQ(grid.row(), 2);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 2);

    QStringList typed;
    // The handler sees every key and consumes a key by returning true, so Down, Up and Z give
    // three entries, but only Down is blocked.
    grid.setKeyPressHandler([&](QKeyEvent& e) {
        typed << e.text();
        return e.key() == Qt::Key_Down; // swallow Down, let the rest through
    });
    QTest::keyClick(grid.table(), Qt::Key_Down);
    EXPECT_EQ(grid.row(), 2);
    QTest::keyClick(grid.table(), Qt::Key_Up);
    EXPECT_EQ(grid.row(), 1);
    // A typed letter neither edits the cell nor jumps to a row starting with it.
    grid.setText(4, 1, QStringLiteral("zebra"));
    QTest::keyClick(grid.table(), Qt::Key_Z);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(typed.size(), 3);
}

// A copy gives the values behind the selected cells, not the texts shown: a grid column may
// stand for several values or none, and rows without values (a total, blank rows) drop out.
TEST_F(GridFixture, CtrlCCopiesTheValuesBehindTheSelectionUnderTheirNames) {
    // The cells say "shown" while the values differ, so the clipboard contents can only come from
    // the copy source.
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setText(r, c, QStringLiteral("shown"));
    // The source callback runs once on each copy attempt, including the one that finds no values,
    // which brings the count to 4.
    int asked = 0;
    grid.enableCopy([&asked] {
        ++asked;
        MsGrid::CopySource source;
        source.table.columns = {"payment", "year", "interest", "note"};
        source.table.rows = {{"1", "1", "1234.50", "a\tb"}, {"2", "1", "99.00", "<x>"}};
        // Grid column 0 stands for payment and year, column 1 for interest, column 2 for note;
        // source rows go with grid rows 1 and 2, so row 3 has no values.
        source.columnsOf = {{0, 1}, {2}, {3}};
        return source;
    });
    // The grid is put into a shown, active window so that focus and the Ctrl key shortcuts reach
    // it.
    QWidget window;
    grid.setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    grid.setFocus();
    // The clipboard is seeded first, so the first case cannot pass on text left over from before.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    struct Case {
        const char* what;
        std::function<void()> select;
        QString text; // on the clipboard afterwards
    } cases[] = {
        {"one amount", [&] { grid.setCurrent(2, 1); }, "interest\n99.00\n"},
        {"a block over the rows without values",
         [&] {
             // Two Shift+Down and one Shift+Right select (1, 0) to (3, 1): row 3 drops out and
             // columns 0 and 1 give three names.
             grid.setCurrent(1, 0);
             QTest::keyClick(grid.table(), Qt::Key_Down, Qt::ShiftModifier);
             QTest::keyClick(grid.table(), Qt::Key_Down, Qt::ShiftModifier);
             QTest::keyClick(grid.table(), Qt::Key_Right, Qt::ShiftModifier);
         },
         "payment\tyear\tinterest\n1\t1\t1234.50\n2\t1\t99.00\n"},
        {"all, by Ctrl+A", [&] { QTest::keyClick(grid.table(), Qt::Key_A, Qt::ControlModifier); },
         "payment\tyear\tinterest\tnote\n1\t1\t1234.50\ta b\n2\t1\t99.00\t<x>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a single selected cell, so no earlier selection is carried over.
        grid.collapseSelection(1, 0);
        c.select();
        QTest::keyClick(grid.table(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        // In the Ctrl+A case the tab inside "a\tb" is copied as a space, so it cannot split the
        // row into an extra column.
        EXPECT_EQ(copied->text(), c.text);
        EXPECT_TRUE(copied->html().startsWith(QStringLiteral("<table>")));
    }
    // After the last case the HTML flavour holds "<x>" escaped, while the text flavour kept it as
    // is.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<td>&lt;x&gt;</td>")));
    EXPECT_EQ(asked, 3);

    // Cells without values leave the clipboard as it was.
    grid.setCurrent(4, 1);
    // Row 4 has no source row, so this copy finds no values and the clipboard still starts with
    // the earlier Ctrl+A copy.
    grid.copyAction()->trigger();
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("payment")));
    // The context menu is the grid's own actions.
    EXPECT_EQ(grid.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(grid.actions(), (QList<QAction*>{grid.copyAction(), grid.selectAllAction()}));
    // The grid is a fixture member, and a parent deletes its children, so it is detached before
    // the window goes out of scope.
    grid.setParent(nullptr);
}

// A spreadsheet of a locale that writes decimals with a comma reads "1234.50" as a text: the
// clipboard has the figures with the desktop's decimal mark, whole numbers as they are.
TEST_F(GridFixture, CopiedFiguresTakeTheDesktopsDecimalMark) {
    grid.setText(1, 0, QStringLiteral("shown"));
    grid.enableCopy([] {
        MsGrid::CopySource source;
        source.table.columns = {"payment", "date", "interest"};
        source.table.rows = {{"1", "2027-01-15", "1234.50"}};
        // All three source columns stand behind grid column 0, so copying the single cell (1, 0)
        // gives the whole row.
        source.columnsOf = {{0, 1, 2}};
        return source;
    });
    const struct {
        QLocale locale;
        const char* text;
        const char* cell;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1\t2027-01-15\t1234,50\n",
         "<td>1234,50</td>"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1\t2027-01-15\t1234.50\n",
         "<td>1234.50</td>"},
    };
    for (const auto& c : cases) {
        // Only "1234.50" gets the locale's decimal mark, 1234,50 in German; "1" and the date are
        // copied unchanged.
        LocaleScope scope(c.locale);
        grid.setCurrent(1, 0);
        grid.copyAction()->trigger();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        EXPECT_EQ(copied->text(), QStringLiteral("payment\tdate\tinterest\n") + c.text);
        EXPECT_TRUE(copied->html().contains(QLatin1String(c.cell))) << copied->html().toStdString();
    }
}

// The grid's model keeps the promises every item view relies on through all that the screens
// do to it: resizing both ways, fixing columns, filling, clearing and whole-row writes.
TEST(GridModel, KeepsTheItemModelRulesThroughEveryChange) {
    MsGrid grid;
    // The tester watches the model from before the first change, and Fatal mode stops the test at
    // the first change that breaks an item-model rule.
    QAbstractItemModelTester tester(grid.table()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.setCols(6);
    grid.setRows(30);
    grid.setFixedCols(1);
    grid.setColAlignment(2, Qt::AlignRight);
    grid.setFixedAlignment(1, Qt::AlignCenter);
    // The fill covers every cell, heading row 0 and last row 29 included.
    grid.fillRange(0, 0, 29, 5, QStringLiteral("x"));
    grid.setCurrent(12, 3);
    // Shrinking to 8 rows removes row 12, the current row.
    grid.setRows(8);
    grid.setCols(3);
    // The first list lands in row 0 over the earlier "x", as the final check on "a" shows.
    grid.setRowTexts({{"a", "b", "c"}, {"1", "", "3"}, {"4", "5", "6"}});
    // The clear starts at row 1, so the heading written just before survives.
    grid.clearRange(1, 0, 7, 2);
    grid.setCols(7);
    grid.setRows(2101);
    EXPECT_EQ(grid.rows(), 2101);
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("a"));
}

TEST(GridFill, AScheduleOfTwoThousandRowsFillsCompletely) {
    MsGrid grid;
    grid.setCols(6);
    for (int c = 1; c < 6; ++c)
        grid.setColAlignment(c, Qt::AlignRight);
    grid.show();
    // 2102 rows are the heading plus body rows 1 to 2101, all filled below.
    grid.setRows(2102);
    {
        // The batch ends when the block is left; the check after it shows the view's updates are
        // enabled again.
        MsGrid::Batch batch(grid);
        for (int r = 1; r <= 2101; ++r)
            for (int c = 0; c < 6; ++c)
                grid.setText(r, c, QString::number(r * 10 + c));
    }
    EXPECT_TRUE(grid.table()->updatesEnabled());
    // (2101, 5) holds 2101 * 10 + 5, so the last cell of the last row was filled.
    EXPECT_EQ(grid.text(2101, 5), QStringLiteral("21015"));
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("10"));
}

} // namespace
