#include "dialogs/first_payment_date_dialog.h"

#include "base/dates.h"
#include "base/format_mask.h"
#include "base/messages.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/paste_guard.h"
#include "widgets/screen_parts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kTopTwips = 2250;
constexpr int kLeftTwips = 3180;
constexpr int kWidthTwips = 3105;
constexpr int kHeightTwips = 2130;

} // namespace

QString ShortDateOf(const QString& dateText) {
    const QLocale locale;
    const std::optional<QDate> date = ParseDate(dateText, locale, Today());
    return date ? FormatMask(*date, Mask::ShortDate, locale) : dateText;
}

FirstPaymentDateDialog::FirstPaymentDateDialog(ProgramState& state, QWidget* parent)
    : FixedDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("FirstPaymentDateDialog"));
    setWindowTitle(QStringLiteral("Date Input"));

    dateCaption = new QLabel(QStringLiteral(" Type in the date of   the first payment"), this);
    dateCaption->setObjectName(QStringLiteral("dateCaption"));
    dateCaption->setFrameShape(QFrame::Box);
    dateCaption->setWordWrap(true);
    SetBackground(dateCaption, Look::Cyan);

    dateBox = new QLineEdit(this);
    dateBox->setObjectName(QStringLiteral("dateBox"));
    GuardPasteAndDrop(dateBox);
    dateBox->setAlignment(Qt::AlignCenter);
    dateBox->setContextMenuPolicy(Qt::NoContextMenu);
    SetBackground(dateBox, Look::Yellow);

    NameAfterCaption(dateBox, dateCaption);
    okButton = makeButton(QStringLiteral("&OK"), QStringLiteral("okButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dateCaption, 1);
    layout->addWidget(dateBox);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);

    auto* entry = new EntryBehaviour(m_state, dateBox, KeyFilter::None);
    entry->setNextControl(okButton);
    // The date is checked at every leaving of the box, typed into or not.
    entry->setLimitCheck([this] { acceptDate(); });
    connect(okButton, &QPushButton::clicked, this, &FirstPaymentDateDialog::onOk);

    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);
    m_state.InputChanged = false;
    dateBox->setText(ShortDateOf(m_state.FirstPaymentDate));
    dateBox->setFocus();
}

bool FirstPaymentDateDialog::acceptDate() {
    const QLocale locale;
    const std::optional<QDate> date = ParseDate(dateBox->text(), locale, Today());
    const bool valid = date && date->isValid();
    if (valid) {
        dateBox->setText(FormatMask(*date, Mask::ShortDate, locale));
        m_state.FirstPaymentDate = dateBox->text();
    } else {
        // A mouse press on OK takes the focus from the box before the button sees it. The
        // message answers that press: it must not also push OK down, or its release (or the
        // next click) would close the dialog on the date just brought back.
        const bool pressing = QGuiApplication::mouseButtons() != Qt::NoButton;
        ShowMessage(m_state, Msg::NotAValidDate, this);
        if (pressing) {
            m_swallowPress = true;
            QTimer::singleShot(0, this, [this] { m_swallowPress = false; });
        }
        dateBox->setText(ShortDateOf(m_state.FirstPaymentDate));
        dateBox->setFocus();
    }
    m_state.InputChanged = false;
    return valid;
}

bool FirstPaymentDateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == okButton && m_swallowPress &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) {
        m_swallowPress = false;
        return true;
    }
    return FixedDialog::eventFilter(watched, event);
}

void FirstPaymentDateDialog::onOk() {
    // A date typed but not yet checked (the box still has the focus) is checked first; a
    // text that is no date keeps the dialog open on the previous date.
    if (focusWidget() == dateBox && !acceptDate())
        return;
    accept();
}
