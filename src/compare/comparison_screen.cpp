#include "compare/comparison_screen.h"

#include "base/format_mask.h"
#include "base/messages.h"
#include "base/twips.h"
#include "compare/comparison_data.h"
#include "compare/comparison_file.h"
#include "compare/comparison_help_text.h"
#include "compare/comparison_printout.h"
#include "dialogs/additional_payments_editor.h"
#include "dialogs/days_in_year_dialog.h"
#include "dialogs/export_csv.h"
#include "graphs/graph_data.h"
#include "graphs/graph_screen.h"
#include "tables/loan_state.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_engine.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/loan_input_panel.h"
#include "widgets/message_box.h"
#include "widgets/ms_grid.h"
#include "widgets/quick_help_panel.h"
#include "widgets/screen_host.h"
#include "widgets/screen_parts.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr float kYearsLimit = 40.0f;
constexpr int kRateWidth = 15; // an entered rate, right-aligned before its percent sign
constexpr int kUpperRows = kComparisonRowsShown; // the heading row and 12 rows
constexpr int kUpperHeadingTwips = 660;          // three lines of heading
constexpr int kLowerHeadingTwips = 220;
constexpr int kInputColumnPixels = 136; // the yellow boxes and their captions

// The widest text a column of the upper grid shows for any row: a text of its own, or an
// amount with the currency symbol, no larger than a principal can be or up to the widest
// amount shown whole.
enum class Widest { Text, Principal, Amount };

struct UpperColumn {
    const char16_t* heading;
    Qt::Alignment alignment;
    Widest widest;
    const char16_t* text;
};

constexpr UpperColumn kUpperColumns[kRowTextColumns] = {
    {u"Row, Days Compound Frequency", Qt::AlignCenter, Widest::Text, u"12 Norm M w(a)  "},
    {u"Amort- ization Period", Qt::AlignCenter, Widest::Text, u"40"},
    {u"Retired at end of Year", Qt::AlignCenter, Widest::Text, u"*40.00"},
    {u"Number Annual Paymts", Qt::AlignCenter, Widest::Text, u"52 "},
    {u"  Amount     of    Mortgage", Qt::AlignRight | Qt::AlignVCenter, Widest::Principal, u""},
    {u"Annual Interest Rate", Qt::AlignRight | Qt::AlignVCenter, Widest::Text, u"10.125"},
    {u" Principal  + Interest  Payment", Qt::AlignRight | Qt::AlignVCenter, Widest::Amount, u""},
    {u"Total     Interest  Payments", Qt::AlignRight | Qt::AlignVCenter, Widest::Amount, u""},
};

QString widestText(const UpperColumn& column, const QString& symbol) {
    switch (column.widest) {
    case Widest::Principal: return symbol + kWidestPrincipalText.toString();
    case Widest::Amount: return symbol + kWidestAmountText.toString();
    case Widest::Text: break;
    }
    return QString::fromUtf16(column.text);
}

// The lower table's columns come in pairs: year and month, then the amount (an additional
// payment, below what a principal can be); at least these widths, wider when the grid's font
// needs it.
constexpr int kLowerWhenTwips = 760;
constexpr int kLowerAmountTwips = 1000;
constexpr QStringView kLowerWidestWhen = u" Yr. Mth";

} // namespace

ComparisonScreen::ComparisonScreen(ProgramState& state, ScreenHost& host, QWidget* parent)
    : CalculatorFrame(state, host, parent), m_comparison(std::make_unique<Comparison>()) {
    setObjectName(QStringLiteral("ComparisonScreen"));
    buildControls();
    wireEntries();
    loadDefaults();
}

ComparisonScreen::~ComparisonScreen() = default;

void ComparisonScreen::buildControls() {
    setFont(StandardBoldFont());

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    body->addWidget(inputColumn(), 1);
    body->addLayout(buildTables(), 4);

    makeCommandButtons(QStringLiteral("&Print"));
    makeQuickHelp({comparisonGrid, paymentsAppliedCaption, paymentsGrid}, principalBox);
    layOutFrame(body);
    setTabOrderThenCommands({principalBox, rateBox, termBox, compoundingBox, frequencyBox,
                             additionalPaymentsButton, daysInYearButton, comparisonGrid,
                             paymentsGrid});

    buildRowCommands();
    connect(additionalPaymentsButton, &QPushButton::clicked, this,
            &ComparisonScreen::onAdditionalPayments);
    connect(daysInYearButton, &QPushButton::clicked, this, &ComparisonScreen::onDaysInYear);
}

