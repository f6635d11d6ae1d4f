/*
 * Turns a QTableWidget into a grid addressed by row and column, where row 0 is the heading row.
 * Heading texts live in the table's horizontal header items, and grid row r lives in table row r −
 * 1, so rows() is the table's row count plus one. Leading fixed columns are grey and unselectable
 * all the way down. Column widths are kept in m_colWidths, and the spare width of the viewport can
 * be shared out among them. The owner receives keys through m_keyHandler and focus changes through
 * signals. Bulk changes run inside a Batch, which holds off painting, and bulk text writes block
 * model signals and send a single change notice afterwards.
 */
#include "app/ms_grid.h"

#include "app/twips.h"

#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QColor kFixedCellColour(0xC0, 0xC0, 0xC0);

class GridTable : public QTableWidget {
public:
    explicit GridTable(MsGrid* owner) : QTableWidget(owner), m_owner(owner) {}
    // The grid going away: focus changes during its destruction are no longer reported.
    void detach() { m_owner = nullptr; }
    // The grid answers typed characters itself; a table widget would otherwise jump to the
    // first row whose text starts with the key.
    void keyboardSearch(const QString&) override {}

protected:
    // Reported after the table has settled its current cell, so that a handler that makes
    // another cell current has the last word.
    void focusInEvent(QFocusEvent* e) override {
        QTableWidget::focusInEvent(e);
        if (m_owner)
            emit m_owner->gotFocus();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QTableWidget::focusOutEvent(e);
        if (m_owner)
            emit m_owner->lostFocus();
    }

private:
    MsGrid* m_owner;
};

} // namespace

MsGrid::MsGrid(QWidget* parent) : QWidget(parent), m_table(new GridTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);
    setFocusPolicy(Qt::StrongFocus);

    m_table->setObjectName(QStringLiteral("GridTable"));
    m_table->setColumnCount(2);
    // One table row plus the heading, so rows() reports 2 at the start.
    m_table->setRowCount(1);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false); // Tab leaves the grid, as in every other control
    m_table->setSortingEnabled(false);
    m_table->setWordWrap(false);
    m_table->setCornerButtonEnabled(false);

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
    heading->setFixedHeight(TwipsToPixels(kDefaultHeadingHeightTwips));

    // m_colAlign needs an entry for every column, since alignmentOf indexes it without a check;
    // setCols keeps it in step with the column count.
    m_colAlign.assign(2, Qt::AlignLeft);
    for (int c = 0; c < 2; ++c)
        m_table->setHorizontalHeaderItem(c, new QTableWidgetItem());

    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    // The table reports row −1 when no body cell is current; that is reported as the heading row,
    // and the column setCurrent remembered is used when the table has no column either. Body rows
    // are shifted by one into grid numbering.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (row < 0)
            emit currentCellMoved(0, col < 0 ? m_headingCol : col);
        else
            emit currentCellMoved(row + 1, col);
    });
}

MsGrid::~MsGrid() {
    // Detaching before the table is destroyed as a child stops focus-out signals during teardown;
    // disconnect drops the lambda that captures this.
    static_cast<GridTable*>(m_table)->detach();
    m_table->disconnect(this);
}

int MsGrid::rows() const {
    return m_table->rowCount() + 1;
}

void MsGrid::setRows(int rows) {
    const int before = m_table->rowCount();
    // rows 5 gives four table rows, and 0 or 1 leaves the heading row alone. Fixed cells are added
    // only from the old count on, so shrinking adds none.
    m_table->setRowCount(std::max(rows, 1) - 1);
    fixEmptyCells(before);
}

int MsGrid::cols() const {
    return m_table->columnCount();
}

void MsGrid::setCols(int cols) {
    cols = std::max(cols, 0);
    const int before = m_table->columnCount();
    m_table->setColumnCount(cols);
    m_colAlign.resize(std::size_t(cols), Qt::AlignLeft);
    // New columns start left-aligned at the default width; the whole vector is refitted later by
    // spreadCols.
    m_colWidths.resize(std::size_t(cols), m_table->horizontalHeader()->defaultSectionSize());
    for (int c = before; c < cols; ++c)
        m_table->setHorizontalHeaderItem(c, new QTableWidgetItem());
    // New columns need fixed cells in every row, so the fill starts at row 0.
    fixEmptyCells(0);
}

void MsGrid::setFixedCols(int n) {
    m_fixedCols = std::max(n, 0);
    for (int r = 0; r < m_table->rowCount(); ++r)
        for (int c = 0; c < std::min(m_fixedCols, cols()); ++c)
            if (QTableWidgetItem* item = m_table->item(r, c))
                applyFixedLook(item);
    fixEmptyCells(0);
}

