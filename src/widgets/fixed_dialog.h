#pragma once
// FixedDialog: the common frame of the small modal dialogs and of the Personalize screen.
// They have no system menu and no cancel, so only their own buttons close them; the window
// manager's close does nothing, and so does Escape unless a dialog names the button it
// presses. Widgets only; no program state.

#include <QDialog>
#include <QString>

class QPushButton;

class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* parent = nullptr);

protected:
    // Sizes the dialog (never below what its layout needs) and places its outer top-left
    // corner `topTwips` below and `leftTwips` right of the main window's outer corner.
    void place(int topTwips, int leftTwips, int widthTwips, int heightTwips);

    // A push button that clicks on Enter only while it has the focus, as on the original
    // platform; Enter elsewhere in the dialog presses no button.
    QPushButton* makeButton(const QString& caption, const QString& objectName);
    // The button that Escape presses (a Cancel); without one Escape does nothing.
    void setEscapeButton(QPushButton* button) { m_escape = button; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_escape = nullptr;
};
