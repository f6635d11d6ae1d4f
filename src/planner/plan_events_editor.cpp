/*
 * Turns three boxes into loan events, keeps them sorted in m_events, and mirrors that vector row
 * for row in the table, so a table row number is always an index into m_events. Each event the
 * boxes produce goes through boxEvent(), which turns a date into a payment number, reads the texts
 * and checks the event against the loan from the `loan` callback; a refusal is stored and shown in
 * a warning box. Add, Change and Remove edit m_events, re-sort it and rebuild the table through
 * fillTable(), which marks each row with its problem when the loan reads. Selecting a row copies
 * it back into the boxes, and key presses reach eventFilter() through filters installed in the
 * constructor.
 */
#include "planner/plan_events_editor.h"

#include "base/dates.h"
#include "planner/plan_texts.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/message_box.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <variant>

namespace {

// ColumnCount is not a column: it sizes the table and the per-row text array in fillTable().
enum Column { KindColumn, PaymentColumn, ValueColumn, ProblemColumn, ColumnCount };

// A row that cannot stand reads in dark red on the table's white, its reason beside it.
const QColor kProblemText{0xB0, 0x00, 0x00};

// The payment box means nothing for the kinds that shape the loan from its start.
bool takesPayment(PlanEventKind kind) {
    return kind != PlanEventKind::InterestOnly && kind != PlanEventKind::Balloon;
}

} // namespace

