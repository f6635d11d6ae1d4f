#pragma once
// The planner's table of events (extra payments, lump sums, rate changes, interest only, a
// balloon): a kind drop-down, a payment box and a value box above a table that lists the
// events sorted by payment, each with the reason it cannot stand, if any. Add, Change and
// Remove work from the keyboard (Delete in the table removes, Enter in a box adds) and the
// mouse (a row clicked fills the boxes). Widgets; the events are numbers.

#include "finance/lender_loop.h"

#include <QFrame>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class PlanEventsEditor : public QFrame {
    Q_OBJECT
public:
    // `loan` gives the loan's inputs as typed (no events), or nothing while they do not read;
    // an event is judged against it.
    PlanEventsEditor(QString currencySymbol, std::function<std::optional<PlanInputs>()> loan,
                     QWidget* parent);

    const std::vector<PlanEvent>& events() const { return m_events; }
    // Shows `events` in place of the table's (an opened file, a loan handed over); sorted,
    // each with its reason when it cannot stand.
    void setEvents(std::vector<PlanEvent> events);
    // Judges every row again (the loan's inputs changed).
    void refreshProblems();

    // Adds the event of the boxes, or refuses it with its reason, which it shows. True when
    // added.
    bool onAddEvent();
    // Puts the event of the boxes in place of the selected row's.
    bool onChangeEvent();
    void onRemoveEvent();

    // The reason the last event was refused; empty when the last one was taken.
    QString lastRefusal() const { return m_lastRefusal; }

    QLabel* kindCaption = nullptr;
    QComboBox* eventKindBox = nullptr;
    QLabel* paymentCaption = nullptr;
    QLineEdit* eventPaymentBox = nullptr;
    QLabel* valueCaption = nullptr;
    QLineEdit* eventValueBox = nullptr;
    QPushButton* addEventButton = nullptr;
    QPushButton* changeEventButton = nullptr;
    QPushButton* removeEventButton = nullptr;
    QTableWidget* eventsTable = nullptr;

signals:
    // An event was added, changed or removed.
    void eventsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The event of the boxes, or its refusal shown.
    std::optional<PlanEvent> boxEvent();
    void refuse(const QString& reason);
    void fillTable(int selectEvent);
    void showRowInBoxes(int row);
    void onKindChanged();
    int selectedRow() const;

    QString m_symbol;
    std::function<std::optional<PlanInputs>()> m_loan;
    std::vector<PlanEvent> m_events;
    QString m_lastRefusal;
};