// Left: the two result labels of the last calculation, then the yellow boxes, each under its
// caption, in the order the quick help describes them, and the two dialog buttons.
QLayout* ComparisonScreen::buildInputs() {
    daysCaption = NewCaption(this, "daysCaption", QStringLiteral(" Days     in year."));
    daysLabel = NewResultLabel(this, "daysLabel");
    daysLabel->setAlignment(Qt::AlignCenter);
    SetTextColour(daysLabel, Look::Red);
    rateFactorCaption =
        NewCaption(this, "rateFactorCaption", QStringLiteral(" Interest        rate factor."));
    rateFactorLabel = NewResultLabel(this, "rateFactorLabel");
    rateFactorLabel->setAlignment(Qt::AlignCenter);

    m_inputs = std::make_unique<LoanInputPanel>(m_state, this, TermUnit::Years);
    principalBox = m_inputs->principal;
    rateBox = m_inputs->rate;
    termBox = m_inputs->term;
    compoundingBox = m_inputs->compounding;
    frequencyBox = m_inputs->frequency;
    principalCaption =
        NewCaption(this, "principalCaption", QStringLiteral(" Principal amount of    mortgage."));
    rateCaption =
        NewCaption(this, "rateCaption", QStringLiteral(" Annual interest          rate(%)"));
    termCaption =
        NewCaption(this, "termCaption", QStringLiteral(" Amortization period    in years."));
    compoundingCaption = NewCaption(this, "compoundingCaption",
                                    QStringLiteral(" Interest compound     periods per year."));
    frequencyCaption = NewCaption(this, "frequencyCaption",
                                  QStringLiteral(" Frequency and type   of each payment."));
    MakeRoomFor(principalBox, m_state.CurrencySymbol + kWidestPrincipalText.toString());
    additionalPaymentsButton =
        NewButton(this, "additionalPaymentsButton", QStringLiteral("&Additional Payments"));
    daysInYearButton = NewButton(this, "daysInYearButton", QStringLiteral("&Days in Year"));

    auto* labels = new QGridLayout;
    labels->setSpacing(1);
    labels->setColumnStretch(0, 4);
    labels->setColumnStretch(1, 5);
    labels->addWidget(daysCaption, 0, 0);
    labels->addWidget(daysLabel, 1, 0);
    labels->addWidget(rateFactorCaption, 0, 1);
    labels->addWidget(rateFactorLabel, 1, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(1);
    left->addLayout(labels);
    left->addSpacing(3);
    const std::pair<QLabel*, QWidget*> boxes[] = {{principalCaption, principalBox},
                                                  {rateCaption, rateBox},
                                                  {termCaption, termBox},
                                                  {compoundingCaption, compoundingBox},
                                                  {frequencyCaption, frequencyBox}};
    for (const auto& [caption, box] : boxes) {
        NameAfterCaption(box, caption);
        left->addWidget(caption);
        left->addWidget(box);
    }
    // The buttons keep the rhythm of the boxes above, a caption's height apart, where the
    // window has the room: the quick help's remarks on the frequency and on additional
    // payments run to several lines, and this lets the next remark sit beside its button.
    const int captionHeight = frequencyCaption->sizeHint().height();
    AddRoomForRemark(left, captionHeight);
    left->addWidget(additionalPaymentsButton);
    AddRoomForRemark(left, captionHeight);
    left->addWidget(daysInYearButton);
    left->addStretch(1);
    return left;
}

// The inputs keep a narrow column of their own that grows a little with the window, so that
// the tables get the most.
QWidget* ComparisonScreen::inputColumn() {
    auto* column = new QWidget(this);
    QLayout* inputs = buildInputs();
    inputs->setContentsMargins(0, 0, 0, 0);
    column->setLayout(inputs);
    column->setMinimumWidth(kInputColumnPixels);
    return column;
}

// Right: the upper table, its caption and the lower table, or the help panel in their place.
QLayout* ComparisonScreen::buildTables() {
    comparisonGrid = new MsGrid(this);
    comparisonGrid->setObjectName(QStringLiteral("comparisonGrid"));
    SetReaderName(comparisonGrid, QStringLiteral("Mortgages compared"));
    paymentsAppliedCaption = NewCaption(this, "paymentsAppliedCaption",
                                        QStringLiteral("*  Additional  Payments  Applied"));
    paymentsAppliedCaption->setAlignment(Qt::AlignCenter);
    paymentsGrid = new MsGrid(this);
    paymentsGrid->setObjectName(QStringLiteral("paymentsGrid"));
    for (MsGrid* grid : {comparisonGrid, paymentsGrid}) {
        grid->setFont(GridFont());
        grid->table()->horizontalHeader()->setFont(GridFont());
    }
    // Copies give the comparison's figures as plain values. The upper table exports a row per
    // mortgage, the lower one the additional payments applied; both files are named after the
    // first mortgage.
    comparisonGrid->enableCopy([this] {
        return MsGrid::CopySource{ComparisonDataTable(*m_comparison),
                                  ComparisonDataColumnsOfGrid()};
    });
    paymentsGrid->enableCopy([this] {
        return MsGrid::CopySource{
            AppliedPaymentsDataTable(*m_comparison),
            AppliedPaymentsDataColumnsOfGrid(*m_comparison, paymentsGrid->cols())};
    });
    for (MsGrid* grid : {comparisonGrid, paymentsGrid}) {
        const bool lists = grid == paymentsGrid;
        AddExportCsvAction(*grid, [this, lists]() -> std::optional<CsvExport> {
            if (m_comparison->RowCount == 0)
                return std::nullopt;
            const DataTable rows = ComparisonDataTable(*m_comparison);
            const QStringList& first = rows.rows.front();
            if (!lists)
                return CsvExport{rows, first[1].toDouble(), first[2].toFloat(), QString()};
            return CsvExport{AppliedPaymentsListTable(*m_comparison), first[1].toDouble(),
                             first[2].toFloat(), QStringLiteral(" additional payments")};
        });
    }
    makeHelpTextAndNote(this);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(roundingNote, 0);
    right->addWidget(comparisonGrid, 0);
    right->addWidget(paymentsAppliedCaption, 0);
    right->addWidget(paymentsGrid, 1);
    right->addWidget(helpText, 1);
    return right;
}

// The upper grid's commands on a row: its context menu is made of the grid's own actions,
// so that other commands on the grid join the same menu.
void ComparisonScreen::buildRowCommands() {
    removeRowAction = new QAction(QStringLiteral("&Remove Row"), comparisonGrid);
    removeRowAction->setObjectName(QStringLiteral("removeRowAction"));
    useInputsAction = new QAction(QStringLiteral("&Use These Inputs"), comparisonGrid);
    useInputsAction->setObjectName(QStringLiteral("useInputsAction"));
    comparisonGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    comparisonGrid->addAction(removeRowAction);
    comparisonGrid->addAction(useInputsAction);
    connect(removeRowAction, &QAction::triggered, this,
            [this] { removeRow(comparisonGrid->row()); });
    connect(useInputsAction, &QAction::triggered, this,
            [this] { useRowInputs(comparisonGrid->row()); });
    connect(comparisonGrid, &MsGrid::currentCellMoved, this, &ComparisonScreen::updateRowCommands);
    connect(comparisonGrid->table(), &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { useRowInputs(index.row() + 1); });
    comparisonGrid->setKeyPressHandler([this](QKeyEvent& key) {
        if (key.modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (key.key()) {
        case Qt::Key_Delete: removeRow(comparisonGrid->row()); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: useRowInputs(comparisonGrid->row()); return true;
        default: return false;
        }
    });
}

void ComparisonScreen::updateRowCommands() {
    const int row = comparisonGrid->row();
    const bool onARow = row >= 1 && row <= m_comparison->RowCount;
    removeRowAction->setEnabled(onARow);
    useInputsAction->setEnabled(onARow);
}

void ComparisonScreen::updateRoundingNote() {
    roundingNote->setVisible(ComparisonRoundsToCents(*m_comparison, m_state));
}

void ComparisonScreen::wireEntries() {
    // A term picked from the list discards the additional payments at once; the list pick
    // itself runs the change step.
    m_inputs->wire(calculateButton,
                   {[this] { onInputChanged(); }, kRateWidth, [this] { acceptTerm(); },
                    [this] { leaveTerm(); }, [this] { ClearAdditionalPayments(m_state); }});
}

void ComparisonScreen::loadDefaults() {
    m_host.setCaption(QStringLiteral(" Mortgage Comparison Tables"));
    setWindowTitle(QStringLiteral("Mortgage Comparisons"));

    // Every visit starts from fresh tables; additional payments entered elsewhere are not
    // carried over.
    StartComparisonState(m_state);
    *m_comparison = Comparison{};
    layOutUpperGrid();
    layOutLowerGrid();
    m_inputs->showOpeningLoan(kRateWidth);
    m_state.InputChanged = false;
    updateRowCommands();
    updateRoundingNote();
}

void ComparisonScreen::layOutUpperGrid() {
    MsGrid& grid = *comparisonGrid;
    grid.setRows(kUpperRows);
    grid.setCols(kRowTextColumns);
    grid.setRowHeightTwips(0, kUpperHeadingTwips);
    for (int c = 0; c < kRowTextColumns; ++c) {
        const UpperColumn& column = kUpperColumns[c];
        grid.setColAlignment(c, column.alignment);
        grid.setFixedAlignment(c, Qt::AlignCenter);
        grid.setText(0, c, QString::fromUtf16(column.heading));
        grid.setColWidthPixels(c, 0);
        grid.fitColWidth(c, {widestText(column, m_state.CurrencySymbol)});
    }
    grid.setColsShareExtraWidth(true);
    // Tall enough for the heading and all 12 rows, so a full comparison needs no scrolling
    // down, even when a narrow window scrolls the columns.
    grid.setShowsAllRows(true);
}

// The lower table at the record's size; cells already filled keep their texts.
void ComparisonScreen::layOutLowerGrid() {
    MsGrid& grid = *paymentsGrid;
    grid.setRows(m_comparison->LowerRows);
    grid.setCols(m_comparison->LowerColumns);
    grid.setRowHeightTwips(0, kLowerHeadingTwips);
    for (int c = 0; c < m_comparison->LowerColumns; ++c) {
        const bool when = c % 2 == 0;
        grid.setColWidthPixels(c, TwipsToPixels(when ? kLowerWhenTwips : kLowerAmountTwips));
        grid.fitColWidth(
            c, {when ? kLowerWidestWhen.toString() : u' ' + kWidestPrincipalText.toString()});
        grid.setColAlignment(c, when ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        grid.setFixedAlignment(c, Qt::AlignCenter);
    }
}

// Every leaving of the term box: the 40-year limit, and the additional payments go, since
// they were entered for a term.
void ComparisonScreen::leaveTerm() {
    if (m_inputs->capTerm(kYearsLimit, Msg::YearsLimit40) && m_state.InputChanged)
        m_inputs->termEntry().markEdited();
    ClearAdditionalPayments(m_state);
}

void ComparisonScreen::acceptTerm() {
    m_inputs->acceptTerm();
}

void ComparisonScreen::onInputChanged() {
    // Sets InputChanged; while the help is shown, input changes leave it on the screen.
    if (!m_help->inputChanged())
        return;
    helpText->clear();
    if (m_comparison->RowCount == 0)
        comparisonGrid->clearRange(1, 0, comparisonGrid->rows() - 1, comparisonGrid->cols() - 1);
}

void ComparisonScreen::onCalculate() {
    m_state.QuickHelpShown = false;
    onInputChanged();
    m_state.InputChanged = false;
    m_state.PrePayLineCount = 0;

    // After a failure nobody foresaw, no row is added and the first row is current, as after
    // any other wrong entry.
    runCalculation([this] { return addRowAndShow(); },
                   [this] { comparisonGrid->collapseSelection(1, 0); });
}

std::vector<int16_t> ComparisonScreen::addRowAndShow() {
    const AddRowResult result =
        AddComparisonRow(m_state, *m_comparison, CompoundingOfText(compoundingBox->currentText()),
                         FrequencyOfText(frequencyBox->currentText()));
    if (result.rates) {
        daysLabel->setText(DaysLabelText(*result.rates));
        rateFactorLabel->setText(RateFactorLabelText(*result.rates));
    }
    if (result.added()) {
        showRow(result);
        m_rowsUnsaved = true;
    }
    comparisonGrid->collapseSelection(1, 0);
    if (result.messageCode != 0)
        return {result.messageCode};
    return {};
}

void ComparisonScreen::showRow(const AddRowResult& result) {
    const Comparison& cmp = *m_comparison;
    if (result.row == 1) {
        comparisonGrid->setRows(kUpperRows);
        m_state.ScheduleRowsShown = int16_t(kUpperRows);
        comparisonGrid->clearRange(1, 0, kUpperRows - 1, kRowTextColumns - 1);
    }
    for (int c = 0; c < kRowTextColumns; ++c)
        comparisonGrid->setText(result.row, c,
                                cmp.RowTexts[std::size_t(result.row)][std::size_t(c)]);
    updateRowCommands();
    updateRoundingNote();
    if (result.list < 0)
        return;
    layOutLowerGrid();
    for (int e = 0; e <= result.entries; ++e) {
        for (int c = 2 * result.list; c <= 2 * result.list + 1; ++c)
            paymentsGrid->setText(e, c, cmp.LowerCell(e, c));
    }
}

void ComparisonScreen::showUpperRows() {
    const Comparison& cmp = *m_comparison;
    comparisonGrid->setRows(kUpperRows);
    m_state.ScheduleRowsShown = int16_t(kUpperRows);
    comparisonGrid->clearRange(1, 0, kUpperRows - 1, kRowTextColumns - 1);
    for (int row = 1; row <= std::min(cmp.RowCount, kComparisonMaxRows); ++row)
        for (int c = 0; c < kRowTextColumns; ++c)
            comparisonGrid->setText(row, c, cmp.RowTexts[std::size_t(row)][std::size_t(c)]);
    updateRowCommands();
    updateRoundingNote();
}

void ComparisonScreen::showLowerCells() {
    const Comparison& cmp = *m_comparison;
    layOutLowerGrid();
    paymentsGrid->clearRange(0, 0, cmp.LowerRows - 1, cmp.LowerColumns - 1);
    for (int row = 0; row < cmp.LowerRows; ++row)
        for (int c = 0; c < cmp.LowerColumns; ++c)
            paymentsGrid->setText(row, c, cmp.LowerCell(row, c));
}

void ComparisonScreen::removeRow(int row) {
    if (row < 1 || row > m_comparison->RowCount)
        return;
    if (!AskYesNo(m_state, Question::RemoveRow, this, FormatMask(row, Mask::TwoDigits)))
        return;
    if (!RemoveComparisonRow(m_state, *m_comparison, row))
        return;
    m_rowsUnsaved = true;
    showUpperRows();
    showLowerCells();
    // The row that took its place stays current, so that rows go one after another.
    comparisonGrid->collapseSelection(std::clamp(row, 1, std::max(m_comparison->RowCount, 1)), 0);
    comparisonGrid->table()->setFocus(Qt::OtherFocusReason);
}

void ComparisonScreen::useRowInputs(int row) {
    const std::optional<ComparisonRowInputs> inputs = ComparisonRowInputsOf(*m_comparison, row);
    if (!inputs)
        return;
    EnterComparisonRowInputs(m_state, *inputs);
    m_inputs->showLoan(FormatMask(inputs->ratePercent, Mask::Rate),
                       CompoundingRowOf(inputs->compounding).text.toString(),
                       FrequencyRowOf(inputs->frequency).text.toString(), kRateWidth);
    // The boxes hold accepted values: Calculate as they are, or change one first.
    m_state.InputChanged = false;
    principalBox->setFocus(Qt::OtherFocusReason);
}

void ComparisonScreen::onExit() {
    // Release the tables of this visit and the comparison.
    ReleaseLoanState(m_state);
    *m_comparison = Comparison{};
    m_rowsUnsaved = false;
    returnToMenu();
}

void ComparisonScreen::onHelp() {
    const QList<int> lines = ComparisonQuickHelpRemarkLines();
    clickHelp(ComparisonQuickHelpText(), lines,
              {principalBox, rateBox, termBox, compoundingBox, frequencyBox,
               additionalPaymentsButton, daysInYearButton},
              [this] { onInputChanged(); });
}

void ComparisonScreen::onPrint() {
    printResults(m_state.ScheduleRowCount != 0 && m_comparison->RowCount != 0, u"Comparison",
                 [this](TextDevice& device) { PrintComparison(device, m_state, *m_comparison); });
}

void ComparisonScreen::onShowGraph() {
    ShowGraphOfResults(m_state, m_host, this, kGraphKindInterest);
}

void ComparisonScreen::showOpened(const ComparisonFileRecord& record) {
    ApplyComparisonFileRecord(m_state, record, *m_comparison);
    Comparison& cmp = *m_comparison;
    m_inputs->showLoan(FormatMask(float(m_state.LoanInputs.ratePercent), Mask::Rate),
                       record.compoundingText, record.frequencyText);

    showUpperRows();

    // The lower table as saved, never smaller than the screen lays it out.
    const int rows = cmp.LowerRows;
    const int columns = cmp.LowerColumns;
    cmp.LowerRows = std::max(rows, kLowerMinRows);
    cmp.LowerColumns = std::max(columns, kLowerMinColumns);
    layOutLowerGrid();
    paymentsGrid->clearRange(0, 0, cmp.LowerRows - 1, cmp.LowerColumns - 1);
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < columns; ++c)
            paymentsGrid->setText(row, c, record.lowerCell(row, c));
    comparisonGrid->collapseSelection(1, 0);
    daysLabel->clear();
    rateFactorLabel->clear();
}

void ComparisonScreen::onAdditionalPayments() {
    onInputChanged();
    m_state.InputChanged = false;
    RunModal(new AdditionalPaymentsEditor(m_state, this));
}

void ComparisonScreen::onDaysInYear() {
    RunModal(new DaysInYearDialog(m_state, this));
}
