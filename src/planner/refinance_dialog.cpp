/*
 * Builds the refinance dialog and drives its one calculation. The constructor lays out five entry
 * boxes, a check box and a results grid from small tables, then wires every edit and the check box
 * to clearFigures so that no figure stays up against inputs it did not come from. onCalculate
 * reads the boxes through typedRefinance, hands a complete RefinanceInputs to ComputeRefinance,
 * and either fills the result labels or puts the reason in a message box. showLoanNow follows the
 * payment box and describes the loan at that payment whenever it can be worked out.
 */
#include "planner/refinance_dialog.h"

#include "base/program_state.h"
#include "planner/plan_texts.h"
#include "tables/housing_costs.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/screen_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The longest new term accepted; years are checked against it before being turned into months, so
// the new term is 480 months at most.
constexpr int kMaxNewTermYears = 40;
constexpr int kMonthsPerYear = 12;

} // namespace

// Rate and NewRate share one text because both are about the rate typed. None gives an empty
// string, and so does any value the switch does not name, through the final return.
QString RefinanceErrorText(RefinanceError error) {
    switch (error) {
    case RefinanceError::None: return {};
    case RefinanceError::Balance:
        return QStringLiteral("Nothing is owed after that payment: choose an earlier one.");
    case RefinanceError::Rate:
    case RefinanceError::NewRate:
        return QStringLiteral("The new rate must be from 0 to 99.999 %, with three decimals at "
                              "most.");
    case RefinanceError::PaymentsLeft:
        return QStringLiteral("No payments are left after that payment: choose an earlier one.");
    case RefinanceError::Payment:
        return QStringLiteral("The plan's payment after that payment does not cover its "
                              "interest.");
    case RefinanceError::NewTerm:
        return QStringLiteral("The new term must be a whole number of years from 1 to 40.");
    case RefinanceError::Points:
        return QStringLiteral("Points must be a percent from 0 to 99.999, with three decimals "
                              "at most.");
    case RefinanceError::Costs:
        return QStringLiteral("Closing costs must be an amount from 0 to 999,999,999.99.");
    case RefinanceError::NewPrincipal:
        return QStringLiteral("The new loan with its costs is above 999,999,999.99.");
    case RefinanceError::Compounding:
        return QStringLiteral("The plan's compounding cannot be refinanced here.");
    }
    return {};
}

