/*
 * A spreadsheet-like grid in which row 0 is the heading row and rows from 1 are the body:
 * GridModel keeps the headings apart from a row-major body array, and GridTable shows the body
 * with the headings in its horizontal header. MsGrid translates its row numbers by one for the
 * model, writes cells quietly and announces them once per call or range, with Batch stopping
 * repaints meanwhile. Base column widths live in m_colWidths; spreadCols applies them and may
 * share spare width, and fitHeightToRows fixes the height to show every row. Current-cell moves
 * are reported as currentCellMoved, with a heading column remembered in m_headingCol.
 */
#include "widgets/ms_grid.h"

#include "widgets/screen_parts.h"

#include "base/twips.h"
#include "widgets/colours_and_fonts.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

// The cell texts of the grid: the body row-major in one array, the headings beside it. The
// view reads texts, alignments, the fixed look and flags from here; nothing is stored per cell
// but its text.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

    // Counts body rows only; the heading row lives in the header, and a flat table has no child
    // rows.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_cols;
    }

    // An empty text gives an invalid variant rather than an empty string, so the view has nothing
    // to draw in that cell.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const int col = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            const QString& t = cell(index.row(), col);
            return t.isEmpty() ? QVariant() : QVariant(t);
        }
        // Every cell of a column shares that column's alignment.
        case Qt::TextAlignmentRole: return int(alignmentOf(col));
        // The fixed cells are grey with text that reads on grey; the others follow the
        // desktop's palette.
        case Qt::BackgroundRole:
            return col < m_fixedCols ? QVariant(QBrush(Look::Grey)) : QVariant();
        case Qt::ForegroundRole:
            return col < m_fixedCols ? QVariant(QBrush(Look::TextOn(Look::Grey))) : QVariant();
        default: return {};
        }
    }

    // The vertical header gets nothing. A heading has its own alignment only after
    // setHeadingAlignment; otherwise the header's default alignment applies.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_cols)
            return {};
        if (role == Qt::DisplayRole)
            return m_headings[std::size_t(section)];
        if (role == Qt::TextAlignmentRole && m_headAlign[std::size_t(section)])
            return int(*m_headAlign[std::size_t(section)]);
        return {};
    }

    // A fixed column looks like a heading and cannot be selected; it can still be current.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // No cell is ever editable; body cells can be selected, fixed cells only be current.
        if (!index.isValid())
            return Qt::NoItemFlags;
        if (index.column() < m_fixedCols)
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    int fixedCols() const { return m_fixedCols; }
    // Every row's background and text colour may change, so the whole table is announced.
    void setFixedCols(int n) {
        m_fixedCols = n;
        changedAll();
    }

    // Body row r, column c sits at r × m_cols + c: with three columns, body row 2, column 1 is
    // element 7. Callers keep row and column in range.
    const QString& cell(int bodyRow, int col) const {
        return m_cells[std::size_t(bodyRow) * std::size_t(m_cols) + std::size_t(col)];
    }
    // Writes a body cell without telling the view; the caller does that once for a range.
    void setCellQuietly(int bodyRow, int col, const QString& text) {
        m_cells[std::size_t(bodyRow) * std::size_t(m_cols) + std::size_t(col)] = text;
    }
    const QString& heading(int col) const { return m_headings[std::size_t(col)]; }
    void setHeadingQuietly(int col, const QString& text) { m_headings[std::size_t(col)] = text; }

    // An empty range emits nothing, so with no body rows changedAll's changedBody(0, 0, -1, …) is
    // skipped.
    void changedBody(int bodyRow1, int col1, int bodyRow2, int col2) {
        if (bodyRow1 <= bodyRow2 && col1 <= col2)
            emit dataChanged(index(bodyRow1, col1), index(bodyRow2, col2));
    }
    void changedHeadings(int col1, int col2) {
        if (col1 <= col2)
            emit headerDataChanged(Qt::Horizontal, col1, col2);
    }
    void changedAll() {
        changedHeadings(0, m_cols - 1);
        changedBody(0, 0, m_rows - 1, m_cols - 1);
    }

    // Body rows added at the end are empty; rows removed from the end take their texts along.
    void setBodyRows(int rows) {
        // Rows come and go only at the end, so resizing the row-major array keeps every remaining
        // row where it was; the begin and end calls let the view add or drop the rows.
        if (rows > m_rows) {
            beginInsertRows(QModelIndex(), m_rows, rows - 1);
            m_rows = rows;
            m_cells.resize(std::size_t(m_rows) * std::size_t(m_cols));
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows(QModelIndex(), rows, m_rows - 1);
            m_rows = rows;
            m_cells.resize(std::size_t(m_rows) * std::size_t(m_cols));
            endRemoveRows();
        }
    }

    // Columns added at the right are empty and left-aligned; the others keep their texts.
    void setCols(int cols) {
        if (cols == m_cols)
            return;
        const bool adding = cols > m_cols;
        if (adding)
            beginInsertColumns(QModelIndex(), m_cols, cols - 1);
        else
            beginRemoveColumns(QModelIndex(), cols, m_cols - 1);
        std::vector<QString> cells(std::size_t(m_rows) * std::size_t(cols));
        const int kept = std::min(cols, m_cols);
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < kept; ++c)
                cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] =
                    std::move(m_cells[std::size_t(r) * std::size_t(m_cols) + std::size_t(c)]);
        m_cells = std::move(cells);
        m_cols = cols;
        m_headings.resize(std::size_t(cols));
        // New columns start left-aligned, with no heading alignment of their own.
        m_colAlign.resize(std::size_t(cols), Qt::AlignLeft);
        m_headAlign.resize(std::size_t(cols));
        if (adding)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    // Only the alignment role is announced, for every body row of that column.
    void setColAlignment(int col, Qt::Alignment alignment) {
        m_colAlign[std::size_t(col)] = alignment;
        if (m_rows > 0)
            emit dataChanged(index(0, col), index(m_rows - 1, col), {Qt::TextAlignmentRole});
    }
    void setHeadingAlignment(int col, Qt::Alignment alignment) {
        m_headAlign[std::size_t(col)] = alignment;
        changedHeadings(col, col);
    }

