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
    MFTextBox = new QPlainTextEdit(this);
    MFTextBox->setObjectName(QStringLiteral("MFTextBox"));
    QSizePolicy keep = MFTextBox->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    MFTextBox->setSizePolicy(keep);
    MFTextBox->hide();

    // Middle column, top to bottom.
    Label6 =
        makeLabel(this, "Label6", QStringLiteral(" Interest compounding    periods per year."));
    MFCompPeriod = NewListBox(this, "MFCompPeriod", true);
    Label1 = makeLabel(this, "Label1", QStringLiteral(" Principal amount of       the mortgage."));
    MFInPrincipal = makeBox(this, "MFInPrincipal");
    Label3 = makeLabel(this, "Label3", QStringLiteral(" Annual Interest             Rate (%)."));
    MFInRate = makeBox(this, "MFInRate");
    Label2 = makeLabel(this, "Label2", QStringLiteral(" Amortization period in    years."));
    MFInTerm = makeBox(this, "MFInTerm");
    Label4 = makeLabel(this, "Label4",
                       QStringLiteral(" Monthly payment.          Principal and Interest."));
    MFInMthPayment = makeBox(this, "MFInMthPayment");
    Label8 = makeLabel(this, "Label8", QStringLiteral("Total Interest Paid"));
    Label8->setAlignment(Qt::AlignCenter);
    TotalPmts = makeLabel(this, "TotalPmts", QString());
    SetBackground(TotalPmts, Look::Green);
    SetTextColour(TotalPmts, Look::Black);
    TotalPmts->setFrameShape(QFrame::Box);
    TotalPmts->setAlignment(Qt::AlignCenter);
    TotalPmts->setWordWrap(false);
    TotalPmts->setMinimumHeight(MFInPrincipal->sizeHint().height());
    MsgText = new QPlainTextEdit(this);
    MsgText->setObjectName(QStringLiteral("MsgText"));
    GuardPasteAndDrop(MsgText);
    SetBackground(MsgText, Look::Cyan);
    MsgText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MsgText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy keepMsg = MsgText->sizePolicy();
    keepMsg.setRetainSizeWhenHidden(true);
    MsgText->setSizePolicy(keepMsg);
    MsgText->hide();
    roundingNote = NewRoundingNote(this, m_state.RoundToCents == 1);

    // Right column: the tall instruction label behind the option buttons, which stand level
    // with their boxes. It is created first so the buttons lie on top of it.
    Label7 = makeLabel(
        this, "Label7",
        QStringLiteral(
            " Click on the option button     for the calculation you wish   to perform."));
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MFPrincipalOpt = NewOption(this, "MFPrincipalOpt", QStringLiteral("Calculate for Principal"));
    MFTermOpt = NewOption(this, "MFTermOpt", QStringLiteral("Calculate for Years"));
    MFPaymentOpt = NewOption(this, "MFPaymentOpt", QStringLiteral("Calculate for Payment"));
    MFPaymentOpt->setChecked(true);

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
    addPair(Label6, MFCompPeriod);
    const int principalRow = addPair(Label1, MFInPrincipal);
    addPair(Label3, MFInRate);
    const int termRow = addPair(Label2, MFInTerm);
    const int paymentRow = addPair(Label4, MFInMthPayment);
    grid->addWidget(Label8, row++, kMiddle);
    grid->addWidget(TotalPmts, row++, kMiddle);
    grid->addWidget(roundingNote, row++, kMiddle);
    grid->addWidget(MsgText, row++, kMiddle);
    const int lastRow = row - 1;
    grid->addWidget(MFTextBox, helpRow, 0, lastRow - helpRow + 2, 1);
    grid->addWidget(Label7, helpRow, kRight, paymentRow - helpRow + 2, 1);
    for (auto [option, at] : {std::pair{MFPrincipalOpt, principalRow},
                              std::pair{MFTermOpt, termRow}, std::pair{MFPaymentOpt, paymentRow}})
        grid->addWidget(option, at, kRight, Qt::AlignHCenter);
    // The middle and right columns keep the width at which their headings wrap as intended
    // (wide enough for the widest amount that the amounts that can be typed give); the gaps
    // beside them share what the window adds, so the panels spread over a larger window.
    const QString widest = m_state.CurrencySymbol + kWidestAmountText.toString();
    for (QWidget* box : {static_cast<QWidget*>(MFInPrincipal),
                         static_cast<QWidget*>(MFInMthPayment), static_cast<QWidget*>(TotalPmts)})
        MakeRoomFor(box, widest);
    const int middle = std::max(intendedWrapWidth({Label6, Label1, Label3, Label2, Label4}),
                                MFInPrincipal->minimumWidth());
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(MFCompPeriod),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(MFInPrincipal),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(MFInRate),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(MFInTerm),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(MFInMthPayment),
                       static_cast<QWidget*>(Label8), static_cast<QWidget*>(TotalPmts),
                       static_cast<QWidget*>(roundingNote), static_cast<QWidget*>(MsgText)}) {
        w->setFixedWidth(middle);
    }
    int right = intendedWrapWidth({Label7});
    for (QRadioButton* option : {MFPrincipalOpt, MFTermOpt, MFPaymentOpt})
        right = std::max(right, option->sizeHint().width() + 8);
    Label7->setFixedWidth(right);
    // The help panel keeps the left quarter (see resizeEvent).
    for (int gap : {kMiddle - 1, kRight - 1, kRight + 1})
        grid->setColumnStretch(gap, 1);
    m_grid = grid;
    // What the gaps do not take stays below the panels.
    grid->setRowStretch(row, 1);
    // The failure texts show whole, without scrolling, at the narrowest the box can be.
    MsgText->setFixedHeight(textHeight(MsgText, middle,
                                       {AffordFailureText(AffordFailure::PaymentTooSmall),
                                        AffordFailureText(AffordFailure::MissingEntry)}));

    // Bottom strip with the three buttons.
    Label5 = NewButtonStrip(this, "Label5", Border::Box);
    SetBackground(Label5, Look::Grey);
    MFExit = makeButton(Label5, "MFExit", QStringLiteral("E&xit"));
    MFHelp = makeButton(Label5, "MFHelp", QuickHelpPanel::OpenCaption);
    MFCalc = makeButton(Label5, "MFCalc", QStringLiteral("&Calculate"));
    LayOutButtonRow(Label5, {MFExit, MFHelp, MFCalc}, RowSpread::Apart, QMargins(12, 6, 12, 6));
    // The affordability panel takes the empty left part of the screen and types as any box.
    m_help = new QuickHelpPanel(m_state,
                                {.button = MFHelp, .text = MFTextBox, .hides = {}, .disables = {}});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 0);
    outer->addLayout(grid, 1);
    outer->addWidget(Label5);

    setTabOrder(MFCompPeriod, MFInPrincipal);
    setTabOrder(MFInPrincipal, MFInRate);
    setTabOrder(MFInRate, MFInTerm);
    setTabOrder(MFInTerm, MFInMthPayment);
    setTabOrder(MFInMthPayment, MFCalc);

    connect(MFCalc, &QPushButton::clicked, this, &AffordabilityScreen::MFCalc_Click);
    connect(MFExit, &QPushButton::clicked, this, &AffordabilityScreen::MFExit_Click);
    connect(MFHelp, &QPushButton::clicked, this, &AffordabilityScreen::MFHelp_Click);
    connect(MFPrincipalOpt, &QRadioButton::clicked, this,
            &AffordabilityScreen::MFPrincipalOpt_Click);
    connect(MFTermOpt, &QRadioButton::clicked, this, &AffordabilityScreen::MFTermOpt_Click);
    connect(MFPaymentOpt, &QRadioButton::clicked, this, &AffordabilityScreen::MFPaymentOpt_Click);
}

