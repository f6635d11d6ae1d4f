// The main window and the menu: start-up with and without a settings file, the name label,
// the buttons that are not yet in use, the About box, the help window and the end of the
// program, and screens filling the main window.
#include "app/help_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "base/dates.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MenuTest : public ::testing::Test, public ScreenDriver {
protected:
    // The working directory is saved here because starting the program makes the program directory
    // current, as the first test checks. TearDown puts it back for later tests.
    void SetUp() override { m_oldDir = QDir::currentPath(); }
    void TearDown() override {
        // This destroys the window and, with it, whatever `menu` points to. `menu` does not own
        // its target and dangles from here on.
        main.reset();
        QDir::setCurrent(m_oldDir);
    }
    // Write the settings line before start() so the program finds it when it starts. The bytes are
    // written as given, so callers supply the trailing CRLF themselves.
    void writeSettings(const QByteArray& line) {
        QFile f(dir.filePath(QStringLiteral("Personal.Mtg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(line);
    }
    // `programDir` need not exist; the test of a missing directory relies on that. Each call
    // replaces `main`, and `attach` points the driver's click() at the new window and menu.
    void start(const QString& programDir) {
        main = StartTestProgram(programDir);
        menu = main->menu();
        attach(main.get(), menu);
    }
    // Declared before `main`, so in member destruction order the directory outlives the window.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> main;
    MainMenu* menu = nullptr;

private:
    QString m_oldDir;
};

// Without a Personal.Mtg file the defaults apply: the symbol is "$", `PrePayMonth` is 12, the
// first payment date is today in the locale's short format, and the name label is hidden.
TEST_F(MenuTest, StartsInTheProgramDirectoryWithoutSettingsFile) {
    start(dir.path());
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kestrane Menu"));
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_FALSE(menu->userNameLabel->isVisible());
    const ProgramState& s = main->state();
    EXPECT_EQ(s.CurrencySymbol, QStringLiteral("$"));
    EXPECT_EQ(s.PrePayMonth, 12);
    EXPECT_EQ(s.FirstPaymentDate, FormatShortDate(Today(), QLocale()));
    // The window opens as large as the screen allows, up to one and a half times its
    // designed size, and cannot be made smaller than that size.
    EXPECT_EQ(main->size(), DefaultMainWindowSize(main->screen()->availableSize()));
    // 640 by 451 is the designed size; DefaultMainWindowSize never returns less than it.
    EXPECT_EQ(main->minimumSize(), QSize(640, 451));
}

TEST_F(MenuTest, ShowsTheSavedNameAndHidesItWhenEmptied) {
    // As the Personalize tests show, the fields are printer font choice, name, currency symbol and
    // default compounding. Here that gives font 1, name "Ada Lovelace", symbol "EU" and
    // compounding 3.
    writeSettings("1,\"Ada Lovelace\",\"EU\",3\r\n");
    start(dir.path());
    EXPECT_TRUE(menu->userNameLabel->isVisible());
    EXPECT_EQ(menu->userNameLabel->text(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(main->state().CurrencySymbol, QStringLiteral("EU"));

    // The state is changed directly, so showUserName() is called to refresh the label from it.
    main->state().UserName.clear();
    menu->showUserName();
    EXPECT_FALSE(menu->userNameLabel->isVisible());
}

TEST_F(MenuTest, WorkingDirectoryThatCannotBeSetStillReachesTheMenu) {
    // This path does not exist, so the program directory cannot be made current. The menu still
    // shows, with default settings because no file is read.
    start(dir.filePath(QStringLiteral("no/such/dir")));
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kestrane Menu"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(main->state().CurrencySymbol, QStringLiteral("$"));
}

TEST_F(MenuTest, ButtonsCaptionsAndWhichAreInUse) {
    start(dir.path());
    struct Case {
        const char* name;
        const char* caption;
        bool enabled;
    };
    // Each button is looked up by object name. The "&" in a caption marks the letter of its access
    // key, and all eight buttons are currently in use.
    const Case cases[] = {
        {"tablesButton", "Mortgage &Tables", true},
        {"comparisonButton", "Mortgage &Comparisons", true},
        {"personalLoanButton", "Personal &Loan Tables", true},
        {"affordabilityButton", "&Mortgage Affordability", true},
        {"guideButton", "&How to Use the Program", true},
        {"personalizeButton", "&Personalize Settings", true},
        {"aboutButton", "&About...", true},
        {"exitButton", "E&xit Program", true},
    };
    for (const Case& c : cases) {
        auto* b = menu->findChild<QPushButton*>(QString::fromLatin1(c.name));
        // ASSERT ends the test at the first missing button; streaming `c.name` labels each failure
        // with its button.
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(b->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(menu->titleLabel->text(), QStringLiteral("Kestrane"));
}

TEST_F(MenuTest, AboutBoxShowsTheProductLineAndClosesWithOk) {
    start(dir.path());
    // The watcher records each modal box shown while it exists. Exactly one box is expected, with
    // the product title and the version as its first line.
    ModalWatcher watcher;
    click("aboutButton");
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(watcher.seen()[0].title, QStringLiteral(" Kestrane"));
    EXPECT_TRUE(watcher.seen()[0].text.startsWith(QStringLiteral("       Kestrane v2.40\r\n")));
    EXPECT_TRUE(menu->isVisible());

    // The text is checked directly as well. It must contain a rule of 34 underscores indented by
    // seven spaces, followed by a blank line. Equal counts of "\n" and "\r\n" mean every line ends
    // in CRLF, with no bare LF.
    const QString text = AboutText();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n       ") + QString(34, u'_') +
                              QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
}

TEST_F(MenuTest, HelpOpensTheGuideOrSaysItIsNotAvailable) {
    start(dir.path());
    // This path points into the empty temporary directory, so the first click finds no guide: a
    // message shows and no help window is made.
    menu->setHelpFilePath(dir.filePath(QStringLiteral("Kstuse.hlp")));
    {
        ModalWatcher watcher;
        click("guideButton");
        ASSERT_EQ(watcher.seen().size(), 1);
        EXPECT_TRUE(watcher.seen()[0].text.contains(QStringLiteral("not available")));
        EXPECT_EQ(menu->helpWindow(), nullptr);
    }
    // Opening `f` for writing creates the guide at the same path.
    QFile f(menu->helpFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Using Kestrane</h1></body></html>");
    f.close();
    click("guideButton");
    ASSERT_NE(menu->helpWindow(), nullptr);
    EXPECT_TRUE(menu->helpWindow()->isVisible());
    EXPECT_TRUE(menu->helpWindow()->toPlainText().contains(QStringLiteral("Using Kestrane")));
    EXPECT_TRUE(menu->isVisible()); // the menu stays as it was

    // The guide gone while its window is open: the message, and still one window, reused.
    HelpWindow* first = menu->helpWindow();
    // The guide is removed while its window is open. The next click must show the message again
    // yet keep the existing window.
    ASSERT_TRUE(QFile::remove(menu->helpFilePath()));
    {
        ModalWatcher watcher;
        click("guideButton");
        EXPECT_EQ(watcher.seen().size(), 1);
    }
    EXPECT_EQ(menu->helpWindow(), first);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Using Kestrane</h1></body></html>");
    f.close();
    click("guideButton");
    EXPECT_EQ(menu->helpWindow(), first);
    // Only one HelpWindow is ever a child of the main window, so each click reuses the first one.
    EXPECT_EQ(main->findChildren<HelpWindow*>().size(), 1);
}

TEST_F(MenuTest, AltXEndsTheProgram) {
    start(dir.path());
    // Alt+X only reaches the window once it is active. qWaitFor then polls until the window hides,
    // giving up after its default timeout.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main->isVisible(); }));
}

TEST_F(MenuTest, ScreensFillTheMainWindowAndTheMenuComesBack) {
    start(dir.path());
    auto* screen = new QWidget;
    // showScreen hides the menu and sizes the screen to the viewport of the main window's MDI
    // area.
    main->showScreen(screen);
    main->setCaption(QStringLiteral(" Mortgage Tables"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(screen->isVisible());
    QWidget* viewport = main->area()->viewport();
    EXPECT_EQ(screen->size(), viewport->size());

    main->resize(960, 677);
    // Pending resize events are delivered first, so the screen has followed the new size. A
    // viewport width of 960 equal to the window width shows no horizontal frame.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->size(), viewport->size());
    EXPECT_EQ(viewport->width(), 960);

    // The QPointer becomes null once the screen is deleted. Deletion happens only when deferred
    // deletes are delivered, as with deleteLater.
    QPointer<QWidget> watch(screen);
    main->closeScreen(screen);
    main->showMenu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->size(), viewport->size());
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kestrane Menu"));
}

TEST(MainWindowSize, OneAndAHalfTheDesignedSizeWhereItFitsNeverLessThanTheDesignedSize) {
    struct Case {
        QSize available, opens;
    };
    // The expected sizes keep roughly 640:451 proportions. For example, 1.5 × 640 = 960 and 1.5 ×
    // 451 = 676.5, expected as 676. A screen of 640 × 480 or 0 × 0 gives the designed size itself.
    const Case cases[] = {
        {{1920, 1080}, {960, 676}}, // the grids' columns all show whole
        {{1024, 700}, {936, 660}},  // the largest of the same proportions that fits
        {{800, 600}, {784, 552}},   {{640, 480}, {640, 451}}, // never below the designed size
        {{0, 0}, {640, 451}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultMainWindowSize(c.available), c.opens) << c.available.width();
}

} // namespace