private:
    // Keeps only the horizontal part of the column's alignment and always centres vertically:
    // AlignRight | AlignTop becomes AlignRight | AlignVCenter.
    Qt::Alignment alignmentOf(int col) const {
        return (m_colAlign[std::size_t(col)] & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    }

    int m_rows = 0;
    int m_cols = 0;
    int m_fixedCols = 0;
    std::vector<QString> m_cells;
    std::vector<QString> m_headings;
    std::vector<Qt::Alignment> m_colAlign;
    std::vector<std::optional<Qt::Alignment>> m_headAlign;
};

namespace {

class GridTable : public QTableView {
public:
    // The owner is also the table's parent, so the table is destroyed with the grid.
    explicit GridTable(MsGrid* owner) : QTableView(owner), m_owner(owner) {}
    // The grid going away: focus changes during its destruction are no longer reported.
    void detach() { m_owner = nullptr; }
    // The grid answers typed characters itself; a table would otherwise jump to the first row
    // whose text starts with the key.
    void keyboardSearch(const QString&) override {}

protected:
    // Reported after the table has settled its current cell, so that a handler that makes
    // another cell current has the last word.
    void focusInEvent(QFocusEvent* e) override {
        QTableView::focusInEvent(e);
        if (m_owner)
            emit m_owner->gotFocus(e->reason());
    }
    void focusOutEvent(QFocusEvent* e) override {
        QTableView::focusOutEvent(e);
        if (m_owner)
            emit m_owner->lostFocus(e->reason());
    }

private:
    // Cleared by detach, after which focus events are no longer passed on.
    MsGrid* m_owner;
};

} // namespace

// The model gets two columns before the table sees it.
MsGrid::MsGrid(QWidget* parent)
    : QWidget(parent), m_model(new GridModel(this)), m_table(new GridTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    // Focus given to the grid goes to the table, so the table's focus events carry the grid's
    // focus changes.
    setFocusProxy(m_table);
    setFocusPolicy(Qt::StrongFocus);
    NameAfterCaptionMadeBefore(this);

    m_model->setCols(2);
    m_table->setModel(m_model);
    m_table->setObjectName(QStringLiteral("GridTable"));
    // The grid shows texts only; cells are written through setText and the fill calls, never
    // edited in place.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false); // Tab leaves the grid, as in every other control
    m_table->setSortingEnabled(false);
    m_table->setWordWrap(false);
    m_table->setCornerButtonEnabled(false);

    // Every body row has the one default height, which is what fitHeightToRows multiplies by the
    // body row count.
    QHeaderView* rowsHeader = m_table->verticalHeader();
    rowsHeader->hide();
    rowsHeader->setMinimumSectionSize(1);
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->setDefaultSectionSize(TwipsToPixels(kDefaultRowHeightTwips));

    QHeaderView* heading = m_table->horizontalHeader();
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setStretchLastSection(false);
    heading->setMinimumSectionSize(1);
    heading->setDefaultSectionSize(TwipsToPixels(kDefaultColWidthTwips));
    heading->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // The heading row has a fixed height that setRowHeightTwips changes and fitHeightToRows adds
    // in.
    heading->setFixedHeight(TwipsToPixels(kDefaultHeadingHeightTwips));

    // The table is watched for key presses and resizes, its viewport for resizes that change the
    // room spreadCols shares.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    // No valid current cell stands for the heading row at m_headingCol; setCurrent sets
    // m_quietCurrent while it clears the current index so it can report the move once itself.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (m_quietCurrent)
                    return;
                if (!current.isValid())
                    emit currentCellMoved(0, m_headingCol);
                else
                    emit currentCellMoved(current.row() + 1, current.column());
            });
}