void MsGrid::fixEmptyCells(int fromBodyRow) {
    // A fixed column is grey and unselectable all the way down, also in rows that hold no
    // text (the editor's rows below the last year), not only where a text was written.
    const int fixed = std::min(m_fixedCols, cols());
    if (fixed == 0)
        return;
    // The Batch holds off painting while many items may be created.
    Batch batch(*this);
    for (int r = std::max(fromBodyRow, 0); r < m_table->rowCount(); ++r)
        for (int c = 0; c < fixed; ++c)
            if (!m_table->item(r, c))
                m_table->setItem(r, c, newItem(c, QString()));
}

QString MsGrid::text(int row, int col) const {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return {};
    const QTableWidgetItem* item =
        row == 0 ? m_table->horizontalHeaderItem(col) : m_table->item(row - 1, col);
    return item ? item->text() : QString();
}

void MsGrid::setText(int row, int col, const QString& text) {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return;
    if (row == 0) {
        QTableWidgetItem* head = m_table->horizontalHeaderItem(col);
        if (!head) {
            head = new QTableWidgetItem();
            m_table->setHorizontalHeaderItem(col, head);
        }
        head->setText(text);
        return;
    }
    if (QTableWidgetItem* item = m_table->item(row - 1, col)) {
        item->setText(text);
        return;
    }
    // An empty text written to a cell without an item creates nothing, so blank body cells stay
    // without items unless fixEmptyCells made them.
    if (!text.isEmpty())
        m_table->setItem(row - 1, col, newItem(col, text));
}

void MsGrid::fillRange(int row1, int col1, int row2, int col2, const QString& text) {
    // Corners may come in any order and are clipped to the grid: fillRange(3, 2, 1, 0) covers rows
    // 1 to 3 and columns 0 to 2.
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
    QAbstractItemModel* model = m_table->model();
    {
        const QSignalBlocker quiet(model);
        for (int r = row1; r <= row2; ++r)
            for (int c = col1; c <= col2; ++c)
                setText(r, c, text);
    }
    // The model was silent, so the view is told once: a header change if row 0 was in range, and a
    // data change over table rows max(row1, 1) − 1 to row2 − 1. Rows 0 to 3 give a header notice
    // plus table rows 0 to 2.
    if (row1 == 0)
        emit model->headerDataChanged(Qt::Horizontal, col1, col2);
    if (row2 >= 1)
        emit model->dataChanged(model->index(std::max(row1, 1) - 1, col1),
                                model->index(row2 - 1, col2));
}

void MsGrid::setRowTexts(const std::vector<QStringList>& texts) {
    // texts[0] is the heading row, and rows past the end of the grid are ignored. In the heading
    // every given string is written, empty ones included; in the body an empty string leaves the
    // cell's text as it was.
    const int rowCount = std::min(int(texts.size()), rows());
    if (rowCount == 0)
        return;
    Batch batch(*this);
    QAbstractItemModel* model = m_table->model();
    {
        const QSignalBlocker quiet(model);
        for (int r = 0; r < rowCount; ++r) {
            const QStringList& row = texts[std::size_t(r)];
            for (int c = 0; c < std::min(int(row.size()), cols()); ++c)
                if (r == 0 || !row[c].isEmpty())
                    setText(r, c, row[c]);
        }
    }
    emit model->headerDataChanged(Qt::Horizontal, 0, cols() - 1);
    if (rowCount > 1)
        emit model->dataChanged(model->index(0, 0), model->index(rowCount - 2, cols() - 1));
}

int MsGrid::row() const {
    const int r = m_table->currentRow();
    // No current body cell means the heading row.
    return r < 0 ? 0 : r + 1;
}

int MsGrid::col() const {
    if (m_table->currentRow() < 0)
        return m_headingCol;
    return m_table->currentColumn();
}

void MsGrid::setCurrent(int row, int col) {
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return;
    if (row == 0) {
        // A heading cell cannot be the table's current item; remember its column instead.
        const bool moved = m_table->currentRow() >= 0 || m_headingCol != col;
        m_headingCol = col;
        QSignalBlocker block(m_table);
        m_table->setCurrentIndex(QModelIndex());
        if (moved)
            emit currentCellMoved(0, col);
        return;
    }
    // Body cells report their move through the currentCellChanged lambda.
    m_table->setCurrentCell(row - 1, col);
}

void MsGrid::collapseSelection(int row, int col) {
    m_table->clearSelection();
    setCurrent(row, col);
}

void MsGrid::setColWidthTwips(int col, int twips) {
    setColWidthPixels(col, TwipsToPixels(twips));
}

void MsGrid::setColWidthPixels(int col, int pixels) {
    if (col < 0 || col >= cols())
        return;
    // The vector is resized first because setCols may not have been called since columns were
    // added.
    m_colWidths.resize(std::size_t(cols()), m_table->horizontalHeader()->defaultSectionSize());
    m_colWidths[std::size_t(col)] = std::max(pixels, 0);
    spreadCols();
}

