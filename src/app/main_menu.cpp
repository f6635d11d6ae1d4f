/*
 * Builds the main menu as a blue widget holding a title, a column of buttons on a grey and cyan
 * frame, and a label with the user's name. Each button is wired to a slot, and the calculator
 * slots go through open(). open() looks up the factory registered by setScreen, hands the new
 * screen to the main window and remembers the button that opened it, so that restoreFocus can
 * return to that button when the menu is shown again. startUp loads the settings into the
 * ProgramState owned by the main window and sets the first-payment defaults. Help, Personalize,
 * About and Exit are handled by the menu itself.
 */
#include "app/main_menu.h"

#include "app/help_key.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/personalize_screen.h"
#include "base/dates.h"
#include "base/program_directory.h"
#include "base/settings.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qreal ButtonPoints = 9.75;
constexpr qreal TitlePoints = 24.0;

// Asks for the family named "serif"; the style hint lets font matching fall back to any serif face
// when no family of that name exists.
QFont titleFont() {
    QFont f(QStringLiteral("serif"));
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(TitlePoints);
    f.setBold(true);
    return f;
}

// The user's guide lies beside the executable in a build tree or a portable copy, and in the
// shared data directory of an installed program; a guide put into the program's directory
// is found last.
QString findHelpFile(const QString& programDirectory) {
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString name = QString::fromLatin1(HelpFileName);
    const QString besideProgram = QDir(exeDir).filePath(name);
    if (QFileInfo(besideProgram).isFile())
        return besideProgram;
    // An installed program's data directory wins as soon as it is known, and the path into it is
    // returned without checking that the guide is there.
    if (const QString installed = InstalledDataDirectory(exeDir); !installed.isEmpty())
        return QDir(installed).filePath(name);
    // With no program directory, the path beside the executable is returned even though no file
    // was found there.
    if (programDirectory.isEmpty())
        return besideProgram;
    return QDir(programDirectory).filePath(name);
}

} // namespace