// Runs before the child table is destroyed: without it, focus leaving the table or its current
// cell changing during teardown would emit signals on a grid already being destroyed.
MsGrid::~MsGrid() {
    static_cast<GridTable*>(m_table)->detach();
    m_table->selectionModel()->disconnect(this);
}

// The heading row is always counted, so there is at least one row.
int MsGrid::rows() const {
    return m_model->rowCount() + 1;
}

// Counts below 1 leave only the heading row: setRows(10) makes nine body rows, setRows(0) none.
void MsGrid::setRows(int rows) {
    m_model->setBodyRows(std::max(rows, 1) - 1);
    fitHeightToRows();
}

int MsGrid::cols() const {
    return m_model->columnCount();
}

// New columns get the header's default width as their base width; a negative count gives no
// columns.
void MsGrid::setCols(int cols) {
    cols = std::max(cols, 0);
    m_model->setCols(cols);
    m_colWidths.resize(std::size_t(cols), m_table->horizontalHeader()->defaultSectionSize());
}

int MsGrid::fixedCols() const {
    return m_model->fixedCols();
}

void MsGrid::setFixedCols(int n) {
    m_model->setFixedCols(std::max(n, 0));
}

// A row or column out of range gives an empty text instead of failing.
QString MsGrid::text(int row, int col) const {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return {};
    return row == 0 ? m_model->heading(col) : m_model->cell(row - 1, col);
}

void MsGrid::setText(int row, int col, const QString& text) {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return;
    if (row == 0) {
        m_model->setHeadingQuietly(col, text);
        m_model->changedHeadings(col, col);
    } else {
        m_model->setCellQuietly(row - 1, col, text);
        m_model->changedBody(row - 1, col, row - 1, col);
    }
}

// The corners may come in any order and are clipped to the grid: fillRange(5, 3, 0, 1) writes the
// headings of columns 1 to 3 and body rows 1 to 5, that is model rows 0 to 4.
void MsGrid::fillRange(int row1, int col1, int row2, int col2, const QString& text) {
    if (row1 > row2)
        std::swap(row1, row2);
    if (col1 > col2)
        std::swap(col1, col2);
    row1 = std::max(row1, 0);
    col1 = std::max(col1, 0);
    row2 = std::min(row2, rows() - 1);
    col2 = std::min(col2, cols() - 1);
    if (row1 > row2 || col1 > col2)
        return;
    Batch batch(*this);
    for (int c = col1; c <= col2; ++c) {
        if (row1 == 0)
            m_model->setHeadingQuietly(c, text);
        for (int r = std::max(row1, 1); r <= row2; ++r)
            m_model->setCellQuietly(r - 1, c, text);
    }
    if (row1 == 0)
        m_model->changedHeadings(col1, col2);
    // When only the heading row was filled, this range ends at row -1 and nothing is announced for
    // the body.
    m_model->changedBody(std::max(row1, 1) - 1, col1, row2 - 1, col2);
}

// texts[0] holds the headings, which are all written, empty ones too; an empty body text leaves
// the cell as it was. Rows and columns beyond the grid are ignored.
void MsGrid::setRowTexts(const std::vector<QStringList>& texts) {
    const int rowCount = std::min(int(texts.size()), rows());
    if (rowCount == 0)
        return;
    Batch batch(*this);
    const int colCount = cols();
    for (int r = 0; r < rowCount; ++r) {
        const QStringList& row = texts[std::size_t(r)];
        for (int c = 0; c < std::min(int(row.size()), colCount); ++c) {
            if (r == 0)
                m_model->setHeadingQuietly(c, row[c]);
            else if (!row[c].isEmpty())
                m_model->setCellQuietly(r - 1, c, row[c]);
        }
    }
    m_model->changedHeadings(0, colCount - 1);
    // With only heading texts given, rowCount − 2 is −1 and no body change is announced.
    m_model->changedBody(0, 0, rowCount - 2, colCount - 1);
}

