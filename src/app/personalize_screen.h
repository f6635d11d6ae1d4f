#pragma once
// PersonalizeScreen, the Personalize screen: the compounding that the calculators preselect, the
// printer font, whether payments are rounded to the cent, the currency symbol and the user's
// name. Options take effect when clicked,
// the two boxes when they are left; leaving the screen writes Personal.Mtg. Widgets and
// ProgramState only; the menu shows the name again after the screen has closed.

#include "base/program_state.h"
#include "widgets/fixed_dialog.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PersonalizeScreen : public FixedDialog {
    Q_OBJECT
public:
    static inline const QString MainCaption = QStringLiteral(" Personalize");

    PersonalizeScreen(ProgramState& state, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> CPeriod{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> PtrFt{};
    QCheckBox* RoundCents = nullptr; // RoundToCents
    QLabel* Label3 = nullptr;
    QLineEdit* InSy = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* InMyName = nullptr;
    QFrame* Label1 = nullptr;
    QPushButton* ExitFonts = nullptr;

private:
    void buildControls();
    void CPeriod_Click(int index);
    void PtrFt_Click(int index);
    void InSy_FirstKey();
    void InSy_Click();
    void InSy_LostFocus();
    void InMyName_LostFocus();
    void ExitFonts_Click();

    ProgramState& m_state;
};