QString AboutText() {
    const QStringList lines = {
        QStringLiteral("       Kestrane v2.40"),
        QStringLiteral("A calculator for home mortgages and personal loans:"),
        QStringLiteral("payments, amortization schedules, comparisons and affordability."),
        QStringLiteral("       ") + QString(34, u'_'),
        QString(),
        QStringLiteral("The results are estimates for planning. Confirm every figure with your "
                       "lender before you sign."),
        QString(),
        QStringLiteral("Amounts are computed to four decimals and shown to two; a lender may "
                       "round differently."),
        QString(),
        QStringLiteral("Provided as is, without warranty of any kind."),
    };
    QString text;
    // Every entry, the empty ones included, ends in CR LF, so the empty strings become blank lines
    // between paragraphs.
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// m_state refers to the ProgramState owned by mainWindow, so the menu and every screen made from
// it read and write the same fields.
MainMenu::MainMenu(MainWindow& mainWindow) : m_main(mainWindow), m_state(mainWindow.state()) {
    setObjectName(QStringLiteral("MainMenu"));
    SetBackground(this, Look::Blue);

    titleLabel = new QLabel(QStringLiteral("Kestrane"), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setFont(titleFont());
    titleLabel->setFrameShape(QFrame::Box);
    titleLabel->setMargin(6);
    titleLabel->setMinimumWidth(320);
    SetBackground(titleLabel, Look::Black);
    SetTextColour(titleLabel, Look::Red);

    // A grey frame with a cyan panel inside it, behind the column of buttons.
    buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(QStringLiteral("buttonFrame"));
    SetBackground(buttonFrame, Look::Grey);
    buttonPanel = new QFrame(buttonFrame);
    buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    SetBackground(buttonPanel, Look::Cyan);
    auto* frameLayout = new QVBoxLayout(buttonFrame);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    frameLayout->addWidget(buttonPanel);
    auto* buttons = new QVBoxLayout(buttonPanel);
    buttons->setContentsMargins(14, 12, 14, 12);
    buttons->setSpacing(6);

    const QFont buttonFont = BoldFont(ButtonPoints);
    // Each call creates one button on the cyan panel, appends it to the column and connects its
    // click to the given slot. The order of the calls is therefore the order on screen, and the &
    // in each caption marks its Alt key.
    auto makeButton = [&](QPushButton*& button, const char* name, const QString& caption,
                          void (MainMenu::*slot)()) {
        button = new QPushButton(caption, buttonPanel);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(buttonFont);
        button->setMinimumWidth(240);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
    };
    makeButton(tablesButton, "tablesButton", QStringLiteral("Mortgage &Tables"),
               &MainMenu::onTables);
    makeButton(comparisonButton, "comparisonButton", QStringLiteral("Mortgage &Comparisons"),
               &MainMenu::onComparison);
    makeButton(personalLoanButton, "personalLoanButton", QStringLiteral("Personal &Loan Tables"),
               &MainMenu::onPersonalLoan);
    makeButton(affordabilityButton, "affordabilityButton",
               QStringLiteral("&Mortgage Affordability"), &MainMenu::onAffordability);
    makeButton(guideButton, "guideButton", QStringLiteral("&How to Use the Program"),
               &MainMenu::onGuide);
    makeButton(personalizeButton, "personalizeButton", QStringLiteral("&Personalize Settings"),
               &MainMenu::onPersonalize);
    makeButton(aboutButton, "aboutButton", QStringLiteral("&About..."), &MainMenu::onAbout);
    makeButton(exitButton, "exitButton", QStringLiteral("E&xit Program"), &MainMenu::onExit);
    // The planner came after the column above was settled: it stands apart below it, so that
    // every other button keeps its place and its key.
    buttons->addSpacing(10);
    makeButton(plannerButton, "plannerButton", QStringLiteral("Loa&n Planner"),
               &MainMenu::onPlanner);

    userNameLabel = new QLabel(this);
    userNameLabel->setObjectName(QStringLiteral("userNameLabel"));
    userNameLabel->setAlignment(Qt::AlignCenter);
    userNameLabel->setFrameShape(QFrame::Box);
    userNameLabel->setMargin(3);
    userNameLabel->setFont(StandardBoldFont());
    SetBackground(userNameLabel, Look::Cyan);
    // Stays hidden until showUserName finds a non-empty name.
    userNameLabel->hide();

    // The equal stretches above and below centre the group vertically; each item is centred
    // horizontally at its own width.
    auto* root = new QVBoxLayout(this);
    root->addStretch(1);
    root->addWidget(titleLabel, 0, Qt::AlignHCenter);
    root->addSpacing(12);
    root->addWidget(buttonFrame, 0, Qt::AlignHCenter);
    root->addSpacing(12);
    root->addWidget(userNameLabel, 0, Qt::AlignHCenter);
    root->addStretch(1);

    // The key object is not kept in a member; it calls back into showHelp with the section to
    // open.
    new HelpKey(
        &m_main, [this](const QString& section) { showHelp(section); }, this);
}

// The working directory is set before LoadSettings, so that the settings are looked up there. The
// prepayment month and the first payment date are set after loading, so each run starts with the
// first month and today's date in the locale's short format.
void MainMenu::startUp(const QString& programDirectory) {
    m_main.setCaption(Caption);
    SetWorkingDirectory(programDirectory); // failure: settings then simply are not found
    LoadSettings(m_state);
    showUserName();
    m_state.PrePayMonth = kPrePayMonthFirst;
    m_state.FirstPaymentDate = FormatShortDate(Today(), QLocale());
    // A path given earlier through setHelpFilePath is kept; only an empty one is searched for.
    if (m_helpFile.isEmpty())
        m_helpFile = findHelpFile(programDirectory);
}

void MainMenu::showUserName() {
    userNameLabel->setText(m_state.UserName);
    userNameLabel->setVisible(!m_state.UserName.isEmpty());
}

void MainMenu::setScreen(MenuScreen which, ScreenFactory factory) {
    // The enum value indexes the five-slot array, so a later call for the same screen replaces the
    // earlier factory.
    m_screens[std::size_t(which)] = std::move(factory);
}

void MainMenu::open(MenuScreen which, QPushButton* opener) {
    // A screen sets its own caption as it opens; showing it hides the menu.
    if (const ScreenFactory& make = m_screens[std::size_t(which)]) {
        m_opener = opener;
        // m_opener is set before the screen is shown, so that restoreFocus knows which button to
        // return to when showMenu runs later.
        m_main.showScreen(make(m_state, m_main));
    }
}

QWidget* MainMenu::openCalculator(MenuScreen which) {
    switch (which) {
    case MenuScreen::MortgageTables: onTables(); break;
    case MenuScreen::Comparisons: onComparison(); break;
    case MenuScreen::LoanTables: onPersonalLoan(); break;
    case MenuScreen::Affordability: onAffordability(); break;
    case MenuScreen::LoanPlanner: onPlanner(); break;
    }
    // The slot runs just as a click would, including the TableKind setting. If no factory is
    // registered the menu is still current, and nullptr is returned instead of the menu itself.
    QWidget* screen = m_main.currentScreen();
    return screen == this ? nullptr : screen;
}

void MainMenu::restoreFocus() {
    // m_opener is a QPointer, so a button deleted meanwhile reads as null; a hidden button is
    // skipped.
    if (m_opener && m_opener->isVisible())
        m_opener->setFocus(Qt::OtherFocusReason);
}

void MainMenu::onTables() {
    // The mortgage and personal-loan table screens share TableKind; it is set before the factory
    // runs so the new screen sees the right kind.
    m_state.TableKind = kTableKindMortgage;
    open(MenuScreen::MortgageTables, tablesButton);
}

void MainMenu::onComparison() {
    open(MenuScreen::Comparisons, comparisonButton);
}

void MainMenu::onPersonalLoan() {
    m_state.TableKind = kTableKindLoan;
    open(MenuScreen::LoanTables, personalLoanButton);
}

void MainMenu::onAffordability() {
    open(MenuScreen::Affordability, affordabilityButton);
}

void MainMenu::onPlanner() {
    open(MenuScreen::LoanPlanner, plannerButton);
}

void MainMenu::onGuide() {
    showHelp(QString());
}

void MainMenu::showHelp(const QString& section) {
    // Before startUp has found a guide, the search runs without a program directory.
    if (m_helpFile.isEmpty())
        m_helpFile = findHelpFile(QString());
    // The previous window is passed in and the returned one kept in a QPointer, so a help window
    // deleted meanwhile reads as null next time.
    m_help = OpenHelp(&m_main, m_helpFile, m_help, section);
}

void MainMenu::onPersonalize() {
    // The menu's frame inside the main window hides with it, leaving the blue background
    // behind the modal screen.
    QWidget* frame = parentWidget() ? parentWidget() : this;
    frame->hide();
    // Set so that the restoreFocus in showMenu puts the focus back on this button.
    m_opener = personalizeButton;
    RunModal(new PersonalizeScreen(m_state, &m_main));
    // The name follows the setting even when the file could not be written: the new settings
    // hold for the rest of the run.
    showUserName();
    // When the menu sits in the sub-window that showScreen made for it, showing the menu again
    // brings back the frame hidden above, resets the caption and restores the focus.
    m_main.showMenu();
}

void MainMenu::onAbout() {
    showAbout();
}

void MainMenu::showAbout() {
    ShowPlainBox(this, QMessageBox::Information, QStringLiteral(" Kestrane"), AboutText(),
                 QStringLiteral("AboutBox"));
}

void MainMenu::onExit() {
    // Nothing is saved or asked: the settings file is written only by Personalize.
    m_main.close();
    // close() hides the main window; quit() then ends the event loop even if other top-level
    // windows, such as the help window, are still open.
    QCoreApplication::quit();
}
