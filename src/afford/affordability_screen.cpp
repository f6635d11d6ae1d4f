#include "afford/affordability_screen.h"

#include "afford/afford_texts.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "base/money.h"
#include "base/program_state.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/loan_input_panel.h"
#include "widgets/paste_guard.h"
#include "widgets/quick_help_panel.h"
#include "widgets/screen_host.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What the screen solves when it opens.
constexpr double kOpeningPrincipal = 100000.0;
constexpr double kOpeningRate = 6.5;
constexpr double kOpeningYears = 25.0;
// The rate box first reads one blank narrower than an accepted rate is rendered.
const QString kOpeningRateText = QStringLiteral("        6.500%");

constexpr qreal kButtonPoints = 9.75;

// Columns of the screen's grid: the help panel, the boxes, the option buttons, with gaps
// between them and on the right.
constexpr int kMiddle = 2;
constexpr int kRight = 4;

// The texts are padded to a fixed width in blanks; with a proportional font only right
// alignment keeps the digits at the box's right edge as the padding intends.
QLineEdit* makeBox(QWidget* parent, const char* name) {
    return NewEntryBox(parent, name, Qt::AlignRight | Qt::AlignVCenter);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
    return NewCaption(parent, name, caption, Border::None);
}

// The captions of the cyan headings carry runs of blanks that break them into lines at the
// width they were written for. Gives the narrowest width at which every intended line of
// the labels fits, so that a column held at it wraps them where their blanks say.
int intendedWrapWidth(std::initializer_list<QLabel*> labels) {
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    int widest = 0;
    for (QLabel* label : labels) {
        const QFontMetrics metrics(label->font());
        const QString caption = label->text();
        for (const QString& line : caption.split(run))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Room for the label's frame and margins, and a little for rounding of glyph widths.
    return widest + 8;
}

// The height a text box needs to show each of `texts` whole when it is `width` wide.
int textHeight(QPlainTextEdit* box, int width, std::initializer_list<QString> texts) {
    const int margins = 2 * (box->frameWidth() + int(box->document()->documentMargin()));
    const QFontMetrics metrics(box->font());
    int tallest = 0;
    for (const QString& text : texts)
        tallest = std::max(
            tallest,
            metrics.boundingRect(QRect(0, 0, width - margins, 10000), Qt::TextWordWrap, text)
                .height());
    // A line to spare: the box lays out its text a little differently from the metrics.
    return tallest + metrics.lineSpacing() + margins;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    return NewButton(parent, name, caption, EnterKey::Ignored, kButtonPoints);
}

} // namespace

AffordabilityScreen::AffordabilityScreen(ProgramState& state, ScreenHost& host, QWidget* parent)
    : QWidget(parent), m_state(state), m_host(host) {
    setObjectName(QStringLiteral("AffordabilityScreen"));
    SetBackground(this, Look::Grey);
    setFont(StandardBoldFont());

    buildControls();
    attachEntryBehaviour();
    openWithDefaults();
}

