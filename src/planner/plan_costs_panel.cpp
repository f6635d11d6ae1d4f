/*
 * Reads the planner's loan costs from eight entry boxes that a checkable toggle shows or hides,
 * and shows the housing payment and disclosure figures worked out from them. typedCosts turns the
 * boxes into TypedCosts, returning the message of the first box that fails. setCosts writes a
 * LoanCosts back and opens the panel only when some cost is set. Shares are kept in thousandths of
 * a percent and amounts in cents. Every edit emits costsChanged, so the owner can react.
 * PlanCostsResults stays hidden until showFigures fills it; clear empties it and hides it again.
 */
#include "planner/plan_costs_panel.h"

#include "base/money.h"
#include "base/program_state.h"
#include "planner/plan_texts.h"
#include "tables/costs_data.h"
#include "widgets/entry_behaviour.h"
#include "widgets/screen_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The toggle says what it does; a screen reader reads it, and its pressed state, as shown.
const QString kClosedCaption = QStringLiteral("Show costs");
const QString kOpenCaption = QStringLiteral("Hide costs");

constexpr int kShareDecimals = 3;

// A share typed as a percentage, "%" allowed after it: three decimals at most, like the rate
// boxes take, and at most `maxMilli` thousandths of a percent.
std::optional<int32_t> ParseShareMilli(QStringView text, int32_t maxMilli) {
    QString plain = text.toString().trimmed();
    if (plain.endsWith(u'%'))
        plain.chop(1);
    const qsizetype point = plain.indexOf(u'.');
    const QString decimals = point < 0 ? QString() : plain.mid(point + 1);
    // More than three decimals, as in "1.2345", is refused.
    if (decimals.size() > kShareDecimals)
        return std::nullopt;
    const std::optional<int> whole = ParseWholeText(point < 0 ? plain : plain.left(point));
    const std::optional<int> part =
        decimals.isEmpty() ? 0 : ParseWholeText(decimals.leftJustified(kShareDecimals, u'0'));
    // The whole part is checked against the limit before multiplying, and the full value after,
    // since the decimals can still push it over the limit.
    if (!whole || !part || *whole > maxMilli / kShareMilliPerPercent)
        return std::nullopt;
    const int64_t milli = int64_t(*whole) * kShareMilliPerPercent + *part;
    if (milli > maxMilli)
        return std::nullopt;
    return int32_t(milli);
}

// An amount, or a share when the text ends in "%"; a blank box is no cost.
std::optional<AmountOrShare> ParseAmountOrShare(QStringView text, QStringView symbol,
                                                int32_t maxShareMilli) {
    const QString plain = text.toString().trimmed();
    if (plain.isEmpty())
        return AmountOrShare{};
    if (plain.endsWith(u'%')) {
        const std::optional<int32_t> milli = ParseShareMilli(plain, maxShareMilli);
        if (!milli)
            return std::nullopt;
        return AmountOrShare{true, 0, *milli};
    }
    const std::optional<int64_t> cents = ParseCentsText(plain, symbol);
    if (!cents || *cents > kMaxAmountCents)
        return std::nullopt;
    return AmountOrShare{false, *cents, 0};
}

// The thousandths are scaled up to the finer unit that PlanRateText takes, by the ratio of the two
// per-percent constants.
QString ShareText(int32_t milli) {
    return PlanRateText(milli * (kRateMicroPerPercent / kShareMilliPerPercent));
}

// Zero shows as an empty box, so an empty box and a zero amount round-trip to each other.
QString AmountBoxText(int64_t cents) {
    return cents > 0 ? PlanAmountText(cents, u"") : QString();
}

} // namespace

