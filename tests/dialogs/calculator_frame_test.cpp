// The calculator frame's shared steps, on a screen made only of the frame and one box: a
// calculation that fails in an unforeseen way is a wrong entry (the screen's undo runs and
// "Wrong entry" shows), while the messages a calculation returns show as they are; Tab goes
// through the screen's controls, the help text and the command strip in order; Exit closes
// the screen and shows the menu.
#include "base/file_kinds.h"
#include "base/messages.h"
#include "dialogs/calculator_frame.h"
#include "dialogs/data_file_commands.h"
#include "support/modal_helper.h"
#include "widgets/screen_host.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Checks the steps every calculator screen shares by building the smallest one, FrameOnlyScreen,
// on a RecordingHost that does nothing but note which screens it was asked to close and how often
// it showed the menu. The fixture makes and shows a fresh screen for each test. Each test then
// presses the frame's buttons or Tab and checks the result through the host's records, the
// messages a ModalWatcher collects, the screen's undo counter, or where the focus lands.
class RecordingHost : public ScreenHost {
public:
    void setCaption(const QString&) override {}
    void showScreen(QWidget*) override {}
    void hideScreen(QWidget*) override {}
    void closeScreen(QWidget* screen) override { closed << screen; }
    void showMenu() override { ++menus; }

    QList<QWidget*> closed;
    int menus = 0;
};

class FrameOnlyScreen : public CalculatorFrame {
public:
    // The input box is made first because makeQuickHelp and setTabOrderThenCommands both take it.
    // The layout body holds the box, the help text and the rounding note, and is handed to
    // layOutFrame.
    FrameOnlyScreen(ProgramState& state, ScreenHost& host) : CalculatorFrame(state, host, nullptr) {
        inputBox = new QLineEdit(this);
        inputBox->setObjectName(QStringLiteral("inputBox"));
        makeHelpTextAndNote(this);
        // The print button's label comes from this argument; the Tab test checks the button still
        // reads "&Print".
        makeCommandButtons(QStringLiteral("&Print"));
        makeQuickHelp({}, inputBox);
        auto* body = new QVBoxLayout;
        body->addWidget(inputBox);
        body->addWidget(helpText);
        body->addWidget(roundingNote);
        layOutFrame(body);
        setTabOrderThenCommands({inputBox});
    }

    void onCalculate() override {
        // The lambda is the undo step. The counter shows whether runCalculation ran it, and the
        // expected counts are 0 for returned messages and 1 for a thrown failure.
        runCalculation(calculation, [this] { ++undone; });
    }
    void onExit() override { returnToMenu(); }
    void onHelp() override {}
    void onPrint() override {}
    void onShowGraph() override {}
    void onSave() override {}

    QLineEdit* inputBox = nullptr;
    // Set by each case before Calculate is clicked; it returns the message codes to show.
    std::function<std::vector<int16_t>()> calculation;
    int undone = 0;

protected:
    DataFileCommand fileCommand() override {
        return fileCommandFor(kFileModeMortgage, m_state.LastMortgageFileName);
    }
    bool readAndShow(const QString&) override { return false; }
};

class CalculatorFrameTest : public ::testing::Test {
protected:
    void SetUp() override { screen.show(); }
    ProgramState state;
    RecordingHost host;
    // Members are built in the order they are declared, so state and host exist before the
    // screen's constructor takes references to them.
    FrameOnlyScreen screen{state, host};
};

TEST_F(CalculatorFrameTest, CalculateShowsItsMessagesAndTurnsAnUnforeseenFailureIntoWrongEntry) {
    struct Case {
        const char* name;
        std::function<std::vector<int16_t>()> calculation;
        QStringList texts;
        int undone;
    };
    // The cases show three results: an empty list shows nothing, each returned code shows its text
    // in order, and an exception shows one "Wrong entry" and runs the undo once.
    const Case cases[] = {
        {"calculated", [] { return std::vector<int16_t>{}; }, {}, 0},
        {"its own messages, in turn",
         [] {
             return std::vector<int16_t>{Msg::YearsLimit40, Msg::WrongEntry};
         },
         {QStringLiteral("Wrong entry, 40 Years limit."),
          QStringLiteral("Wrong entry, try again.")},
         0},
        {"unforeseen failure",
         []() -> std::vector<int16_t> { throw std::runtime_error("unforeseen"); },
         {QStringLiteral("Wrong entry, try again.")},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset so each case counts only its own undo.
        screen.undone = 0;
        screen.calculation = c.calculation;
        // A new watcher for each case, so the texts it collects come only from this click.
        ModalWatcher watcher;
        screen.calculateButton->click();
        EXPECT_EQ(watcher.texts(), c.texts);
        EXPECT_EQ(screen.undone, c.undone);
    }
}

TEST_F(CalculatorFrameTest, TabGoesThroughTheControlsThenTheHelpTextAndTheCommandsLeftToRight) {
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    // Qt's Tab skips hidden widgets, so the help text must be visible to be part of the order.
    screen.helpText->show(); // as while the quick help is open
    // The list ends with inputBox again, so the last Tab checks the wrap from Calculate back to
    // the first control. The loop starts at 1 because order[0] takes the focus directly.
    const QList<QWidget*> order = {screen.inputBox,    screen.helpText,    screen.exitButton,
                                   screen.printButton, screen.graphButton, screen.helpButton,
                                   screen.openButton,  screen.saveButton,  screen.calculateButton,
                                   screen.inputBox};
    screen.inputBox->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << order[i]->objectName().toStdString();
    }
    EXPECT_EQ(screen.printButton->text(), QStringLiteral("&Print"));
}

TEST_F(CalculatorFrameTest, ExitClosesTheScreenAndShowsTheMenuWithoutTheHelpText) {
    // The help text is given content so the test can see that Exit empties it.
    screen.helpText->setPlainText(QStringLiteral("help"));
    screen.exitButton->click();
    EXPECT_EQ(host.closed, QList<QWidget*>{&screen});
    EXPECT_EQ(host.menus, 1);
    EXPECT_TRUE(screen.helpText->toPlainText().isEmpty());
}

} // namespace
