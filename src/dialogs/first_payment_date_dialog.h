#pragma once
// FirstPaymentDateDialog: shows FirstPaymentDate, lets the user type
// another date and writes it back in the short date form; a text that is no date is
// answered by message 10 and the previous date comes back.

#include "base/program_state.h"
#include "widgets/fixed_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FirstPaymentDateDialog : public FixedDialog {
    Q_OBJECT
public:
    FirstPaymentDateDialog(ProgramState& state, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool acceptDate();
    void onOk();

    ProgramState& m_state;
    bool m_swallowPress = false; // the press that took the focus has been answered already

    QLabel* dateCaption;
    QLineEdit* dateBox;
    QPushButton* okButton;
};

// The text of a stored date in the short date form; a text that is no date stays as it is.
QString ShortDateOf(const QString& dateText);
