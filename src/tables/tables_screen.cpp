#include "tables/tables_screen.h"

#include "base/dates.h"
#include "base/file_kinds.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "dialogs/file_info.h"
#include "dialogs/mort_date_input.h"
#include "dialogs/mort_irf_table.h"
#include "dialogs/mort_pre_pay.h"
#include "dialogs/printer_header_input.h"
#include "finance/frequencies.h"
#include "graphs/graph_data.h"
#include "graphs/graph_screen.h"
#include "tables/schedule_cells.h"
#include "tables/schedule_engine.h"
#include "tables/schedule_file.h"
#include "tables/schedule_grid.h"
#include "tables/schedule_printout.h"
#include "tables/tables_help_text.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/ms_grid.h"
#include "widgets/quick_help_panel.h"
#include "widgets/screen_host.h"
#include "widgets/screen_parts.h"
#include "widgets/wait_cursor.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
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

constexpr QStringView kViewDateCaption = u"&View payment date";
constexpr QStringView kViewNumberCaption = u"&View payment No.";

constexpr float kMortgageYearsLimit = 40.0f;
constexpr float kLoanMonthsLimit = 480.0f;
constexpr int16_t kRowsShownOnLoad = 26;

// Enter on a focused button presses it, as everywhere on this screen.
QPushButton* Button(const char* name, QStringView text, QWidget* parent) {
    return NewButton(parent, name, text.toString(), EnterKey::Presses);
}

QString Mode(bool mortgage, const char* mortgageText, const char* loanText) {
    return QString::fromUtf8(mortgage ? mortgageText : loanText);
}

} // namespace

MortgageCalc::MortgageCalc(ProgramState& state, ScreenHost& host, QWidget* parent)
    : QWidget(parent), m_state(state), m_host(host) {
    setObjectName(QStringLiteral("MortgageCalc"));
    buildControls();
    applyColours();
    wireEntries();
    loadDefaults();
}

MortgageCalc::~MortgageCalc() = default;

void MortgageCalc::buildControls() {
    const bool mortgage = isMortgage();
    setFont(StandardBoldFont());

    // Left column: the inputs from top to bottom, in the order the quick help describes.
    Label1 = NewCaption(
        this, "Label1",
        Mode(mortgage, " Principal amount of    mortgage.", " Principal amount of    the loan."));
    InPrincipal = NewEntryBox(this, "InPrincipal");
    Label2 = NewCaption(
        this, "Label2",
        Mode(mortgage, " Annual interest          rate %", " Annual interest          rate %."));
    InRate = NewListBox(this, "InRate", true);
    Label3 = NewCaption(this, "Label3",
                        Mode(mortgage, " Amortization period    in years.",
                             " Payback period of     the loan in months."));
    InTerm = NewListBox(this, "InTerm", true);
    Label6 = NewCaption(this, "Label6", QStringLiteral(" Interest compound     periods per year."));
    Comperiod = NewListBox(this, "Comperiod", false);
    Label10 = NewCaption(this, "Label10", QStringLiteral(" Frequency and type   of each payment."));
    FreqPmt = NewListBox(this, "FreqPmt", false);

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
    panel->addWidget(MDateNumber);
    panel->addWidget(MAddPrePay);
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

    auto* results = new QGridLayout;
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
    // The schedule holds six figures side by side: in the regular weight of the screen's font
    // every column shows whole beside the inputs at the window's first size.
    QFont cells = font();
    cells.setBold(false);
    MGrid->setFont(cells);
    MGrid->table()->horizontalHeader()->setFont(cells);
    MTextBox = new QPlainTextEdit(this);
    MTextBox->setObjectName(QStringLiteral("MTextBox"));

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addLayout(results);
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
                                          .hides = {MGrid},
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

    connect(MCalc, &QPushButton::clicked, this, &MortgageCalc::MCalc_Click);
    connect(MExit, &QPushButton::clicked, this, &MortgageCalc::MExit_Click);
    connect(MHelp, &QPushButton::clicked, this, &MortgageCalc::MHelp_Click);
    connect(MPrinter, &QPushButton::clicked, this, &MortgageCalc::MPrinter_Click);
    connect(MGraphs, &QPushButton::clicked, this, &MortgageCalc::MGraphs_Click);
    connect(MLoadFile, &QPushButton::clicked, this, &MortgageCalc::MLoadFile_Click);
    connect(MSaveFile, &QPushButton::clicked, this, &MortgageCalc::MSaveFile_Click);
    connect(MDateNumber, &QPushButton::clicked, this, &MortgageCalc::MDateNumber_Click);
    connect(MAddPrePay, &QPushButton::clicked, this, &MortgageCalc::MAddPrePay_Click);
    connect(MShowIRF, &QPushButton::clicked, this, &MortgageCalc::MShowIRF_Click);
    connect(Option1, &QRadioButton::clicked, this, &MortgageCalc::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &MortgageCalc::Option2_Click);
}