// No valid current cell counts as the heading row.
int MsGrid::row() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

// Reports the remembered heading column while the heading row is current.
int MsGrid::col() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.column() : m_headingCol;
}

// Out-of-range cells are ignored. A move into the heading row is reported only when the row or
// column really changed.
void MsGrid::setCurrent(int row, int col) {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return;
    if (row == 0) {
        // A heading cell cannot be the table's current item; remember its column instead.
        const bool moved = m_table->currentIndex().isValid() || m_headingCol != col;
        m_headingCol = col;
        m_quietCurrent = true;
        m_table->setCurrentIndex(QModelIndex());
        m_quietCurrent = false;
        if (moved)
            emit currentCellMoved(0, col);
        return;
    }
    // The cell is selected as well as made current, and the currentChanged connection reports it
    // in the grid's numbering.
    m_table->selectionModel()->setCurrentIndex(m_model->index(row - 1, col),
                                               QItemSelectionModel::SelectCurrent);
}

void MsGrid::collapseSelection(int row, int col) {
    m_table->clearSelection();
    setCurrent(row, col);
}

void MsGrid::setColWidthTwips(int col, int twips) {
    setColWidthPixels(col, TwipsToPixels(twips));
}

// Negative widths become 0; the height is refitted because the new total width may bring up or
// remove the horizontal scroll bar.
void MsGrid::setColWidthPixels(int col, int pixels) {
    if (col < 0 || col >= cols())
        return;
    m_colWidths.resize(std::size_t(cols()), m_table->horizontalHeader()->defaultSectionSize());
    m_colWidths[std::size_t(col)] = std::max(pixels, 0);
    spreadCols();
    fitHeightToRows();
}

// Only ever widens the column. Heading words are measured one by one since headings wrap, while
// the given texts are measured whole.
void MsGrid::fitColWidth(int col, const QStringList& texts) {
    if (col < 0 || col >= cols())
        return;
    const QFontMetrics body(m_table->font());
    const QFontMetrics heading(m_table->horizontalHeader()->font());
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, body.horizontalAdvance(t));
    for (const QString& word : text(0, col).split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, heading.horizontalAdvance(word));
    const int current =
        col < int(m_colWidths.size()) ? m_colWidths[std::size_t(col)] : m_table->columnWidth(col);
    setColWidthPixels(col, std::max(current, cellWidthFor(widest)));
}

// With a focus frame margin of 2, a text 100 pixels wide needs 100 + 2 × (2 + 1) + 2 = 108.
int MsGrid::cellWidthFor(int widest) const {
    // Room for the margins the cell draws its text within (the focus frame's and a pixel on
    // each side), its grid line and a pixel to spare.
    return widest + 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
}

// Unlike fitColWidth, this sets every base width afresh, so columns can also become narrower.
void MsGrid::fitColsToTexts() {
    const QFontMetrics body(m_table->font());
    const QFontMetrics heading(m_table->horizontalHeader()->font());
    const int count = cols();
    m_colWidths.resize(std::size_t(count));
    for (int c = 0; c < count; ++c) {
        int widest = 0;
        for (const QString& word : text(0, c).split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, heading.horizontalAdvance(word));
        // Only the longest texts can be the widest by much; measuring those keeps a schedule of
        // thousands of rows quick.
        qsizetype longest = 0;
        for (int r = 0; r + 1 < rows(); ++r)
            longest = std::max(longest, m_model->cell(r, c).size());
        for (int r = 0; r + 1 < rows(); ++r) {
            const QString& t = m_model->cell(r, c);
            // With the longest text at 12 characters, only texts of 10 characters or more are
            // measured.
            if (t.size() + 2 >= longest)
                widest = std::max(widest, body.horizontalAdvance(t));
        }
        m_colWidths[std::size_t(c)] = cellWidthFor(widest);
    }
    spreadCols();
    fitHeightToRows();
}

void MsGrid::setColsShareExtraWidth(bool on) {
    m_shareExtraWidth = on;
    spreadCols();
}

// Adds the base widths, not the shared ones, and always counts the vertical scroll bar, whether it
// shows or not.
int MsGrid::widthForAllCols() const {
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cols(); ++c)
        width +=
            c < int(m_colWidths.size()) ? m_colWidths[std::size_t(c)] : m_table->columnWidth(c);
    return width;
}

