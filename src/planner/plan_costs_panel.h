#pragma once
// The planner's "Costs" group and the figures they add to its results. The group holds the
// home's value, the down payment and what a home costs beside the loan (property tax, home
// insurance, dues, mortgage insurance, points, fees); closed and empty it leaves the plan as it
// was. The results show, from the core's computation, the housing payment and the disclosure.
// Reads and shows texts only: every figure comes from tables/housing_costs.

#include "tables/housing_costs.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <variant>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramState;

// The costs as typed: the down payment is the principal's source when given.
struct TypedCosts {
    LoanCosts costs;
    std::optional<AmountOrShare> down;
};

class PlanCostsPanel : public QWidget {
    Q_OBJECT
public:
    PlanCostsPanel(ProgramState& state, QWidget* parent);

    // The costs typed, or the reason in words when one does not read.
    std::variant<TypedCosts, QString> typedCosts() const;
    // Puts costs on the boxes (an opened file); the group opens when there are any.
    void setCosts(const LoanCosts& costs);
    bool isOpen() const;
    void setOpen(bool open);
    // Puts `widget` on the toggle's line, at its right.
    void addBesideToggle(QWidget* widget);
    // The boxes in their tab order, the toggle first.
    QList<QWidget*> tabOrder() const;

signals:
    // A box was changed by the user.
    void costsChanged();

public:
    QPushButton* costsToggle = nullptr;
    QWidget* costsBody = nullptr;
    QLineEdit* valueBox = nullptr;
    QLineEdit* downBox = nullptr;
    QLineEdit* taxBox = nullptr;
    QLineEdit* insuranceBox = nullptr;
    QLineEdit* duesBox = nullptr;
    QLineEdit* pmiBox = nullptr;
    QLineEdit* pointsBox = nullptr;
    QLineEdit* feesBox = nullptr;

private:
    ProgramState& m_state;
    QHBoxLayout* m_toggleRow = nullptr;
};

// The words of a costs check that failed, naming the box at fault.
QString LoanCostsErrorText(LoanCostsError error);

// The housing payment and disclosure beside the planner's results; hidden for a plan without
// costs.
class PlanCostsResults : public QWidget {
    Q_OBJECT
public:
    explicit PlanCostsResults(QWidget* parent);

    void showFigures(const HousingResult& housing, const LoanDisclosure& disclosure,
                     QStringView currencySymbol);
    void clear();

    // Rows: principal and interest, tax, insurance, dues, mortgage insurance, housing payment;
    // columns: the first payment, the payment after mortgage insurance ends.
    static constexpr int kHousingRows = 6;
    QLabel* firstLabels[kHousingRows] = {};
    QLabel* afterLabels[kHousingRows] = {};
    QLabel* afterCaption = nullptr;
    QLabel* pmiLastLabel = nullptr;
    QLabel* pmiRequestLabel = nullptr;
    QLabel* aprLabel = nullptr;
    QLabel* amountFinancedLabel = nullptr;
    QLabel* financeChargeLabel = nullptr;
    QLabel* totalOfPaymentsLabel = nullptr;
};
