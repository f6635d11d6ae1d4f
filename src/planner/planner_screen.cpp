/*
 * Builds and runs the loan planner screen, with loan inputs, the costs panel and the events editor
 * on the left, the results, schedule grid and chart on the right, and the command buttons beneath.
 * typedLoan reads the typed texts into PlanInputs. onCalculate checks the costs, the loan and each
 * event in that order, computes the plan, and keeps the inputs and result shown in m_shownInputs
 * and m_shownResult, which showResult, copying and CSV export read. Every input change passes
 * through changed or the events editor's signal, marks the plan unsaved and clears the results, so
 * what shows belongs to the current inputs. showPlan sets m_showing so that filling the boxes does
 * not count as a change.
 */
#include "planner/planner_screen.h"

#include "base/dates.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "dialogs/export_csv.h"
#include "finance/frequencies.h"
#include "planner/plan_chart_view.h"
#include "planner/plan_costs_panel.h"
#include "planner/plan_events_editor.h"
#include "planner/plan_grid.h"
#include "planner/plan_texts.h"
#include "planner/planner_help_text.h"
#include "tables/costs_data.h"
#include "tables/plan_data.h"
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
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <ranges>

namespace {

// This is the longest term typedLoan accepts: 40 × 12 = 480 months.
constexpr int kMaxTermYears = 40;
constexpr int kMonthsPerYear = 12;
// The days-in-year choices of weekly and two-weekly payments; others between may be typed.
const QStringList kDaysChoices = {QStringLiteral("365"), QStringLiteral("365.25"),
                                  QStringLiteral("364"), QStringLiteral("363")};
// This is the height of the grid's heading row, in twips.
constexpr int kGridHeadingTwips = 500;

// The screen's buttons are pressed by Enter as well as by a click.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    return NewButton(parent, name, text, EnterKey::Presses);
}

} // namespace

PlannerScreen::PlannerScreen(ProgramState& state, ScreenHost& host, QWidget* parent)
    : QWidget(parent), m_state(state), m_host(host) {
    setObjectName(QStringLiteral("PlannerScreen"));
    setWindowTitle(QStringLiteral("Loan Planner"));
    m_host.setCaption(QStringLiteral(" Loan Planner"));
    buildControls();
    wireChanges();
    // Checking "Every payment" also puts the heading row into the empty grid.
    onShowPayments(false);
    // Whatever building the controls set, a new screen starts with nothing unsaved.
    m_unsaved = false;
}

PlannerScreen::~PlannerScreen() = default;

