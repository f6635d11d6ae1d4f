// F1 on every screen and dialog opens the guide at the section about it, also from a modal
// dialog; the guide closes with Escape and Ctrl+W and opens again at the size it was left at.
#include "app/every_screen.h"
#include "app/help_key.h"
#include "app/help_window.h"
#include "app/main_menu.h"
#include "base/messages.h"
#include "support/modal_helper.h"
#include "widgets/ms_grid.h"
#include "widgets/save_file_dialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

const QString kGuide = QStringLiteral(KESTRANE_GUIDE_PATH);

// The heading text of the guide's section `section`, as the browser shows it.
QString headingOf(const QString& section) {
    QFile f(kGuide);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const QRegularExpression heading(
        QStringLiteral("<h[1-4]><a name=\"%1\"></a>([^<]*)</h").arg(section));
    const QString text = heading.match(html).captured(1);
    EXPECT_FALSE(text.isEmpty()) << section.toStdString();
    return text;
}

// The section's heading shows in the guide's window: at the top, or as near it as the end
// of the guide lets it come.
void ExpectSectionShown(HelpWindow* help, const QString& section) {
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QTextBrowser* view = help->browser();
    const QTextCursor found = view->document()->find(headingOf(section));
    ASSERT_FALSE(found.isNull()) << section.toStdString();
    const QRect at = view->cursorRect(found);
    const QScrollBar* bar = view->verticalScrollBar();
    EXPECT_TRUE(view->viewport()->rect().contains(at.center())) << section.toStdString();
    if (bar->value() < bar->maximum()) {
        EXPECT_LT(at.top(), view->viewport()->height() / 4) << section.toStdString();
    }
}

void PressF1(QWidget* shown) {
    QApplication::setActiveWindow(shown->window());
    QWidget* target = shown->window()->focusWidget() ? shown->window()->focusWidget() : shown;
    QTest::keyClick(target, Qt::Key_F1);
}

} // namespace

TEST(HelpKey, F1OpensTheGuideAtTheSectionOfEveryScreenAndDialog) {
    for (const ScreenCase& c : kScreens) {
        if (!c.section)
            continue;
        SCOPED_TRACE(c.name);
        Screens o;
        const bool isMenu = QLatin1String(c.name) == QLatin1String("menu");
        MainMenu* menu = isMenu ? nullptr : o.menu();
        QWidget* shown = c.open(o);
        if (isMenu)
            menu = qobject_cast<MainMenu*>(shown);
        ASSERT_NE(menu, nullptr);
        menu->setHelpFilePath(kGuide);
        QApplication::processEvents();
        PressF1(shown);
        ExpectSectionShown(menu->helpWindow(), QString::fromLatin1(c.section));
    }
}

// F1 on a grid of the comparison screen explains that grid; on the main window alone, the
// screen it shows.
TEST(HelpKey, TheNearestNamedWidgetChoosesTheSection) {
    Screens o;
    MainMenu* menu = o.menu();
    auto* compare = o.screen(new ComparisonScreen(o.st(), o.window()));
    EXPECT_EQ(GuideSectionFor(compare->comparisonGrid->table()), QStringLiteral("compare-rows"));
    EXPECT_EQ(GuideSectionFor(compare->paymentsGrid->table()), QStringLiteral("compare-lists"));
    EXPECT_EQ(GuideSectionFor(compare->principalBox), QStringLiteral("compare"));
    EXPECT_EQ(GuideSectionFor(&o.window()), QStringLiteral("compare"));
    EXPECT_EQ(GuideSectionFor(compare), QStringLiteral("compare"));
    o.window().showMenu();
    EXPECT_EQ(GuideSectionFor(&o.window()), QStringLiteral("start"));
    EXPECT_EQ(GuideSectionFor(menu->tablesButton), QStringLiteral("start"));
    QWidget stray;
    EXPECT_EQ(GuideSectionFor(&stray), QStringLiteral("contents"));
}

