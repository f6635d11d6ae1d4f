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

    Label1 = new QLabel(QStringLiteral(" Type in the date of   the first payment"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setWordWrap(true);
    SetBackground(Label1, Look::Cyan);

    InDate = new QLineEdit(this);
    InDate->setObjectName(QStringLiteral("InDate"));
    GuardPasteAndDrop(InDate);
    InDate->setAlignment(Qt::AlignCenter);
    InDate->setContextMenuPolicy(Qt::NoContextMenu);
    SetBackground(InDate, Look::Yellow);

    NameAfterCaption(InDate, Label1);
    OkExit = makeButton(QStringLiteral("&OK"), QStringLiteral("OkExit"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
    layout->addWidget(InDate);
    layout->addWidget(OkExit, 0, Qt::AlignHCenter);

    auto* entry = new EntryBehaviour(m_state, InDate, KeyFilter::None);
    entry->setNextControl(OkExit);
    // The date is checked at every leaving of the box, typed into or not.
    entry->setLimitCheck([this] { InDate_LostFocus(); });
    connect(OkExit, &QPushButton::clicked, this, &FirstPaymentDateDialog::OkExit_Click);

    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);
    m_state.InputChanged = 0;
    InDate->setText(ShortDateOf(m_state.FirstPaymentDate));
    InDate->setFocus();
}

bool FirstPaymentDateDialog::InDate_LostFocus() {
    const QLocale locale;
    const std::optional<QDate> date = ParseDate(InDate->text(), locale, Today());
    const bool valid = date && date->isValid();
    if (valid) {
        InDate->setText(FormatMask(*date, Mask::ShortDate, locale));
        m_state.FirstPaymentDate = InDate->text();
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
        InDate->setText(ShortDateOf(m_state.FirstPaymentDate));
        InDate->setFocus();
    }
    m_state.InputChanged = 0;
    return valid;
}

bool FirstPaymentDateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OkExit && m_swallowPress &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) {
        m_swallowPress = false;
        return true;
    }
    return FixedDialog::eventFilter(watched, event);
}

void FirstPaymentDateDialog::OkExit_Click() {
    // A date typed but not yet checked (the box still has the focus) is checked first; a
    // text that is no date keeps the dialog open on the previous date.
    if (focusWidget() == InDate && !InDate_LostFocus())
        return;
    accept();
}
