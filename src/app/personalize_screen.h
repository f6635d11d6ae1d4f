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

    QGroupBox* compoundingGroup = nullptr;
    std::array<QRadioButton*, 5> compoundingOptions{};
    QGroupBox* printerFontGroup = nullptr;
    std::array<QRadioButton*, 2> printerFontOptions{};
    QCheckBox* roundCentsBox = nullptr; // RoundToCents
    QLabel* currencyCaption = nullptr;
    QLineEdit* currencyBox = nullptr;
    QLabel* nameCaption = nullptr;
    QLineEdit* nameBox = nullptr;
    QFrame* commandButtons = nullptr;
    QPushButton* exitButton = nullptr;

private:
    void buildControls();
    void onCompoundingChosen(int index);
    void onPrinterFontChosen(int index);
    void onCurrencyFirstKey();
    void onCurrencyClicked();
    void onCurrencyLeft();
    void onNameLeft();
    void onExit();

    ProgramState& m_state;
};
