#include "dialogs/days_in_year_dialog.h"

#include "base/format_mask.h"
#include "base/messages.h"
#include "finance/frequencies.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/paste_guard.h"
#include "widgets/screen_parts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kTopTwips = 1830;
constexpr int kLeftTwips = 3090;
constexpr int kWidthTwips = 3555;
constexpr int kHeightTwips = 4200;
constexpr int kTypedDaysMaxLength = 6;

const QString kAdvice = QStringLiteral(" Most Financial Institutions use 365. Other: type your "
                                       "own to calculate to 2 decimals between 363 - 365.25");

} // namespace

DaysInYearDialog::DaysInYearDialog(ProgramState& state, QWidget* parent)
    : FixedDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("DaysInYearDialog"));
    setWindowTitle(QStringLiteral("Accelerated payments"));
    buildControls();
    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);

    // Checking the option runs its click, as picking it would.
    const int choice = m_state.DaysInYearChoice;
    if (choice >= 0 && choice < int(IRFactor.size())) {
        IRFactor[std::size_t(choice)]->setChecked(true);
        IRFactor[std::size_t(choice)]->setFocus();
    }
    m_state.InputChanged = 0;
    if (choice == kDaysInYearTyped) {
        InIRFDays->setEnabled(true);
        InIRFDays->setText(FormatMask(m_state.DaysInYear, Mask::TwoDecimals));
    }
    Label1->setText(kAdvice);
}

void DaysInYearDialog::buildControls() {
    Frame1 = new QGroupBox(QStringLiteral(" Change interest rate factor - days "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    m_options = new QButtonGroup(this);
    auto* frame = new QGridLayout(Frame1);
    for (int i = 0; i < int(IRFactor.size()); ++i) {
        const QString caption = i < int(DaysInYearChoices.size())
                                    ? DaysInYearChoices[std::size_t(i)].caption.toString()
                                    : kDaysInYearTypedCaption.toString();
        auto* option = new QRadioButton(caption, Frame1);
        option->setObjectName(QStringLiteral("IRFactor(%1)").arg(i));
        IRFactor[std::size_t(i)] = option;
        m_options->addButton(option, i);
    }
    for (int i = 0; i < kDaysInYearTyped; ++i)
        frame->addWidget(IRFactor[std::size_t(i)], i, 1, 1, 2);

    // The typed-days option is only its round button: "Other:" stands to its left instead of
    // its caption, and the box to its right.
    Label2 = new QLabel(QStringLiteral("Other:"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    QRadioButton* typed = IRFactor[kDaysInYearTyped];
    typed->setAccessibleName(typed->text());
    typed->setFixedWidth(
        typed->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, typed) + 4);
    InIRFDays = new QLineEdit(Frame1);
    InIRFDays->setObjectName(QStringLiteral("InIRFDays"));
    GuardPasteAndDrop(InIRFDays);
    InIRFDays->setMaxLength(kTypedDaysMaxLength);
    InIRFDays->setEnabled(false);
    InIRFDays->setContextMenuPolicy(Qt::NoContextMenu);
    InIRFDays->setDragEnabled(false);
    InIRFDays->setAcceptDrops(false);
    SetBackground(InIRFDays, Look::Yellow);
    NameAfterCaption(InIRFDays, Label2);
    frame->addWidget(Label2, kDaysInYearTyped, 0, Qt::AlignRight);
    frame->addWidget(typed, kDaysInYearTyped, 1);
    frame->addWidget(InIRFDays, kDaysInYearTyped, 2);
    frame->setColumnStretch(2, 1);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    SetBackground(Label1, Look::Cyan);

    ExitMort = makeButton(QStringLiteral("E&xit"), QStringLiteral("ExitMort"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Label1, 1);
    layout->addWidget(ExitMort, 0, Qt::AlignHCenter);

    auto* entry = new EntryBehaviour(m_state, InIRFDays, KeyFilter::Number);
    entry->setNextControl(nullptr); // Enter is swallowed
    entry->setAcceptOperation([this] { InIRFDays_Accept(); });

    connect(m_options, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            IRFactor_Click(id);
    });
    connect(ExitMort, &QPushButton::clicked, this, &DaysInYearDialog::ExitMort_Click);
}

void DaysInYearDialog::IRFactor_Click(int index) {
    // The fixed options' values are set on the click rather than when the option loses the
    // focus; either way they are in place before the dialog closes.
    if (index == kDaysInYearTyped)
        m_state.DaysInYearChoice = kDaysInYearTyped;
    else
        ApplyDaysInYearChoice(m_state, int16_t(index));
    if (index != kDaysInYearTyped)
        InIRFDays->clear();
    InIRFDays->setEnabled(index == kDaysInYearTyped);
}

void DaysInYearDialog::InIRFDays_Accept() {
    m_state.DaysInYear = float(EnteredNumber(InIRFDays->text(), m_state.CurrencySymbol));
    InIRFDays->setText(FormatMask(m_state.DaysInYear, Mask::TwoDecimals));
}

void DaysInYearDialog::ExitMort_Click() {
    if (m_state.DaysInYearChoice != kDaysInYearTyped) {
        accept();
        return;
    }
    // A typed entry not yet accepted (the box still has the focus) counts as well.
    if (m_state.InputChanged == 1) {
        InIRFDays_Accept();
        m_state.InputChanged = 0;
    }
    if (InIRFDays->text().isEmpty())
        m_state.DaysInYear = 0.0f;
    const float x = m_state.DaysInYear;
    if (!TypedDaysInYearAccepted(x)) {
        ShowMessage(m_state, Msg::DaysInYearRange, this);
        return;
    }
    ApplyDaysInYearChoice(m_state, kDaysInYearTyped, x);
    accept();
}
