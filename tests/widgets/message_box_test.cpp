// The message box and the Yes/No prompt: texts by code and kind, the answer protocol, and
// placement at the fixed offsets from the main window's corner.
#include "base/messages.h"
#include "support/modal_helper.h"
#include "widgets/message_box.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window is placed at a fixed spot, so a box's offset from its frame corner can be
// checked.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.setGeometry(100, 80, 640, 451);
        main.show();
    }
    QMainWindow main;
    ProgramState state;
};

TEST_F(MessageBoxTest, TwoMessagesFromOneHandlerShowInTurnWithTheirTexts) {
    QPoint offset;
    bool readOnly = false;
    Qt::WindowFlags flags;
    // Runs for each box shown. Clicking its exit button closes it so that the next ShowMessage can
    // go on; the offset is taken from the first box only.
    ModalWatcher watcher([&](ModalRecord& r) {
        if (offset.isNull())
            offset = r.widget->pos() - main.frameGeometry().topLeft();
        readOnly =
            r.widget->findChild<QPlainTextEdit*>(QStringLiteral("messageText"))->isReadOnly();
        flags = r.widget->windowFlags();
        ModalWatcher::clickButton(r.widget, QStringLiteral("exitButton"));
    });
    ShowMessage(state, Msg::YearsLimit40, &main);
    ShowMessage(state, Msg::WrongEntry, &main);
    ASSERT_EQ(watcher.seen().size(), 2);
    EXPECT_EQ(watcher.texts(), (QStringList{QStringLiteral("Wrong entry, 40 Years limit."),
                                            QStringLiteral("Wrong entry, try again.")}));
    EXPECT_EQ(watcher.seen()[0].objectName, QStringLiteral("MessageBox"));
    EXPECT_EQ(watcher.seen()[0].title, QStringLiteral("Help"));
    // The state keeps the code of the last message shown.
    EXPECT_EQ(state.MessageCode, Msg::WrongEntry);
    EXPECT_EQ(offset, QPoint(233, 129)); // 3500 and 1935 twips
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
}

// Codes with no text in the catalogue still bring up a box, with an empty text.
TEST_F(MessageBoxTest, CodeOutsideTheCatalogueShowsAnEmptyText) {
    ModalWatcher watcher;
    ShowMessage(state, 0, &main);
    ShowMessage(state, 2, &main);
    EXPECT_EQ(watcher.texts(), (QStringList{QString(), QString()}));
}

// The answer is yes only through the yes button; Escape or the no button answer no. Even kind 7,
// with no question text, answers through its buttons. Kind 3 builds its question around the file
// name given.
TEST_F(MessageBoxTest, PromptAnswersYesOnlyThroughItsYesButton) {
    struct Case {
        const char* name;
        int16_t kind;
        QString button; // empty: closed another way (Escape)
        bool yes;
        QString question;
        QString subject = {}; // what the question names
    };
    const Case cases[] = {
        {"yes to printout", 1, QStringLiteral("yesButton"), true,
         QStringLiteral(" Continue with Printout.")},
        {"no to colour", 2, QStringLiteral("noButton"), false, QStringLiteral(" Print in Color.")},
        {"escape", 2, QString(), false, QStringLiteral(" Print in Color.")},
        {"unknown kind", 7, QStringLiteral("yesButton"), true, QString()},
        {"replace names its file", 3, QStringLiteral("noButton"), false,
         QStringLiteral(" Compare 1.kcd already exists. Replace it?"),
         QStringLiteral("Compare 1.kcd")},
    };
    for (const Case& c : cases) {
        QPoint offset;
        ModalWatcher watcher([&](ModalRecord& r) {
            offset = r.widget->pos() - main.frameGeometry().topLeft();
            if (c.button.isEmpty())
                QTest::keyClick(r.widget, Qt::Key_Escape);
            else
                ModalWatcher::clickButton(r.widget, c.button);
        });
        // Set to 99 first, to show that the prompt overwrites it: 6 for yes, 0 for no.
        state.PromptKind = 99;
        EXPECT_EQ(AskYesNo(state, c.kind, &main, c.subject), c.yes) << c.name;
        EXPECT_EQ(state.PromptKind, c.yes ? 6 : 0) << c.name;
        ASSERT_EQ(watcher.seen().size(), 1) << c.name;
        EXPECT_EQ(watcher.seen()[0].objectName, QStringLiteral("YesNoPrompt"));
        EXPECT_EQ(watcher.seen()[0].text, c.question) << c.name;
        EXPECT_EQ(offset, QPoint(230, 133)) << c.name; // 3450 and 2000 twips
    }
}

// Short questions keep the 180 by 89 size. Longer file names make the prompt grow until the
// wrapped text fits its height and the name's first word, after a space, fits its width. For the
// underscore name, that first word is the whole name.
TEST_F(MessageBoxTest, APromptNamingALongFileGrowsUntilTheNameShowsWhole) {
    struct Case {
        int16_t kind;
        QString subject;
        bool designSize;
    };
    const Case cases[] = {
        {Question::ContinueWithPrintout, QString(), true},
        {Question::PrintInColor, QString(), true},
        {Question::ReplaceFile, QStringLiteral("a.kmd"), true},
        {Question::ReplaceFile, QStringLiteral("Elm_Street_refinance_option_B_2024.kcd"), false},
        {Question::ReplaceFile, QStringLiteral("Elm Street refinance option B for the Smiths.kcd"),
         false},
    };
    for (const Case& c : cases) {
        // The prompt takes its kind from the state, not as an argument.
        state.PromptKind = c.kind;
        YesNoPrompt prompt(state, &main, c.subject);
        // Activating the layout settles the prompt's size before it is measured.
        prompt.layout()->activate();
        const QString text = prompt.questionLabel->text();
        EXPECT_EQ(prompt.size() == QSize(180, 89), c.designSize) << text.toStdString();
        const QRect room = prompt.questionLabel->contentsRect();
        const QFontMetrics metrics(prompt.questionLabel->font());
        EXPECT_LE(metrics.boundingRect(room, Qt::TextWordWrap, text).height(), room.height())
            << text.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(u' ' + c.subject.section(u' ', 0, 0)), room.width())
            << text.toStdString();
    }
}

} // namespace
