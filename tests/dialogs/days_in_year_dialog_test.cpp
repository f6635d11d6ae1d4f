// The days-in-year dialog driven as a user would: options, the typed number, Exit and
// message 19.
#include "dialogs/days_in_year_dialog.h"

#include "finance/frequencies.h"
#include "support/modal_helper.h"
#include "support/screen_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kRangeMessage = QStringLiteral("Must be between 363 and 365.25 days");

struct DaysDialogFixture : ::testing::Test, ScreenDriver {
    ProgramState state;
    void SetUp() override {
        // As the tables and comparison screens leave it when they open.
        state.DaysInYearChoice = 1;
        state.DaysInYear = 365.0f;
        state.PeriodsPerYear2Weeks = 26.07142857;
        state.PeriodsPerYear1Week = 52.14285714;
    }
    QRadioButton* option(int i) {
        return find<QRadioButton>(QStringLiteral("daysOptions(%1)").arg(i));
    }
    // Clicks the round button itself; a wide option does not take clicks far right of its text.
    void choose(int i) {
        QRadioButton* b = option(i);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    QLineEdit* box() { return find<QLineEdit>("otherDaysBox"); }
    QPushButton* exitButton() { return find<QPushButton>("exitButton"); }
    void open(QDialog& d) { showWindow(&d); }
    // Picks the typed-days option, types `keys` into the box and leaves it with Tab.
    void typeDays(const QString& keys) {
        choose(4);
        typeInto("otherDaysBox", keys);
    }
};

// The box refuses typing until "Other" is chosen, and shows it: grey, not yellow, meanwhile.
TEST_F(DaysDialogFixture, TheOtherBoxIsGreyWhileItRefusesTyping) {
    DaysInYearDialog dialog(state, nullptr);
    open(dialog);
    const auto fill = [&] {
        const QImage shown = box()->grab().toImage();
        return shown.pixelColor(shown.width() - 6, shown.height() / 2);
    };
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(fill(), QColor(0xC0, 0xC0, 0xC0));
    choose(4);
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_EQ(fill(), QColor(0xFF, 0xFF, 0x00));
    choose(0);
    EXPECT_EQ(fill(), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(DaysDialogFixture, OpensWithTheCurrentChoiceAndItsTexts) {
    DaysInYearDialog dialog(state, nullptr);
    open(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Accelerated payments");
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_FALSE(box()->isEnabled());
    const char* captions[] = {"365.25", "365", "364", "363", "Type in year"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(option(i)->text(), captions[i]);
    EXPECT_EQ(find<QLabel>("adviceLabel")->text(),
              " Most Financial Institutions use 365. Other: type your own to calculate to 2 "
              "decimals between 363 - 365.25");
    EXPECT_EQ(find<QLabel>("otherCaption")->text(), "Other:");
}

TEST_F(DaysDialogFixture, FixedOptionsSetTheStoredConstants) {
    const struct {
        int option;
        float days;
        double twoWeeks;
        double oneWeek;
    } cases[] = {
        {0, 365.25f, 26.08928571, 52.17857143},
        {1, 365.0f, 26.07142857, 52.14285714},
        {2, 364.0f, 26.0, 52.0},
        {3, 363.0f, 25.92857143, 51.85714286},
    };
    for (const auto& c : cases) {
        state.DaysInYearChoice = c.option == 1 ? 2 : 1;
        DaysInYearDialog dialog(state, nullptr);
        open(dialog);
        choose(c.option);
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << c.option;
        EXPECT_EQ(state.DaysInYearChoice, c.option);
        EXPECT_EQ(state.DaysInYear, c.days);
        EXPECT_EQ(state.PeriodsPerYear2Weeks, c.twoWeeks) << c.option;
        EXPECT_EQ(state.PeriodsPerYear1Week, c.oneWeek) << c.option;
    }
}

TEST_F(DaysDialogFixture, ATypedNumberInRangeGivesItsOwnPeriods) {
    ModalWatcher watcher;
    DaysInYearDialog dialog(state, nullptr);
    open(dialog);
    typeDays("364.5");
    EXPECT_EQ(box()->text(), "364.50");
    EXPECT_EQ(state.DaysInYear, 364.5f);
    EXPECT_FALSE(state.InputChanged);
    QTest::mouseClick(exitButton(), Qt::LeftButton);
    EXPECT_TRUE(watcher.seen().isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.DaysInYearChoice, 4);
    EXPECT_DOUBLE_EQ(state.PeriodsPerYear2Weeks, 364.5 / 14);
    EXPECT_DOUBLE_EQ(state.PeriodsPerYear1Week, 364.5 / 7);

    // Reopening shows the typed number again.
    DaysInYearDialog again(state, nullptr);
    open(again);
    EXPECT_TRUE(option(4)->isChecked());
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_EQ(box()->text(), "364.50");
}

// The limits the message names are accepted, typed either way.
TEST_F(DaysDialogFixture, TheLimitsThemselvesAreAccepted) {
    const struct {
        const char* typed;
        float days;
    } cases[] = {{"363", 363.0f}, {"363.00", 363.0f}, {"365.25", 365.25f}, {"365.2", 365.2f}};
    for (const auto& c : cases) {
        SetUp();
        ModalWatcher watcher;
        DaysInYearDialog dialog(state, nullptr);
        open(dialog);
        typeDays(QString::fromLatin1(c.typed));
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        EXPECT_TRUE(watcher.seen().isEmpty()) << c.typed;
        EXPECT_FALSE(dialog.isVisible()) << c.typed;
        EXPECT_EQ(state.DaysInYearChoice, kDaysInYearTyped) << c.typed;
        EXPECT_EQ(state.DaysInYear, c.days) << c.typed;
    }
}

TEST_F(DaysDialogFixture, NumbersOutsideTheRangeKeepTheDialogOpen) {
    for (const char* typed : {"362.99", "365.26", "", "500", "12"}) {
        SetUp();
        ModalWatcher watcher;
        DaysInYearDialog dialog(state, nullptr);
        open(dialog);
        typeDays(QString::fromLatin1(typed));
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{kRangeMessage}) << typed;
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_EQ(state.PeriodsPerYear2Weeks, 26.07142857) << typed;

        // A fixed option is always a way out; it empties and disables the box.
        choose(2);
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_FALSE(box()->isEnabled());
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << typed;
        EXPECT_EQ(state.DaysInYear, 364.0f);
    }
}

TEST_F(DaysDialogFixture, TheBoxTakesSixCharactersOfANumberAndSwallowsEnter) {
    state.DaysInYearChoice = 4;
    state.DaysInYear = 364.25f;
    DaysInYearDialog dialog(state, nullptr);
    open(dialog);
    QLineEdit* days = box();
    EXPECT_EQ(days->text(), "364.25");
    days->setFocus();
    QTest::keyClick(days, Qt::Key_X); // a refused key leaves the box as it was
    EXPECT_EQ(days->text(), "364.25");
    QTest::keyClicks(days, "36a4.7521"); // the first key taken replaces the number
    EXPECT_EQ(days->text(), "364.75");
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), days);
    // Exit pressed by the program while the box still holds the new number takes it.
    exitButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.DaysInYear, 364.75f);
    EXPECT_DOUBLE_EQ(state.PeriodsPerYear1Week, double(364.75f) / 7);
}

TEST_F(DaysDialogFixture, EscapeDoesNotClose) {
    DaysInYearDialog dialog(state, nullptr);
    open(dialog);
    QTest::keyClick(option(1), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

// Pasted days keep their digits and one point, as typing them would.
TEST_F(DaysDialogFixture, PastedDaysGoThroughTheFilterOfTypedKeys) {
    DaysInYearDialog dialog(state, nullptr);
    open(dialog);
    choose(4);
    box()->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("364.5d"));
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), QStringLiteral("364.5"));
    QTest::keyClick(box(), Qt::Key_Tab);
    EXPECT_EQ(box()->text(), QStringLiteral("364.50"));
    EXPECT_FLOAT_EQ(state.DaysInYear, 364.5f);
}

} // namespace