void AffordabilityScreen::buildControls() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);

    // Left quarter: the quick help panel, hidden until asked for; it keeps its place so the
    // middle column does not move when it opens.
    helpText = new QPlainTextEdit(this);
    helpText->setObjectName(QStringLiteral("helpText"));
    QSizePolicy keep = helpText->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    helpText->setSizePolicy(keep);
    helpText->hide();

    // Middle column, top to bottom.
    compoundingCaption = makeLabel(this, "compoundingCaption",
                                   QStringLiteral(" Interest compounding    periods per year."));
    compoundingBox = NewListBox(this, "compoundingBox", true);
    principalCaption = makeLabel(this, "principalCaption",
                                 QStringLiteral(" Principal amount of       the mortgage."));
    principalBox = makeBox(this, "principalBox");
    rateCaption =
        makeLabel(this, "rateCaption", QStringLiteral(" Annual Interest             Rate (%)."));
    rateBox = makeBox(this, "rateBox");
    termCaption =
        makeLabel(this, "termCaption", QStringLiteral(" Amortization period in    years."));
    termBox = makeBox(this, "termBox");
    paymentCaption =
        makeLabel(this, "paymentCaption",
                  QStringLiteral(" Monthly payment.          Principal and Interest."));
    paymentBox = makeBox(this, "paymentBox");
    totalInterestCaption =
        makeLabel(this, "totalInterestCaption", QStringLiteral("Total Interest Paid"));
    totalInterestCaption->setAlignment(Qt::AlignCenter);
    totalInterestLabel = makeLabel(this, "totalInterestLabel", QString());
    SetBackground(totalInterestLabel, Look::Green);
    SetTextColour(totalInterestLabel, Look::Black);
    totalInterestLabel->setFrameShape(QFrame::Box);
    totalInterestLabel->setAlignment(Qt::AlignCenter);
    totalInterestLabel->setWordWrap(false);
    totalInterestLabel->setMinimumHeight(principalBox->sizeHint().height());
    messageText = new QPlainTextEdit(this);
    messageText->setObjectName(QStringLiteral("messageText"));
    GuardPasteAndDrop(messageText);
    SetBackground(messageText, Look::Cyan);
    messageText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messageText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy keepMsg = messageText->sizePolicy();
    keepMsg.setRetainSizeWhenHidden(true);
    messageText->setSizePolicy(keepMsg);
    messageText->hide();
    roundingNote = NewRoundingNote(this, m_state.RoundToCents);

    // Right column: the tall instruction label behind the option buttons, which stand level
    // with their boxes. It is created first so the buttons lie on top of it.
    optionsCaption = makeLabel(
        this, "optionsCaption",
        QStringLiteral(
            " Click on the option button     for the calculation you wish   to perform."));
    optionsCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    principalOption = NewOption(this, "principalOption", QStringLiteral("Calculate for Principal"));
    termOption = NewOption(this, "termOption", QStringLiteral("Calculate for Years"));
    paymentOption = NewOption(this, "paymentOption", QStringLiteral("Calculate for Payment"));
    paymentOption->setChecked(true);

    // Each heading above its box; between the pairs a gap that takes a share of the height the
    // window adds, up to six lines, so the panels spread down the screen as they spread
    // across it without drifting apart.
    int row = 0;
    const int helpRow = row;
    auto addPair = [&](QWidget* heading, QWidget* box) {
        grid->addWidget(heading, row++, kMiddle);
        const int at = row;
        grid->addWidget(box, row++, kMiddle);
        auto* gap = new QWidget(this);
        gap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        gap->setMaximumHeight(6 * fontMetrics().lineSpacing());
        grid->setRowStretch(row, 1);
        grid->addWidget(gap, row++, kMiddle);
        return at;
    };
    addPair(compoundingCaption, compoundingBox);
    const int principalRow = addPair(principalCaption, principalBox);
    addPair(rateCaption, rateBox);
    const int termRow = addPair(termCaption, termBox);
    const int paymentRow = addPair(paymentCaption, paymentBox);
    grid->addWidget(totalInterestCaption, row++, kMiddle);
    grid->addWidget(totalInterestLabel, row++, kMiddle);
    grid->addWidget(roundingNote, row++, kMiddle);
    grid->addWidget(messageText, row++, kMiddle);
    const int lastRow = row - 1;
    grid->addWidget(helpText, helpRow, 0, lastRow - helpRow + 2, 1);
    grid->addWidget(optionsCaption, helpRow, kRight, paymentRow - helpRow + 2, 1);
    for (auto [option, at] : {std::pair{principalOption, principalRow},
                              std::pair{termOption, termRow}, std::pair{paymentOption, paymentRow}})
        grid->addWidget(option, at, kRight, Qt::AlignHCenter);
    // The middle and right columns keep the width at which their headings wrap as intended
    // (wide enough for the widest amount that the amounts that can be typed give); the gaps
    // beside them share what the window adds, so the panels spread over a larger window.
    const QString widest = m_state.CurrencySymbol + kWidestAmountText.toString();
    for (QWidget* box : {static_cast<QWidget*>(principalBox), static_cast<QWidget*>(paymentBox),
                         static_cast<QWidget*>(totalInterestLabel)})
        MakeRoomFor(box, widest);
    const int middle = std::max(intendedWrapWidth({compoundingCaption, principalCaption,
                                                   rateCaption, termCaption, paymentCaption}),
                                principalBox->minimumWidth());
    for (QWidget* w :
         {static_cast<QWidget*>(compoundingCaption), static_cast<QWidget*>(compoundingBox),
          static_cast<QWidget*>(principalCaption), static_cast<QWidget*>(principalBox),
          static_cast<QWidget*>(rateCaption), static_cast<QWidget*>(rateBox),
          static_cast<QWidget*>(termCaption), static_cast<QWidget*>(termBox),
          static_cast<QWidget*>(paymentCaption), static_cast<QWidget*>(paymentBox),
          static_cast<QWidget*>(totalInterestCaption), static_cast<QWidget*>(totalInterestLabel),
          static_cast<QWidget*>(roundingNote), static_cast<QWidget*>(messageText)}) {
        w->setFixedWidth(middle);
    }
    int right = intendedWrapWidth({optionsCaption});
    for (QRadioButton* option : {principalOption, termOption, paymentOption})
        right = std::max(right, option->sizeHint().width() + 8);
    optionsCaption->setFixedWidth(right);
    // The help panel keeps the left quarter (see resizeEvent).
    for (int gap : {kMiddle - 1, kRight - 1, kRight + 1})
        grid->setColumnStretch(gap, 1);
    m_grid = grid;
    // What the gaps do not take stays below the panels.
    grid->setRowStretch(row, 1);
    // The failure texts show whole, without scrolling, at the narrowest the box can be.
    messageText->setFixedHeight(textHeight(messageText, middle,
                                           {AffordFailureText(AffordFailure::PaymentTooSmall),
                                            AffordFailureText(AffordFailure::MissingEntry)}));

    // Bottom strip with the three buttons.
    commandButtons = NewButtonStrip(this, "commandButtons", Border::Box);
    SetBackground(commandButtons, Look::Grey);
    exitButton = makeButton(commandButtons, "exitButton", QStringLiteral("E&xit"));
    helpButton = makeButton(commandButtons, "helpButton", QuickHelpPanel::OpenCaption);
    calculateButton = makeButton(commandButtons, "calculateButton", QStringLiteral("&Calculate"));
    LayOutButtonRow(commandButtons, {exitButton, helpButton, calculateButton}, RowSpread::Apart,
                    QMargins(12, 6, 12, 6));
    // The affordability panel takes the empty left part of the screen and types as any box.
    m_help = new QuickHelpPanel(
        m_state, {.button = helpButton, .text = helpText, .hides = {}, .disables = {}});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 0);
    outer->addLayout(grid, 1);
    outer->addWidget(commandButtons);

    SetTabOrderThrough(
        {compoundingBox, principalBox, rateBox, termBox, paymentBox, calculateButton});

    connect(calculateButton, &QPushButton::clicked, this, &AffordabilityScreen::onCalculate);
    connect(exitButton, &QPushButton::clicked, this, &AffordabilityScreen::onExit);
    connect(helpButton, &QPushButton::clicked, this, &AffordabilityScreen::onHelp);
    connect(principalOption, &QRadioButton::clicked, this,
            &AffordabilityScreen::onSolveForPrincipal);
    connect(termOption, &QRadioButton::clicked, this, &AffordabilityScreen::onSolveForTerm);
    connect(paymentOption, &QRadioButton::clicked, this, &AffordabilityScreen::onSolveForPayment);
}

