#pragma once
// MsGrid: the schedule and editor grid, a table view over a model of plain cell texts that
// numbers rows and columns as the screens do (row 0 is the heading row and the counts
// include it). Widgets only; it knows nothing of the program state or of what the cells mean.
//
// The cells are texts in one flat array rather than an item object per cell, so a schedule of
// thousands of rows fills in the time it takes to hand over its texts.

#include "base/data_table.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class GridModel;

class MsGrid : public QWidget {
    Q_OBJECT
public:
    // Width of a column before a screen widens it, in twips.
    static constexpr int kDefaultColWidthTwips = 720;
    static constexpr int kDefaultRowHeightTwips = 255;
    static constexpr int kDefaultHeadingHeightTwips = 255;

    explicit MsGrid(QWidget* parent = nullptr);
    ~MsGrid() override;

    // Counts include the heading row (rows) and every column (cols). At least one row.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);

    // The first `n` columns look like headings (grey) and cannot be selected; they can still
    // become the current cell.
    void setFixedCols(int n);
    int fixedCols() const;

    // Cell texts; row 0 is the heading row. Out-of-range cells read as empty and ignore writes.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    // Writes `text` into every cell of the range (both corners included), as the grid's
    // fill of a selection does; an empty text blanks the cells.
    void fillRange(int row1, int col1, int row2, int col2, const QString& text);
    // Writes whole rows from row 0 on (row 0 the headings; empty texts leave body cells as
    // they are), telling the view once at the end rather than once per cell.
    void setRowTexts(const std::vector<QStringList>& rows);
    void clearRange(int row1, int col1, int row2, int col2) {
        fillRange(row1, col1, row2, col2, QString());
    }

    // Current cell. Row 0 means a heading cell, which only the program can make current.
    int row() const;
    int col() const;
    void setCurrent(int row, int col);
    // Makes (row, col) current and the selection that one cell.
    void collapseSelection(int row, int col);

    // The width a column has at least; with sharing on it may be shown wider.
    void setColWidthTwips(int col, int twips);
    void setColWidthPixels(int col, int pixels);
    // Makes the column at least as wide as the widest of `texts` in the grid's font and as the
    // longest word of its heading (headings wrap at their blanks), so that none is cut.
    void fitColWidth(int col, const QStringList& texts);
    // Makes every column as wide as the widest text it holds (a body cell, or a word of its
    // heading) and no wider, so that the texts shown decide the widths.
    void fitColsToTexts();
    // The width the column is shown at.
    int colWidthPixels(int col) const;
    // With sharing on, a grid wider than its columns need spreads the extra width over them,
    // in proportion to their widths, instead of leaving it empty on the right.
    void setColsShareExtraWidth(bool on);
    // The width the grid needs to show every column whole, its frame and a vertical scroll
    // bar included.
    int widthForAllCols() const;
    // With this on, the grid keeps the height that shows the heading row and every body row,
    // and adds the horizontal scroll bar's height whenever its columns are wider than it, so
    // that the bar never covers the last row.
    void setShowsAllRows(bool on);
    // Row 0 sets the heading row's height; any other row sets the height of every body row
    // (the grid keeps its body rows uniform, which keeps large schedules fast).
    void setRowHeightTwips(int row, int twips);

    // Alignment of the body cells of a column, and of its heading cell.
    void setColAlignment(int col, Qt::Alignment alignment);
    void setFixedAlignment(int col, Qt::Alignment alignment);

    // Key presses reach `handler` before the grid; returning true consumes the key.
    using KeyHandler = std::function<bool(QKeyEvent&)>;
    void setKeyPressHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }

    // While a Batch lives the grid does not repaint, so thousands of cells fill at once.
    class Batch {
    public:
        explicit Batch(MsGrid& grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MsGrid& m_grid;
        bool m_wasEnabled;
    };

    // Where the cell (row, col) shows in the table's viewport; empty for a heading cell, a
    // cell outside the grid or one scrolled out of sight.
    QRect cellRect(int row, int col) const;
    // The model's data of a cell (row 0 the headings) in one role, as the view asks for it.
    QVariant cellData(int row, int col, int role) const;

    // The plain values behind the grid's texts, which a copy gives instead of the texts: row i
    // of `table` stands behind grid row i + 1, and columnsOf[c] lists the table's columns
    // behind grid column c (none for a column without figures).
    struct CopySource {
        DataTable table;
        std::vector<std::vector<int>> columnsOf;
    };
    // Lets the user select cells, rows or the whole grid and copy them: Copy (Ctrl+C) and
    // Select All (Ctrl+A) join the grid's actions, which its context menu lists. `source` is
    // asked for the values at each copy.
    void enableCopy(std::function<CopySource()> source);
    // The values behind the selection: the table's columns behind the selected grid columns,
    // under their names, and a row for each selected grid row with values behind it; a cell
    // outside the selection is empty. Empty without a copy source.
    DataTable selectedData() const;
    // Puts selectedData on the clipboard as tab-separated text and as an HTML table, its figures
    // with the decimal mark of the default locale; leaves the clipboard alone when nothing with
    // values is selected.
    void copySelection();
    QAction* copyAction() const { return m_copyAction; }
    QAction* selectAllAction() const { return m_selectAllAction; }

    // The table view beneath, for what the adapter does not cover (focus, fonts, scrolling).
    QTableView* table() const { return m_table; }

signals:
    // The user or the program moved the current cell (row 0 is the heading row).
    void currentCellMoved(int row, int col);
    void gotFocus(Qt::FocusReason reason);
    void lostFocus(Qt::FocusReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the columns at their widths, spreading extra width when sharing is on.
    void spreadCols();
    // Sets the height that shows every row, when the grid keeps it.
    void fitHeightToRows();
    // The width that shows `widest` (a width in pixels of text) whole in a cell.
    int cellWidthFor(int widest) const;

    GridModel* m_model;
    QTableView* m_table;
    int m_headingCol = 0;         // column of the current cell while it is a heading cell
    bool m_quietCurrent = false;  // the current cell is being moved where no move is reported
    std::vector<int> m_colWidths; // the widths set, before any extra width is shared
    bool m_shareExtraWidth = false;
    bool m_showsAllRows = false;
    KeyHandler m_keyHandler;
    std::function<CopySource()> m_copySource;
    QAction* m_copyAction = nullptr;
    QAction* m_selectAllAction = nullptr;
};
