/*
 * Supplies the shared body of the calculator screens: the help text and rounding note, the command
 * strip with its seven buttons, the quick help panel and the outer layout, plus the common steps
 * for calculating, printing, opening and returning to the menu. A screen calls makeHelpTextAndNote
 * and makeCommandButtons before makeQuickHelp, setTabOrderThenCommands and layOutFrame, because
 * those read the pointers the first two set. The buttons are connected to virtual handlers, and
 * the file steps call the virtual fileCommand, readAndShow and mayReplaceWork, so each screen's
 * overrides decide what is read, shown and asked.
 */
#include "dialogs/calculator_frame.h"

#include "base/messages.h"
#include "dialogs/data_file_commands.h"
#include "dialogs/print_header_dialog.h"
#include "widgets/message_box.h"
#include "widgets/quick_help_panel.h"
#include "widgets/screen_host.h"
#include "widgets/screen_parts.h"
#include "widgets/wait_cursor.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

CalculatorFrame::CalculatorFrame(ProgramState& state, ScreenHost& host, QWidget* parent)
    : QWidget(parent), m_state(state), m_host(host) {}

CalculatorFrame::~CalculatorFrame() = default;

void CalculatorFrame::makeHelpTextAndNote(QWidget* noteParent) {
    helpText = new QPlainTextEdit(this);
    helpText->setObjectName(QStringLiteral("helpText"));
    roundingNote = NewRoundingNote(noteParent, m_state.RoundToCents);
}

void CalculatorFrame::makeCommandButtons(const QString& printCaption) {
    commandButtons = NewButtonStrip(this, "commandButtons");
    // Enter on a focused button presses it, as everywhere on these screens.
    const auto button = [this](const char* name, const QString& caption) {
        return NewButton(commandButtons, name, caption);
    };
    exitButton = button("exitButton", QStringLiteral("E&xit to Menu"));
    printButton = button("printButton", printCaption);
    graphButton = button("graphButton", QStringLiteral("&Show Graph"));
    helpButton = button("helpButton", QuickHelpPanel::OpenCaption);
    openButton = button("openButton", QStringLiteral("&Open"));
    saveButton = button("saveButton", QStringLiteral("Sa&ve"));
    calculateButton = button("calculateButton", QStringLiteral("&Calculate"));
    LayOutButtonRow(
        commandButtons,
        {exitButton, printButton, graphButton, helpButton, openButton, saveButton, calculateButton},
        RowSpread::SideBySide, QMargins(6, 4, 6, 4));

    // These connect to virtual members, so a click runs the screen's override.
    connect(calculateButton, &QPushButton::clicked, this, &CalculatorFrame::onCalculate);
    connect(exitButton, &QPushButton::clicked, this, &CalculatorFrame::onExit);
    connect(helpButton, &QPushButton::clicked, this, &CalculatorFrame::onHelp);
    connect(printButton, &QPushButton::clicked, this, &CalculatorFrame::onPrint);
    connect(graphButton, &QPushButton::clicked, this, &CalculatorFrame::onShowGraph);
    connect(openButton, &QPushButton::clicked, this, &CalculatorFrame::onOpen);
    connect(saveButton, &QPushButton::clicked, this, &CalculatorFrame::onSave);
}

void CalculatorFrame::makeQuickHelp(const QList<QWidget*>& hides, QWidget* enterGoesTo) {
    // While the help is open, Print and Show Graph are disabled and the listed widgets are hidden.
    m_help = new QuickHelpPanel(m_state, {.button = helpButton,
                                          .text = helpText,
                                          .hides = hides,
                                          .disables = {printButton, graphButton},
                                          .keys = QuickHelpPanel::Keys::ReadOnly,
                                          .enterGoesTo = enterGoesTo});
}

void CalculatorFrame::layOutFrame(QLayout* body) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    // The body gets stretch 1, so extra height goes to it and the command strip stays at the
    // bottom.
    root->addLayout(body, 1);
    root->addWidget(commandButtons);
}

void CalculatorFrame::setTabOrderThenCommands(const QList<QWidget*>& controls) {
    // Tab moves through the screen's own controls first, then the help text, then the buttons in
    // strip order.
    SetTabOrderThrough(controls + QList<QWidget*>{helpText, exitButton, printButton, graphButton,
                                                  helpButton, openButton, saveButton,
                                                  calculateButton});
}

void CalculatorFrame::clickHelp(const QString& text, const QList<int>& lines,
                                const QList<QWidget*>& controls,
                                const std::function<void()>& inputChanged) {
    m_help->click(text, inputChanged, QuickHelpPanel::RemarksBeside(lines, controls));
}

void CalculatorFrame::runCalculation(const std::function<std::vector<int16_t>()>& calculate,
                                     const std::function<void()>& undo) {
    WaitCursor hourglass;
    std::vector<int16_t> messages;
    try {
        // Only exceptions derived from std::exception are caught. The screen's undo step runs and
        // WrongEntry becomes the only message, replacing any others.
        messages = calculate();
    } catch (const std::exception&) {
        undo();
        messages = {Msg::WrongEntry};
    }
    // The wait cursor is restored before any message box appears.
    hourglass.restore();
    for (int16_t code : messages)
        showMessage(code);
}

void CalculatorFrame::returnToMenu() {
    // The help text is cleared before the screen is closed and the menu shown.
    helpText->clear();
    m_host.closeScreen(this);
    m_host.showMenu(); // with the caption " Kestrane Menu"
}

void CalculatorFrame::printResults(bool haveResults, QStringView what,
                                   const std::function<void(TextDevice&)>& print) {
    // Without results, the only output is NoDataToPrint. If the header dialog returns no
    // destination, nothing is printed and no message is shown.
    if (!haveResults) {
        showMessage(Msg::NoDataToPrint);
        return;
    }
    const std::optional<PrintDestination> destination = AskPrintHeader(m_state, this);
    if (!destination)
        return;
    RunPrintJob(this, what, print, m_printDevice, *destination);
}

// lastFileName is taken by reference, so the command can update the screen's stored name. The
// replace question goes through the virtual mayReplaceWork.
DataFileCommand CalculatorFrame::fileCommandFor(int16_t fileMode, QString& lastFileName) {
    return {m_state,      m_host,
            this,         fileMode,
            lastFileName, [this](const QString& fileName) { return mayReplaceWork(fileName); }};
}

void CalculatorFrame::onOpen() {
    // readAndShow does the screen's reading, and fileOpened is passed as the step after it.
    RunOpenCommand(
        fileCommand(), [this](const QString& path) { return readAndShow(path); },
        [this] { fileOpened(); });
}

void CalculatorFrame::openDataFile(const QString& path) {
    // Opening a named path follows the same steps as onOpen, with the path handed in directly.
    RunOpenCommand(
        fileCommand(), path, [this](const QString& file) { return readAndShow(file); },
        [this] { fileOpened(); });
}

void CalculatorFrame::showMessage(int16_t code) {
    ShowMessage(m_state, code, this);
}