void AffordabilityScreen::openWithDefaults() {
    m_host.setCaption(QStringLiteral(" Mortgage Affordability"));
    m_state.QuickHelpShown = 0;
    m_state.InputChanged = 0;

    // The preselected text comes from the personal default; the list always offers all five.
    FillCompoundingList(MFCompPeriod, m_state.DefaultCompounding);
    MFCompPeriod->setEditText(MFCompPeriod->itemText(MFCompPeriod->currentIndex()));

    m_values = AffordValues{kOpeningPrincipal, kOpeningRate, kOpeningYears, 0.0};
    MFInPrincipal->setText(AffordOpeningPrincipalText(kOpeningPrincipal, m_state.CurrencySymbol));
    MFInRate->setText(kOpeningRateText);
    MFInTerm->setText(AffordTypedYearsText(kOpeningYears));
    selectTarget(SolveFor::Payment);

    recalculate();
    m_state.InputChanged = 0;
    // The screen opens ready for typing, and its access keys work at once.
    MFInPrincipal->setFocus(Qt::OtherFocusReason);
}

void AffordabilityScreen::resizeEvent(QResizeEvent* event) {
    m_grid->setColumnMinimumWidth(0, width() / 4);
    QWidget::resizeEvent(event);
}

SolveFor AffordabilityScreen::target() const {
    if (MFPrincipalOpt->isChecked())
        return SolveFor::Principal;
    if (MFTermOpt->isChecked())
        return SolveFor::Years;
    return SolveFor::Payment;
}

