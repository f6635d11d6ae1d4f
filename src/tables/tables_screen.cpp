#include "tables/tables_screen.h"

#include "base/dates.h"
#include "base/file_kinds.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "dialogs/additional_payments_editor.h"
#include "dialogs/data_file_commands.h"
#include "dialogs/days_in_year_dialog.h"
#include "dialogs/export_csv.h"
#include "dialogs/first_payment_date_dialog.h"
#include "dialogs/print_header_dialog.h"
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
#include "widgets/wait_cursor.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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

// Enter on a focused button presses it, as everywhere on this screen.
QPushButton* Button(const char* name, QStringView text, QWidget* parent) {
    return NewButton(parent, name, text.toString(), EnterKey::Presses);
}

QString Mode(bool mortgage, const char* mortgageText, const char* loanText) {
    return QString::fromUtf8(mortgage ? mortgageText : loanText);
}

} // namespace

TablesScreen::TablesScreen(ProgramState& state, ScreenHost& host, QWidget* parent)
    : QWidget(parent), m_state(state), m_host(host) {
    setObjectName(QStringLiteral("TablesScreen"));
    buildControls();
    applyColours();
    wireEntries();
    loadDefaults();
}

TablesScreen::~TablesScreen() = default;

void TablesScreen::buildControls() {
    const bool mortgage = isMortgage();
    setFont(StandardBoldFont());

    // Left column: the inputs from top to bottom, in the order the quick help describes.
    m_inputs = std::make_unique<LoanInputPanel>(
        m_state, this, mortgage ? TermUnit::Years : TermUnit::Months, "Comperiod");
    InPrincipal = m_inputs->principal;
    InRate = m_inputs->rate;
    InTerm = m_inputs->term;
    Comperiod = m_inputs->compounding;
    FreqPmt = m_inputs->frequency;
    Label1 = NewCaption(
        this, "Label1",
        Mode(mortgage, " Principal amount of    mortgage.", " Principal amount of    the loan."));
    Label2 = NewCaption(
        this, "Label2",
        Mode(mortgage, " Annual interest          rate %", " Annual interest          rate %."));
    Label3 = NewCaption(this, "Label3",
                        Mode(mortgage, " Amortization period    in years.",
                             " Payback period of     the loan in months."));
    Label6 = NewCaption(this, "Label6", QStringLiteral(" Interest compound     periods per year."));
    Label10 = NewCaption(this, "Label10", QStringLiteral(" Frequency and type   of each payment."));

    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(4);
    inputs->setVerticalSpacing(4);
    const std::pair<QLabel*, QWidget*> rows[] = {{Label1, InPrincipal},
                                                 {Label2, InRate},
                                                 {Label3, InTerm},
                                                 {Label6, Comperiod},
                                                 {Label10, FreqPmt}};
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

    // The grey panel behind the left-hand buttons.
    Label13 = new QFrame(this);
    Label13->setObjectName(QStringLiteral("Label13"));
    MDateNumber = Button("MDateNumber", kViewDateCaption, Label13);
    MAddPrePay = Button("MAddPrePay", u"&Additional payment", Label13);
    MShowIRF = Button("MShowIRF", u"&Days in year", Label13);
    auto* panel = new QVBoxLayout(Label13);
    panel->setContentsMargins(8, 6, 8, 6);
    panel->setSpacing(4);
    // The buttons stand a caption's height apart where the window has the room, so that the
    // quick help's remarks on them, several lines each, can sit beside their buttons.
    const int captionHeight = Label10->sizeHint().height();
    panel->addWidget(MDateNumber);
    AddRoomForRemark(panel, captionHeight);
    panel->addWidget(MAddPrePay);
    AddRoomForRemark(panel, captionHeight);
    panel->addWidget(MShowIRF);

    Label12 = NewCaption(this, "Label12", QStringLiteral(" Show payments."));
    Option1 = NewOption(this, "Option1", QStringLiteral("All "));
    Option2 = NewOption(this, "Option2", QStringLiteral("Annual"));
    auto* view = new QHBoxLayout;
    view->setSpacing(4);
    view->addWidget(Label12, 1);
    view->addWidget(Option1);
    view->addWidget(Option2);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addLayout(inputs);
    left->addWidget(Label13);
    left->addLayout(view);
    left->addStretch(1);

    // Right side: the result labels above the grid (or the help panel in its place).
    Label15 = NewCaption(this, "Label15", QStringLiteral(" Days      in year."));
    InDays = NewResultLabel(this, "InDays");
    Label14 = NewCaption(this, "Label14", QStringLiteral(" Interest rate  factor."));
    PeriodicR = NewResultLabel(this, "PeriodicR");
    Label9 = NewCaption(this, "Label9", QStringLiteral(" No. of payments  each year."));
    NumPmtsYear = NewResultLabel(this, "NumPmtsYear");
    Label11 = NewCaption(
        this, "Label11",
        Mode(mortgage, " No. of years to  final payment.", " No. months to   final payment."));
    EndMortYear = NewResultLabel(this, "EndMortYear");
    Label4 = NewCaption(this, "Label4", QStringLiteral(" Principal+Interest  payment."));
    InMonthPI = NewResultLabel(this, "InMonthPI");
    Label8 = NewCaption(this, "Label8",
                        Mode(mortgage, " Total paid over   life of mortgage",
                             " Total paid over   life of the loan."));
    AllPayments = NewResultLabel(this, "AllPayments");
    Label5 = NewCaption(this, "Label5", QStringLiteral(" Total interest    savings."));
    TotSavd = NewResultLabel(this, "TotSavd");

    // Room for the totals of ordinary mortgages in the smallest window; the labels widen
    // with the window, and an amount wider than its label shows as "#####".
    const QString& symbol = m_state.CurrencySymbol;
    for (QLabel* amount : {InMonthPI, AllPayments, TotSavd})
        MakeRoomFor(amount, symbol + kRoomyAmountText.toString());
    MakeRoomFor(InPrincipal, QStringLiteral("   ") + symbol + kWidestPrincipalText.toString());

    // The results and the note under them form one block, which the quick help covers too
    // while it is open: the panel then starts at the top, level with the principal box, so
    // that its remarks can sit beside the boxes they explain. Closing the help, like every
    // change of an input, blanks the results anyway.
    auto* resultsBlock = new QWidget(this);
    resultsBlock->setObjectName(QStringLiteral("ResultsBlock"));
    auto* results = new QGridLayout;
    results->setContentsMargins(0, 0, 0, 0);
    results->setHorizontalSpacing(4);
    results->setVerticalSpacing(2);
    const std::pair<QLabel*, QLabel*> pairs[] = {
        {Label15, InDays},   {Label14, PeriodicR},  {Label9, NumPmtsYear}, {Label11, EndMortYear},
        {Label4, InMonthPI}, {Label8, AllPayments}, {Label5, TotSavd}};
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

    MGrid = new MsGrid(this);
    MGrid->setObjectName(QStringLiteral("MGrid"));
    SetReaderName(MGrid, QStringLiteral("Payment schedule"));
    // The schedule holds six figures side by side: in the grids' smaller font, with columns
    // as wide as the figures shown, every column shows whole beside the inputs even in the
    // smallest window.
    MGrid->setFont(GridFont());
    MGrid->table()->horizontalHeader()->setFont(GridFont());
    // Copies and exports give the schedule's figures as plain values; the first column of
    // the grid holds the payment number and year, or the date.
    MGrid->enableCopy([this] {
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
    AddExportCsvAction(*MGrid, [this]() -> std::optional<CsvExport> {
        if (!m_shownSchedule)
            return std::nullopt;
        const ScheduleInputs& in = m_shownSchedule->inputs;
        return CsvExport{ScheduleDataTable(in, m_shownSchedule->result), in.principal,
                         in.ratePercent, QString()};
    });
    MTextBox = new QPlainTextEdit(this);
    MTextBox->setObjectName(QStringLiteral("MTextBox"));
    RoundingNote = NewRoundingNote(resultsBlock, m_state.RoundToCents == 1);
    auto* block = new QVBoxLayout(resultsBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(6);
    block->addLayout(results);
    block->addWidget(RoundingNote);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(resultsBlock);
    right->addWidget(MGrid, 1);
    right->addWidget(MTextBox, 1);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    // The inputs grow with the window too, the grid and its labels three times as much.
    body->addLayout(left, 1);
    body->addLayout(right, 3);

    // The bottom bar with the screen's commands.
    Label7 = NewButtonStrip(this, "Label7");
    MExit = Button("MExit", u"E&xit to Menu", Label7);
    MPrinter = Button("MPrinter", u"&Printer", Label7);
    MGraphs = Button("MGraphs", u"&Show Graph", Label7);
    MHelp = Button("MHelp", QuickHelpPanel::OpenCaption, Label7);
    MLoadFile = Button("MLoadFile", u"&Open", Label7);
    MSaveFile = Button("MSaveFile", u"Sa&ve", Label7);
    MCalc = Button("MCalc", u"&Calculate", Label7);
    LayOutButtonRow(Label7, {MExit, MPrinter, MGraphs, MHelp, MLoadFile, MSaveFile, MCalc},
                    RowSpread::SideBySide, QMargins(6, 4, 6, 4));
    m_help = new QuickHelpPanel(m_state, {.button = MHelp,
                                          .text = MTextBox,
                                          .hides = {resultsBlock, MGrid},
                                          .disables = {MPrinter, MGraphs},
                                          .keys = QuickHelpPanel::Keys::ReadOnly,
                                          .enterGoesTo = InPrincipal});

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    root->addLayout(body, 1);
    root->addWidget(Label7);

    setTabOrder(InPrincipal, InRate);
    setTabOrder(InRate, InTerm);
    setTabOrder(InTerm, Comperiod);
    setTabOrder(Comperiod, FreqPmt);
    setTabOrder(FreqPmt, MDateNumber);
    setTabOrder(MDateNumber, MAddPrePay);
    setTabOrder(MAddPrePay, MShowIRF);
    setTabOrder(MShowIRF, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, MGrid);
    setTabOrder(MGrid, MTextBox);
    setTabOrder(MTextBox, MExit);
    setTabOrder(MExit, MPrinter);
    setTabOrder(MPrinter, MGraphs);
    setTabOrder(MGraphs, MHelp);
    setTabOrder(MHelp, MLoadFile);
    setTabOrder(MLoadFile, MSaveFile);
    setTabOrder(MSaveFile, MCalc);

    connect(MCalc, &QPushButton::clicked, this, &TablesScreen::MCalc_Click);
    connect(MExit, &QPushButton::clicked, this, &TablesScreen::MExit_Click);
    connect(MHelp, &QPushButton::clicked, this, &TablesScreen::MHelp_Click);
    connect(MPrinter, &QPushButton::clicked, this, &TablesScreen::MPrinter_Click);
    connect(MGraphs, &QPushButton::clicked, this, &TablesScreen::MGraphs_Click);
    connect(MLoadFile, &QPushButton::clicked, this, &TablesScreen::MLoadFile_Click);
    connect(MSaveFile, &QPushButton::clicked, this, &TablesScreen::MSaveFile_Click);
    connect(MDateNumber, &QPushButton::clicked, this, &TablesScreen::MDateNumber_Click);
    connect(MAddPrePay, &QPushButton::clicked, this, &TablesScreen::MAddPrePay_Click);
    connect(MShowIRF, &QPushButton::clicked, this, &TablesScreen::MShowIRF_Click);
    connect(Option1, &QRadioButton::clicked, this, &TablesScreen::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &TablesScreen::Option2_Click);
}

void TablesScreen::applyColours() {
    // Yellow takes input, cyan explains, white shows results: the screen parts carry those;
    // here only what is particular to this screen.
    SetTextColour(InDays, Look::Red);
    SetBackground(Label13, Look::Grey);
}

void TablesScreen::wireEntries() {
    // A term picked from the list discards the additional payments at once.
    m_inputs->wire(MCalc,
                   {[this] { ClearResults(); }, kRateWidth, [this] { acceptTerm(); },
                    [this] { checkTermLimit(); }, [this] { ClearAdditionalPayments(m_state); }});
}

void TablesScreen::checkTermLimit() {
    const bool mortgage = isMortgage();
    if (!m_inputs->capTerm(mortgage ? kMortgageYearsLimit : kLoanMonthsLimit,
                           mortgage ? Msg::YearsLimit40 : Msg::MonthsLimit480))
        return;
    m_inputs->termEntry().markEdited();
    m_state.InputChanged = 1;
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
    InitResultGrid();
    Option2->setChecked(true);
    Option2_Click();
    m_inputs->showOpeningLoan(mortgage ? kRateWidth : kLoanOpeningRateWidth);
    m_state.InputChanged = 0;
}

void TablesScreen::InitResultGrid() {
    InitScheduleGrid(*MGrid, m_state.TableKind, m_state.ScheduleRowsShown, m_state.CurrencySymbol);
}

void TablesScreen::SizeResultGrid(int rows) {
    SizeScheduleGrid(*MGrid, rows);
}

void TablesScreen::ClearResults() {
    for (QLabel* label :
         {InDays, PeriodicR, NumPmtsYear, EndMortYear, InMonthPI, TotSavd, AllPayments})
        label->clear();
    if (!m_help->inputChanged()) {
        // Typing while the help panel is open leaves it on the screen.
        m_resultsStale = true;
        return;
    }

    m_resultsStale = false;
    MTextBox->clear();
    if (m_gridHasResults) {
        MsGrid::Batch batch(*MGrid);
        MGrid->clearRange(1, 0, MGrid->rows() - 1, MGrid->cols() - 1);
        m_gridHasResults = false;
    }
    MGrid->collapseSelection(1, 0);
    m_state.ScheduleRowCount = 0;
    m_shownCells.reset();
    m_shownSchedule.reset();
}

void TablesScreen::MCalc_Click() {
    m_state.QuickHelpShown = 0;
    ClearResults();
    m_state.InputChanged = 0;
    m_state.ScheduleRowCount = 0;
    m_state.PrePayLineCount = 0;
    m_state.ReportText[1].clear();

    WaitCursor hourglass;
    std::vector<int16_t> messages;
    try {
        messages = computeAndShow();
    } catch (const std::exception&) {
        // A calculation that fails in an unforeseen way is a wrong entry like any other;
        // nothing counts as calculated.
        m_state.ScheduleRowCount = 0;
        messages = {Msg::WrongEntry};
    }
    hourglass.restore();
    for (int16_t code : messages)
        showMessage(code);
}

std::vector<int16_t> TablesScreen::computeAndShow() {
    const ScheduleInputs inputs = ScheduleInputsFromState(
        m_state, Comperiod->currentText(), FreqPmt->currentText(), QLocale(), Today());
    ScheduleOutcome outcome = ComputeSchedule(inputs);
    // The days and the rate factor are known before the payment, so they stay on the screen
    // when a later step fails.
    InDays->setText(outcome.inDaysText);
    PeriodicR->setText(outcome.periodicRText);
    if (!outcome.ok())
        return FailureMessages(outcome.failure);

    const ScheduleResult& result = *outcome.result;
    ApplyScheduleResult(m_state, result);
    RoundingNote->setVisible(inputs.roundToCents);
    NumPmtsYear->setText(result.labels.numPmtsYear);
    InMonthPI->setText(result.labels.inMonthPI);
    EndMortYear->setText(result.labels.endMortYear);

    m_shownCells = BuildScheduleCells(inputs, result, QLocale());
    const std::vector<QStringList> cells = ScheduleGridCells(*m_shownCells);
    SizeResultGrid(int(cells.size()));
    m_gridHasResults = true;
    FillScheduleGrid(*MGrid, cells);

    AllPayments->setText(result.labels.allPayments);
    TotSavd->setText(result.labels.totSavd);
    MGrid->collapseSelection(1, 0);
    m_shownSchedule = ShownSchedule{inputs, std::move(*outcome.result)};
    return {};
}

void TablesScreen::MExit_Click() {
    ReleaseLoanState(m_state);
    m_paymentsUnsaved = false;
    MTextBox->clear();
    m_host.closeScreen(this);
    m_host.showMenu(); // with the caption " Kestrane Menu"
}

void TablesScreen::MHelp_Click() {
    const QList<int> lines = TablesQuickHelpRemarkLines(m_state.TableKind);
    QWidget* const controls[] = {InPrincipal, InRate,     InTerm,   Comperiod, FreqPmt,
                                 MDateNumber, MAddPrePay, MShowIRF, Option1};
    QList<QuickHelpPanel::Remark> remarks;
    for (int i = 0; i < int(std::size(controls)) && i < lines.size(); ++i)
        remarks.append({lines[i], controls[i]});
    // Closing the help shows the results again; only an input changed while it was open makes
    // them stale, and clears them as any change does.
    m_help->click(
        TablesQuickHelpText(m_state.TableKind),
        [this] {
            if (m_resultsStale)
                ClearResults();
            else
                m_help->inputChanged();
        },
        remarks);
}

void TablesScreen::MPrinter_Click() {
    if (m_state.ScheduleRowCount == 0 || !m_shownCells) {
        showMessage(Msg::NoDataToPrint);
        return;
    }
    const std::optional<PrintDestination> destination = AskPrintHeader(m_state, this);
    if (!destination)
        return;
    // The printout takes the numbers from what the screen shows, so paper and screen agree.
    ScheduleScreenTexts screen;
    screen.term = InTerm->currentText();
    screen.compounding = Comperiod->currentText();
    screen.frequency = FreqPmt->currentText();
    screen.labels.inDays = InDays->text();
    screen.labels.periodicR = PeriodicR->text();
    screen.labels.numPmtsYear = NumPmtsYear->text();
    screen.labels.inMonthPI = InMonthPI->text();
    screen.labels.endMortYear = EndMortYear->text();
    screen.labels.allPayments = AllPayments->text();
    screen.labels.totSavd = TotSavd->text();
    RunPrintJob(
        this, u"Schedule",
        [&](TextDevice& device) { PrintSchedule(device, m_state, screen, *m_shownCells); },
        m_printDevice, *destination);
}

void TablesScreen::MGraphs_Click() {
    if (m_state.ScheduleRowCount == 0) {
        showMessage(Msg::NoDataForGraph);
        return;
    }
    m_state.GraphKind = kGraphKindBalance;
    OpenGraphScreen(m_state, m_host, this);
}

DataFileCommand TablesScreen::fileCommand() {
    return {m_state,
            m_host,
            this,
            isMortgage() ? kFileModeMortgage : kFileModeLoan,
            isMortgage() ? m_state.LastMortgageFileName : m_state.LastLoanFileName,
            [this](const QString& fileName) { return mayReplaceWork(fileName); }};
}

bool TablesScreen::mayReplaceWork(const QString& fileName) {
    // The other inputs are typed again in a moment; a year-by-year table of payments is not.
    if (!m_paymentsUnsaved || m_state.PrePayCount == 0)
        return true;
    return AskYesNo(m_state, Question::ReplaceUnsavedPayments, this, fileName);
}

void TablesScreen::MLoadFile_Click() {
    // An opened file is calculated at once.
    RunOpenCommand(
        fileCommand(), [this](const QString& path) { return readAndShow(path); },
        [this] { MCalc_Click(); });
}

void TablesScreen::openDataFile(const QString& path) {
    RunOpenCommand(
        fileCommand(), path, [this](const QString& file) { return readAndShow(file); },
        [this] { MCalc_Click(); });
}

bool TablesScreen::readAndShow(const QString& path) {
    // The file is read whole before anything changes: a file that fails leaves the screen as
    // it was.
    std::optional<ScheduleFileRecord> record;
    {
        WaitCursor hourglass;
        record = OpenScheduleFile(path);
    }
    if (record) {
        showRecord(*record);
        m_paymentsUnsaved = false;
    }
    return record.has_value();
}

void TablesScreen::showRecord(const ScheduleFileRecord& record) {
    ApplyScheduleFileRecord(m_state, record);
    // The rate as the printout shows it, from the stored value.
    m_inputs->showLoan(FormatMask(m_state.LoanInputs[2], Mask::Rate), record.compoundingText,
                       record.frequencyText);
    MDateNumber->setText(m_state.ViewPaymentDates == 1 ? kViewNumberCaption.toString()
                                                       : kViewDateCaption.toString());
    if (m_state.ShowPayments == kShowAnnual)
        Option2_Click();
    else
        Option1_Click();
}

void TablesScreen::MSaveFile_Click() {
    RunSaveCommand(fileCommand(), m_state.ScheduleRowCount == 0, Msg::BadScheduleFileName,
                   [this](const QString& path, QString* failure) {
                       const bool saved = SaveScheduleFile(
                           path,
                           ScheduleFileRecordFromState(m_state, Comperiod->currentText(),
                                                       FreqPmt->currentText()),
                           failure);
                       m_paymentsUnsaved = m_paymentsUnsaved && !saved;
                       return saved;
                   });
}

void TablesScreen::MDateNumber_Click() {
    ClearResults();
    if (MDateNumber->text() == kViewDateCaption) {
        MDateNumber->setText(kViewNumberCaption.toString());
        m_state.ViewPaymentDates = 1;
        RunModal(new FirstPaymentDateDialog(m_state, this));
    } else {
        MDateNumber->setText(kViewDateCaption.toString());
        m_state.ViewPaymentDates = 0;
    }
    m_state.InputChanged = 0;
}

void TablesScreen::MAddPrePay_Click() {
    ClearResults();
    m_state.InputChanged = 0;
    const auto before = m_state.PrePayTable;
    const int16_t month = m_state.PrePayMonth;
    RunModal(new AdditionalPaymentsEditor(m_state, this));
    if (!samePayments(before, m_state.PrePayTable) || month != m_state.PrePayMonth)
        m_paymentsUnsaved = true;
}

void TablesScreen::MShowIRF_Click() {
    RunModal(new DaysInYearDialog(m_state, this));
    ClearResults();
}

void TablesScreen::Option1_Click() {
    Option1->setChecked(true);
    m_state.ShowPayments = kShowAllPayments;
    ClearResults();
    m_state.InputChanged = 0;
}

void TablesScreen::Option2_Click() {
    Option2->setChecked(true);
    m_state.ShowPayments = kShowAnnual;
    ClearResults();
    m_state.InputChanged = 0;
}

void TablesScreen::showMessage(int16_t code) {
    ShowMessage(m_state, code, this);
}