void AffordabilityScreen::openWithDefaults() {
    m_host.setCaption(QStringLiteral(" Mortgage Affordability"));
    m_state.QuickHelpShown = false;
    m_state.InputChanged = false;

    // The preselected text comes from the personal default; the list always offers all five.
    FillCompoundingList(compoundingBox, m_state.DefaultCompounding);
    compoundingBox->setEditText(compoundingBox->itemText(compoundingBox->currentIndex()));

    m_values = AffordValues{kOpeningPrincipal, kOpeningRate, kOpeningYears, 0.0};
    principalBox->setText(AffordOpeningPrincipalText(kOpeningPrincipal, m_state.CurrencySymbol));
    rateBox->setText(kOpeningRateText);
    termBox->setText(AffordTypedYearsText(kOpeningYears));
    selectTarget(SolveFor::Payment);

    recalculate();
    m_state.InputChanged = false;
    // The screen opens ready for typing, and its access keys work at once.
    principalBox->setFocus(Qt::OtherFocusReason);
}

void AffordabilityScreen::resizeEvent(QResizeEvent* event) {
    m_grid->setColumnMinimumWidth(0, width() / 4);
    QWidget::resizeEvent(event);
}

SolveFor AffordabilityScreen::target() const {
    if (principalOption->isChecked())
        return SolveFor::Principal;
    if (termOption->isChecked())
        return SolveFor::Years;
    return SolveFor::Payment;
}

QLineEdit* AffordabilityScreen::boxOf(SolveFor t) const {
    switch (t) {
    case SolveFor::Principal: return principalBox;
    case SolveFor::Years: return termBox;
    case SolveFor::Payment: break;
    }
    return paymentBox;
}

void AffordabilityScreen::setResultBox(QLineEdit* box, bool result) {
    SetBackground(box, result ? Look::White : Look::Yellow);
}

// The box of the selected target turns white, the other two of principal, years and payment
// yellow; the rate box is never a result.
void AffordabilityScreen::selectTarget(SolveFor t) {
    for (SolveFor each : {SolveFor::Principal, SolveFor::Years, SolveFor::Payment})
        setResultBox(boxOf(each), each == t);
}