void MortgageCalc::applyColours() {
    // Yellow takes input, cyan explains, white shows results: the screen parts carry those;
    // here only what is particular to this screen.
    SetTextColour(InDays, Look::Red);
    SetBackground(Label13, Look::Grey);
}

void MortgageCalc::wireEntries() {
    // A term picked from the list discards the additional payments at once.
    m_term = WireLoanInputs(m_state, {InPrincipal, InRate, InTerm, Comperiod, FreqPmt, MCalc},
                            {[this] { ClearResults(); }, 14, [this] { acceptTerm(); },
                             [this] { checkTermLimit(); }, [this] { clearAdditionalPayments(); }});
}

void MortgageCalc::checkTermLimit() {
    const double typed = EnteredNumber(InTerm->currentText(), m_state.CurrencySymbol);
    const bool mortgage = isMortgage();
    const float limit = mortgage ? kMortgageYearsLimit : kLoanMonthsLimit;
    if (typed <= limit)
        return;
    showMessage(mortgage ? Msg::YearsLimit40 : Msg::MonthsLimit480);
    InTerm->setEditText(FormatMask(limit, Mask::Whole));
    m_term->markEdited();
    m_state.InputChanged = 1;
}

void MortgageCalc::acceptTerm() {
    const double typed = EnteredNumber(InTerm->currentText(), m_state.CurrencySymbol);
    if (isMortgage()) {
        m_state.LoanInputs[3] = float(typed);
        InTerm->setEditText(RightAlign(FormatMask(m_state.LoanInputs[3], Mask::Whole), 16));
    } else {
        m_state.LoanInputs[3] = float(typed / 12.0);
        InTerm->setEditText(
            RightAlign(FormatMask(double(m_state.LoanInputs[3]) * 12.0, Mask::Whole), 16));
    }
    // A new term discards the additional payments entered for the old one.
    clearAdditionalPayments();
}

void MortgageCalc::clearAdditionalPayments() {
    m_state.PrePayTable.clear();
    m_state.PrePayCount = 0;
}