PlanEventsEditor::PlanEventsEditor(QString currencySymbol,
                                   std::function<std::optional<PlanInputs>()> loan, QWidget* parent)
    : QFrame(parent), m_symbol(std::move(currencySymbol)), m_loan(std::move(loan)) {
    setObjectName(QStringLiteral("eventsEditor"));
    kindCaption = NewCaption(this, "kindCaption", QStringLiteral(" Event"));
    eventKindBox = NewListBox(this, "eventKindBox", false);
    for (QStringView text : kPlanEventKindTexts)
        eventKindBox->addItem(text.toString());
    paymentCaption = NewCaption(this, "paymentCaption", QStringLiteral(" Payment No. or date"));
    eventPaymentBox = NewEntryBox(this, "eventPaymentBox", Qt::AlignRight | Qt::AlignVCenter);
    valueCaption = NewCaption(this, "valueCaption", QStringLiteral(" Amount"));
    eventValueBox = NewEntryBox(this, "eventValueBox", Qt::AlignRight | Qt::AlignVCenter);
    addEventButton = NewButton(this, "addEventButton", QStringLiteral("A&dd event"));
    changeEventButton = NewButton(this, "changeEventButton", QStringLiteral("Chan&ge event"));
    removeEventButton = NewButton(this, "removeEventButton", QStringLiteral("Re&move event"));

    eventsTable = new QTableWidget(0, ColumnCount, this);
    eventsTable->setObjectName(QStringLiteral("eventsTable"));
    eventsTable->setHorizontalHeaderLabels({QStringLiteral("Event"), QStringLiteral("Payment"),
                                            QStringLiteral("Value"), QStringLiteral("Problem")});
    eventsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    eventsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    eventsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    eventsTable->setTabKeyNavigation(false);
    eventsTable->verticalHeader()->hide();
    eventsTable->horizontalHeader()->setStretchLastSection(true);
    eventsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    eventsTable->setFont(GridFont());
    eventsTable->setMinimumHeight(90);
    SetBackground(eventsTable, Look::White);
    SetReaderName(eventsTable, QStringLiteral("Events, sorted by payment"));
    // The filters on the table and both boxes send their key presses to eventFilter(), which turns
    // Delete and Enter into Remove and Add.
    eventsTable->installEventFilter(this);
    for (QLineEdit* box : {eventPaymentBox, eventValueBox})
        box->installEventFilter(this);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(4);
    boxes->setVerticalSpacing(2);
    boxes->addWidget(kindCaption, 0, 0);
    boxes->addWidget(paymentCaption, 0, 1);
    boxes->addWidget(valueCaption, 0, 2);
    boxes->addWidget(eventKindBox, 1, 0);
    boxes->addWidget(eventPaymentBox, 1, 1);
    boxes->addWidget(eventValueBox, 1, 2);
    boxes->setColumnStretch(0, 3);
    boxes->setColumnStretch(1, 1);
    boxes->setColumnStretch(2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(addEventButton);
    buttons->addWidget(changeEventButton);
    buttons->addWidget(removeEventButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(boxes);
    column->addLayout(buttons);
    column->addWidget(eventsTable, 1);

    setTabOrder(eventKindBox, eventPaymentBox);
    setTabOrder(eventPaymentBox, eventValueBox);
    setTabOrder(eventValueBox, addEventButton);
    setTabOrder(addEventButton, changeEventButton);
    setTabOrder(changeEventButton, removeEventButton);
    setTabOrder(removeEventButton, eventsTable);

    // This handler runs only on user changes here, because showRowInBoxes() blocks the box's
    // signals and calls onKindChanged() itself.
    connect(eventKindBox, &QComboBox::currentIndexChanged, this, &PlanEventsEditor::onKindChanged);
    connect(addEventButton, &QPushButton::clicked, this, [this] { onAddEvent(); });
    connect(changeEventButton, &QPushButton::clicked, this, [this] { onChangeEvent(); });
    connect(removeEventButton, &QPushButton::clicked, this, &PlanEventsEditor::onRemoveEvent);
    // A mouse click and a move of the current cell by keyboard both fill the boxes;
    // currentCellChanged reports row -1 when the table empties, which showRowInBoxes() ignores.
    connect(eventsTable, &QTableWidget::cellClicked, this,
            [this](int row, int) { showRowInBoxes(row); });
    connect(eventsTable, &QTableWidget::currentCellChanged, this,
            [this](int row, int) { showRowInBoxes(row); });
    // Sets the value caption and payment box for the first kind before any change arrives.
    onKindChanged();
}

void PlanEventsEditor::onKindChanged() {
    // With no current item the index is -1, which std::max raises to the first kind; the cast
    // relies on the items having been added in kPlanEventKindTexts order.
    const auto kind = PlanEventKind(std::max(0, eventKindBox->currentIndex()));
    valueCaption->setText(u' ' + PlanEventValueCaption(kind));
    SetReaderName(eventValueBox, PlanEventValueCaption(kind));
    eventPaymentBox->setEnabled(takesPayment(kind));
}

int PlanEventsEditor::selectedRow() const {
    const QList<QTableWidgetItem*> selected = eventsTable->selectedItems();
    // With whole rows selected and at most one selection, the first selected item's row is the
    // selected row.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void PlanEventsEditor::refuse(const QString& reason) {
    // Stored before the box appears, so lastRefusal() reports the reason even while the warning is
    // open.
    m_lastRefusal = reason;
    ShowPlainBox(this, QMessageBox::Warning, QStringLiteral("Kestrane"), reason,
                 QStringLiteral("EventRefusedBox"));
}

std::optional<PlanEvent> PlanEventsEditor::boxEvent() {
    const auto kind = PlanEventKind(std::max(0, eventKindBox->currentIndex()));
    // Fetched once so the date lookup and the check further down use the same inputs.
    const std::optional<PlanInputs> loan = m_loan();
    // A date in place of the payment No. (it has slashes, or two dashes, which a range has
    // not) names the payment that falls on it or next after it.
    QString payment = eventPaymentBox->text().trimmed();
    // For example "3/15/2025" or "2025-03-15" is taken as a date, while "12-24", with one dash,
    // goes on as typed.
    if (payment.contains(u'/') || payment.count(u'-') == 2) {
        const std::optional<QDate> date = ParseDate(payment, QLocale(), Today());
        const std::optional<int> number =
            loan && date ? PaymentNumberOfDate(*loan, *date) : std::nullopt;
        if (!number) {
            refuse(QStringLiteral("A date in place of the payment No. needs a first payment "
                                  "date, and must be a date."));
            return std::nullopt;
        }
        // From here on PlanEventOfTexts sees the payment number found from the date, not the date
        // itself.
        payment = QString::number(*number);
    }
    const std::variant<PlanEvent, QString> read =
        PlanEventOfTexts(kind, payment, eventValueBox->text(), m_symbol);
    if (const QString* reason = std::get_if<QString>(&read)) {
        refuse(*reason);
        return std::nullopt;
    }
    const PlanEvent event = std::get<PlanEvent>(read);
    // Judged against the loan as typed; while the loan does not read, the row shows its
    // reason once it does.
    if (loan) {
        // The event is checked alone on a copy of the loan, so problems already marked on other
        // rows never block a new or changed event; value(0) gives an empty text when no problem is
        // listed.
        PlanInputs alone = *loan;
        alone.events = {event};
        if (const QString problem = PlanEventProblems(alone).value(0); !problem.isEmpty()) {
            refuse(problem);
            return std::nullopt;
        }
    }
    // Cleared only on success, so lastRefusal() always describes the latest attempt.
    m_lastRefusal.clear();
    return event;
}

bool PlanEventsEditor::onAddEvent() {
    const std::optional<PlanEvent> event = boxEvent();
    if (!event)
        return false;
    m_events.push_back(*event);
    // The new event is found by its place after sorting: the last of its payment.
    SortPlanEvents(m_events);
    int at = -1;
    // The loop keeps the last equal event, so if an identical event was already listed, the row
    // after it (the one just added) is selected.
    for (int i = 0; i < int(m_events.size()); ++i)
        if (m_events[std::size_t(i)] == *event)
            at = i;
    fillTable(at);
    // Only the value box is cleared; the kind and payment stay as typed.
    eventValueBox->clear();
    emit eventsChanged();
    return true;
}

bool PlanEventsEditor::onChangeEvent() {
    const int row = selectedRow();
    if (row < 0) {
        refuse(QStringLiteral("Select the event to change in the table first."));
        return false;
    }
    const std::optional<PlanEvent> event = boxEvent();
    if (!event)
        return false;
    // The row is a valid index because fillTable() keeps the table's row count equal to
    // m_events.size().
    m_events[std::size_t(row)] = *event;
    // Changing the payment can move the event, so its new row is found again in the same way as in
    // onAddEvent().
    SortPlanEvents(m_events);
    int at = -1;
    for (int i = 0; i < int(m_events.size()); ++i)
        if (m_events[std::size_t(i)] == *event)
            at = i;
    fillTable(at);
    emit eventsChanged();
    return true;
}

void PlanEventsEditor::onRemoveEvent() {
    const int row = selectedRow();
    if (row < 0 || row >= int(m_events.size()))
        return;
    m_events.erase(m_events.begin() + row);
    // The row that now sits at the same place is selected, or the new last row; for example,
    // removing row 2 of 3 selects row 1, and removing the only event gives -1 and no selection.
    fillTable(std::min(row, int(m_events.size()) - 1));
    emit eventsChanged();
}

void PlanEventsEditor::setEvents(std::vector<PlanEvent> events) {
    // eventsChanged is not emitted, because the change comes from the program and not the user.
    m_events = std::move(events);
    SortPlanEvents(m_events);
    fillTable(-1);
}

void PlanEventsEditor::refreshProblems() {
    // Rebuilding the table with the selected row keeps the selection in place while each problem
    // is judged again.
    fillTable(selectedRow());
}

void PlanEventsEditor::fillTable(int selectEvent) {
    QStringList problems;
    // While the loan does not read, problems stays empty and every row shows with no problem and
    // in normal colour.
    if (std::optional<PlanInputs> loan = m_loan()) {
        loan->events = m_events;
        problems = PlanEventProblems(*loan);
    }
    // The blocker lasts until the function returns, so clearing, refilling and selectRow() never
    // trigger showRowInBoxes(), and what the user typed in the boxes stays.
    const QSignalBlocker quiet(eventsTable);
    eventsTable->clearContents();
    eventsTable->setRowCount(int(m_events.size()));
    for (int row = 0; row < int(m_events.size()); ++row) {
        const PlanEvent& event = m_events[std::size_t(row)];
        const QString problem = problems.value(row);
        const QString texts[ColumnCount] = {PlanEventKindText(event.kind),
                                            PlanEventPaymentText(event),
                                            PlanEventValueText(event, m_symbol), problem};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == PaymentColumn || column == ValueColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Every cell of a row with a problem gets the red text, not only the problem cell.
            if (!problem.isEmpty())
                item->setForeground(kProblemText);
            eventsTable->setItem(row, column, item);
        }
    }
    if (selectEvent >= 0 && selectEvent < eventsTable->rowCount())
        eventsTable->selectRow(selectEvent);
}

void PlanEventsEditor::showRowInBoxes(int row) {
    if (row < 0 || row >= int(m_events.size()))
        return;
    const PlanEvent& event = m_events[std::size_t(row)];
    // Blocking the signals stops the kind change from calling onKindChanged() through the
    // connection; it is called once here instead, before the boxes are filled.
    const QSignalBlocker quiet(eventKindBox);
    eventKindBox->setCurrentIndex(int(event.kind));
    onKindChanged();
    // Interest-only and balloon events have no payment to show, and their payment box is disabled.
    eventPaymentBox->setText(takesPayment(event.kind) ? PlanEventPaymentText(event) : QString());
    eventValueBox->setText(PlanEventValueText(event, m_symbol));
}

bool PlanEventsEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == eventsTable && key->key() == Qt::Key_Delete) {
        onRemoveEvent();
        // Returning true consumes the key, so the table does not also handle Delete.
        return true;
    }
    // Enter in a box adds the event typed, the way a list of entries grows by keyboard.
    if ((watched == eventPaymentBox || watched == eventValueBox) &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        // The return value is ignored; a refusal has already been shown by boxEvent().
        onAddEvent();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
