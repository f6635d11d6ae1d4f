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
    if (const QString installed = InstalledDataDirectory(exeDir); !installed.isEmpty())
        return QDir(installed).filePath(name);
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
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

MainMenu::MainMenu(MainWindow& mainWindow) : m_main(mainWindow), m_state(mainWindow.state()) {
    setObjectName(QStringLiteral("MainMenu"));
    SetBackground(this, Look::Blue);

    Label2 = new QLabel(QStringLiteral("Kestrane"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(titleFont());
    Label2->setFrameShape(QFrame::Box);
    Label2->setMargin(6);
    Label2->setMinimumWidth(320);
    SetBackground(Label2, Look::Black);
    SetTextColour(Label2, Look::Red);

    // A grey frame with a cyan panel inside it, behind the column of buttons.
    Label3 = new QFrame(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    SetBackground(Label3, Look::Grey);
    Label4 = new QFrame(Label3);
    Label4->setObjectName(QStringLiteral("Label4"));
    SetBackground(Label4, Look::Cyan);
    auto* frameLayout = new QVBoxLayout(Label3);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    frameLayout->addWidget(Label4);
    auto* buttons = new QVBoxLayout(Label4);
    buttons->setContentsMargins(14, 12, 14, 12);
    buttons->setSpacing(6);

    const QFont buttonFont = BoldFont(ButtonPoints);
    auto makeButton = [&](QPushButton*& button, const char* name, const QString& caption,
                          void (MainMenu::*slot)()) {
        button = new QPushButton(caption, Label4);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(buttonFont);
        button->setMinimumWidth(240);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
    };
    makeButton(MortCalc, "MortCalc", QStringLiteral("Mortgage &Tables"), &MainMenu::MortCalc_Click);
    makeButton(CompMort, "CompMort", QStringLiteral("Mortgage &Comparisons"),
               &MainMenu::CompMort_Click);
    makeButton(PersonalLoan, "PersonalLoan", QStringLiteral("Personal &Loan Tables"),
               &MainMenu::PersonalLoan_Click);
    makeButton(MFindFactor, "MFindFactor", QStringLiteral("&Mortgage Affordability"),
               &MainMenu::MFindFactor_Click);
    makeButton(HowUse, "HowUse", QStringLiteral("&How to Use the Program"),
               &MainMenu::HowUse_Click);
    makeButton(PtrFnt, "PtrFnt", QStringLiteral("&Personalize Settings"), &MainMenu::PtrFnt_Click);
    makeButton(About1, "About1", QStringLiteral("&About..."), &MainMenu::About1_Click);
    makeButton(EndMort, "EndMort", QStringLiteral("E&xit Program"), &MainMenu::EndMort_Click);

    MyName = new QLabel(this);
    MyName->setObjectName(QStringLiteral("MyName"));
    MyName->setAlignment(Qt::AlignCenter);
    MyName->setFrameShape(QFrame::Box);
    MyName->setMargin(3);
    MyName->setFont(StandardBoldFont());
    SetBackground(MyName, Look::Cyan);
    MyName->hide();

    auto* root = new QVBoxLayout(this);
    root->addStretch(1);
    root->addWidget(Label2, 0, Qt::AlignHCenter);
    root->addSpacing(12);
    root->addWidget(Label3, 0, Qt::AlignHCenter);
    root->addSpacing(12);
    root->addWidget(MyName, 0, Qt::AlignHCenter);
    root->addStretch(1);

    new HelpKey(
        &m_main, [this](const QString& section) { showHelp(section); }, this);
}

void MainMenu::Form_Load(const QString& programDirectory) {
    m_main.setCaption(Caption);
    SetWorkingDirectory(programDirectory); // failure: settings then simply are not found
    LoadSettings(m_state);
    ShowUserName();
    m_state.PrePayMonth = kPrePayMonthFirst;
    m_state.FirstPaymentDate = FormatShortDate(Today(), QLocale());
    if (m_helpFile.isEmpty())
        m_helpFile = findHelpFile(programDirectory);
}

void MainMenu::ShowUserName() {
    MyName->setText(m_state.UserName);
    MyName->setVisible(!m_state.UserName.isEmpty());
}

void MainMenu::setScreen(MenuScreen which, ScreenFactory factory) {
    m_screens[std::size_t(which)] = std::move(factory);
}

void MainMenu::open(MenuScreen which, QPushButton* opener) {
    // A screen sets its own caption as it opens; showing it hides the menu.
    if (const ScreenFactory& make = m_screens[std::size_t(which)]) {
        m_opener = opener;
        m_main.showScreen(make(m_state, m_main));
    }
}

QWidget* MainMenu::openCalculator(MenuScreen which) {
    switch (which) {
    case MenuScreen::MortgageTables: MortCalc_Click(); break;
    case MenuScreen::Comparisons: CompMort_Click(); break;
    case MenuScreen::LoanTables: PersonalLoan_Click(); break;
    case MenuScreen::Affordability: MFindFactor_Click(); break;
    }
    QWidget* screen = m_main.currentScreen();
    return screen == this ? nullptr : screen;
}

void MainMenu::restoreFocus() {
    if (m_opener && m_opener->isVisible())
        m_opener->setFocus(Qt::OtherFocusReason);
}

void MainMenu::MortCalc_Click() {
    m_state.TableKind = kTableKindMortgage;
    open(MenuScreen::MortgageTables, MortCalc);
}

void MainMenu::CompMort_Click() {
    open(MenuScreen::Comparisons, CompMort);
}

void MainMenu::PersonalLoan_Click() {
    m_state.TableKind = kTableKindLoan;
    open(MenuScreen::LoanTables, PersonalLoan);
}

void MainMenu::MFindFactor_Click() {
    open(MenuScreen::Affordability, MFindFactor);
}

void MainMenu::HowUse_Click() {
    showHelp(QString());
}

void MainMenu::showHelp(const QString& section) {
    if (m_helpFile.isEmpty())
        m_helpFile = findHelpFile(QString());
    m_help = OpenHelp(&m_main, m_helpFile, m_help, section);
}

void MainMenu::PtrFnt_Click() {
    // The menu's frame inside the main window hides with it, leaving the blue background
    // behind the modal screen.
    QWidget* frame = parentWidget() ? parentWidget() : this;
    frame->hide();
    m_opener = PtrFnt;
    RunModal(new PersonalizeScreen(m_state, &m_main));
    // The name follows the setting even when the file could not be written: the new settings
    // hold for the rest of the run.
    ShowUserName();
    m_main.showMenu();
}

void MainMenu::About1_Click() {
    ShowAbout();
}

void MainMenu::ShowAbout() {
    ShowPlainBox(this, QMessageBox::Information, QStringLiteral(" Kestrane"), AboutText(),
                 QStringLiteral("AboutBox"));
}

void MainMenu::EndMort_Click() {
    // Nothing is saved or asked: the settings file is written only by Personalize.
    m_main.close();
    QCoreApplication::quit();
}