void MortgageCalc::loadDefaults() {
    const bool mortgage = isMortgage();
    m_host.setCaption(mortgage ? QStringLiteral(" Mortgage Tables")
                               : QStringLiteral(" Loan Tables"));
    setWindowTitle(mortgage ? QStringLiteral("Mortgage Tables")
                            : QStringLiteral("Personal Loan Tables"));

    // Every visit starts from fresh tables and the defaults of the mode.
    m_state.Schedule.clear();
    m_state.YearTotals.clear();
    m_state.GraphData.clear();
    m_state.PrePayTable.clear();
    m_state.PrePayCount = 0;
    m_state.LoanInputs = {};
    m_state.ReportText = {};

    m_state.QuickHelpShown = 0;
    m_state.InputChanged = 0;
    m_state.ScheduleRowsShown = kRowsShownOnLoad;
    InitResultGrid();

    Option2->setChecked(true);
    Option2_Click();

    m_state.ViewPaymentDates = 0;
    ApplyDaysInYearChoice(m_state, kDaysInYearNormal);

    const QString& symbol = m_state.CurrencySymbol;
    InRate->addItems({QStringLiteral("6 "), QStringLiteral("7 "), QStringLiteral("8 "),
                      QStringLiteral("9 "), QStringLiteral("10 ")});
    if (mortgage) {
        m_state.LoanInputs[1] = 100000.0;
        m_state.LoanInputs[2] = 10.125f;
        m_state.LoanInputs[3] = 25.0f;
        InPrincipal->setText(QStringLiteral("   ") + symbol + QStringLiteral("100,000.00"));
        InTerm->addItems({QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40")});
    } else {
        m_state.LoanInputs[1] = 20000.0;
        m_state.LoanInputs[2] = 10.125f;
        m_state.LoanInputs[3] = 4.0f; // 48 months
        InPrincipal->setText(QStringLiteral("   ") + symbol + QStringLiteral("20,000.00"));
        InTerm->addItems({QStringLiteral("24"), QStringLiteral("36"), QStringLiteral("48"),
                          QStringLiteral("60")});
    }
    InRate->setCurrentIndex(-1);
    InRate->setEditText(mortgage ? QStringLiteral("        10.125%")
                                 : QStringLiteral("         10.125%"));
    InTerm->setCurrentIndex(-1);
    InTerm->setEditText(mortgage ? QStringLiteral("            25")
                                 : QStringLiteral("            48"));

    for (const CompoundingRow& row : CompoundingChoice)
        Comperiod->addItem(row.text.toString());
    const int compounding = m_state.DefaultCompounding;
    Comperiod->setCurrentIndex(compounding >= 1 && compounding <= 4 ? compounding : 0);
    for (const FrequencyRow& row : FrequencyChoice)
        FreqPmt->addItem(row.text.toString());
    FreqPmt->setCurrentIndex(0);

    m_state.InputChanged = 0;
}

void MortgageCalc::InitResultGrid() {
    InitScheduleGrid(*MGrid, m_state.TableKind, m_state.ScheduleRowsShown, m_state.CurrencySymbol);
}

void MortgageCalc::SizeResultGrid(int rows) {
    SizeScheduleGrid(*MGrid, rows);
}

void MortgageCalc::ClearResults() {
    for (QLabel* label :
         {InDays, PeriodicR, NumPmtsYear, EndMortYear, InMonthPI, TotSavd, AllPayments})
        label->clear();
    if (!m_help->inputChanged())
        return; // typing while the help panel is open leaves it on the screen

    MTextBox->clear();
    if (m_gridHasResults) {
        MsGrid::Batch batch(*MGrid);
        MGrid->clearRange(1, 0, MGrid->rows() - 1, MGrid->cols() - 1);
        m_gridHasResults = false;
    }
    MGrid->collapseSelection(1, 0);
    m_state.ScheduleRowCount = 0;
    m_shownCells.reset();
}

void MortgageCalc::MCalc_Click() {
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

std::vector<int16_t> MortgageCalc::computeAndShow() {
    const ScheduleInputs inputs = ScheduleInputsFromState(
        m_state, Comperiod->currentText(), FreqPmt->currentText(), QLocale(), Today());
    const ScheduleOutcome outcome = ComputeSchedule(inputs);
    // The days and the rate factor are known before the payment, so they stay on the screen
    // when a later step fails.
    InDays->setText(outcome.inDaysText);
    PeriodicR->setText(outcome.periodicRText);
    if (!outcome.ok())
        return FailureMessages(outcome.failure);

    const ScheduleResult& result = *outcome.result;
    ApplyScheduleResult(m_state, result);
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
    return {};
}

void MortgageCalc::MExit_Click() {
    m_state.ShowPayments = 0;
    m_state.InputChanged = 0;
    // Release the tables of this visit.
    m_state.ReportText = {};
    m_state.LoanInputs = {};
    m_state.PrePayTable.clear();
    m_state.GraphData.clear();
    m_state.YearTotals.clear();
    m_state.Schedule.clear();
    MTextBox->clear();
    m_state.ScheduleRowCount = 0;
    m_state.GraphKind = 0;
    m_state.PrePayLineCount = 0;
    m_state.ScheduleRowsShown = 0;
    m_state.PrePayCount = 0;
    m_state.PrePayMonth = kPrePayMonthFirst;
    m_host.closeScreen(this);
    m_host.showMenu(); // with the caption " Kestrane Menu"
}

void MortgageCalc::MHelp_Click() {
    m_help->click(TablesQuickHelpText(m_state.TableKind), [this] { ClearResults(); });
}

void MortgageCalc::MPrinter_Click() {
    if (m_state.ScheduleRowCount == 0 || !m_shownCells) {
        showMessage(Msg::NoDataToPrint);
        return;
    }
    if (!AskPrintHeader(m_state, this))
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
        m_printDevice);
}

void MortgageCalc::MGraphs_Click() {
    if (m_state.ScheduleRowCount == 0) {
        showMessage(Msg::NoDataForGraph);
        return;
    }
    m_state.GraphKind = kGraphKindBalance;
    OpenGraphScreen(m_state, m_host, this);
}

QString& MortgageCalc::rememberedFileName() {
    return isMortgage() ? m_state.LastMortgageFileName : m_state.LastLoanFileName;
}

void MortgageCalc::MLoadFile_Click() {
    HiddenScreen hidden(m_host, this);
    const std::optional<QString> path =
        ChooseDataFile(m_state, m_state.TableKind, rememberedFileName(), false, this);
    if (path)
        openChosenFile(*path);
    m_state.FileDialogMode = kFileModeIdle;
}

void MortgageCalc::openDataFile(const QString& path) {
    // As if the chooser had been shown and given this file: its next start offers it again.
    m_state.FileDialogMode = m_state.TableKind;
    const QFileInfo file(path);
    m_state.FileDialogPath = file.absolutePath() + QLatin1Char('/');
    m_state.ChosenFileName = file.fileName();
    openChosenFile(path);
    m_state.FileDialogMode = kFileModeIdle;
}

void MortgageCalc::openChosenFile(const QString& path) {
    // The file is read whole before anything changes: a file that fails leaves the screen as
    // it was.
    std::optional<ScheduleFileRecord> record;
    {
        WaitCursor hourglass;
        record = OpenScheduleFile(path);
    }
    if (!record) {
        rememberedFileName().clear();
        showMessage(Msg::FileNotFound);
    } else {
        showRecord(*record);
        rememberedFileName() = m_state.ChosenFileName;
        MCalc_Click();
    }
}

void MortgageCalc::showRecord(const ScheduleFileRecord& record) {
    ApplyScheduleFileRecord(m_state, record);
    const auto& inputs = m_state.LoanInputs;
    InPrincipal->setText(CurrencyText(m_state.CurrencySymbol, inputs[1], Mask::Amount, 16));
    InRate->setEditText(RightAlign(FormatMask(inputs[2], Mask::Rate), 14) + QStringLiteral("%"));
    // Personal loans are held in years and shown in months.
    const float term = isMortgage() ? float(inputs[3]) : float(inputs[3] * 12.0f);
    InTerm->setEditText(RightAlign(FormatMask(term, Mask::Whole), 16));
    Comperiod->setCurrentText(record.compoundingText);
    FreqPmt->setCurrentText(record.frequencyText);
    MDateNumber->setText(m_state.ViewPaymentDates == 1 ? kViewNumberCaption.toString()
                                                       : kViewDateCaption.toString());
    if (m_state.ShowPayments == kShowAnnual)
        Option2_Click();
    else
        Option1_Click();
}

void MortgageCalc::MSaveFile_Click() {
    HiddenScreen hidden(m_host, this);
    if (m_state.ScheduleRowCount == 0) {
        showMessage(Msg::NoRecordsToSave);
    } else if (const std::optional<QString> path =
                   ChooseDataFile(m_state, m_state.TableKind, rememberedFileName(), true, this);
               path && !m_state.ChosenFileName.isEmpty()) {
        const ScheduleFileRecord record =
            ScheduleFileRecordFromState(m_state, Comperiod->currentText(), FreqPmt->currentText());
        bool saved = false;
        {
            WaitCursor hourglass;
            saved = IsPlainFileName(m_state.ChosenFileName) && SaveScheduleFile(*path, record);
        }
        if (saved)
            rememberedFileName() = m_state.ChosenFileName;
        else
            showMessage(Msg::BadScheduleFileName);
    }
    m_state.FileDialogMode = kFileModeIdle;
}

void MortgageCalc::MDateNumber_Click() {
    ClearResults();
    if (MDateNumber->text() == kViewDateCaption) {
        MDateNumber->setText(kViewNumberCaption.toString());
        m_state.ViewPaymentDates = 1;
        RunModal(new MortDateInput(m_state, this));
    } else {
        MDateNumber->setText(kViewDateCaption.toString());
        m_state.ViewPaymentDates = 0;
    }
    m_state.InputChanged = 0;
}

void MortgageCalc::MAddPrePay_Click() {
    ClearResults();
    m_state.InputChanged = 0;
    RunModal(new MortPrePay(m_state, this));
}

void MortgageCalc::MShowIRF_Click() {
    RunModal(new MortIRFTable(m_state, this));
    ClearResults();
}

void MortgageCalc::Option1_Click() {
    Option1->setChecked(true);
    m_state.ShowPayments = kShowAllPayments;
    ClearResults();
    m_state.InputChanged = 0;
}

void MortgageCalc::Option2_Click() {
    Option2->setChecked(true);
    m_state.ShowPayments = kShowAnnual;
    ClearResults();
    m_state.InputChanged = 0;
}

void MortgageCalc::showMessage(int16_t code) {
    ShowMessage(m_state, code, this);
}
