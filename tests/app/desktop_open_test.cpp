// Files handed over by the desktop: a file argument, a later start, a drop on the window.
#include "app/desktop_open.h"
#include "app/instance_channel.h"
#include "app/main_window.h"
#include "base/messages.h"
#include "cli/commands.h"
#include "compare/comparison_screen.h"
#include "support/cli_run.h"
#include "support/file_chooser_answer.h"
#include "support/modal_helper.h"
#include "support/test_window.h"
#include "tables/tables_screen.h"
#include "unsaved_work.h"
#include "widgets/ms_grid.h"

#include <QDialog>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <gtest/gtest.h>

TEST(DesktopOpen, KnowsTheCalculatorOfEachFileKindInAnyCase) {
    const struct {
        const char* path;
        std::optional<MenuScreen> screen;
    } cases[] = {
        {"/home/me/Elm Street.kmd", MenuScreen::MortgageTables},
        {"CAR.KLD", MenuScreen::LoanTables},
        {"Compare1.Kcd", MenuScreen::Comparisons},
        {"/home/me/rate 6.5.kmd", MenuScreen::MortgageTables},
        {"car.2027.kld", MenuScreen::LoanTables},
        {"/home/me/Bonus plan.Kpl", MenuScreen::LoanPlanner},
        {"Two.kcd.txt", std::nullopt},
        {"notes.txt", std::nullopt},
        {"kmd", std::nullopt},
        {"/a.kmd/b", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenForDataFile(QString::fromUtf8(c.path)), c.screen) << c.path;
}

class DesktopOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        main = NewTestWindow();
        menu = &ShowTestMenu(*main);
        auto make = [this](CliCommand command, QStringList args, const QString& name) {
            args << QStringLiteral("--save") << dir.filePath(name);
            ASSERT_EQ(RunCli(command, args).status, 0) << name.toStdString();
        };
        make(runScheduleCommand, {"--principal", "123456.78", "--rate", "6.5", "--term", "30"},
             "Elm Street.KMD");
        make(runScheduleCommand, {"--loan", "--principal", "20000", "--rate", "8", "--term", "48"},
             "car.kld");
        make(runCompareCommand, {"--row", "", "--row", "rate=6.5"}, "Two.kcd");
    }

    QWidget* shown() const { return main->currentScreen(); }
    QString principalShown() const {
        auto* box = shown()->findChild<QLineEdit*>(QStringLiteral("principalBox"));
        return box ? box->text().trimmed() : QString();
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> main;
    MainMenu* menu = nullptr;
};

// Each kind opens in its calculator as its Open button would open it, from the menu or from
// another calculator, and the chooser's next start offers the same folder and name.
TEST_F(DesktopOpenTest, EachKindOpensInItsCalculator) {
    ModalWatcher watcher;
    OpenFromDesktop(*main, *menu, dir.filePath("Elm Street.KMD"));
    auto* tables = qobject_cast<TablesScreen*>(shown());
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(main->state().TableKind, 1);
    EXPECT_EQ(principalShown(), QStringLiteral("$123,456.78"));
    EXPECT_GT(main->state().ScheduleRowCount, 0); // calculated, as after Open
    EXPECT_EQ(main->state().FileDialogPath, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(main->state().LastMortgageFileName, QStringLiteral("Elm Street.KMD"));

    OpenFromDesktop(*main, *menu, dir.filePath("car.kld"));
    ASSERT_NE(qobject_cast<TablesScreen*>(shown()), nullptr);
    EXPECT_EQ(main->state().TableKind, 2);
    EXPECT_EQ(principalShown(), QStringLiteral("$20,000.00"));
    EXPECT_EQ(main->state().LastLoanFileName, QStringLiteral("car.kld"));

    OpenFromDesktop(*main, *menu, dir.filePath("Two.kcd"));
    auto* comparison = qobject_cast<ComparisonScreen*>(shown());
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->comparison().RowCount, 2);
    EXPECT_EQ(main->state().LastComparisonFileName, QStringLiteral("Two.kcd"));
    EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join('|').toStdString();
}

