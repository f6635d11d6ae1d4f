#include "tables/tables_screen.h"

#include "base/dates.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "dialogs/additional_payments_editor.h"
#include "dialogs/days_in_year_dialog.h"
#include "dialogs/export_csv.h"
#include "dialogs/first_payment_date_dialog.h"
#include "graphs/graph_data.h"
#include "graphs/graph_screen.h"
#include "tables/loan_state.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_data.h"
#include "tables/schedule_engine.h"
#include "tables/schedule_file.h"
#include "tables/schedule_grid.h"
#include "tables/schedule_printout.h"
#include "tables/tables_help_text.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/loan_input_panel.h"
#include "widgets/message_box.h"
#include "widgets/ms_grid.h"
#include "widgets/quick_help_panel.h"
#include "widgets/screen_host.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Whether two tables of additional payments hold the same years and amounts.
template <typename Payments> bool samePayments(const Payments& a, const Payments& b) {
    for (int row = 0; row < Payments::rows; ++row)
        for (int column = 0; column < Payments::columns; ++column)
            if (a(row, column) != b(row, column))
                return false;
    return true;
}

constexpr QStringView kViewDateCaption = u"&View payment date";
constexpr QStringView kViewNumberCaption = u"&View payment No.";

constexpr float kMortgageYearsLimit = 40.0f;
constexpr float kLoanMonthsLimit = 480.0f;
// An accepted rate stands right-aligned in 14 characters before its percent sign; the loan
// mode opens with its rate one place further right.
constexpr int kRateWidth = 14;
constexpr int kLoanOpeningRateWidth = 15;

QString Mode(bool mortgage, const char* mortgageText, const char* loanText) {
    return QString::fromUtf8(mortgage ? mortgageText : loanText);
}

} // namespace

TablesScreen::TablesScreen(ProgramState& state, ScreenHost& host, QWidget* parent)
    : CalculatorFrame(state, host, parent) {
    setObjectName(QStringLiteral("TablesScreen"));
    buildControls();
    applyColours();
    wireEntries();
    loadDefaults();
}

TablesScreen::~TablesScreen() = default;

void TablesScreen::buildControls() {
    setFont(StandardBoldFont());
    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    // The inputs grow with the window too, the grid and its labels three times as much.
    body->addLayout(buildInputs(), 1);
    body->addLayout(buildResults(), 3);

    makeCommandButtons(QStringLiteral("&Printer"));
    makeQuickHelp({m_resultsBlock, scheduleGrid}, principalBox);
    layOutFrame(body);
    setTabOrderThenCommands({principalBox, rateBox, termBox, compoundingBox, frequencyBox,
                             dateViewButton, additionalPaymentsButton, daysInYearButton,
                             allPaymentsOption, annualPaymentsOption, scheduleGrid});

    connect(dateViewButton, &QPushButton::clicked, this, &TablesScreen::onToggleDates);
    connect(additionalPaymentsButton, &QPushButton::clicked, this,
            &TablesScreen::onAdditionalPayments);
    connect(daysInYearButton, &QPushButton::clicked, this, &TablesScreen::onDaysInYear);
    connect(allPaymentsOption, &QRadioButton::clicked, this, &TablesScreen::onShowAllPayments);
    connect(annualPaymentsOption, &QRadioButton::clicked, this,
            &TablesScreen::onShowAnnualPayments);
}

