/*
 * Shows a dialog that sets the days-per-year factor with five round options; the typed-days option
 * enables a yellow box for a number of the user's own. The constructor restores the stored choice,
 * whose toggle runs onDaysChosen, and then fills the box for a typed choice. A fixed option is
 * applied to ProgramState as soon as it is checked. A typed number is read into DaysInYear when
 * the box's entry behaviour accepts it, and it is checked and applied only by onExit, which keeps
 * the dialog open while the check fails.
 */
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

// These are the position and size in twips that the constructor hands to place.
constexpr int kTopTwips = 1830;
constexpr int kLeftTwips = 3090;
constexpr int kWidthTwips = 3555;
constexpr int kHeightTwips = 4200;
// This is room for a value such as 365.25, which is six characters.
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
    // A stored choice outside the options' range checks nothing and leaves the box disabled.
    if (choice >= 0 && choice < int(daysOptions.size())) {
        daysOptions[std::size_t(choice)]->setChecked(true);
        daysOptions[std::size_t(choice)]->setFocus();
    }
    // This is reset after the choice is restored, so onExit re-reads the box only once something
    // sets the flag again.
    m_state.InputChanged = false;
    // The toggle above has already enabled the box, so this mainly adds the stored value, shown to
    // two decimals (364.5 as 364.50).
    if (choice == kDaysInYearTyped) {
        otherDaysBox->setEnabled(true);
        otherDaysBox->setText(FormatMask(m_state.DaysInYear, Mask::TwoDecimals));
    }
    adviceLabel->setText(kAdvice);
}

void DaysInYearDialog::buildControls() {
    daysGroup = new QGroupBox(QStringLiteral(" Change interest rate factor - days "), this);
    daysGroup->setObjectName(QStringLiteral("daysGroup"));
    m_options = new QButtonGroup(this);
    auto* frame = new QGridLayout(daysGroup);
    for (int i = 0; i < int(daysOptions.size()); ++i) {
        // Indexes beyond the fixed choices take the typed-days caption, which later becomes that
        // option's accessible name.
        const QString caption = i < int(DaysInYearChoices.size())
                                    ? DaysInYearChoices[std::size_t(i)].caption.toString()
                                    : kDaysInYearTypedCaption.toString();
        auto* option = new QRadioButton(caption, daysGroup);
        option->setObjectName(QStringLiteral("daysOptions(%1)").arg(i));
        daysOptions[std::size_t(i)] = option;
        m_options->addButton(option, i);
    }
    // Only the fixed options get full rows spanning columns 1 and 2; the typed option is placed
    // below, with its caption and box.
    for (int i = 0; i < kDaysInYearTyped; ++i)
        frame->addWidget(daysOptions[std::size_t(i)], i, 1, 1, 2);

    // The typed-days option is only its round button: "Other:" stands to its left instead of
    // its caption, and the box to its right.
    otherCaption = new QLabel(QStringLiteral("Other:"), daysGroup);
    otherCaption->setObjectName(QStringLiteral("otherCaption"));
    QRadioButton* typed = daysOptions[kDaysInYearTyped];
    typed->setAccessibleName(typed->text());
    // The width is the indicator plus 4 pixels, so the caption text has no room, and the
    // accessible name set above keeps it readable aloud.
    typed->setFixedWidth(
        typed->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, typed) + 4);
    otherDaysBox = new QLineEdit(daysGroup);
    otherDaysBox->setObjectName(QStringLiteral("otherDaysBox"));
    GuardPasteAndDrop(otherDaysBox);
    otherDaysBox->setMaxLength(kTypedDaysMaxLength);
    otherDaysBox->setEnabled(false);
    // With no context menu, drag or drop, text reaches the box only by typing, under the number
    // filter set below.
    otherDaysBox->setContextMenuPolicy(Qt::NoContextMenu);
    otherDaysBox->setDragEnabled(false);
    otherDaysBox->setAcceptDrops(false);
    SetBackground(otherDaysBox, Look::Yellow);
    NameAfterCaption(otherDaysBox, otherCaption);
    frame->addWidget(otherCaption, kDaysInYearTyped, 0, Qt::AlignRight);
    frame->addWidget(typed, kDaysInYearTyped, 1);
    frame->addWidget(otherDaysBox, kDaysInYearTyped, 2);
    frame->setColumnStretch(2, 1);

    adviceLabel = new QLabel(this);
    adviceLabel->setObjectName(QStringLiteral("adviceLabel"));
    adviceLabel->setFrameShape(QFrame::Box);
    adviceLabel->setAlignment(Qt::AlignCenter);
    adviceLabel->setWordWrap(true);
    SetBackground(adviceLabel, Look::Cyan);

    exitButton = makeButton(QStringLiteral("E&xit"), QStringLiteral("exitButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(daysGroup);
    layout->addWidget(adviceLabel, 1);
    layout->addWidget(exitButton, 0, Qt::AlignHCenter);

    auto* entry = new EntryBehaviour(m_state, otherDaysBox, KeyFilter::Number);
    entry->setNextControl(nullptr); // Enter is swallowed
    entry->setAcceptOperation([this] { onOtherDaysAccepted(); });

    // idToggled fires both for the option losing the check and for the one gaining it; only the
    // gain is acted on.
    connect(m_options, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            onDaysChosen(id);
    });
    connect(exitButton, &QPushButton::clicked, this, &DaysInYearDialog::onExit);
}

void DaysInYearDialog::onDaysChosen(int index) {
    // The fixed options' values are set on the click rather than when the option loses the
    // focus; either way they are in place before the dialog closes.
    if (index == kDaysInYearTyped)
        m_state.DaysInYearChoice = kDaysInYearTyped;
    else
        ApplyDaysInYearChoice(m_state, int16_t(index));
    // Leaving the typed option empties the box, so a later return to it starts blank and Exit then
    // sees an empty entry.
    if (index != kDaysInYearTyped)
        otherDaysBox->clear();
    otherDaysBox->setEnabled(index == kDaysInYearTyped);
}

void DaysInYearDialog::onOtherDaysAccepted() {
    // The number is read as typed, with the currency symbol passed to EnteredNumber, and written
    // back in two-decimal form, so 364.5 becomes 364.50.
    m_state.DaysInYear = float(EnteredNumber(otherDaysBox->text(), m_state.CurrencySymbol));
    otherDaysBox->setText(FormatMask(m_state.DaysInYear, Mask::TwoDecimals));
}

void DaysInYearDialog::onExit() {
    // A fixed option was already applied on its click, so Exit only closes the dialog.
    if (m_state.DaysInYearChoice != kDaysInYearTyped) {
        accept();
        return;
    }
    // A typed entry not yet accepted (the box still has the focus) counts as well.
    if (m_state.InputChanged) {
        onOtherDaysAccepted();
        m_state.InputChanged = false;
    }
    // An emptied box sets the value to 0 rather than keeping the last accepted one, so the check
    // below judges what the box shows.
    if (otherDaysBox->text().isEmpty())
        m_state.DaysInYear = 0.0f;
    const float x = m_state.DaysInYear;
    // When the check fails, the dialog stays open with the typed option still chosen, and nothing
    // is applied.
    if (!TypedDaysInYearAccepted(x)) {
        ShowMessage(m_state, Msg::DaysInYearRange, this);
        return;
    }
    // The typed value is applied only once it passes, and it is handed to ApplyDaysInYearChoice
    // explicitly.
    ApplyDaysInYearChoice(m_state, kDaysInYearTyped, x);
    accept();
}