// m_inputs and m_plan are kept as references, so the plan and its inputs must outlive the dialog.
RefinanceDialog::RefinanceDialog(ProgramState& state, const PlanInputs& inputs,
                                 const PlanResult& plan, QWidget* parent)
    : QDialog(parent), m_state(state), m_inputs(inputs), m_plan(plan) {
    setObjectName(QStringLiteral("RefinanceDialog"));
    setWindowTitle(QStringLiteral("Refinance"));
    setFont(StandardBoldFont());
    SetBackground(this, Look::Blue);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;

    auto* inputsGrid = new QGridLayout;
    inputsGrid->setHorizontalSpacing(4);
    inputsGrid->setVerticalSpacing(3);
    struct Box {
        QLineEdit** box;
        const char* captionName;
        const char* boxName;
        const char* caption;
    };
    // Each row names the member to fill, the two object names and the caption; the loop creates
    // the boxes in this order, which is also the order the Enter chain below relies on.
    const Box boxes[] = {
        {&afterPaymentBox, "afterPaymentCaption", "afterPaymentBox",
         " Refinance after payment No."},
        {&newRateBox, "newRateCaption", "newRateBox", " New loan's annual rate %"},
        {&newTermBox, "newTermCaption", "newTermBox", " New loan's term in years."},
        {&pointsBox, "refinancePointsCaption", "refinancePointsBox", " Points %"},
        {&closingCostsBox, "closingCostsCaption", "closingCostsBox", " Closing costs."},
    };
    int row = 0;
    for (const Box& b : boxes) {
        QLabel* caption = NewCaption(this, b.captionName, QString::fromUtf8(b.caption));
        *b.box = NewEntryBox(this, b.boxName, right);
        NameAfterCaption(*b.box, caption);
        inputsGrid->addWidget(caption, row, 0);
        inputsGrid->addWidget(*b.box, row, 1);
        ++row;
    }
    financeCostsBox = new QCheckBox(QStringLiteral("&Add points and costs to the new loan"), this);
    financeCostsBox->setObjectName(QStringLiteral("financeCostsBox"));
    SetTextColour(financeCostsBox, Look::White);
    inputsGrid->addWidget(financeCostsBox, row, 0, 1, 2);
    // Set before the textChanged connection further down, so it does not reach showLoanNow; the
    // explicit call at the end of the constructor covers it.
    afterPaymentBox->setText(QStringLiteral("0"));

    loanNowLabel = NewCaption(this, "loanNowLabel", QString(), Border::None);
    loanNowLabel->setWordWrap(true);
    SetReaderName(loanNowLabel, QStringLiteral("The loan as it stands"));

    auto* results = new QGridLayout;
    results->setHorizontalSpacing(4);
    results->setVerticalSpacing(2);
    results->addWidget(NewCaption(this, "loanNowCaption", QStringLiteral(" Loan now.")), 0, 1);
    results->addWidget(NewCaption(this, "newLoanCaption", QStringLiteral(" New loan.")), 0, 2);
    struct Line {
        const char* caption;
        QLabel** now;
        const char* nowName;
        QLabel** next;
        const char* nextName;
    };
    const Line lines[] = {
        {" Payment.", &oldPaymentLabel, "oldPaymentLabel", &newPaymentLabel, "newPaymentLabel"},
        {" Interest left.", &oldInterestLabel, "oldInterestLabel", &newInterestLabel,
         "newInterestLabel"},
        {" Total cost from now.", &oldTotalLabel, "oldTotalLabel", &newTotalLabel, "newTotalLabel"},
    };
    row = 1;
    for (const Line& l : lines) {
        QLabel* caption = NewCaption(this, "", QString::fromUtf8(l.caption));
        // The caption's name comes from the label's: "oldPaymentLabel" loses "old" and has "Label"
        // turned into "Caption", giving "PaymentCaption".
        caption->setObjectName(
            QString::fromLatin1(l.nowName).replace("old", "").replace("Label", "Caption"));
        *l.now = NewResultLabel(this, l.nowName);
        *l.next = NewResultLabel(this, l.nextName);
        // The reader names reuse the caption without its leading space and final full stop: "
        // Interest left." becomes "Interest left", then "Interest left of the loan now".
        const QString words = QString::fromUtf8(l.caption).trimmed().chopped(1);
        SetReaderName(*l.now, words + QStringLiteral(" of the loan now"));
        SetReaderName(*l.next, words + QStringLiteral(" of the new loan"));
        results->addWidget(caption, row, 0);
        results->addWidget(*l.now, row, 1);
        results->addWidget(*l.next, row, 2);
        ++row;
    }
    const std::pair<QLabel**, const char*> singles[] = {
        {&differenceLabel, " Saved each payment."}, {&breakEvenLabel, " Pays back after payment."}};
    for (const auto& [label, text] : singles) {
        QLabel* caption = NewCaption(this, "", QString::fromUtf8(text));
        *label =
            NewResultLabel(this, label == &differenceLabel ? "differenceLabel" : "breakEvenLabel");
        caption->setObjectName((*label)->objectName().replace("Label", "Caption"));
        NameAfterCaption(*label, caption);
        results->addWidget(caption, row, 0, 1, 2);
        results->addWidget(*label, row, 2);
        ++row;
    }
    for (int c = 0; c < 3; ++c)
        results->setColumnStretch(c, 1);
    // Every label whose name ends in "Label" is widened to hold the widest amount with the
    // currency symbol; loanNowLabel is left out because it wraps its words instead.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().endsWith(QLatin1String("Label")) && label != loanNowLabel)
            MakeRoomFor(label, m_state.CurrencySymbol + kRoomyAmountText.toString());

    calculateButton =
        NewButton(this, "calculateButton", QStringLiteral("&Calculate"), EnterKey::Presses);
    closeButton = NewButton(this, "closeButton", QStringLiteral("C&lose"), EnterKey::Presses);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(calculateButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->addWidget(loanNowLabel);
    layout->addLayout(inputsGrid);
    layout->addLayout(results);
    layout->addLayout(buttons);

    // Enter moves from box to box as on the planner, and from the last to Calculate.
    QWidget* const order[] = {afterPaymentBox, newRateBox,      newTermBox,      pointsBox,
                              closingCostsBox, financeCostsBox, calculateButton, closeButton};
    // The tab order follows the array from first to last.
    for (int i = 1; i < int(std::size(order)); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The cast holds only because the first five entries of order are the line edits; each box's
    // next control is the entry that follows it in the array.
    for (int i = 0; i < 5; ++i) {
        auto* box = static_cast<QLineEdit*>(order[i]);
        auto* entry = new EntryBehaviour(m_state, box, KeyFilter::Number);
        entry->setNextControl(order[i + 1]);
        entry->setSelectAllOnFocus(true);
        // Both routes clear the figures; textEdited comes only from typing, not from setText.
        entry->setInputChangedOperation([this] { clearFigures(); });
        connect(box, &QLineEdit::textEdited, this, &RefinanceDialog::clearFigures);
    }
    // textChanged rather than textEdited, so the description follows every change of the text,
    // including ones made in code.
    connect(afterPaymentBox, &QLineEdit::textChanged, this, &RefinanceDialog::showLoanNow);
    connect(financeCostsBox, &QCheckBox::toggled, this, &RefinanceDialog::clearFigures);
    connect(calculateButton, &QPushButton::clicked, this, &RefinanceDialog::onCalculate);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the description for the "0" set above, which came before the connection.
    showLoanNow();
    afterPaymentBox->setFocus();
}

std::variant<RefinanceInputs, QString> RefinanceDialog::typedRefinance() const {
    // The checks run in the order of the boxes, and only the first failure is returned.
    const std::optional<int> after = ParseWholeText(afterPaymentBox->text());
    // The highest payment number accepted: a plan of 121 rows gives 120. A plan with no rows gives
    // -1, so no number passes, and std::max keeps the message's upper bound at 0.
    const int last = int(m_plan.rows.size()) - 1;
    if (m_inputs.frequency != PaymentFrequency::Monthly)
        return QStringLiteral("Only a plan of monthly payments can be refinanced here.");
    if (!after || *after > last)
        return QStringLiteral("The payment No. must be from 0 (before the first) to %1.")
            .arg(std::max(0, last));
    // LoanAsItStands supplies the balance, rate and payments left at that payment; the boxes below
    // fill in the remaining fields.
    std::optional<RefinanceInputs> in = LoanAsItStands(m_inputs, m_plan, *after);
    if (!in)
        return QStringLiteral("The plan cannot be refinanced after payment %1.").arg(*after);
    const std::optional<int32_t> rate = ParseRateText(newRateBox->text());
    if (!rate)
        return RefinanceErrorText(RefinanceError::NewRate);
    in->newRateMicro = *rate;
    const std::optional<int> years = ParseWholeText(newTermBox->text());
    if (!years || *years < 1 || *years > kMaxNewTermYears)
        return RefinanceErrorText(RefinanceError::NewTerm);
    // For example, 30 years becomes 360 months.
    in->newTermMonths = *years * kMonthsPerYear;
    // An empty points box leaves pointsMilli as LoanAsItStands set it.
    if (!pointsBox->text().trimmed().isEmpty()) {
        const std::optional<int32_t> micro = ParseRateText(pointsBox->text());
        // Points are parsed as a rate in millionths of a percent and must then be a whole number
        // of thousandths; any finer digit leaves a remainder and is refused.
        constexpr int32_t kMicroPerMilli = kRateMicroPerPercent / kShareMilliPerPercent;
        if (!micro || *micro % kMicroPerMilli != 0)
            return RefinanceErrorText(RefinanceError::Points);
        in->pointsMilli = *micro / kMicroPerMilli;
    }
    if (!closingCostsBox->text().trimmed().isEmpty()) {
        const std::optional<int64_t> cents =
            ParseCentsText(closingCostsBox->text(), m_state.CurrencySymbol);
        // An amount above kMaxAmountCents is refused; an empty box leaves costsCents as it was.
        if (!cents || *cents > kMaxAmountCents)
            return RefinanceErrorText(RefinanceError::Costs);
        in->costsCents = *cents;
    }
    in->financeCosts = financeCostsBox->isChecked();
    return *in;
}

void RefinanceDialog::onCalculate() {
    // Clearing first resets m_shown, so the test below sees only this calculation's result.
    clearFigures();
    const std::variant<RefinanceInputs, QString> typed = typedRefinance();
    QString problem;
    if (const QString* reason = std::get_if<QString>(&typed)) {
        problem = *reason;
    } else {
        const RefinanceOutcome outcome = ComputeRefinance(std::get<RefinanceInputs>(typed));
        if (outcome.ok())
            m_shown = outcome.result;
        else
            problem = RefinanceErrorText(outcome.error);
    }
    // m_shown stays empty on either failure path, and problem then holds the words of whichever
    // failure happened.
    if (!m_shown) {
        ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"), problem,
                     QStringLiteral("RefinanceRefusedBox"));
        return;
    }
    const RefinanceResult& r = *m_shown;
    const QStringView symbol = m_state.CurrencySymbol;
    oldPaymentLabel->setText(PlanAmountText(r.oldPayment, symbol));
    newPaymentLabel->setText(PlanAmountText(r.newPayment, symbol));
    // A new payment above the old one saves nothing: the difference shows with its sign.
    differenceLabel->setText(r.difference < 0 ? u'-' + PlanAmountText(-r.difference, symbol)
                                              : PlanAmountText(r.difference, symbol));
    // A break-even payment of 0 or less shows as "never".
    breakEvenLabel->setText(r.breakEvenPayment > 0 ? QString::number(r.breakEvenPayment)
                                                   : QStringLiteral("never"));
    oldInterestLabel->setText(PlanAmountText(r.oldInterest, symbol));
    newInterestLabel->setText(PlanAmountText(r.newInterest, symbol));
    oldTotalLabel->setText(PlanAmountText(r.oldTotal, symbol));
    newTotalLabel->setText(PlanAmountText(r.newTotal, symbol));
}

// Runs on every edit and every toggle; shownResult stays empty until Calculate is pressed again.
void RefinanceDialog::clearFigures() {
    m_shown.reset();
    for (QLabel* label : {oldPaymentLabel, newPaymentLabel, differenceLabel, breakEvenLabel,
                          oldInterestLabel, newInterestLabel, oldTotalLabel, newTotalLabel})
        label->clear();
}

// Runs on every change of the payment box; a number that does not parse, a plan that is not
// monthly, or a payment LoanAsItStands refuses each leave the prompt in place of figures.
void RefinanceDialog::showLoanNow() {
    const std::optional<int> after = ParseWholeText(afterPaymentBox->text());
    const std::optional<RefinanceInputs> now =
        after && m_inputs.frequency == PaymentFrequency::Monthly
            ? LoanAsItStands(m_inputs, m_plan, *after)
            : std::nullopt;
    if (!now) {
        loanNowLabel->setText(QStringLiteral(" The plan as it stands: choose a payment of the "
                                             "plan."));
        return;
    }
    // For example, after payment 12 the label reads the balance as an amount, the rate as
    // PlanRateText gives it, and the count of payments still left.
    loanNowLabel->setText(QStringLiteral(" Owed after payment %1: %2 at %3, %4 payments left.")
                              .arg(*after)
                              .arg(PlanAmountText(now->balanceCents, m_state.CurrencySymbol),
                                   PlanRateText(now->rateMicro),
                                   QString::number(now->paymentsLeft)));
}