// Every question, message box and save dialog opens the section that explains it, wherever it
// is asked from; the save dialog by what it saves.
TEST(HelpKey, QuestionsMessagesAndSaveDialogsOpenTheSectionAboutThem) {
    Screens o;
    auto* compare = o.screen(new ComparisonScreen(o.st(), o.window()));
    const struct {
        int16_t kind;
        const char* section;
    } questions[] = {
        {Question::RemoveRow, "compare-rows"},
        {Question::ReplaceFile, "files"},
        {Question::ContinueWithPrintout, "graphs"},
        {Question::PrintInColor, "graphs"},
    };
    for (const auto& q : questions) {
        o.st().PromptKind = q.kind;
        YesNoPrompt prompt(o.st(), compare->comparisonGrid);
        EXPECT_EQ(GuideSectionFor(prompt.yesButton), QLatin1String(q.section)) << q.kind;
        headingOf(QString::fromLatin1(q.section));
    }
    const struct {
        const char* name;
        const char* section;
    } boxes[] = {
        {"PrintoutSaved", "printing"},  {"PrintoutNotOpened", "printing"},
        {"PrintoutFailed", "printing"}, {"ExportMessage", "export"},
        {"ChartNotWritten", "graphs"},  {"", "messages"},
    };
    for (const auto& b : boxes) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Kestrane"), QStringLiteral("x"),
                        QMessageBox::Ok, compare);
        box.setObjectName(QLatin1String(b.name));
        EXPECT_EQ(GuideSectionFor(&box), QLatin1String(b.section)) << b.name;
        headingOf(QString::fromLatin1(b.section));
    }
    for (const char* section : {"printing", "export", "graphs"}) {
        QString shown;
        ModalWatcher watcher([&shown](ModalRecord& r) {
            shown = GuideSectionFor(r.widget);
            static_cast<QDialog*>(r.widget)->reject();
        });
        AskSavePath(compare, QStringLiteral("Save"), QStringLiteral("x.pdf"),
                    QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"),
                    QString::fromLatin1(section));
        EXPECT_EQ(shown, QLatin1String(section));
    }
}

// The messages section lists every message and question of the catalogue.
TEST(HelpKey, TheMessagesSectionListsEveryMessage) {
    QFile f(kGuide);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextDocument guide;
    guide.setHtml(QString::fromUtf8(f.readAll()));
    const QString all = guide.toPlainText();
    const qsizetype start = all.indexOf(headingOf(QStringLiteral("messages")));
    const qsizetype end = all.indexOf(headingOf(QStringLiteral("cli")));
    ASSERT_GT(end, start);
    const QString messages = all.mid(start, end - start);
    int listed = 0;
    for (int code = 1; code < 100; ++code) {
        const QString text = MessageText(code);
        if (text.isEmpty())
            continue;
        EXPECT_TRUE(messages.contains(text)) << text.toStdString();
        ++listed;
    }
    EXPECT_GE(listed, 13);
    for (const int16_t kind : {Question::ContinueWithPrintout, Question::PrintInColor,
                               Question::ReplaceFile, Question::RemoveRow}) {
        const QString subject = QLatin1String(kind == Question::RemoveRow ? "01" : "<name>");
        const QString text = QuestionText(kind, subject).trimmed();
        EXPECT_TRUE(messages.contains(text)) << text.toStdString();
    }
}

// While a modal dialog runs, the guide opened from it goes with it, so it takes input; once
// the dialog closes it is the main window's again, still open.
TEST(HelpKey, TheGuideOpenedFromAModalDialogCanBeUsed) {
    Screens o;
    MainMenu* menu = o.menu();
    menu->setHelpFilePath(kGuide);
    QString ownerWhileOpen;
    ModalWatcher watcher([&](ModalRecord& r) {
        PressF1(r.widget);
        if (HelpWindow* help = menu->helpWindow()) {
            ownerWhileOpen = help->parentWidget()->objectName();
            ExpectSectionShown(help, QStringLiteral("days"));
        }
        qobject_cast<QDialog*>(r.widget)->reject();
    });
    RunModal(new DaysInYearDialog(o.st(), &o.window()));
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(ownerWhileOpen, QStringLiteral("DaysInYearDialog"));
    ASSERT_NE(menu->helpWindow(), nullptr);
    EXPECT_EQ(menu->helpWindow()->parentWidget(), &o.window());
    EXPECT_TRUE(menu->helpWindow()->isVisible());
}

TEST(HelpKey, EscapeAndCtrlWCloseTheGuideWhichKeepsItsSize) {
    Screens o;
    MainMenu* menu = o.menu();
    menu->setHelpFilePath(kGuide);
    const auto open = [&] {
        menu->showHelp(QStringLiteral("files"));
        HelpWindow* help = menu->helpWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(help));
        return help;
    };
    const auto closed = [&] { return menu->helpWindow() && !menu->helpWindow()->isVisible(); };

    HelpWindow* help = open();
    const QSize left = help->readableSize() - QSize(40, 30);
    help->resize(left);
    QTest::keyClick(help->browser(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(closed());

    // Escape leaves the find bar first, then closes the window.
    help = open();
    EXPECT_EQ(help->size(), left);
    QTest::keyClick(help->browser(), Qt::Key_F, Qt::ControlModifier);
    auto* find = help->findChild<QLineEdit*>(QStringLiteral("HelpFind"));
    ASSERT_TRUE(find->isVisible());
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    EXPECT_FALSE(closed());
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_EQ(open()->size(), left);
}