// A damaged or missing file gives the screen's own message and leaves its defaults; a file of
// another kind is refused over the menu.
TEST_F(DesktopOpenTest, DamagedMissingAndForeignFilesSayWhy) {
    QFile damaged(dir.filePath("bad.kmd"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not,a,schedule\r\n");
    damaged.close();
    for (const char* name : {"bad.kmd", "missing.kcd"}) {
        ModalWatcher watcher;
        OpenFromDesktop(*main, *menu, dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(watcher.texts().contains(MessageText(Msg::FileNotFound))) << name;
        EXPECT_NE(shown(), static_cast<QWidget*>(menu)) << name;
    }
    main->showMenu();
    ModalWatcher watcher;
    OpenFromDesktop(*main, *menu, dir.filePath("notes.txt"));
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_TRUE(watcher.seen().first().text.contains(QStringLiteral("notes.txt")));
    EXPECT_EQ(shown(), static_cast<QWidget*>(menu));
}

// Work changed since it was last saved or opened (comparison rows, additional payments) gives
// way to a handed-over or opened file only after a Yes; saved or opened work gives way at once.
TEST_F(DesktopOpenTest, UnsavedWorkGivesWayOnlyAfterAYes) {
    auto* comparison =
        qobject_cast<ComparisonScreen*>(menu->openCalculator(MenuScreen::Comparisons));
    ASSERT_NE(comparison, nullptr);
    comparison->onCalculate();
    comparison->onCalculate();
    ASSERT_EQ(comparison->comparison().RowCount, 2);
    const auto rowsQuestion = [](const char* name) {
        return QStringList{QuestionText(Question::ReplaceUnsavedRows, QString::fromUtf8(name))};
    };
    // Answered No: the comparison stays, whatever the file (one of another kind, a missing one).
    for (const char* name : {"Two.kcd", "missing.kcd", "Elm Street.KMD"}) {
        ModalWatcher no;
        OpenFromDesktop(*main, *menu, dir.filePath(QString::fromUtf8(name)));
        EXPECT_EQ(no.texts(), rowsQuestion(name)) << name;
        EXPECT_EQ(shown(), static_cast<QWidget*>(comparison)) << name;
        EXPECT_EQ(comparison->comparison().RowCount, 2) << name;
    }
    // The same for the screen's own Open, once the file is chosen.
    EXPECT_EQ(PressAndChoose([&] { comparison->openButton->click(); }, dir.filePath("Two.kcd")),
              rowsQuestion("Two.kcd"));
    EXPECT_EQ(comparison->comparison().RowCount, 2);
    EXPECT_TRUE(main->state().LastComparisonFileName.isEmpty());

    const auto yes = [](ModalRecord& r) {
        if (r.objectName == QLatin1String("YesNoPrompt"))
            ModalWatcher::clickButton(r.widget, QStringLiteral("yesButton"));
        else if (auto* dialog = qobject_cast<QDialog*>(r.widget))
            dialog->reject();
    };
    {
        ModalWatcher watcher(yes);
        OpenFromDesktop(*main, *menu, dir.filePath("Two.kcd"));
        EXPECT_EQ(watcher.texts(), rowsQuestion("Two.kcd"));
    }
    EXPECT_EQ(main->state().LastComparisonFileName, QStringLiteral("Two.kcd"));
    {
        ModalWatcher watcher; // the opened comparison is unchanged: nothing to ask
        OpenFromDesktop(*main, *menu, dir.filePath("Elm Street.KMD"));
        EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join('|').toStdString();
    }

    // Additional payments entered on a schedule screen.
    auto* tables = qobject_cast<TablesScreen*>(shown());
    ASSERT_NE(tables, nullptr);
    EnterFirstYearAdditionalPayment(*tables, QStringLiteral("1000"));
    ASSERT_EQ(main->state().PrePayCount, 1);
    const QStringList paymentsQuestion{
        QuestionText(Question::ReplaceUnsavedPayments, QStringLiteral("car.kld"))};
    {
        ModalWatcher no;
        OpenFromDesktop(*main, *menu, dir.filePath("car.kld"));
        EXPECT_EQ(no.texts(), paymentsQuestion);
        EXPECT_EQ(shown(), static_cast<QWidget*>(tables));
        EXPECT_EQ(main->state().PrePayCount, 1);
    }
    // Saved, the payments give way without a question.
    tables->onCalculate();
    EXPECT_EQ(PressAndChoose([&] { tables->saveButton->click(); }, dir.filePath("paid.kmd")),
              QStringList());
    {
        ModalWatcher watcher;
        OpenFromDesktop(*main, *menu, dir.filePath("car.kld"));
        EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join('|').toStdString();
        EXPECT_EQ(main->state().TableKind, kTableKindLoan);
    }
}

// While a dialog waits for an answer nothing is left or opened; the message says why.
TEST_F(DesktopOpenTest, AnOpenDialogKeepsTheScreen) {
    menu->openCalculator(MenuScreen::Comparisons);
    QWidget* before = shown();
    QDialog dialog(main.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }));
    ModalWatcher watcher;
    OpenFromDesktop(*main, *menu, dir.filePath("Elm Street.KMD"));
    EXPECT_EQ(shown(), before);
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_TRUE(watcher.seen().first().text.contains(QStringLiteral("Elm Street.KMD")));
}

// A file dropped on the window is handed on; anything else is not taken.
TEST_F(DesktopOpenTest, ADroppedDataFileIsHandedOn) {
    QSignalSpy dropped(main.get(), &MainWindow::dataFileDropped);
    auto drop = [this](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPointF at(100, 100);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &event);
        return enter.isAccepted();
    };
    EXPECT_FALSE(drop({QUrl::fromLocalFile(dir.filePath("notes.txt"))}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(dir.filePath("car.kld")),
                       QUrl::fromLocalFile(dir.filePath("Two.kcd"))}));
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.org/a.kmd"))}));
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_TRUE(drop({QUrl::fromLocalFile(dir.filePath("Two.kcd"))}));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.first().first().toString(), dir.filePath("Two.kcd"));
}

