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
    void onOk();
    void onEraseAll();
    void onMonthChosen(int index);
    void onCellChanged(int row, int col);
    void onGridFocused(Qt::FocusReason reason);
    bool onGridKey(QKeyEvent& event);

    void buildControls();
    void setUpGrid();
    void showAmount(int row);

    ProgramState& m_state;
    PrePayEditor m_editor;
    FocusEntry m_gridFocus;

    MsGrid* amountsGrid;
    QGroupBox* monthGroup;
    QLabel* monthCaption;
    std::array<QRadioButton*, 12> monthOptions{};
    QButtonGroup* m_months;
    QPushButton* okButton;
    QPushButton* eraseAllButton;
    QLabel* blankBox;
};
