#pragma once
// AdditionalPaymentsEditor: the user types one amount per year of the
// term and picks the month they are paid in; every key goes straight into PrePayTable.
// Opened modally by the tables and comparison screens, which read the program state after.

#include "base/prepay_editor_model.h"
#include "base/program_state.h"
#include "widgets/entry_behaviour.h"
#include "widgets/fixed_dialog.h"

#include <array>

class MsGrid;
class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

class AdditionalPaymentsEditor : public FixedDialog {
    Q_OBJECT
public:
    AdditionalPaymentsEditor(ProgramState& state, QWidget* parent = nullptr);

private:
    void UsePrePay_Click();
    void DoNotUse_Click();
    void InMth_Click(int index);
    void PGrid_RowColChange(int row, int col);
    void PGrid_GotFocus(Qt::FocusReason reason);
    bool PGrid_KeyPress(QKeyEvent& event);

    void buildControls();
    void setUpGrid();
    void showAmount(int row);

    ProgramState& m_state;
    PrePayEditor m_editor;
    FocusEntry m_gridFocus;

    MsGrid* PGrid;
    QGroupBox* Frame1;
    QLabel* Label2;
    std::array<QRadioButton*, 12> InMth{};
    QButtonGroup* m_months;
    QPushButton* UsePrePay;
    QPushButton* DoNotUse;
    QLabel* Label1;
};