void MsGrid::fitColWidth(int col, const QStringList& texts) {
    if (col < 0 || col >= cols())
        return;
    // Only widens: the new width is the larger of the current width and the widest text plus
    // padding. Heading text is measured word by word, since headings wrap at spaces.
    const QFontMetrics body(m_table->font());
    const QFontMetrics heading(m_table->horizontalHeader()->font());
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, body.horizontalAdvance(t));
    for (const QString& word : text(0, col).split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, heading.horizontalAdvance(word));
    // Room for the cell's margins and its grid line beside the text.
    const int padding = 2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    const int current =
        col < int(m_colWidths.size()) ? m_colWidths[std::size_t(col)] : m_table->columnWidth(col);
    setColWidthPixels(col, std::max(current, widest + padding));
}

void MsGrid::setColsShareExtraWidth(bool on) {
    m_shareExtraWidth = on;
    spreadCols();
}

int MsGrid::widthForAllCols() const {
    // The frame on both sides and a vertical scroll bar's width, plus each column's base width
    // (not the share of extra width it holds now).
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cols(); ++c)
        width +=
            c < int(m_colWidths.size()) ? m_colWidths[std::size_t(c)] : m_table->columnWidth(c);
    return width;
}

void MsGrid::spreadCols() {
    const int count = cols();
    m_colWidths.resize(std::size_t(count), m_table->horizontalHeader()->defaultSectionSize());
    long long total = 0;
    for (int w : m_colWidths)
        total += w;
    const int room = m_table->viewport()->width();
    // Extra width is shared only when sharing is on and the viewport is wider than the sum of the
    // base widths. Otherwise every column gets its base width.
    const int extra = m_shareExtraWidth && total > 0 && room > total ? int(room - total) : 0;
    int given = 0;
    for (int c = 0; c < count; ++c) {
        const int base = m_colWidths[std::size_t(c)];
        // The last column takes what rounding left over, so the columns fill the grid.
        const int share =
            c == count - 1 ? extra - given : int((long long)extra * base / std::max(total, 1LL));
        given += share;
        // Unchanged widths are skipped to spare needless relayouts.
        if (m_table->columnWidth(c) != base + share)
            m_table->setColumnWidth(c, base + share);
    }
}

int MsGrid::colWidthPixels(int col) const {
    return m_table->columnWidth(col);
}

void MsGrid::setRowHeightTwips(int row, int twips) {
    // Row 0 sets the heading's height; any other row number sets the height of every body row.
    const int pixels = std::max(TwipsToPixels(twips), 1);
    if (row == 0)
        m_table->horizontalHeader()->setFixedHeight(pixels);
    else
        m_table->verticalHeader()->setDefaultSectionSize(pixels);
}

void MsGrid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols())
        return;
    m_colAlign[std::size_t(col)] = alignment;
    Batch batch(*this);
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (QTableWidgetItem* item = m_table->item(r, col))
            item->setTextAlignment(alignmentOf(col));
}

void MsGrid::setFixedAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols())
        return;
    QTableWidgetItem* head = m_table->horizontalHeaderItem(col);
    if (!head) {
        head = new QTableWidgetItem();
        m_table->setHorizontalHeaderItem(col, head);
    }
    // Headings of two words wrap onto two lines within the heading row's height.
    head->setTextAlignment(alignment | Qt::AlignVCenter | Qt::Alignment(Qt::TextWordWrap));
}

Qt::Alignment MsGrid::alignmentOf(int col) const {
    // Only the horizontal part of the stored alignment is kept; body text is always centred
    // vertically.
    const Qt::Alignment horizontal = m_colAlign[std::size_t(col)] & Qt::AlignHorizontal_Mask;
    return horizontal | Qt::AlignVCenter;
}

QTableWidgetItem* MsGrid::newItem(int col, const QString& text) const {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignmentOf(col));
    if (col < m_fixedCols)
        applyFixedLook(item);
    return item;
}

void MsGrid::applyFixedLook(QTableWidgetItem* item) const {
    // Leaving only ItemIsEnabled makes the cell neither selectable nor editable.
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QBrush(kFixedCellColour));
}

bool MsGrid::eventFilter(QObject* watched, QEvent* event) {
    // The viewport's width is the room spreadCols divides, so a resize reshares it.
    if (watched == m_table->viewport() && event->type() == QEvent::Resize && m_shareExtraWidth)
        spreadCols();
    if (watched == m_table) {
        // A handler returning true consumes the key before the table sees it; false lets the table
        // handle it as usual.
        if (event->type() == QEvent::KeyPress && m_keyHandler &&
            m_keyHandler(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The earlier state is remembered so that nested batches work: an inner Batch finds updates
// already off and leaves them off when it ends, so only the outermost one turns painting back on.
MsGrid::Batch::Batch(MsGrid& grid) : m_grid(grid), m_wasEnabled(grid.m_table->updatesEnabled()) {
    m_grid.m_table->setUpdatesEnabled(false);
}

MsGrid::Batch::~Batch() {
    if (m_wasEnabled)
        m_grid.m_table->setUpdatesEnabled(true);
}