// None gives an empty string, which typedCosts reads as "no problem". A value outside the enum
// also falls through to an empty string.
QString LoanCostsErrorText(LoanCostsError error) {
    switch (error) {
    case LoanCostsError::None: return {};
    case LoanCostsError::Value:
        return QStringLiteral("The home's value must be an amount from 0 to 999,999,999.99.");
    case LoanCostsError::DownPayment:
        return QStringLiteral("The down payment must be an amount or a percent of the value, "
                              "from 0 to the value.");
    case LoanCostsError::PropertyTax:
        return QStringLiteral("Property tax must be a yearly amount, or a percent of the value "
                              "from 0 to 99.999 %.");
    case LoanCostsError::Insurance:
        return QStringLiteral("Home insurance must be a yearly amount from 0 to "
                              "999,999,999.99.");
    case LoanCostsError::Dues:
        return QStringLiteral("Dues must be a monthly amount from 0 to 999,999,999.99.");
    case LoanCostsError::PmiRate:
        return QStringLiteral("Mortgage insurance must be a yearly rate from 0 to 99.999 %, "
                              "with three decimals at most.");
    case LoanCostsError::Points:
        return QStringLiteral("Points must be a percent of the loan from 0 to 99.999, with three "
                              "decimals at most.");
    case LoanCostsError::Fees:
        return QStringLiteral("Fees must be an amount from 0 to 999,999,999.99.");
    case LoanCostsError::NeedsValue:
        return QStringLiteral("Mortgage insurance and a property tax in percent are shares of "
                              "the home's value: type the value too.");
    case LoanCostsError::NothingLent:
        return QStringLiteral("The down payment is the whole value: nothing is lent.");
    case LoanCostsError::NothingFinanced:
        return QStringLiteral("Points and fees take the whole loan: nothing is financed.");
    }
    return {};
}