// A later start hands its file over to the running one, which receives it whole.
TEST(InstanceChannel, ALaterStartHandsItsFileOver) {
    QTemporaryDir dir;
    const QString name = dir.filePath("test.socket");
    InstanceChannel running(name);
    EXPECT_FALSE(InstanceChannel(name).sendToRunning(QStringLiteral("/x.kmd"))); // nobody yet
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &InstanceChannel::received);
    const QString path = QStringLiteral("/home/me/Loans/Elm Street ü.kmd");
    EXPECT_TRUE(InstanceChannel(name).sendToRunning(path));
    EXPECT_TRUE(InstanceChannel(name).sendToRunning(QString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }));
    EXPECT_EQ(received.at(0).first().toString(), path);
    EXPECT_EQ(received.at(1).first().toString(), QString());
}

// Opening a handed-over file may show a message, whose event loop runs while the later start
// goes away and its connection is closed and deleted; the running program must live on.
TEST(InstanceChannel, AMessageShownForAHandedOverFileOutlivesTheSender) {
    QTemporaryDir dir;
    const QString name = dir.filePath("test.socket");
    InstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    // A slow later start: the running program holds the connection before the path comes,
    // and the later start ends while the message for its file is shown.
    QLocalSocket slow;
    QStringList opened;
    QObject::connect(&running, &InstanceChannel::received, [&](const QString& path) {
        opened << path;
        slow.disconnectFromServer();
        QEventLoop message; // as a modal message does
        QTimer::singleShot(300, &message, &QEventLoop::quit);
        message.exec();
    });
    slow.connectToServer(name);
    ASSERT_TRUE(slow.waitForConnected(1000));
    QTest::qWait(50);
    const QByteArray path("/a/missing.kcd");
    QByteArray frame(4, '\0');
    qToBigEndian(quint32(path.size()), frame.data());
    slow.write(frame + path);
    ASSERT_TRUE(slow.waitForBytesWritten(1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }));
    EXPECT_TRUE(InstanceChannel(name).sendToRunning(QStringLiteral("/a/other.kmd")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened, QStringList({"/a/missing.kcd", "/a/other.kmd"}));
}

// Two processes: the second `kestrane FILE` ends at once, its file handed to the first.
TEST(InstanceChannel, ASecondProgramEndsAfterHandingOver) {
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(KESTRANE_PATH), {});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(runtime.filePath("kestrane.socket")); }, 30000));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(KESTRANE_PATH), {runtime.filePath("missing.kmd")});
    EXPECT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running); // the first one carries on
    first.kill();
    first.waitForFinished();
}