QLayout* TablesScreen::buildInputs() {
    const bool mortgage = isMortgage();

    // Left column: the inputs from top to bottom, in the order the quick help describes.
    m_inputs = std::make_unique<LoanInputPanel>(m_state, this,
                                                mortgage ? TermUnit::Years : TermUnit::Months);
    principalBox = m_inputs->principal;
    rateBox = m_inputs->rate;
    termBox = m_inputs->term;
    compoundingBox = m_inputs->compounding;
    frequencyBox = m_inputs->frequency;
    principalCaption = NewCaption(
        this, "principalCaption",
        Mode(mortgage, " Principal amount of    mortgage.", " Principal amount of    the loan."));
    rateCaption = NewCaption(
        this, "rateCaption",
        Mode(mortgage, " Annual interest          rate %", " Annual interest          rate %."));
    termCaption = NewCaption(this, "termCaption",
                             Mode(mortgage, " Amortization period    in years.",
                                  " Payback period of     the loan in months."));
    compoundingCaption = NewCaption(this, "compoundingCaption",
                                    QStringLiteral(" Interest compound     periods per year."));
    frequencyCaption = NewCaption(this, "frequencyCaption",
                                  QStringLiteral(" Frequency and type   of each payment."));

    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(4);
    inputs->setVerticalSpacing(4);
    const std::pair<QLabel*, QWidget*> rows[] = {{principalCaption, principalBox},
                                                 {rateCaption, rateBox},
                                                 {termCaption, termBox},
                                                 {compoundingCaption, compoundingBox},
                                                 {frequencyCaption, frequencyBox}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        NameAfterCaption(box, caption);
        caption->setMinimumWidth(110);
        box->setMinimumWidth(118);
        inputs->addWidget(caption, row, 0);
        inputs->addWidget(box, row, 1, Qt::AlignVCenter);
        ++row;
    }
    inputs->setColumnStretch(0, 1);
    inputs->setColumnStretch(1, 1);

    makeInputButtons();

    showPaymentsCaption =
        NewCaption(this, "showPaymentsCaption", QStringLiteral(" Show payments."));
    allPaymentsOption = NewOption(this, "allPaymentsOption", QStringLiteral("All "));
    annualPaymentsOption = NewOption(this, "annualPaymentsOption", QStringLiteral("Annual"));
    auto* view = new QHBoxLayout;
    view->setSpacing(4);
    view->addWidget(showPaymentsCaption, 1);
    view->addWidget(allPaymentsOption);
    view->addWidget(annualPaymentsOption);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addLayout(inputs);
    left->addWidget(inputButtons);
    left->addLayout(view);
    left->addStretch(1);
    return left;
}

// The grey panel behind the buttons under the inputs.
void TablesScreen::makeInputButtons() {
    inputButtons = new QFrame(this);
    inputButtons->setObjectName(QStringLiteral("inputButtons"));
    dateViewButton = NewButton(inputButtons, "dateViewButton", kViewDateCaption.toString());
    additionalPaymentsButton =
        NewButton(inputButtons, "additionalPaymentsButton", QStringLiteral("&Additional payment"));
    daysInYearButton = NewButton(inputButtons, "daysInYearButton", QStringLiteral("&Days in year"));
    auto* panel = new QVBoxLayout(inputButtons);
    panel->setContentsMargins(8, 6, 8, 6);
    panel->setSpacing(4);
    // The buttons stand a caption's height apart where the window has the room, so that the
    // quick help's remarks on them, several lines each, can sit beside their buttons.
    const int captionHeight = frequencyCaption->sizeHint().height();
    panel->addWidget(dateViewButton);
    AddRoomForRemark(panel, captionHeight);
    panel->addWidget(additionalPaymentsButton);
    AddRoomForRemark(panel, captionHeight);
    panel->addWidget(daysInYearButton);
}