PlanCostsPanel::PlanCostsPanel(ProgramState& state, QWidget* parent)
    : QWidget(parent), m_state(state) {
    setObjectName(QStringLiteral("costsPanel"));
    costsToggle = NewButton(this, "costsToggle", kClosedCaption, EnterKey::Presses);
    // The toggle is checkable, so its checked state is the panel's open state, as isOpen reads.
    costsToggle->setCheckable(true);
    costsBody = new QWidget(this);
    costsBody->setObjectName(QStringLiteral("costsBody"));
    auto* grid = new QGridLayout(costsBody);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    struct Row {
        QLineEdit** box;
        const char* captionName;
        const char* boxName;
        const char* caption;
    };
    // The loop writes each new box through its pointer, so the member fields are set in this
    // table's order. Each caption becomes the box's name for a screen reader.
    const Row rows[] = {
        {&valueBox, "valueCaption", "valueBox", " Home's value or price."},
        {&downBox, "downCaption", "downBox", " Down payment, amount or %."},
        {&taxBox, "taxCaption", "taxBox", " Property tax a year, amount or %."},
        {&insuranceBox, "insuranceCaption", "insuranceBox", " Home insurance a year."},
        {&duesBox, "duesCaption", "duesBox", " Association dues a month."},
        {&pmiBox, "pmiCaption", "pmiBox", " Mortgage insurance a year %"},
        {&pointsBox, "pointsCaption", "pointsBox", " Points %"},
        {&feesBox, "feesCaption", "feesBox", " Other prepaid fees."},
    };
    int r = 0;
    for (const Row& row : rows) {
        QLabel* caption = NewCaption(costsBody, row.captionName, QString::fromUtf8(row.caption));
        *row.box = NewEntryBox(costsBody, row.boxName, right);
        NameAfterCaption(*row.box, caption);
        grid->addWidget(caption, r, 0);
        grid->addWidget(*row.box, r, 1);
        ++r;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    m_toggleRow = new QHBoxLayout;
    m_toggleRow->setSpacing(4);
    m_toggleRow->addWidget(costsToggle);
    m_toggleRow->addStretch(1);
    column->addLayout(m_toggleRow);
    column->addWidget(costsBody);
    // The body starts hidden. The toggled signal drives setOpen, which also changes the caption.
    costsBody->hide();
    connect(costsToggle, &QPushButton::toggled, this, &PlanCostsPanel::setOpen);

    // The boxes take keys as the planner's other boxes do; a percent may follow the down
    // payment and the tax, so those two take any key and are read on Calculate.
    const QList<QLineEdit*> boxes = {valueBox, downBox, taxBox,    insuranceBox,
                                     duesBox,  pmiBox,  pointsBox, feesBox};
    // Each box hands on to the next in the list; the last box has no next control.
    for (int i = 0; i < boxes.size(); ++i) {
        QLineEdit* box = boxes[i];
        const bool share = box == downBox || box == taxBox;
        // The down payment and tax boxes are not limited to numeric keys, so that a % can be
        // typed.
        auto* entry = new EntryBehaviour(m_state, box, share ? KeyFilter::None : KeyFilter::Number);
        if (i + 1 < boxes.size())
            entry->setNextControl(boxes[i + 1]);
        entry->setSelectAllOnFocus(true);
        entry->setInputChangedOperation([this] { emit costsChanged(); });
        const bool amount =
            box == valueBox || box == insuranceBox || box == duesBox || box == feesBox;
        if (amount) {
            // Only the four amount boxes get the entry limit and the regrouping on accept.
            entry->setEntryLimit(kAmountEntryMaxChars, kAmountEntryLimit);
            // An accepted amount shows grouped, as the principal does.
            entry->setAcceptOperation([this, box] {
                // Text that does not parse is left as typed; typedCosts reports it on Calculate.
                if (const std::optional<int64_t> cents =
                        ParseCentsText(box->text(), m_state.CurrencySymbol))
                    box->setText(PlanAmountText(*cents, u""));
            });
        }
        // Edits reach costsChanged both through the input-changed operation and through
        // textEdited.
        connect(box, &QLineEdit::textEdited, this, &PlanCostsPanel::costsChanged);
    }
}

// The widget is added after the stretch, so it sits at the right end of the toggle row.
void PlanCostsPanel::addBesideToggle(QWidget* widget) {
    m_toggleRow->addWidget(widget);
}

bool PlanCostsPanel::isOpen() const {
    return costsToggle->isChecked();
}

// When called from the toggled signal, setChecked with the same value emits nothing more, so the
// call does not loop.
void PlanCostsPanel::setOpen(bool open) {
    costsToggle->setChecked(open);
    costsToggle->setText(open ? kOpenCaption : kClosedCaption);
    costsBody->setVisible(open);
}

// The toggle comes first, then the boxes in grid order, for the owner to apply.
QList<QWidget*> PlanCostsPanel::tabOrder() const {
    return {costsToggle, valueBox, downBox,   taxBox, insuranceBox,
            duesBox,     pmiBox,   pointsBox, feesBox};
}

// The values are read into typed.costs in place; on an error the partly filled result is discarded
// and only the message is returned.
std::variant<TypedCosts, QString> PlanCostsPanel::typedCosts() const {
    TypedCosts typed;
    LoanCosts& c = typed.costs;
    const QStringView symbol = m_state.CurrencySymbol;
    const auto amount = [&](QLineEdit* box, int64_t& cents, LoanCostsError error) -> QString {
        const QString text = box->text().trimmed();
        if (text.isEmpty())
            return {};
        const std::optional<int64_t> read = ParseCentsText(text, symbol);
        if (!read || *read > kMaxAmountCents)
            return LoanCostsErrorText(error);
        cents = *read;
        return {};
    };
    const auto share = [&](QLineEdit* box, int32_t& milli, LoanCostsError error) -> QString {
        const QString text = box->text().trimmed();
        if (text.isEmpty())
            return {};
        const std::optional<int32_t> read = ParseShareMilli(text, kMaxShareMilli);
        if (!read)
            return LoanCostsErrorText(error);
        milli = *read;
        return {};
    };
    // A braced list is evaluated left to right, so all six boxes are read first, and the first
    // message in this order is the one reported. The tax box is checked next, and the down payment
    // last.
    for (const QString& problem :
         {amount(valueBox, c.valueCents, LoanCostsError::Value),
          amount(insuranceBox, c.insuranceCents, LoanCostsError::Insurance),
          amount(duesBox, c.duesCents, LoanCostsError::Dues),
          amount(feesBox, c.feesCents, LoanCostsError::Fees),
          share(pmiBox, c.pmiRateMilli, LoanCostsError::PmiRate),
          share(pointsBox, c.pointsMilli, LoanCostsError::Points)})
        if (!problem.isEmpty())
            return problem;
    const std::optional<AmountOrShare> tax =
        ParseAmountOrShare(taxBox->text(), symbol, kMaxShareMilli);
    if (!tax)
        return LoanCostsErrorText(LoanCostsError::PropertyTax);
    c.propertyTax = *tax;
    // An empty down payment box leaves typed.down at its default.
    if (!downBox->text().trimmed().isEmpty()) {
        // A down payment may be the whole value, 100 %; the check says nothing is lent then.
        const std::optional<AmountOrShare> down =
            ParseAmountOrShare(downBox->text(), symbol, 100 * kShareMilliPerPercent);
        if (!down)
            return LoanCostsErrorText(LoanCostsError::DownPayment);
        // A down payment needs a value, whether it was typed as an amount or as a share.
        if (c.valueCents == 0)
            return QStringLiteral("The down payment is taken from the home's value: type the "
                                  "value too.");
        // The down payment is kept apart from LoanCosts, in typed.down.
        typed.down = *down;
    }
    return typed;
}

// LoanCosts holds no down payment, so that box is emptied.
void PlanCostsPanel::setCosts(const LoanCosts& c) {
    valueBox->setText(AmountBoxText(c.valueCents));
    downBox->clear();
    taxBox->setText(c.propertyTax.isShare ? ShareText(c.propertyTax.shareMilli)
                                          : AmountBoxText(c.propertyTax.cents));
    insuranceBox->setText(AmountBoxText(c.insuranceCents));
    duesBox->setText(AmountBoxText(c.duesCents));
    // For the PMI and points boxes, ShareText is used without its last character, since both
    // captions end in %.
    pmiBox->setText(c.pmiRateMilli > 0 ? ShareText(c.pmiRateMilli).chopped(1) : QString());
    pointsBox->setText(c.pointsMilli > 0 ? ShareText(c.pointsMilli).chopped(1) : QString());
    feesBox->setText(AmountBoxText(c.feesCents));
    // The panel opens only when some cost differs from the default LoanCosts, so a plan without
    // costs leaves it closed.
    setOpen(c != LoanCosts{});
}

PlanCostsResults::PlanCostsResults(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("costsResults"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // The housing payment: a line per part, a column for the first payment and one for the
    // payment after mortgage insurance ends.
    grid->addWidget(NewCaption(this, "housingCaption", QStringLiteral(" Housing payment.")), 0, 0);
    grid->addWidget(NewCaption(this, "firstPaymentCaption", QStringLiteral(" Payment 1.")), 0, 1);
    afterCaption = NewCaption(this, "afterCaption", QStringLiteral(" After insurance."));
    grid->addWidget(afterCaption, 0, 2);
    // One caption per housing part; the last row is the total.
    const char* const lines[kHousingRows] = {" Principal and interest.", " Property tax.",
                                             " Home insurance.",         " Dues.",
                                             " Mortgage insurance.",     " Housing payment."};
    for (int r = 0; r < kHousingRows; ++r) {
        QLabel* caption = NewCaption(this, "", QString::fromUtf8(lines[r]));
        caption->setObjectName(QStringLiteral("housingCaption%1").arg(r));
        firstLabels[r] = NewResultLabel(this, "");
        firstLabels[r]->setObjectName(QStringLiteral("housingFirstLabel%1").arg(r));
        NameAfterCaption(firstLabels[r], caption);
        afterLabels[r] = NewResultLabel(this, "");
        afterLabels[r]->setObjectName(QStringLiteral("housingAfterLabel%1").arg(r));
        // The reader name for the after-insurance column drops the caption's final character and
        // appends " after insurance". For example, " Dues." becomes "Dues after insurance".
        SetReaderName(afterLabels[r], QString::fromUtf8(lines[r]).trimmed().chopped(1) +
                                          QStringLiteral(" after insurance"));
        grid->addWidget(caption, r + 1, 0);
        grid->addWidget(firstLabels[r], r + 1, 1);
        grid->addWidget(afterLabels[r], r + 1, 2);
    }
    struct Pair {
        QLabel** label;
        const char* name;
        const char* caption;
    };
    const Pair pairs[] = {
        {&pmiLastLabel, "pmiLastLabel", " Insurance ends after payment."},
        {&pmiRequestLabel, "pmiRequestLabel", " May ask to cancel after payment."},
        {&aprLabel, "aprLabel", " APR %"},
        {&amountFinancedLabel, "amountFinancedLabel", " Amount financed."},
        {&financeChargeLabel, "financeChargeLabel", " Finance charge."},
        {&totalOfPaymentsLabel, "totalOfPaymentsLabel", " Total of payments."},
    };
    // Row 0 holds the column headings, so the pairs start below the housing rows.
    int row = kHousingRows + 1;
    for (const Pair& p : pairs) {
        QLabel* caption = NewCaption(this, "", QString::fromUtf8(p.caption));
        // The caption's name comes from the label's, for example aprLabel gives aprCaption.
        caption->setObjectName(QString::fromLatin1(p.name).replace("Label", "Caption"));
        *p.label = NewResultLabel(this, p.name);
        NameAfterCaption(*p.label, caption);
        // The caption spans the first two columns, and the value sits in the third.
        grid->addWidget(caption, row, 0, 1, 2);
        grid->addWidget(*p.label, row, 2);
        ++row;
    }
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    // The results are hidden until showFigures first fills them.
    hide();
}

void PlanCostsResults::showFigures(const HousingResult& h, const LoanDisclosure& d,
                                   QStringView symbol) {
    // A null line empties its whole column rather than showing zeros.
    const auto fill = [&](QLabel* const* labels, const HousingLine* line) {
        const int64_t parts[kHousingRows] = {
            line ? line->principalInterest : 0, line ? line->propertyTax : 0,
            line ? line->insurance : 0,         line ? line->dues : 0,
            line ? line->mortgageInsurance : 0, line ? line->total() : 0};
        for (int r = 0; r < kHousingRows; ++r)
            labels[r]->setText(line ? PlanAmountText(parts[r], symbol) : QString());
    };
    fill(firstLabels, &h.first);
    // A plan whose mortgage insurance never ends, or that has none, leaves the after-insurance
    // column blank.
    fill(afterLabels, h.afterMortgageInsurance ? &*h.afterMortgageInsurance : nullptr);
    // The heading names the payment where the lower amount starts, for example " Payment 121.".
    afterCaption->setText(
        h.afterMortgageInsurance
            ? QStringLiteral(" Payment %1.").arg(h.afterMortgageInsurance->payment)
            : QStringLiteral(" After insurance."));
    // Zero or less shows as "-": there is no such payment.
    const auto payment = [](int n) { return n > 0 ? QString::number(n) : QStringLiteral("-"); };
    pmiLastLabel->setText(payment(h.mortgageInsuranceLastPayment));
    pmiRequestLabel->setText(payment(h.mortgageInsuranceRequestPayment));
    // Three decimals from the integer, as the disclosure shows it.
    aprLabel->setText(d.ok() ? ShareText(d.aprMilli) : QStringLiteral("cannot be solved"));
    // When the APR cannot be solved, the tooltip gives the reason.
    aprLabel->setToolTip(d.ok() ? QString() : AprFailureText(d.failure));
    amountFinancedLabel->setText(PlanAmountText(d.amountFinanced, symbol));
    financeChargeLabel->setText(PlanAmountText(d.financeCharge, symbol));
    totalOfPaymentsLabel->setText(PlanAmountText(d.totalOfPayments, symbol));
    setVisible(true);
}

void PlanCostsResults::clear() {
    for (int r = 0; r < kHousingRows; ++r) {
        firstLabels[r]->clear();
        afterLabels[r]->clear();
    }
    for (QLabel* label : {pmiLastLabel, pmiRequestLabel, aprLabel, amountFinancedLabel,
                          financeChargeLabel, totalOfPaymentsLabel})
        label->clear();
    // The heading is reset to its generic caption, as it was before any figures were shown.
    afterCaption->setText(QStringLiteral(" After insurance."));
    hide();
}
