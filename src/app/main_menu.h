#pragma once
// MainMenu, the main menu screen: start-up (working directory, settings, first payment date),
// the buttons that open the calculators, the help window, the About box and the end of the
// program, and the user's name at the bottom. The menu knows its buttons, not the screens
// behind them: start-up tells it which screen each calculator button opens.

#include "app/help_window.h"
#include "base/program_directory.h"
#include "base/program_state.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class MainWindow;
class ScreenHost;
class QFrame;
class QLabel;
class QPushButton;

// The text of the About box: the product line, notices, a rule and further paragraphs, every
// line ended by carriage return and line feed.
QString AboutText();

// The screens that menu buttons open. Personalize is a modal window of the menu itself.
enum class MenuScreen { MortgageTables, Comparisons, LoanTables, Affordability, LoanPlanner };

// Makes a new screen over the program's state, shown and later closed through the host.
using ScreenFactory = std::function<QWidget*(ProgramState& state, ScreenHost& host)>;

class MainMenu : public QWidget {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral(" Kestrane Menu");

    explicit MainMenu(MainWindow& mainWindow);

    // Start-up: caption, working directory (a failure is ignored), settings, additional
    // payments in the first month, today as first payment date.
    void startUp(const QString& programDirectory);

    // The screen that the button of `which` opens; a button without one does nothing.
    void setScreen(MenuScreen which, ScreenFactory factory);

    // Opens the calculator `which` as its menu button does and returns its screen (nothing
    // when no screen is registered for it).
    QWidget* openCalculator(MenuScreen which);

    // Shows UserName in userNameLabel, or hides userNameLabel when the name is empty.
    void showUserName();

    // Where "How to Use the Program" looks for the user's guide.
    void setHelpFilePath(const QString& path) { m_helpFile = path; }
    QString helpFilePath() const { return m_helpFile; }
    HelpWindow* helpWindow() const { return m_help; }
    // Opens the guide at `section` (an anchor name; empty: as it was left, or the top). F1
    // anywhere in the main window and its dialogs comes here.
    void showHelp(const QString& section);

    QLabel* titleLabel = nullptr;
    QFrame* buttonFrame = nullptr; // grey frame behind the buttons
    QFrame* buttonPanel = nullptr; // cyan panel inside it
    QPushButton* tablesButton = nullptr;
    QPushButton* comparisonButton = nullptr;
    QPushButton* personalLoanButton = nullptr;
    QPushButton* affordabilityButton = nullptr;
    QPushButton* guideButton = nullptr;
    QPushButton* personalizeButton = nullptr;
    QPushButton* aboutButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* plannerButton = nullptr;
    QLabel* userNameLabel = nullptr;

    void onTables();
    void onComparison();
    void onPersonalLoan();
    void onAffordability();
    void onPlanner();
    void onGuide();
    void onPersonalize();
    void onAbout();
    void onExit();

    void showAbout();

    // Back on the menu, the focus returns to the button that opened the screen just left,
    // so that Space does not open another one.
    void restoreFocus();

private:
    void open(MenuScreen which, QPushButton* opener);

    MainWindow& m_main;
    ProgramState& m_state;
    QString m_helpFile;
    QPointer<HelpWindow> m_help;
    std::array<ScreenFactory, 5> m_screens;
    QPointer<QPushButton> m_opener;
};