void AffordabilityScreen::helpCheck() {
    m_help->inputChanged();
}

void AffordabilityScreen::recalculate() {
    m_state.QuickHelpShown = false;
    helpCheck();
    m_state.InputChanged = false;
    messageText->hide();

    const SolveFor t = target();
    QLineEdit* box = boxOf(t);
    box->clear();

    const AffordResult result =
        SolveAffordability(m_values, compoundingBox->currentText(), t, m_state.RoundToCents);
    if (result.ok()) {
        const QString& symbol = m_state.CurrencySymbol;
        switch (t) {
        case SolveFor::Payment:
            box->setText(AffordAmountText(m_values.MonthlyPayment, symbol));
            break;
        case SolveFor::Principal: box->setText(AffordAmountText(m_values.Principal, symbol)); break;
        case SolveFor::Years: box->setText(AffordComputedYearsText(m_values.Years)); break;
        }
        totalInterestLabel->setText(AffordTotalText(result.TotalInterest, symbol));
        return;
    }
    totalInterestLabel->clear();
    messageText->setPlainText(AffordFailureText(result.failure));
    messageText->show();
    if (result.failure == AffordFailure::PaymentTooSmall)
        paymentBox->setFocus(Qt::OtherFocusReason);
}

void AffordabilityScreen::onCalculate() {
    recalculate();
}

void AffordabilityScreen::onExit() {
    // The screen's values go with it; the menu sets its own caption.
    m_host.closeScreen(this);
    m_host.showMenu();
}

void AffordabilityScreen::onHelp() {
    m_help->click(AffordQuickHelpText(), [this] { helpCheck(); });
}

void AffordabilityScreen::onSolveForPrincipal() {
    selectTarget(SolveFor::Principal);
    helpCheck();
    m_state.InputChanged = false;
}

void AffordabilityScreen::onSolveForTerm() {
    selectTarget(SolveFor::Years);
    helpCheck();
    m_state.InputChanged = false;
}

void AffordabilityScreen::onSolveForPayment() {
    selectTarget(SolveFor::Payment);
    helpCheck();
    m_state.InputChanged = false;
}

// Leaving the list after a pick (the pick itself only marks the entries changed).
void AffordabilityScreen::onCompoundingLeft() {
    recalculate();
}

void AffordabilityScreen::attachEntryBehaviour() {
    struct Box {
        QLineEdit* box;
        KeyFilter filter;
        QWidget* next;
        double AffordValues::*value;
    };
    const Box boxes[] = {
        {principalBox, KeyFilter::Number, rateBox, &AffordValues::Principal},
        {rateBox, KeyFilter::Number, termBox, &AffordValues::AnnualRate},
        {termBox, KeyFilter::Digits, paymentBox, &AffordValues::Years},
        {paymentBox, KeyFilter::Number, calculateButton, &AffordValues::MonthlyPayment},
    };
    for (const Box& b : boxes) {
        auto* entry = new EntryBehaviour(m_state, b.box, b.filter);
        entry->setNextControl(b.next);
        entry->setSelectAllOnFocus(true);
        entry->setInputChangedOperation([this] { helpCheck(); });
        entry->setAcceptOperation([this, box = b.box, value = b.value] {
            m_values.*value = EnteredNumber(box->text(), m_state.CurrencySymbol);
            box->setText(renderTyped(box));
        });
        entry->setAfterAcceptOperation([this] { recalculate(); });
        if (b.box == termBox)
            entry->setLimitCheck([this] { limitYears(); });
        if (b.box == principalBox || b.box == paymentBox)
            entry->setEntryLimit(kAmountEntryMaxChars, kAmountEntryLimit);
    }

    auto* choice = new ChoiceBehaviour(m_state, compoundingBox);
    choice->setNextControl(principalBox);
    choice->setLeaveOperation([this] { onCompoundingLeft(); });
}

// How an accepted entry is written back into its box; a typed period is whole.
QString AffordabilityScreen::renderTyped(QLineEdit* box) const {
    const QString& symbol = m_state.CurrencySymbol;
    if (box == principalBox)
        return AffordAmountText(m_values.Principal, symbol);
    if (box == rateBox)
        return AffordRateText(m_values.AnnualRate);
    if (box == termBox)
        return AffordTypedYearsText(m_values.Years);
    return AffordAmountText(m_values.MonthlyPayment, symbol);
}

// Checked at every leaving of the years box, typed into or not.
void AffordabilityScreen::limitYears() {
    CapTypedNumber(m_state, this, termBox, kAffordMaxYears, Msg::YearsLimit40);
}