// Shares spare viewport width among the columns in proportion to their base widths: bases 100, 50,
// 50 with 300 pixels of room share 100, giving 50, 25 and the remaining 25, so 150, 75, 75.
void MsGrid::spreadCols() {
    const int count = cols();
    m_colWidths.resize(std::size_t(count), m_table->horizontalHeader()->defaultSectionSize());
    long long total = 0;
    for (int w : m_colWidths)
        total += w;
    const int room = m_table->viewport()->width();
    // Nothing is shared unless sharing is on and the viewport is wider than the total of the base
    // widths.
    const int extra = m_shareExtraWidth && total > 0 && room > total ? int(room - total) : 0;
    int given = 0;
    for (int c = 0; c < count; ++c) {
        const int base = m_colWidths[std::size_t(c)];
        // The last column takes what rounding left over, so the columns fill the grid.
        const int share =
            c == count - 1 ? extra - given : int((long long)extra * base / std::max(total, 1LL));
        given += share;
        // Widths are set only when they differ, so refitting after a resize leaves unchanged
        // columns alone.
        if (m_table->columnWidth(c) != base + share)
            m_table->setColumnWidth(c, base + share);
    }
}

void MsGrid::setShowsAllRows(bool on) {
    m_showsAllRows = on;
    fitHeightToRows();
}

// The height is the frame, the heading row and every body row at the default row height, plus the
// horizontal scroll bar when the base widths exceed the table's inside width.
void MsGrid::fitHeightToRows() {
    if (!m_showsAllRows)
        return;
    const int frame = 2 * m_table->frameWidth();
    int columns = 0;
    for (int c = 0; c < cols(); ++c)
        columns +=
            c < int(m_colWidths.size()) ? m_colWidths[std::size_t(c)] : m_table->columnWidth(c);
    const bool scrolls = columns > m_table->width() - frame;
    const int height = frame + m_table->horizontalHeader()->height() +
                       (rows() - 1) * m_table->verticalHeader()->defaultSectionSize() +
                       (scrolls ? m_table->horizontalScrollBar()->sizeHint().height() : 0);
    if (height != this->height() || maximumHeight() != height)
        setFixedHeight(height);
}

// The table's actual width, shared extra included, which can be wider than the base width kept for
// the column.
int MsGrid::colWidthPixels(int col) const {
    return m_table->columnWidth(col);
}

// Row 0 sets the heading row's height; any other row number sets the height of every body row,
// never less than a pixel.
void MsGrid::setRowHeightTwips(int row, int twips) {
    const int pixels = std::max(TwipsToPixels(twips), 1);
    if (row == 0)
        m_table->horizontalHeader()->setFixedHeight(pixels);
    else
        m_table->verticalHeader()->setDefaultSectionSize(pixels);
    fitHeightToRows();
}

void MsGrid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols())
        return;
    m_model->setColAlignment(col, alignment);
}

void MsGrid::setFixedAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols())
        return;
    // Headings of two words wrap onto two lines within the heading row's height.
    m_model->setHeadingAlignment(col,
                                 alignment | Qt::AlignVCenter | Qt::Alignment(Qt::TextWordWrap));
}

// Only body cells have a rectangle, in the table's viewport coordinates; the heading row and
// out-of-range cells give an empty one.
QRect MsGrid::cellRect(int row, int col) const {
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return {};
    return m_table->visualRect(m_model->index(row - 1, col));
}

// Heading cells answer through headerData, so only their text and alignment come back.
QVariant MsGrid::cellData(int row, int col, int role) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    if (row == 0)
        return m_model->headerData(col, Qt::Horizontal, role);
    return m_model->data(m_model->index(row - 1, col), role);
}

// A key press goes to the key handler first, and returning true there keeps it from the table;
// resizes re-share column widths and refit the height.
bool MsGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize && m_shareExtraWidth)
        spreadCols();
    if (watched == m_table && event->type() == QEvent::Resize)
        fitHeightToRows();
    if (watched == m_table) {
        if (event->type() == QEvent::KeyPress && m_keyHandler &&
            m_keyHandler(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Repaints come back only if they were on when the batch began, so a batch inside another leaves
// them off until the outer one ends.
MsGrid::Batch::Batch(MsGrid& grid) : m_grid(grid), m_wasEnabled(grid.m_table->updatesEnabled()) {
    m_grid.m_table->setUpdatesEnabled(false);
}

MsGrid::Batch::~Batch() {
    if (m_wasEnabled)
        m_grid.m_table->setUpdatesEnabled(true);
}
