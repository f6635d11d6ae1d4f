#pragma once
// DaysInYearDialog: the user picks 365.25, 365, 364 or 363 days, or
// types a number between 363 and 365.25; the dialog sets DaysInYearChoice, DaysInYear and
// the weekly and two-weekly periods per year in the program state before it closes.

#include "base/program_state.h"
#include "widgets/fixed_dialog.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DaysInYearDialog : public FixedDialog {
    Q_OBJECT
public:
    DaysInYearDialog(ProgramState& state, QWidget* parent = nullptr);

private:
    void onDaysChosen(int index);
    void onOtherDaysAccepted();
    void onExit();

    void buildControls();

    ProgramState& m_state;

    QGroupBox* daysGroup;
    std::array<QRadioButton*, 5> daysOptions{};
    QButtonGroup* m_options;
    QLabel* otherCaption;
    QLineEdit* otherDaysBox;
    QLabel* adviceLabel;
    QPushButton* exitButton;
};