QLineEdit* AffordabilityScreen::boxOf(SolveFor t) const {
    switch (t) {
    case SolveFor::Principal: return MFInPrincipal;
    case SolveFor::Years: return MFInTerm;
    case SolveFor::Payment: break;
    }
    return MFInMthPayment;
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
    m_state.QuickHelpShown = 0;
    helpCheck();
    m_state.InputChanged = 0;
    MsgText->hide();

    const SolveFor t = target();
    QLineEdit* box = boxOf(t);
    box->clear();

    const AffordResult result =
        SolveAffordability(m_values, MFCompPeriod->currentText(), t, m_state.RoundToCents == 1);
    if (result.ok()) {
        const QString& symbol = m_state.CurrencySymbol;
        switch (t) {
        case SolveFor::Payment:
            box->setText(AffordAmountText(m_values.MonthlyPayment, symbol));
            break;
        case SolveFor::Principal: box->setText(AffordAmountText(m_values.Principal, symbol)); break;
        case SolveFor::Years: box->setText(AffordComputedYearsText(m_values.Years)); break;
        }
        TotalPmts->setText(AffordTotalText(result.TotalInterest, symbol));
        return;
    }
    TotalPmts->clear();
    MsgText->setPlainText(AffordFailureText(result.failure));
    MsgText->show();
    if (result.failure == AffordFailure::PaymentTooSmall)
        MFInMthPayment->setFocus(Qt::OtherFocusReason);
}

void AffordabilityScreen::MFCalc_Click() {
    recalculate();
}

void AffordabilityScreen::MFExit_Click() {
    // The screen's values go with it; the menu sets its own caption.
    m_host.closeScreen(this);
    m_host.showMenu();
}

void AffordabilityScreen::MFHelp_Click() {
    m_help->click(AffordQuickHelpText(), [this] { helpCheck(); });
}

void AffordabilityScreen::MFPrincipalOpt_Click() {
    selectTarget(SolveFor::Principal);
    helpCheck();
    m_state.InputChanged = 0;
}

void AffordabilityScreen::MFTermOpt_Click() {
    selectTarget(SolveFor::Years);
    helpCheck();
    m_state.InputChanged = 0;
}

void AffordabilityScreen::MFPaymentOpt_Click() {
    selectTarget(SolveFor::Payment);
    helpCheck();
    m_state.InputChanged = 0;
}

// Leaving the list after a pick (the pick itself only marks the entries changed).
void AffordabilityScreen::MFCompPeriod_LostFocus() {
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
        {MFInPrincipal, KeyFilter::Number, MFInRate, &AffordValues::Principal},
        {MFInRate, KeyFilter::Number, MFInTerm, &AffordValues::AnnualRate},
        {MFInTerm, KeyFilter::Digits, MFInMthPayment, &AffordValues::Years},
        {MFInMthPayment, KeyFilter::Number, MFCalc, &AffordValues::MonthlyPayment},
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
        if (b.box == MFInTerm)
            entry->setLimitCheck([this] { limitYears(); });
        if (b.box == MFInPrincipal || b.box == MFInMthPayment)
            entry->setEntryLimit(kAmountEntryMaxChars, kAmountEntryLimit);
    }

    auto* choice = new ChoiceBehaviour(m_state, MFCompPeriod);
    choice->setNextControl(MFInPrincipal);
    choice->setLeaveOperation([this] { MFCompPeriod_LostFocus(); });
}

// How an accepted entry is written back into its box; a typed period is whole.
QString AffordabilityScreen::renderTyped(QLineEdit* box) const {
    const QString& symbol = m_state.CurrencySymbol;
    if (box == MFInPrincipal)
        return AffordAmountText(m_values.Principal, symbol);
    if (box == MFInRate)
        return AffordRateText(m_values.AnnualRate);
    if (box == MFInTerm)
        return AffordTypedYearsText(m_values.Years);
    return AffordAmountText(m_values.MonthlyPayment, symbol);
}

// Checked at every leaving of the years box, typed into or not.
void AffordabilityScreen::limitYears() {
    CapTypedNumber(m_state, this, MFInTerm, kAffordMaxYears, Msg::YearsLimit40);
}