QLayout* TablesScreen::buildResults() {
    const bool mortgage = isMortgage();
    // Right side: the result labels above the grid (or the help panel in its place).
    daysCaption = NewCaption(this, "daysCaption", QStringLiteral(" Days      in year."));
    daysLabel = NewResultLabel(this, "daysLabel");
    rateFactorCaption =
        NewCaption(this, "rateFactorCaption", QStringLiteral(" Interest rate  factor."));
    rateFactorLabel = NewResultLabel(this, "rateFactorLabel");
    paymentsPerYearCaption =
        NewCaption(this, "paymentsPerYearCaption", QStringLiteral(" No. of payments  each year."));
    paymentsPerYearLabel = NewResultLabel(this, "paymentsPerYearLabel");
    finalPaymentCaption = NewCaption(
        this, "finalPaymentCaption",
        Mode(mortgage, " No. of years to  final payment.", " No. months to   final payment."));
    finalPaymentLabel = NewResultLabel(this, "finalPaymentLabel");
    paymentCaption =
        NewCaption(this, "paymentCaption", QStringLiteral(" Principal+Interest  payment."));
    paymentLabel = NewResultLabel(this, "paymentLabel");
    totalPaidCaption = NewCaption(this, "totalPaidCaption",
                                  Mode(mortgage, " Total paid over   life of mortgage",
                                       " Total paid over   life of the loan."));
    totalPaidLabel = NewResultLabel(this, "totalPaidLabel");
    savingsCaption =
        NewCaption(this, "savingsCaption", QStringLiteral(" Total interest    savings."));
    savingsLabel = NewResultLabel(this, "savingsLabel");

    // Room for the totals of ordinary mortgages in the smallest window; the labels widen
    // with the window, and an amount wider than its label shows as "#####".
    const QString& symbol = m_state.CurrencySymbol;
    for (QLabel* amount : {paymentLabel, totalPaidLabel, savingsLabel})
        MakeRoomFor(amount, symbol + kRoomyAmountText.toString());
    MakeRoomFor(principalBox, QStringLiteral("   ") + symbol + kWidestPrincipalText.toString());

    // The results and the note under them form one block, which the quick help covers too
    // while it is open: the panel then starts at the top, level with the principal box, so
    // that its remarks can sit beside the boxes they explain. Closing the help, like every
    // change of an input, blanks the results anyway.
    m_resultsBlock = new QWidget(this);
    m_resultsBlock->setObjectName(QStringLiteral("ResultsBlock"));
    auto* results = new QGridLayout;
    results->setContentsMargins(0, 0, 0, 0);
    results->setHorizontalSpacing(4);
    results->setVerticalSpacing(2);
    const std::pair<QLabel*, QLabel*> pairs[] = {{daysCaption, daysLabel},
                                                 {rateFactorCaption, rateFactorLabel},
                                                 {paymentsPerYearCaption, paymentsPerYearLabel},
                                                 {finalPaymentCaption, finalPaymentLabel},
                                                 {paymentCaption, paymentLabel},
                                                 {totalPaidCaption, totalPaidLabel},
                                                 {savingsCaption, savingsLabel}};
    // Four narrow figures in the first row, the three amounts (wider) in the second.
    for (int i = 0; i < 7; ++i) {
        const int gridRow = i < 4 ? 0 : 2;
        const int column = i < 4 ? i * 3 : (i - 4) * 4;
        const int span = i < 4 ? 3 : 4;
        results->addWidget(pairs[i].first, gridRow, column, 1, span);
        results->addWidget(pairs[i].second, gridRow + 1, column, 1, span);
    }
    for (int c = 0; c < 12; ++c)
        results->setColumnStretch(c, 1);

    makeScheduleGrid();
    makeHelpTextAndNote(m_resultsBlock);
    auto* block = new QVBoxLayout(m_resultsBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(6);
    block->addLayout(results);
    block->addWidget(roundingNote);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(m_resultsBlock);
    right->addWidget(scheduleGrid, 1);
    right->addWidget(helpText, 1);
    return right;
}

// The schedule grid, with its copying and exporting.
void TablesScreen::makeScheduleGrid() {
    scheduleGrid = new MsGrid(this);
    scheduleGrid->setObjectName(QStringLiteral("scheduleGrid"));
    SetReaderName(scheduleGrid, QStringLiteral("Payment schedule"));
    // The schedule holds six figures side by side: in the grids' smaller font, with columns
    // as wide as the figures shown, every column shows whole beside the inputs even in the
    // smallest window.
    scheduleGrid->setFont(GridFont());
    scheduleGrid->table()->horizontalHeader()->setFont(GridFont());
    // Copies and exports give the schedule's figures as plain values; the first column of
    // the grid holds the payment number and year, or the date.
    scheduleGrid->enableCopy([this] {
        MsGrid::CopySource source;
        if (!m_shownSchedule)
            return source;
        source.table = ScheduleDataTable(m_shownSchedule->inputs, m_shownSchedule->result);
        const int lead = ScheduleDataLeadColumns(source.table);
        source.columnsOf.resize(kScheduleGridCols);
        for (int c = 0; c < lead; ++c)
            source.columnsOf[0].push_back(c);
        for (int c = 1; c < kScheduleGridCols; ++c)
            source.columnsOf[std::size_t(c)] = {lead + c - 1};
        return source;
    });
    AddExportCsvAction(*scheduleGrid, [this]() -> std::optional<CsvExport> {
        if (!m_shownSchedule)
            return std::nullopt;
        const ScheduleInputs& in = m_shownSchedule->inputs;
        return CsvExport{ScheduleDataTable(in, m_shownSchedule->result), in.principal,
                         in.ratePercent, QString()};
    });
}

void TablesScreen::applyColours() {
    // Yellow takes input, cyan explains, white shows results: the screen parts carry those;
    // here only what is particular to this screen.
    SetTextColour(daysLabel, Look::Red);
    SetBackground(inputButtons, Look::Grey);
}

void TablesScreen::wireEntries() {
    // A term picked from the list discards the additional payments at once.
    m_inputs->wire(calculateButton,
                   {[this] { clearResults(); }, kRateWidth, [this] { acceptTerm(); },
                    [this] { checkTermLimit(); }, [this] { ClearAdditionalPayments(m_state); }});
}

void TablesScreen::checkTermLimit() {
    const bool mortgage = isMortgage();
    if (!m_inputs->capTerm(mortgage ? kMortgageYearsLimit : kLoanMonthsLimit,
                           mortgage ? Msg::YearsLimit40 : Msg::MonthsLimit480))
        return;
    m_inputs->termEntry().markEdited();
    m_state.InputChanged = true;
}

void TablesScreen::acceptTerm() {
    m_inputs->acceptTerm();
    // A new term discards the additional payments entered for the old one.
    ClearAdditionalPayments(m_state);
}

void TablesScreen::loadDefaults() {
    const bool mortgage = isMortgage();
    m_host.setCaption(mortgage ? QStringLiteral(" Mortgage Tables")
                               : QStringLiteral(" Loan Tables"));
    setWindowTitle(mortgage ? QStringLiteral("Mortgage Tables")
                            : QStringLiteral("Personal Loan Tables"));

    // Every visit starts from fresh tables and the defaults of the mode.
    StartTablesState(m_state, m_state.TableKind);
    initResultGrid();
    annualPaymentsOption->setChecked(true);
    onShowAnnualPayments();
    m_inputs->showOpeningLoan(mortgage ? kRateWidth : kLoanOpeningRateWidth);
    m_state.InputChanged = false;
}

void TablesScreen::initResultGrid() {
    InitScheduleGrid(*scheduleGrid, m_state.TableKind, m_state.ScheduleRowsShown,
                     m_state.CurrencySymbol);
}

void TablesScreen::sizeResultGrid(int rows) {
    SizeScheduleGrid(*scheduleGrid, rows);
}

void TablesScreen::clearResults() {
    for (QLabel* label : {daysLabel, rateFactorLabel, paymentsPerYearLabel, finalPaymentLabel,
                          paymentLabel, savingsLabel, totalPaidLabel})
        label->clear();
    if (!m_help->inputChanged()) {
        // Typing while the help panel is open leaves it on the screen.
        m_resultsStale = true;
        return;
    }

    m_resultsStale = false;
    helpText->clear();
    if (m_gridHasResults) {
        MsGrid::Batch batch(*scheduleGrid);
        scheduleGrid->clearRange(1, 0, scheduleGrid->rows() - 1, scheduleGrid->cols() - 1);
        m_gridHasResults = false;
    }
    scheduleGrid->collapseSelection(1, 0);
    m_state.ScheduleRowCount = 0;
    m_shownCells.reset();
    m_shownSchedule.reset();
}

void TablesScreen::onCalculate() {
    m_state.QuickHelpShown = false;
    clearResults();
    m_state.InputChanged = false;
    m_state.ScheduleRowCount = 0;
    m_state.PrePayLineCount = 0;
    m_state.ReportText.clear();

    // After a failure nobody foresaw, nothing counts as calculated.
    runCalculation([this] { return computeAndShow(); }, [this] { m_state.ScheduleRowCount = 0; });
}

std::vector<int16_t> TablesScreen::computeAndShow() {
    // The drop-downs list the choices in their order; a text outside them is a wrong entry.
    const std::optional<Compounding> compounding = CompoundingOfText(compoundingBox->currentText());
    const std::optional<PaymentFrequency> frequency = FrequencyOfText(frequencyBox->currentText());
    if (!compounding || !frequency)
        return {Msg::WrongEntry};
    const ScheduleInputs inputs =
        ScheduleInputsFromState(m_state, *compounding, *frequency, QLocale(), Today());
    ScheduleOutcome outcome = ComputeSchedule(inputs);
    const ScheduleLabels labels = ScheduleLabelTexts(inputs, outcome, m_state.CurrencySymbol);
    // The days and the rate factor are known before the payment, so they stay on the screen
    // when a later step fails.
    daysLabel->setText(labels.days);
    rateFactorLabel->setText(labels.rateFactor);
    if (!outcome.ok())
        return FailureMessages(outcome.failure);

    const ScheduleResult& result = *outcome.result;
    ApplyScheduleResult(m_state, inputs, result);
    roundingNote->setVisible(inputs.roundToCents);
    paymentsPerYearLabel->setText(labels.paymentsPerYear);
    paymentLabel->setText(labels.payment);
    finalPaymentLabel->setText(labels.finalPayment);

    m_shownCells = BuildScheduleCells(inputs, result, m_state.CurrencySymbol, QLocale());
    const std::vector<QStringList> cells = ScheduleGridCells(*m_shownCells);
    sizeResultGrid(int(cells.size()));
    m_gridHasResults = true;
    FillScheduleGrid(*scheduleGrid, cells);

    totalPaidLabel->setText(labels.totalPaid);
    savingsLabel->setText(labels.savings);
    scheduleGrid->collapseSelection(1, 0);
    m_shownSchedule = ShownSchedule{inputs, std::move(*outcome.result)};
    return {};
}

void TablesScreen::onExit() {
    ReleaseLoanState(m_state);
    m_paymentsUnsaved = false;
    returnToMenu();
}

void TablesScreen::onHelp() {
    const QList<int> lines = TablesQuickHelpRemarkLines(m_state.TableKind);
    // Closing the help shows the results again; only an input changed while it was open makes
    // them stale, and clears them as any change does.
    clickHelp(TablesQuickHelpText(m_state.TableKind), lines,
              {principalBox, rateBox, termBox, compoundingBox, frequencyBox, dateViewButton,
               additionalPaymentsButton, daysInYearButton, allPaymentsOption},
              [this] {
                  if (m_resultsStale)
                      clearResults();
                  else
                      m_help->inputChanged();
              });
}

void TablesScreen::onPrint() {
    // The printout takes the numbers from what the screen shows, so paper and screen agree.
    printResults(m_state.ScheduleRowCount != 0 && m_shownCells, u"Schedule",
                 [this](TextDevice& device) {
                     ScheduleScreenTexts screen;
                     screen.term = termBox->currentText();
                     screen.compounding = compoundingBox->currentText();
                     screen.frequency = frequencyBox->currentText();
                     screen.labels.days = daysLabel->text();
                     screen.labels.rateFactor = rateFactorLabel->text();
                     screen.labels.paymentsPerYear = paymentsPerYearLabel->text();
                     screen.labels.payment = paymentLabel->text();
                     screen.labels.finalPayment = finalPaymentLabel->text();
                     screen.labels.totalPaid = totalPaidLabel->text();
                     screen.labels.savings = savingsLabel->text();
                     PrintSchedule(device, m_state, screen, *m_shownCells);
                 });
}

void TablesScreen::onShowGraph() {
    ShowGraphOfResults(m_state, m_host, this, kGraphKindBalance);
}

void TablesScreen::showRecord(const ScheduleFileRecord& record) {
    ApplyScheduleFileRecord(m_state, record);
    // The rate as the printout shows it, from the stored value.
    m_inputs->showLoan(FormatMask(m_state.LoanInputs.ratePercent, Mask::Rate),
                       record.compoundingText, record.frequencyText);
    dateViewButton->setText(m_state.ViewPaymentDates ? kViewNumberCaption.toString()
                                                     : kViewDateCaption.toString());
    if (m_state.ShowPayments == kShowAnnual)
        onShowAnnualPayments();
    else
        onShowAllPayments();
}

void TablesScreen::onToggleDates() {
    clearResults();
    if (dateViewButton->text() == kViewDateCaption) {
        dateViewButton->setText(kViewNumberCaption.toString());
        m_state.ViewPaymentDates = true;
        RunModal(new FirstPaymentDateDialog(m_state, this));
    } else {
        dateViewButton->setText(kViewDateCaption.toString());
        m_state.ViewPaymentDates = false;
    }
    m_state.InputChanged = false;
}

void TablesScreen::onAdditionalPayments() {
    clearResults();
    m_state.InputChanged = false;
    const auto before = m_state.PrePayTable;
    const int16_t month = m_state.PrePayMonth;
    RunModal(new AdditionalPaymentsEditor(m_state, this));
    if (!samePayments(before, m_state.PrePayTable) || month != m_state.PrePayMonth)
        m_paymentsUnsaved = true;
}

void TablesScreen::onDaysInYear() {
    RunModal(new DaysInYearDialog(m_state, this));
    clearResults();
}

void TablesScreen::onShowAllPayments() {
    allPaymentsOption->setChecked(true);
    m_state.ShowPayments = kShowAllPayments;
    clearResults();
    m_state.InputChanged = false;
}

void TablesScreen::onShowAnnualPayments() {
    annualPaymentsOption->setChecked(true);
    m_state.ShowPayments = kShowAnnual;
    clearResults();
    m_state.InputChanged = false;
}
