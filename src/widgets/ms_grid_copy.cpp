// The grid's copying: the cells the user selects, as the plain figures of the table the screen
// says the grid shows, go to the clipboard as tab-separated text and as an HTML table. Stands
// apart from the grid's layout and painting; it reads only the selection and the copy source.

#include "widgets/ms_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QTableView>
#include <set>

void MsGrid::enableCopy(std::function<CopySource()> source) {
    m_copySource = std::move(source);
    if (m_copyAction)
        return;
    // Blocks of cells, several with Ctrl, whole rows by dragging across them.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The keyboard focus is on the table inside the grid, so the shortcuts hold for the grid
    // and its children.
    m_copyAction = new QAction(QStringLiteral("&Copy"), this);
    m_copyAction->setObjectName(QStringLiteral("CopyAction"));
    m_copyAction->setShortcut(QKeySequence::Copy);
    m_copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copyAction, &QAction::triggered, this, &MsGrid::copySelection);
    addAction(m_copyAction);
    m_selectAllAction = new QAction(QStringLiteral("Select &All"), this);
    m_selectAllAction->setObjectName(QStringLiteral("SelectAllAction"));
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    m_selectAllAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_selectAllAction, &QAction::triggered, m_table, &QTableView::selectAll);
    addAction(m_selectAllAction);
}

DataTable MsGrid::selectedData() const {
    if (!m_copySource)
        return {};
    std::set<std::pair<int, int>> cells; // (body row, column)
    std::set<int> bodyRows;
    std::set<int> gridCols;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes()) {
        cells.insert({index.row(), index.column()});
        bodyRows.insert(index.row());
        gridCols.insert(index.column());
    }
    if (cells.empty())
        return {};
    const CopySource source = m_copySource();
    const auto columnsOf = [&source](int col) -> const std::vector<int>& {
        static const std::vector<int> none;
        return col < int(source.columnsOf.size()) ? source.columnsOf[std::size_t(col)] : none;
    };
    DataTable out;
    for (int col : gridCols)
        for (int c : columnsOf(col))
            out.columns << source.table.columns.value(c);
    if (out.columns.isEmpty())
        return {};
    for (int bodyRow : bodyRows) {
        if (bodyRow >= int(source.table.rows.size()))
            break;
        const QStringList& values = source.table.rows[std::size_t(bodyRow)];
        QStringList row;
        bool any = false;
        for (int col : gridCols) {
            const bool selected = cells.count({bodyRow, col}) > 0;
            for (int c : columnsOf(col)) {
                row << (selected ? values.value(c) : QString());
                any = any || selected;
            }
        }
        if (any)
            out.rows.push_back(row);
    }
    if (out.rows.empty())
        return {};
    return out;
}

void MsGrid::copySelection() {
    // The figures go to the user's own spreadsheet, which reads numbers in the desktop's
    // locale.
    const DataTable data = WithDecimalMark(selectedData(), QLocale().decimalPoint());
    if (data.columns.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setText(TabSeparatedText(data));
    mime->setHtml(HtmlTableText(data));
    QGuiApplication::clipboard()->setMimeData(mime);
}
