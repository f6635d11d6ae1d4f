// The Personalize screen driven as a user would, from the menu of a program started in a
// temporary program directory: the settings it shows, the two boxes, Exit writing
// Personal.Mtg, and what the calculators and a restart make of the saved settings.
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/personalize_screen.h"
#include "base/settings.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"
#include "support/test_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Personalize : public ::testing::Test, public ScreenDriver {
protected:
    void SetUp() override { m_oldDir = QDir::currentPath(); }
    void TearDown() override {
        screen.reset();
        main.reset();
        QDir::setCurrent(m_oldDir);
    }
    void writeSettings(const QByteArray& line) {
        QFile f(dir.filePath(QStringLiteral("Personal.Mtg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(line);
    }
    QByteArray settingsFile() const {
        QFile f(dir.filePath(QStringLiteral("Personal.Mtg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // Starts the program (a new main window and menu, as a restart) in the temporary directory.
    void start() {
        screen.reset();
        main = StartTestProgram(dir.path());
        menu = main->menu();
    }
    ProgramState& state() { return main->state(); }
    // The screen shown without waiting in exec(), so the test can drive it.
    PersonalizeScreen& open() {
        screen = std::make_unique<PersonalizeScreen>(state(), main.get());
        showWindow(screen.get());
        return *screen;
    }
    void exitScreen() { click("exitButton"); }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> main;
    MainMenu* menu = nullptr;
    std::unique_ptr<PersonalizeScreen> screen;

private:
    QString m_oldDir;
};

TEST_F(Personalize, OpensWithTheSettingsOfAFreshInstallation) {
    start();
    PersonalizeScreen& s = open();
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Personalize"));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Personalize"));
    EXPECT_TRUE(s.compoundingOptions[0]->isChecked());
    EXPECT_EQ(s.compoundingOptions[4]->text(), QStringLiteral("Annual"));
    EXPECT_TRUE(s.printerFontOptions[0]->isChecked());
    EXPECT_EQ(s.currencyBox->text(), QStringLiteral("$"));
    EXPECT_EQ(s.nameBox->text(), QString());
    EXPECT_EQ(s.currencyBox->maxLength(), 2);
    EXPECT_EQ(s.nameBox->maxLength(), 97);

    exitScreen();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kestrane Menu"));
    EXPECT_EQ(settingsFile(), QByteArray("0,\"\",\"$\",0\r\n"));
}

TEST_F(Personalize, ClickingIntoTheSymbolBoxAndLeavingEmptiesTheSymbolForThisRunOnly) {
    start();
    PersonalizeScreen& s = open();
    QTest::mouseClick(s.currencyBox, Qt::LeftButton);
    EXPECT_EQ(s.currencyBox->text(), QString());
    QTest::keyClick(s.currencyBox, Qt::Key_Tab);
    EXPECT_EQ(state().CurrencySymbol, QString());
    exitScreen();
    EXPECT_EQ(settingsFile(), QByteArray("0,\"\",\"\",0\r\n"));

    // Amounts are shown without a symbol until the program ends.
    QTest::mouseClick(menu->tablesButton, Qt::LeftButton);
    auto* principal = main->findChild<QLineEdit*>(QStringLiteral("principalBox"));
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(principal->text().trimmed(), QStringLiteral("100,000.00"));

    start();
    EXPECT_EQ(state().CurrencySymbol, QStringLiteral("$"));
}

TEST_F(Personalize, ASymbolKeepsItsBlankWhileOpenAndLosesItOnExit) {
    start();
    open();
    typeInto("currencyBox", QStringLiteral(" E"));
    EXPECT_EQ(state().CurrencySymbol, QStringLiteral(" E"));
    exitScreen();
    EXPECT_EQ(state().CurrencySymbol, QStringLiteral("E"));
    EXPECT_EQ(settingsFile(), QByteArray("0,\"\",\"E\",0\r\n"));
}

TEST_F(Personalize, KeysInTheTwoBoxes) {
    start();
    PersonalizeScreen& s = open();
    // A double quote does nothing: the accepted symbol is not even emptied by it.
    keysInto("currencyBox", QStringLiteral("\""));
    EXPECT_EQ(s.currencyBox->text(), QStringLiteral("$"));
    EXPECT_FALSE(state().InputChanged);
    // The first other key replaces the symbol; Enter moves on to the name box.
    QTest::keyClicks(s.currencyBox, QStringLiteral("\xA3\""));
    EXPECT_EQ(s.currencyBox->text(), QStringLiteral("\xA3"));
    QTest::keyClick(s.currencyBox, Qt::Key_Return);
    EXPECT_TRUE(s.nameBox->hasFocus());
    EXPECT_EQ(state().CurrencySymbol, QStringLiteral("\xA3"));

    // The name box edits normally, swallows double quotes, and Enter moves to Exit.
    QTest::keyClicks(s.nameBox, QStringLiteral("Ann \"Bo\" Lee"));
    EXPECT_EQ(s.nameBox->text(), QStringLiteral("Ann Bo Lee"));
    QTest::keyClick(s.nameBox, Qt::Key_Return);
    EXPECT_TRUE(s.exitButton->hasFocus());
    EXPECT_EQ(state().UserName, QStringLiteral("Ann Bo Lee"));

    // Pasted double quotes are taken out too.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\"y"));
    s.nameBox->clear();
    s.nameBox->paste();
    EXPECT_EQ(s.nameBox->text(), QStringLiteral("xy"));
}

TEST_F(Personalize, TheMenuShowsATypedNameAndHidesAnEmptiedOne) {
    writeSettings("0,\"Old Name\",\"$\",0\r\n");
    start();
    ASSERT_TRUE(menu->userNameLabel->isVisible());
    const struct {
        const char* typed; // replaces the name; empty: the name is erased
        bool shown;
    } cases[] = {{"", false}, {"Ada Lovelace", true}};
    for (const auto& c : cases) {
        bool menuHidden = false;
        QString caption;
        ModalWatcher watcher([&](ModalRecord& r) {
            auto* s = qobject_cast<PersonalizeScreen*>(r.widget);
            ASSERT_NE(s, nullptr);
            menuHidden = !menu->isVisibleTo(main.get()) || !menu->parentWidget()->isVisible();
            caption = main->windowTitle();
            s->nameBox->setFocus();
            s->nameBox->selectAll();
            QTest::keyClick(s->nameBox, Qt::Key_Backspace);
            QTest::keyClicks(s->nameBox, QString::fromLatin1(c.typed));
            s->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(s));
            QTest::keyClick(s->nameBox, Qt::Key_X, Qt::AltModifier); // Exit by its access key
            // The access key presses the button as a short animated click.
            if (!QTest::qWaitFor([s] { return !s->isVisible(); })) {
                ADD_FAILURE() << "Alt+X did not leave the screen";
                s->exitButton->click();
            }
        });
        QTest::mouseClick(menu->personalizeButton, Qt::LeftButton);
        ASSERT_EQ(watcher.seen().size(), 1) << c.typed;
        EXPECT_TRUE(menuHidden) << c.typed;
        EXPECT_EQ(caption, QStringLiteral(" Personalize"));
        EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kestrane Menu"));
        EXPECT_TRUE(menu->isVisible()) << c.typed;
        EXPECT_EQ(menu->userNameLabel->isVisible(), c.shown) << c.typed;
        EXPECT_EQ(menu->userNameLabel->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(settingsFile(), "0,\"" + QByteArray(c.typed) + "\",\"$\",0\r\n");
    }
}

TEST_F(Personalize, TheNextCalculatorOpensWithTheChosenCompounding) {
    start();
    PersonalizeScreen& s = open();
    QTest::mouseClick(s.compoundingOptions[4], Qt::LeftButton, {},
                      QPoint(6, s.compoundingOptions[4]->height() / 2));
    EXPECT_EQ(state().DefaultCompounding, 4);
    exitScreen();
    const struct {
        QPushButton* button;
        const char* box;
    } calculators[] = {{menu->tablesButton, "compoundingBox"},
                       {menu->personalLoanButton, "compoundingBox"},
                       {menu->affordabilityButton, "compoundingBox"}};
    for (const auto& c : calculators) {
        main->showMenu();
        QTest::mouseClick(c.button, Qt::LeftButton);
        QComboBox* box = nullptr;
        for (QComboBox* candidate : main->findChildren<QComboBox*>(QString::fromLatin1(c.box)))
            if (candidate->isVisible())
                box = candidate;
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->currentText(), QStringLiteral("       Annual")) << c.box;
    }
}

TEST_F(Personalize, SettingsSurviveARestart) {
    start();
    PersonalizeScreen& s = open();
    QTest::mouseClick(s.compoundingOptions[3], Qt::LeftButton, {},
                      QPoint(6, s.compoundingOptions[3]->height() / 2));
    QTest::mouseClick(s.printerFontOptions[1], Qt::LeftButton, {},
                      QPoint(6, s.printerFontOptions[1]->height() / 2));
    keysInto("currencyBox", QStringLiteral("kr"));
    keysInto("nameBox", QStringLiteral("  Ola, Nordmann "));
    exitScreen();
    EXPECT_EQ(settingsFile(), QByteArray("1,\"  Ola, Nordmann \",\"kr\",3\r\n"));

    ProgramState restarted;
    LoadSettings(restarted, dir.filePath(QStringLiteral("Personal.Mtg")));
    EXPECT_EQ(restarted.PrinterFontChoice, 1);
    EXPECT_EQ(restarted.UserName, QStringLiteral("  Ola, Nordmann "));
    EXPECT_EQ(restarted.CurrencySymbol, QStringLiteral("kr"));
    EXPECT_EQ(restarted.DefaultCompounding, 3);

    // The screen opened again shows what was saved.
    start();
    PersonalizeScreen& again = open();
    EXPECT_TRUE(again.compoundingOptions[3]->isChecked());
    EXPECT_TRUE(again.printerFontOptions[1]->isChecked());
    EXPECT_EQ(again.currencyBox->text(), QStringLiteral("kr"));
    EXPECT_EQ(again.nameBox->text(), QStringLiteral("  Ola, Nordmann "));
}

TEST_F(Personalize, ADamagedFileIsShownWithinTheLimitsAndSavedAsShown) {
    const QByteArray longName = "Bo\"b" + QByteArray(120, 'n');
    // An unquoted name runs to the next comma, double quote included.
    writeSettings("7," + longName + ",\" EURO\",9\r\n");
    start();
    PersonalizeScreen& s = open();
    EXPECT_TRUE(s.compoundingOptions[0]->isChecked());
    EXPECT_TRUE(s.printerFontOptions[0]->isChecked());
    EXPECT_EQ(s.currencyBox->text(), QStringLiteral("EU"));
    const QString shownName = s.nameBox->text();
    EXPECT_EQ(shownName.size(), 97);
    EXPECT_FALSE(shownName.contains(u'"'));
    exitScreen();

    ProgramState back;
    LoadSettings(back, dir.filePath(QStringLiteral("Personal.Mtg")));
    EXPECT_EQ(back.UserName, shownName);
    EXPECT_EQ(back.CurrencySymbol, QStringLiteral("EU"));
    EXPECT_EQ(back.DefaultCompounding, 0);
    EXPECT_EQ(back.PrinterFontChoice, 0);
}

// Changes that will be gone at the next start are not lost without a word: the reason is
// shown, and the settings hold for the rest of the run.
TEST_F(Personalize, AFailedWriteSaysWhyAndTheSettingsHoldForTheRun) {
    start();
    // A directory in the settings file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Personal.Mtg")));
    ModalWatcher watcher;
    PersonalizeScreen& s = open();
    keysInto("nameBox", QStringLiteral("Bo"));
    keysInto("currencyBox", QStringLiteral("E"));
    exitScreen();
    ASSERT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(watcher.seen().first().text,
              QStringLiteral("The settings could not be saved in %1: it is a folder. They apply "
                             "until Kestrane ends.")
                  .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Personal.Mtg")))));
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kestrane Menu"));
    EXPECT_EQ(state().UserName, QStringLiteral("Bo"));
    EXPECT_EQ(state().CurrencySymbol, QStringLiteral("E"));
}

} // namespace

TEST_F(Personalize, RoundingToTheCentIsSavedAndTheTablesSaySo) {
    start();
    PersonalizeScreen& s = open();
    EXPECT_FALSE(s.roundCentsBox->isChecked());
    // Below the font frame, above the symbol.
    EXPECT_GT(s.roundCentsBox->y(), s.printerFontGroup->geometry().bottom());
    EXPECT_LT(s.roundCentsBox->geometry().bottom(), s.currencyCaption->y());
    QTest::mouseClick(s.roundCentsBox, Qt::LeftButton, {},
                      QPoint(6, s.roundCentsBox->height() / 2));
    EXPECT_TRUE(state().RoundToCents);
    exitScreen();
    EXPECT_EQ(settingsFile(), QByteArray("0,\"\",\"$\",0,1\r\n"));

    const auto tablesNote = [this] {
        main->showMenu();
        QTest::mouseClick(menu->tablesButton, Qt::LeftButton);
        for (QLabel* note : main->findChildren<QLabel*>(QStringLiteral("roundingNote")))
            if (note->window()->isVisible() && note->parentWidget()->isVisible())
                return note;
        return static_cast<QLabel*>(nullptr);
    };
    QLabel* note = tablesNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().trimmed(), QStringLiteral("Rounded to the cent"));

    // A restart keeps it; unchecked again, the file is the four items it was before.
    start();
    PersonalizeScreen& again = open();
    EXPECT_TRUE(again.roundCentsBox->isChecked());
    QTest::mouseClick(again.roundCentsBox, Qt::LeftButton, {},
                      QPoint(6, again.roundCentsBox->height() / 2));
    exitScreen();
    EXPECT_EQ(settingsFile(), QByteArray("0,\"\",\"$\",0\r\n"));
}