void PlannerScreen::buildControls() {
    setFont(StandardBoldFont());
    SetBackground(this, Look::Blue);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The body keeps the room its controls need; a smaller window scrolls it.
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("plannerBody"));
    SetBackground(body, Look::Blue);
    buildInputs(body);
    buildResults(body);
    buildCosts(body);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(4);
    inputs->setVerticalSpacing(3);
    // The pairs give both the grid's rows and each box's name, which is taken from its caption.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {principalCaption, principalBox}, {rateCaption, rateBox},
        {termCaption, termBox},           {compoundingCaption, compoundingBox},
        {frequencyCaption, frequencyBox}, {daysCaption, daysBox},
        {firstDateCaption, firstDateBox}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        NameAfterCaption(box, caption);
        inputs->addWidget(caption, row, 0);
        inputs->addWidget(box, row, 1);
        ++row;
    }
    inputs->setColumnStretch(0, 1);
    inputs->setColumnStretch(1, 1);
    left->addLayout(inputs);
    left->addWidget(costs);
    left->addWidget(events, 1);

    auto* results = new QGridLayout;
    results->setHorizontalSpacing(4);
    results->setVerticalSpacing(2);
    const std::pair<QLabel*, QLabel*> pairs[] = {{paymentCaption, paymentLabel},
                                                 {paymentsCaption, paymentsLabel},
                                                 {payoffDateCaption, payoffDateLabel},
                                                 {totalInterestCaption, totalInterestLabel},
                                                 {totalPaidCaption, totalPaidLabel},
                                                 {balloonCaption, balloonLabel},
                                                 {interestSavedCaption, interestSavedLabel},
                                                 {timeSavedCaption, timeSavedLabel}};
    for (int i = 0; i < int(std::size(pairs)); ++i) {
        // Two pairs a line: caption, result, caption, result.
        results->addWidget(pairs[i].first, i / 2, (i % 2) * 2);
        // The fifth pair, the balloon, goes to row 2 in columns 2 and 3.
        results->addWidget(pairs[i].second, i / 2, (i % 2) * 2 + 1);
    }
    for (int c = 0; c < 4; ++c)
        results->setColumnStretch(c, 1);
    auto* view = new QHBoxLayout;
    view->setSpacing(4);
    view->addWidget(showPaymentsCaption, 1);
    view->addWidget(allPaymentsOption);
    view->addWidget(annualPaymentsOption);

    // The results form one block, which the quick help covers with the schedule and chart.
    auto* resultsBlock = new QWidget(body);
    resultsBlock->setObjectName(QStringLiteral("resultsBlock"));
    auto* block = new QVBoxLayout(resultsBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(4);
    block->addLayout(results);
    block->addWidget(costsResults);
    block->addWidget(warningLabel);
    block->addLayout(view);
    helpText = new QPlainTextEdit(body);
    helpText->setObjectName(QStringLiteral("helpText"));
    SetReaderName(helpText, QStringLiteral("Quick help"));
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(resultsBlock);
    right->addWidget(resultTabs, 1);
    right->addWidget(helpText, 1);

    // The left column takes two parts of the width and the right column three.
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(8);
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    scrollArea->setWidget(body);

    commandButtons = NewButtonStrip(this, "commandButtons");
    exitButton = Button(commandButtons, "exitButton", QStringLiteral("E&xit to Menu"));
    printButton = Button(commandButtons, "printButton", QStringLiteral("&Printer"));
    helpButton = Button(commandButtons, "helpButton", QuickHelpPanel::OpenCaption);
    openButton = Button(commandButtons, "openButton", QStringLiteral("&Open"));
    saveButton = Button(commandButtons, "saveButton", QStringLiteral("Sa&ve"));
    calculateButton = Button(commandButtons, "calculateButton", QStringLiteral("&Calculate"));
    LayOutButtonRow(commandButtons,
                    {exitButton, printButton, helpButton, openButton, saveButton, calculateButton},
                    RowSpread::SideBySide, QMargins(6, 4, 6, 4));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(scrollArea, 1);
    root->addWidget(commandButtons);

    QList<QWidget*> order = {principalBox,
                             rateBox,
                             termBox,
                             compoundingBox,
                             frequencyBox,
                             daysBox,
                             firstDateBox,
                             events->eventKindBox,
                             events->eventPaymentBox,
                             events->eventValueBox,
                             events->addEventButton,
                             events->changeEventButton,
                             events->removeEventButton,
                             events->eventsTable,
                             allPaymentsOption,
                             annualPaymentsOption,
                             resultTabs,
                             scheduleGrid,
                             chartView->copyChartButton,
                             chartView->saveChartButton,
                             helpText,
                             exitButton,
                             printButton,
                             helpButton,
                             openButton,
                             saveButton,
                             calculateButton};
    // The costs come after the loan's own inputs, before its events: the toggle, Refinance on
    // its line, then the boxes.
    QList<QWidget*> costOrder = costs->tabOrder();
    // Refinance goes right after the costs toggle, at index 1, because it shares the toggle's
    // line.
    costOrder.insert(1, refinanceButton);
    // Each box is inserted just after the first date box, which pushes the earlier inserts down.
    // Inserting in reverse therefore keeps the costs' own order: for A, B, C the result is first
    // date, A, B, C.
    for (QWidget* box : costOrder | std::views::reverse)
        order.insert(order.indexOf(firstDateBox) + 1, box);
    // Each widget is chained to the one before it, so Tab follows the list from the principal to
    // Calculate.
    for (int i = 1; i < int(order.size()); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(calculateButton, &QPushButton::clicked, this, &PlannerScreen::onCalculate);
    connect(exitButton, &QPushButton::clicked, this, &PlannerScreen::onExit);
    connect(openButton, &QPushButton::clicked, this, &PlannerScreen::onOpen);
    connect(saveButton, &QPushButton::clicked, this, &PlannerScreen::onSave);
    connect(printButton, &QPushButton::clicked, this, &PlannerScreen::onPrint);
    connect(helpButton, &QPushButton::clicked, this, &PlannerScreen::onHelp);
    // The panel is given the results block and tabs to hide and the Printer button to disable
    // while the help shows. Enter in the help goes to the principal box.
    m_help = new QuickHelpPanel(m_state, {.button = helpButton,
                                          .text = helpText,
                                          .hides = {resultsBlock, resultTabs},
                                          .disables = {printButton},
                                          .keys = QuickHelpPanel::Keys::ReadOnly,
                                          .enterGoesTo = principalBox});
    // clicked fires only on a user's click, not on the setChecked call in onShowPayments.
    connect(allPaymentsOption, &QRadioButton::clicked, this, [this] { onShowPayments(false); });
    connect(annualPaymentsOption, &QRadioButton::clicked, this, [this] { onShowPayments(true); });
}

void PlannerScreen::buildInputs(QWidget* body) {
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    principalCaption =
        NewCaption(body, "principalCaption", QStringLiteral(" Principal amount of the loan."));
    principalBox = NewEntryBox(body, "principalBox", right);
    rateCaption = NewCaption(body, "rateCaption", QStringLiteral(" Annual interest rate %"));
    rateBox = NewEntryBox(body, "rateBox", right);
    termCaption = NewCaption(body, "termCaption", QStringLiteral(" Term in years."));
    termBox = NewEntryBox(body, "termBox", right);
    compoundingCaption = NewCaption(body, "compoundingCaption",
                                    QStringLiteral(" Interest compound periods per year."));
    compoundingBox = NewListBox(body, "compoundingBox", false);
    FillCompoundingList(compoundingBox, m_state.DefaultCompounding);
    frequencyCaption =
        NewCaption(body, "frequencyCaption", QStringLiteral(" Frequency and type of payment."));
    frequencyBox = NewListBox(body, "frequencyBox", false);
    for (const FrequencyRow& row : FrequencyChoice)
        frequencyBox->addItem(row.text.toString());
    daysCaption =
        NewCaption(body, "daysCaption", QStringLiteral(" Days in year (weekly, two-weekly)."));
    // The days box is the one list box made with true, so values between the listed choices can be
    // typed, as kDaysChoices' comment says.
    daysBox = NewListBox(body, "daysBox", true);
    daysBox->addItems(kDaysChoices);
    firstDateCaption = NewCaption(body, "firstDateCaption",
                                  QStringLiteral(" First payment date (blank: numbers)."));
    firstDateBox = NewEntryBox(body, "firstDateBox");
    firstDateBox->setPlaceholderText(ShortDateFormat(QLocale()));
    // The principal box is widened to fit the widest principal text.
    MakeRoomFor(principalBox, kWidestPrincipalText.toString());

    // The editor receives a way to read the loan as typed right now, so it can judge events
    // against it. A loan that cannot be read gives nothing, and typedLoan's reason is dropped.
    events = new PlanEventsEditor(
        m_state.CurrencySymbol,
        [this]() -> std::optional<PlanInputs> {
            const std::variant<PlanInputs, QString> loan = typedLoan();
            if (const PlanInputs* in = std::get_if<PlanInputs>(&loan))
                return *in;
            return std::nullopt;
        },
        body);
}

void PlannerScreen::buildResults(QWidget* body) {
    const auto pair = [&](QLabel*& caption, const char* captionName, const char* text,
                          QLabel*& label, const char* labelName) {
        caption = NewCaption(body, captionName, QString::fromUtf8(text));
        label = NewResultLabel(body, labelName);
        // The results are the screen's answer: a size up from the captions, with room made in
        // that size.
        label->setFont(BoldFont(StandardBoldFont().pointSizeF() + 2));
        MakeRoomFor(label, m_state.CurrencySymbol + kRoomyAmountText.toString());
    };
    pair(paymentCaption, "paymentCaption", " Payment.", paymentLabel, "paymentLabel");
    pair(paymentsCaption, "paymentsCaption", " Payments.", paymentsLabel, "paymentsLabel");
    pair(payoffDateCaption, "payoffDateCaption", " Payoff date.", payoffDateLabel,
         "payoffDateLabel");
    pair(totalInterestCaption, "totalInterestCaption", " Total interest.", totalInterestLabel,
         "totalInterestLabel");
    pair(totalPaidCaption, "totalPaidCaption", " Total paid.", totalPaidLabel, "totalPaidLabel");
    pair(balloonCaption, "balloonCaption", " Balloon.", balloonLabel, "balloonLabel");
    pair(interestSavedCaption, "interestSavedCaption", " Interest saved.", interestSavedLabel,
         "interestSavedLabel");
    pair(timeSavedCaption, "timeSavedCaption", " Time saved.", timeSavedLabel, "timeSavedLabel");
    // The longest time a plan saves reads in years and months.
    MakeRoomFor(timeSavedLabel, QStringLiteral("88 years 11 months"));

    warningLabel = NewCaption(body, "warningLabel", QString(), Border::None);
    warningLabel->setWordWrap(true);
    SetBackground(warningLabel, Look::Blue);
    SetTextColour(warningLabel, Look::Yellow);
    SetReaderName(warningLabel, QStringLiteral("Warning"));

    showPaymentsCaption = NewCaption(body, "showPaymentsCaption", QStringLiteral(" Show."));
    allPaymentsOption = NewOption(body, "allPaymentsOption", QStringLiteral("Every payment"));
    annualPaymentsOption = NewOption(body, "annualPaymentsOption", QStringLiteral("Year totals"));

    resultTabs = new QTabWidget(body);
    resultTabs->setObjectName(QStringLiteral("resultTabs"));
    SetReaderName(resultTabs, QStringLiteral("Schedule and chart"));
    // The tabs' captions on the grey of the screens' button strips, readable in any theme.
    SetBackground(resultTabs->findChild<QTabBar*>(), Look::Grey);
    scheduleGrid = new MsGrid(resultTabs);
    scheduleGrid->setObjectName(QStringLiteral("scheduleGrid"));
    SetReaderName(scheduleGrid, QStringLiteral("Schedule"));
    scheduleGrid->setFont(GridFont());
    scheduleGrid->table()->horizontalHeader()->setFont(GridFont());
    scheduleGrid->setMinimumHeight(140);
    {
        MsGrid::Batch batch(*scheduleGrid);
        scheduleGrid->setCols(kPlanGridCols);
        // The grid starts with two rows, the heading and one empty row, which is the least that
        // showResult and clearResults keep.
        scheduleGrid->setRows(2);
        scheduleGrid->setRowHeightTwips(0, kGridHeadingTwips);
        for (int c = 0; c < kPlanGridCols; ++c) {
            scheduleGrid->setFixedAlignment(c, Qt::AlignHCenter);
            // The payment or year column is centered and the rate and amounts are right-aligned.
            scheduleGrid->setColAlignment(c, c == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        }
        scheduleGrid->setColsShareExtraWidth(true);
    }
    chartView = new PlanChartView(resultTabs);
    resultTabs->addTab(scheduleGrid, QStringLiteral("Schedule"));
    resultTabs->addTab(chartView, QStringLiteral("Chart"));
    // Copies and exports give the plan's plain figures, column for column.
    scheduleGrid->enableCopy([this] {
        MsGrid::CopySource source;
        // With no result shown, an empty source is returned.
        if (!m_shownResult)
            return source;
        source.table = m_yearTotals ? PlanYearDataTable(*m_shownInputs, *m_shownResult)
                                    : PlanDataTable(*m_shownInputs, *m_shownResult);
        // A dated plan's table holds the number and the date behind the grid's first column.
        const int lead = source.table.columns.size() - (kPlanGridCols - 1);
        source.columnsOf.resize(kPlanGridCols);
        for (int c = 0; c < lead; ++c)
            source.columnsOf[0].push_back(c);
        for (int c = 1; c < kPlanGridCols; ++c)
            source.columnsOf[std::size_t(c)] = {lead + c - 1};
        return source;
    });
    AddExportCsvAction(*scheduleGrid, [this]() -> std::optional<CsvExport> {
        if (!m_shownResult)
            return std::nullopt;
        const PlanInputs& in = *m_shownInputs;
        DataTable table = m_yearTotals ? PlanYearDataTable(in, *m_shownResult)
                                       : PlanDataTable(in, *m_shownResult);
        // Every payment's housing costs beside it; year totals have no single payment.
        if (!m_yearTotals && m_shownHousing && HasHousingCosts(m_shownCosts))
            AddHousingColumns(table, *m_shownResult, *m_shownHousing);
        // The export takes the principal in whole units and the rate in percent as floating
        // values, together with its name suffix.
        return CsvExport{std::move(table), double(in.principalCents) / 100.0,
                         float(in.rateMicro) / float(kRateMicroPerPercent),
                         QStringLiteral(" plan")};
    });
}

void PlannerScreen::wireChanges() {
    // textEdited fires only on the user's edits, so a setText in showPlan does not call changed.
    for (QLineEdit* box : {principalBox, rateBox, termBox, firstDateBox})
        connect(box, &QLineEdit::textEdited, this, &PlannerScreen::changed);
    // These combo box signals also fire on setCurrentIndex, which is why changed checks m_showing.
    for (QComboBox* box : {compoundingBox, frequencyBox})
        connect(box, &QComboBox::currentIndexChanged, this, &PlannerScreen::changed);
    connect(daysBox, &QComboBox::currentTextChanged, this, &PlannerScreen::changed);
    // The number boxes take keys as every yellow box does: the first key typed replaces the
    // entry, digits and the point only, Enter moves on. An accepted principal shows grouped.
    const std::pair<QLineEdit*, QWidget*> numberBoxes[] = {
        {principalBox, rateBox}, {rateBox, termBox}, {termBox, compoundingBox}};
    for (const auto& [box, next] : numberBoxes) {
        auto* entry = new EntryBehaviour(m_state, box, KeyFilter::Number);
        entry->setNextControl(next);
        entry->setSelectAllOnFocus(true);
        entry->setInputChangedOperation([this] { changed(); });
        // When an entry is accepted, only the principal is rewritten, grouped and without a
        // symbol, so "1234.5" becomes "1,234.50". A text that cannot be read stays as typed.
        entry->setAcceptOperation([this, box = box] {
            if (box != principalBox)
                return;
            if (const std::optional<int64_t> cents =
                    ParseCentsText(box->text(), m_state.CurrencySymbol))
                box->setText(PlanAmountText(*cents, u""));
        });
        if (box == principalBox)
            entry->setEntryLimit(kAmountEntryMaxChars, kAmountEntryLimit);
    }
    const std::pair<QComboBox*, QWidget*> choiceBoxes[] = {{compoundingBox, frequencyBox},
                                                           {frequencyBox, daysBox}};
    for (const auto& [box, next] : choiceBoxes) {
        auto* choice = new ChoiceBehaviour(m_state, box);
        choice->setNextControl(next);
        choice->setInputChangedOperation([this] { changed(); });
    }
    // Enter in the first payment date box calculates the plan.
    connect(firstDateBox, &QLineEdit::returnPressed, this, &PlannerScreen::onCalculate);
    // This does what changed does, except that it does not ask the editor to refresh the event
    // problems.
    connect(events, &PlanEventsEditor::eventsChanged, this, [this] {
        if (m_showing)
            return;
        m_help->inputChanged();
        m_unsaved = true;
        clearResults();
    });
}

void PlannerScreen::changed() {
    if (m_showing)
        return;
    m_help->inputChanged();
    m_unsaved = true;
    clearResults();
    // A loan input decides whether each event can stand.
    events->refreshProblems();
}

// The checks run in the screen's order, and the first failure returns its reason as the variant's
// text. CheckPlanInputs at the end judges the assembled inputs as a whole.
std::variant<PlanInputs, QString> PlannerScreen::typedLoan() const {
    PlanInputs in;
    const std::optional<int64_t> principal =
        ParseCentsText(principalBox->text(), m_state.CurrencySymbol);
    if (!principal || *principal == 0 || *principal > kMaxAmountCents)
        return PlanInputErrorText(PlanInputError::Principal, 0);
    in.principalCents = *principal;
    const std::optional<int32_t> rate = ParseRateText(rateBox->text());
    if (!rate)
        return PlanInputErrorText(PlanInputError::Rate, 0);
    in.rateMicro = *rate;
    // Years, with up to two decimals for a loan counted in months (2.5 is 30 months).
    const std::optional<int64_t> hundredths = ParseCentsText(termBox->text(), u"");
    // The term is read as hundredths of a year and rounded to the nearest month. "2.5" gives 250
    // and (250 × 12 + 50) / 100 = 30 months; "2.55" gives 31.
    const int64_t months = hundredths ? (*hundredths * kMonthsPerYear + 50) / 100 : int64_t(0);
    if (months < 1 || months > int64_t(kMaxTermYears) * kMonthsPerYear)
        return PlanInputErrorText(PlanInputError::Term, 0);
    in.termMonths = int(months);
    const int compounding = compoundingBox->currentIndex();
    const int frequency = frequencyBox->currentIndex();
    // A list with nothing chosen has index -1.
    if (compounding < 0 || frequency < 0)
        return PlanInputErrorText(PlanInputError::Compounding, 0);
    in.compoundsPerYear = CompoundingChoice[std::size_t(compounding)].compoundsPerYear;
    in.frequency = PaymentFrequency(frequency);
    // The days are a count with decimals the loop takes as a fraction; read from the digits.
    const std::optional<int64_t> days = [&]() -> std::optional<int64_t> {
        const QString text = daysBox->currentText().trimmed();
        const qsizetype point = text.indexOf(u'.');
        const QString whole = point < 0 ? text : text.left(point);
        // leftJustified pads but does not truncate, so three decimals stay three, fail the size
        // check, and give the days' reason.
        const QString decimals = point < 0 ? QString() : text.mid(point + 1).leftJustified(2, u'0');
        const std::optional<int> w = ParseWholeText(whole);
        // No decimals count as 0, so "364" gives 36400.
        const std::optional<int> d = decimals.size() == 2 ? ParseWholeText(decimals) : 0;
        if (!w || !d)
            return std::nullopt;
        return int64_t(*w) * 100 + *d;
    }();
    if (!days)
        return PlanInputErrorText(PlanInputError::Days, 0);
    in.daysInYear = double(*days) / 100.0;
    const QString date = firstDateBox->text().trimmed();
    if (!date.isEmpty()) {
        const std::optional<QDate> first = ParseDate(date, QLocale(), Today());
        if (!first)
            return MessageText(Msg::NotAValidDate).trimmed();
        in.firstDate = *first;
    }
    if (const PlanInputCheck check = CheckPlanInputs(in); !check.ok())
        return PlanInputErrorText(check.error, 0);
    return in;
}

void PlannerScreen::refuse(const QString& reason) {
    ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"), reason,
                 QStringLiteral("PlanRefusedBox"));
}

// Old results are cleared first, so a refusal leaves none showing. Costs are taken before the loan
// and checked against it before the events are judged; only the first event with a problem is
// refused, by its 1-based number.
void PlannerScreen::onCalculate() {
    clearResults();
    const std::optional<LoanCosts> typedCosts = takeCosts();
    if (!typedCosts)
        return;
    std::variant<PlanInputs, QString> loan = typedLoan();
    if (const QString* reason = std::get_if<QString>(&loan)) {
        refuse(*reason);
        return;
    }
    PlanInputs in = std::get<PlanInputs>(std::move(loan));
    if (!costsFit(*typedCosts, in))
        return;
    in.events = events->events();
    const QStringList problems = PlanEventProblems(in);
    for (int e = 0; e < problems.size(); ++e)
        if (!problems[e].isEmpty()) {
            refuse(QStringLiteral("Event %1: %2").arg(e + 1).arg(problems[e]));
            return;
        }
    WaitCursor hourglass;
    PlanOutcome outcome = ComputePlan(in);
    // The cursor is restored before any message box is shown.
    hourglass.restore();
    if (!outcome.ok()) {
        ShowMessage(m_state, Msg::WrongEntry, this);
        return;
    }
    m_shownInputs = std::move(in);
    m_shownResult = std::move(outcome.result);
    // If the costs cannot be computed, the inputs and result just stored are cleared again, so no
    // plan shows without its costs.
    if (!computeCosts(*typedCosts)) {
        clearResults();
        return;
    }
    showResult();
}

void PlannerScreen::showResult() {
    const PlanSummaryTexts t = PlanSummary(*m_shownInputs, *m_shownResult, m_state.CurrencySymbol);
    paymentLabel->setText(t.payment);
    paymentsLabel->setText(t.payments);
    payoffDateLabel->setText(t.payoffDate);
    totalInterestLabel->setText(t.totalInterest);
    totalPaidLabel->setText(t.totalPaid);
    balloonLabel->setText(t.balloon);
    interestSavedLabel->setText(t.interestSaved);
    timeSavedLabel->setText(t.timeSaved);
    warningLabel->setText(t.warning);
    // The cost figures show only when both the housing result and the disclosure exist.
    if (m_shownHousing && m_shownDisclosure)
        costsResults->showFigures(*m_shownHousing, *m_shownDisclosure, m_state.CurrencySymbol);
    const std::vector<QStringList> cells =
        PlanGridCells(*m_shownInputs, *m_shownResult, m_yearTotals, m_state.CurrencySymbol);
    MsGrid::Batch batch(*scheduleGrid);
    // The grid keeps at least the heading and one body row, even when the cells hold only the
    // heading.
    scheduleGrid->setRows(std::max<int>(2, int(cells.size())));
    scheduleGrid->setRowTexts(cells);
    scheduleGrid->fitColsToTexts();
    scheduleGrid->collapseSelection(1, 0);
    chartView->setData(BuildPlanChartData(*m_shownInputs, *m_shownResult, m_state.CurrencySymbol));
}

// Resetting the shown state also empties what copying and CSV export give. The grid goes back to
// its heading and one blank row.
void PlannerScreen::clearResults() {
    for (QLabel* label :
         {paymentLabel, paymentsLabel, payoffDateLabel, totalInterestLabel, totalPaidLabel,
          balloonLabel, interestSavedLabel, timeSavedLabel, warningLabel})
        label->clear();
    costsResults->clear();
    m_shownInputs.reset();
    m_shownResult.reset();
    m_shownCosts = {};
    m_shownHousing.reset();
    m_shownDisclosure.reset();
    chartView->setData(std::nullopt);
    MsGrid::Batch batch(*scheduleGrid);
    scheduleGrid->setRows(2);
    scheduleGrid->clearRange(1, 0, 1, kPlanGridCols - 1);
}

void PlannerScreen::onShowPayments(bool yearTotals) {
    m_yearTotals = yearTotals;
    (yearTotals ? annualPaymentsOption : allPaymentsOption)->setChecked(true);
    // The headings depend on the inputs, since a first payment date puts dates in the first
    // column. The shown inputs are used when there are any, and default inputs otherwise.
    std::vector<QStringList> headings =
        PlanGridCells(m_shownInputs.value_or(PlanInputs()), PlanResult(), yearTotals, u"");
    // With a result shown, the headings are not used, and showResult redraws the grid in the view
    // just chosen.
    if (m_shownResult)
        showResult();
    else
        scheduleGrid->setRowTexts({headings.front()});
}

void PlannerScreen::showPlan(const PlanInputs& in, bool unsaved, const LoanCosts& loanCosts) {
    // While m_showing is set, the signals from filling the boxes neither mark the plan unsaved nor
    // clear the results.
    m_showing = true;
    principalBox->setText(PlanAmountText(in.principalCents, u""));
    // The "%" that PlanRateText adds is dropped, so the box holds only the digits.
    rateBox->setText(PlanRateText(in.rateMicro).chopped(1));
    // Whole years as such; months that are no whole year as years to the hundredth, which
    // read back as the same months.
    if (in.termMonths % kMonthsPerYear == 0)
        termBox->setText(QString::number(in.termMonths / kMonthsPerYear));
    else
        termBox->setText(
            PlainCents((int64_t(in.termMonths) * 100 + kMonthsPerYear / 2) / kMonthsPerYear));
    // The compounding choice is found by its count per year. If no choice matches, the box keeps
    // its earlier choice.
    for (int i = 0; i < int(CompoundingChoice.size()); ++i)
        if (CompoundingChoice[std::size_t(i)].compoundsPerYear == in.compoundsPerYear)
            compoundingBox->setCurrentIndex(i);
    frequencyBox->setCurrentIndex(int(in.frequency));
    daysBox->setCurrentText(PlainNumber(in.daysInYear, 6));
    firstDateBox->setText(in.firstDate ? FormatShortDate(*in.firstDate, QLocale()) : QString());
    events->setEvents(in.events);
    costs->setCosts(loanCosts);
    m_showing = false;
    // Results are cleared after the fill, and m_unsaved is set last, to the caller's value.
    clearResults();
    m_unsaved = unsaved;
}

void PlannerScreen::onExit() {
    if (mayClose())
        leave();
}

bool PlannerScreen::mayClose() {
    // The question is asked only when the plan has unsaved changes.
    return !m_unsaved || AskYesNo(m_state, Question::LeaveUnsavedPlan, this);
}

void PlannerScreen::leave() {
    m_unsaved = false;
    m_host.closeScreen(this);
    m_host.showMenu();
}

void PlannerScreen::onHelp() {
    const QList<int> lines = PlannerQuickHelpRemarkLines();
    // The controls must keep the order of the remarks in the help text, one for one.
    QWidget* const controls[kPlannerHelpRemarks] = {
        principalBox,        rateBox, termBox,      compoundingBox,
        frequencyBox,        daysBox, firstDateBox, costs->costsToggle,
        events->eventKindBox};
    QList<QuickHelpPanel::Remark> remarks;
    for (int i = 0; i < kPlannerHelpRemarks; ++i)
        remarks.append({lines[i], controls[i]});
    // Each remark's starting line is paired with its control, and the panel is told of an input
    // change through inputChanged.
    m_help->click(
        PlannerQuickHelpText(), [this] { m_help->inputChanged(); }, remarks);
}
