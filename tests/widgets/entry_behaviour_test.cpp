// The typing-and-accepting cycle driven as a user would: keys and focus changes on a small
// form with a principal box, an editable rate box, a term box with its limit, a choice box
// and a button.
#include "base/format_mask.h"
#include "base/messages.h"
#include "base/money.h"
#include "support/modal_helper.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A column of five controls wired the way a screen of the program would be: each text box gets an
// EntryBehaviour and the list gets a ChoiceBehaviour. The next controls run principal, rate, term,
// choice, button. The counters let a test see which operations ran.
class EntryForm : public QWidget {
public:
    explicit EntryForm(ProgramState& state) : m_state(state) {
        principal = new QLineEdit(this);
        rate = new QComboBox(this);
        rate->setEditable(true);
        rate->addItems({QStringLiteral("6.000"), QStringLiteral("7.500")});
        term = new QLineEdit(this);
        choice = new QComboBox(this);
        choice->addItems({QStringLiteral("Monthly"), QStringLiteral("Annual")});
        calc = new QPushButton(QStringLiteral("&Calc"), this);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(principal), static_cast<QWidget*>(rate),
                           static_cast<QWidget*>(term), static_cast<QWidget*>(choice),
                           static_cast<QWidget*>(calc)})
            layout->addWidget(w);

        // The input-changed operation shared by all four behaviours. The tests expect it once per
        // box, on the first change after the focus enters, and expect InputChanged to be false
        // again once the box is left.
        auto clear = [this] {
            ++clears;
            m_state.InputChanged = true;
        };
        principalEntry = new EntryBehaviour(state, principal, KeyFilter::Number);
        principalEntry->setNextControl(rate);
        principalEntry->setSelectAllOnFocus(true);
        principalEntry->setInputChangedOperation(clear);
        // Keeps the leading number of what was typed and shows it again with a dollar sign. For
        // example, "2500.5" becomes 2500.5 and is shown as "$2,500.50".
        principalEntry->setAcceptOperation([this] {
            ++accepts;
            m_state.LoanInputs.principal = float(LeadingNumber(principal->text()));
            principal->setText(QStringLiteral("$") +
                               FormatMask(m_state.LoanInputs.principal, Mask::Amount));
        });
        rateEntry = new EntryBehaviour(state, rate, KeyFilter::Number);
        rateEntry->setNextControl(term);
        rateEntry->setInputChangedOperation(clear);
        // The rate box is an editable combo box, so its text comes from currentText and goes back
        // through setEditText. For example, "1.2.3" is read as 1.2 and shown as "1.200%".
        rateEntry->setAcceptOperation([this] {
            ++accepts;
            m_state.LoanInputs.ratePercent = float(LeadingNumber(rate->currentText()));
            rate->setEditText(FormatMask(m_state.LoanInputs.ratePercent, Mask::Rate) + u'%');
        });
        termEntry = new EntryBehaviour(state, term, KeyFilter::Digits);
        termEntry->setNextControl(choice);
        termEntry->setInputChangedOperation(clear);
        // Runs when the term box is left. Above 40 it shows the message and puts 40 in the box. It
        // also marks the box edited, so that the accept operation still takes the 40, and raises
        // InputChanged again.
        termEntry->setLimitCheck([this] {
            if (LeadingNumber(term->text()) > 40) {
                ShowMessage(m_state, Msg::YearsLimit40, term);
                term->setText(QStringLiteral("40"));
                termEntry->markEdited();
                m_state.InputChanged = true;
            }
        });
        // Whole years with no sign, so "30" stays "30".
        termEntry->setAcceptOperation([this] {
            ++accepts;
            m_state.LoanInputs.years = float(LeadingNumber(term->text()));
            term->setText(FormatMask(m_state.LoanInputs.years, Mask::Whole));
        });
        // The list has no accept operation. Only its input-changed operation counts a pick.
        choiceEntry = new ChoiceBehaviour(state, choice);
        choiceEntry->setNextControl(calc);
        choiceEntry->setInputChangedOperation(clear);

        // The starting texts agree with LoanInputs, so a box left without typing shows and holds
        // the same values as before.
        principal->setText(QStringLiteral("$100,000.00"));
        rate->setEditText(QStringLiteral("6.125%"));
        term->setText(QStringLiteral("25"));
        m_state.LoanInputs = {100000, 6.125f, 25};
    }

    QLineEdit* principal;
    QComboBox* rate;
    QLineEdit* term;
    QComboBox* choice;
    QPushButton* calc;
    EntryBehaviour* principalEntry;
    EntryBehaviour* rateEntry;
    EntryBehaviour* termEntry;
    ChoiceBehaviour* choiceEntry;
    // Calls of the shared input-changed operation, across all four boxes.
    int clears = 0;
    // Calls of the accept operations of the three text boxes.
    int accepts = 0;

private:
    // Must outlive the form. The fixture declares the state before the form, so the form is
    // destroyed first.
    ProgramState& m_state;
};

class EntryFieldTest : public ::testing::Test {
protected:
    // Every test starts with the form shown, its window active and the focus in the principal box.
    void SetUp() override {
        // Counts beeps instead of sounding them. TearDown removes the hook, so a later test never
        // calls into a fixture that is gone.
        SetBeepHook([this] { ++beeps; });
        form = std::make_unique<EntryForm>(state);
        form->show();
        form->activateWindow();
        // Focus changes reach the boxes only while the form's window is the active one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        focus(form->principal);
    }
    void TearDown() override {
        form.reset();
        SetBeepHook(nullptr);
    }
    void focus(QWidget* w) {
        // Focus events need the window to be the active one again after a message box.
        QApplication::setActiveWindow(form.get());
        // A tab reason stands for moving in by keyboard; clickInto below uses the mouse reason
        // instead. processEvents delivers the focus-out and focus-in before the test goes on.
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Leaving a box means giving the focus to another control. That is what runs the left box's
    // limit check and accept operation.
    void leaveTo(QWidget* w) { focus(w); }

    ProgramState state;
    std::unique_ptr<EntryForm> form;
    int beeps = 0;
};

// "ab" is refused by the number filter: two beeps, and neither the text nor the flag changes. Then
// "2500.5" replaces the text and counts one clear for all six keys. Leaving accepts it as
// $2,500.50. Finally an X refused by the term box leaves "25" and 25 years.
TEST_F(EntryFieldTest, RefusedKeysBeepAndLeaveTheBoxAsItWas) {
    QTest::keyClicks(form->principal, QStringLiteral("ab"));
    EXPECT_EQ(form->principal->text(), QStringLiteral("$100,000.00"));
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(form->clears, 0);
    EXPECT_FALSE(state.InputChanged);

    // The first key the box takes still replaces its text.
    QTest::keyClicks(form->principal, QStringLiteral("2500.5"));
    EXPECT_EQ(form->clears, 1);
    leaveTo(form->calc);
    EXPECT_EQ(form->accepts, 1);
    EXPECT_FLOAT_EQ(state.LoanInputs.principal, 2500.5f);
    EXPECT_EQ(form->principal->text(), QStringLiteral("$2,500.50"));
    EXPECT_FALSE(state.InputChanged);

    // Left without a key it took, the box keeps its value.
    focus(form->term);
    QTest::keyClick(form->term, Qt::Key_X);
    leaveTo(form->calc);
    EXPECT_EQ(form->term->text(), QStringLiteral("25"));
    EXPECT_FLOAT_EQ(state.LoanInputs.years, 25.0f);
}

// Each box replaces its text with the first key typed after the focus enters it, whatever
// was changed elsewhere before (a pick in a list sets InputChanged for the whole screen) and
// however the focus came: a value typed is never added to the one shown. Only the focus
// coming back to a box it never left lets typing go on.
TEST_F(EntryFieldTest, FirstKeyAfterTheFocusEntersReplacesTheTextWhateverChangedBefore) {
    // A Down key in the list changes its pick, which runs the shared operation and raises
    // InputChanged for the screen.
    auto pickInTheList = [this] {
        focus(form->choice);
        QTest::keyClick(form->choice, Qt::Key_Down);
        ASSERT_EQ(state.InputChanged, 1);
    };
    // A click places the cursor inside the text and selects nothing.
    auto clickInto = [this](QWidget* box) {
        QApplication::setActiveWindow(form.get());
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QLineEdit* edit = box == form->rate ? form->rate->lineEdit() : static_cast<QLineEdit*>(box);
        edit->setCursorPosition(2);
    };
    // Sends the focus-out and focus-in that switching away and back would bring, without the focus
    // ever moving to another control.
    auto backFromAnotherApplication = [](QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box, &in);
    };
    // Catches the message box of the case that shows one, so the case does not stop on it.
    ModalWatcher watcher;
    struct Case {
        const char* name;
        std::function<QWidget*()> enter; // brings the focus into a box and returns it
        const char* keys;
        const char* shown; // after leaving
    };
    // For example, in the term case the cursor sits inside "25" at position 2, and "30" still
    // shows "30", not "2530". In the last case the first key "1" replaces "25" and the "2" typed
    // after coming back is added, giving "12".
    const Case cases[] = {
        {"rate clicked into after a list pick",
         [&] {
             pickInTheList();
             clickInto(form->rate);
             return form->rate;
         },
         "6.5", "6.500%"},
        {"term clicked into after a list pick",
         [&] {
             pickInTheList();
             clickInto(form->term);
             return form->term;
         },
         "30", "30"},
        {"principal clicked into after a change in another box",
         [&] {
             focus(form->term);
             QTest::keyClick(form->term, Qt::Key_Delete);
             clickInto(form->principal);
             return form->principal;
         },
         "75", "$75.00"},
        {"rate after a pick from its own list",
         [&] {
             focus(form->rate);
             QTest::keyClick(form->rate, Qt::Key_Down);
             return form->rate;
         },
         "8", "8.000%"},
        {"term entered while a message box was up",
         [&] {
             const qsizetype messages = watcher.seen().size();
             focus(form->rate);
             QTest::keyClicks(form->rate, QStringLiteral("9"));
             // Replaces the rate's limit check with one that always shows a message. The Tab that
             // leaves the rate box therefore brings up exactly one box.
             form->rateEntry->setLimitCheck(
                 [this] { ShowMessage(state, Msg::YearsLimit40, form->rate); });
             QTest::keyClick(form->rate, Qt::Key_Tab);
             EXPECT_EQ(watcher.seen().size(), messages + 1);
             // The window comes back when the message closes; the term box gets the focus
             // only then.
             QApplication::setActiveWindow(form.get());
             QCoreApplication::processEvents();
             return form->term;
         },
         "30", "30"},
        {"term back from another application goes on typing",
         [&] {
             clickInto(form->term);
             QTest::keyClicks(form->term, QStringLiteral("1"));
             backFromAnotherApplication(form->term);
             return form->term;
         },
         "2", "12"},
    };
    // Each case gets a new form, so the state of a box from an earlier case, or the rate's
    // replaced limit check, never carries over. InputChanged is cleared by hand because the state
    // is shared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<EntryForm>(state);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        state.InputChanged = false;
        QWidget* box = c.enter();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
        leaveTo(form->calc);
        // The rate box is a combo box, so its text is read another way than the line edits' text.
        const QString shown =
            box == form->rate ? form->rate->currentText() : static_cast<QLineEdit*>(box)->text();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_FALSE(state.InputChanged);
    }
}

// Passing through each box without typing runs neither an input-changed nor an accept operation,
// and every text stays as it was.
TEST_F(EntryFieldTest, TabbingThroughWithoutTypingChangesNothing) {
    for (QWidget* w : {static_cast<QWidget*>(form->rate), static_cast<QWidget*>(form->term),
                       static_cast<QWidget*>(form->choice), static_cast<QWidget*>(form->calc)})
        leaveTo(w);
    EXPECT_EQ(form->principal->text(), QStringLiteral("$100,000.00"));
    EXPECT_EQ(form->rate->currentText(), QStringLiteral("6.125%"));
    EXPECT_EQ(form->term->text(), QStringLiteral("25"));
    EXPECT_EQ(form->clears, 0);
    EXPECT_EQ(form->accepts, 0);
}

// The box shows all that was typed. Only the accept operation reads just up to the second point,
// so 1.2 is stored.
TEST_F(EntryFieldTest, RateBoxOfAComboBoxReadsUpToTheSecondPoint) {
    focus(form->rate);
    QTest::keyClicks(form->rate, QStringLiteral("1.2.3"));
    EXPECT_EQ(form->rate->currentText(), QStringLiteral("1.2.3"));
    QTest::keyClick(form->rate, Qt::Key_Return); // Enter moves on, which accepts
    EXPECT_TRUE(form->term->hasFocus());
    EXPECT_FLOAT_EQ(state.LoanInputs.ratePercent, 1.2f);
    EXPECT_EQ(form->rate->currentText(), QStringLiteral("1.200%"));
    EXPECT_EQ(form->rate->count(), 2); // Enter never adds to the list
}

// With the cursor at the end of "25", the first Backspace empties the box instead of deleting the
// 5. Later ones delete one character, so "30" becomes "3".
TEST_F(EntryFieldTest, BackspaceAsFirstKeyEmptiesTheWholeBox) {
    focus(form->term);
    form->term->end(false);
    QTest::keyClick(form->term, Qt::Key_Backspace);
    EXPECT_EQ(form->term->text(), QString());
    QTest::keyClicks(form->term, QStringLiteral("30"));
    QTest::keyClick(form->term, Qt::Key_Backspace); // later ones delete one character
    EXPECT_EQ(form->term->text(), QStringLiteral("3"));
}

// Four refused combinations give four beeps. Ctrl+A selects "25" without a beep.
TEST_F(EntryFieldTest, AltOrMetaKeysThatNoButtonTookBeepAndChangeNothing) {
    // A text box would insert their character; they are not typing, so they neither go into
    // the box nor empty an accepted one. The Ctrl editing commands still work.
    focus(form->term);
    QTest::keyClick(form->term, Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(form->term, Qt::Key_5, Qt::AltModifier);
    QTest::keyClick(form->term, Qt::Key_W, Qt::MetaModifier);
    QTest::keyClick(form->term, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(form->term->text(), QStringLiteral("25"));
    EXPECT_EQ(beeps, 4);
    EXPECT_EQ(form->clears, 0);
    EXPECT_FALSE(state.InputChanged);
    QTest::keyClick(form->term, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form->term->selectedText(), QStringLiteral("25"));
    EXPECT_EQ(beeps, 4);
    // Ctrl with a key of the number pad types its character, so it is filtered.
    QTest::keyClick(form->term, Qt::Key_3);
    // After "3" replaced the selected text, the keypad minus with Ctrl beeps a fifth time and
    // leaves "3".
    QTest::keyClick(form->term, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(form->term->text(), QStringLiteral("3"));
    EXPECT_EQ(beeps, 5);
}

TEST_F(EntryFieldTest, AccessKeyOfAButtonLeavesTheBoxBeforeItPressesTheButton) {
    // Records the accept count at the moment the button fires. -1 means it never fired.
    int acceptsAtPress = -1;
    QObject::connect(form->calc, &QPushButton::clicked, [&] { acceptsAtPress = form->accepts; });
    QTest::keyClicks(form->principal, QStringLiteral("2500"));
    QTest::keyClick(form->principal, Qt::Key_C, Qt::AltModifier);
    // The click may come only after events are processed, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return acceptsAtPress >= 0; }));
    EXPECT_EQ(acceptsAtPress, 1);
    EXPECT_FLOAT_EQ(state.LoanInputs.principal, 2500.0f);
    EXPECT_TRUE(form->calc->hasFocus());

    // A box whose leaving takes the focus back (an entry it refuses) keeps the button up.
    acceptsAtPress = -1;
    // This limit check takes the focus back into the term box. That stands for a box that refuses
    // what was typed, and the button must then neither go down nor fire.
    form->termEntry->setLimitCheck([this] { form->term->setFocus(); });
    focus(form->term);
    QTest::keyClicks(form->term, QStringLiteral("7"));
    QTest::keyClick(form->term, Qt::Key_C, Qt::AltModifier);
    // A pressed access key puts its button down at once; this one stays up.
    EXPECT_FALSE(form->calc->isDown());
    QCoreApplication::processEvents();
    EXPECT_EQ(acceptsAtPress, -1);
    EXPECT_TRUE(form->term->hasFocus());
}

// Enter with a next control moves the focus on without counting a change.
TEST_F(EntryFieldTest, EnterMovesOnOrIsDiscardedWithoutANextControl) {
    QTest::keyClick(form->principal, Qt::Key_Enter);
    EXPECT_TRUE(form->rate->hasFocus());
    EXPECT_EQ(form->clears, 0);

    // With no next control, Return does nothing: the focus and the text stay put.
    form->principalEntry->setNextControl(nullptr);
    focus(form->principal);
    QTest::keyClick(form->principal, Qt::Key_Return);
    EXPECT_TRUE(form->principal->hasFocus());
    EXPECT_EQ(form->principal->text(), QStringLiteral("$100,000.00"));
}

// Delete at the start of "25" leaves "5" and counts as the first change. Leaving then accepts 5
// years.
TEST_F(EntryFieldTest, DeleteKeyMarksAChangeThatLeavingAccepts) {
    focus(form->term);
    form->term->home(false);
    QTest::keyClick(form->term, Qt::Key_Delete);
    EXPECT_EQ(form->term->text(), QStringLiteral("5"));
    EXPECT_EQ(form->clears, 1);
    leaveTo(form->calc);
    EXPECT_FLOAT_EQ(state.LoanInputs.years, 5.0f);
}

// "45" goes past the limit of 40. Leaving brings exactly one message, and 40 is then stored and
// shown.
TEST_F(EntryFieldTest, TermAboveTheLimitShowsOneMessageAndAcceptsTheLimit) {
    ModalWatcher watcher;
    focus(form->term);
    QTest::keyClicks(form->term, QStringLiteral("45"));
    leaveTo(form->choice);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.seen().isEmpty(); }));
    EXPECT_EQ(watcher.texts(), QStringList{QStringLiteral("Wrong entry, 40 Years limit.")});
    EXPECT_FLOAT_EQ(state.LoanInputs.years, 40.0f);
    EXPECT_EQ(form->term->text(), QStringLiteral("40"));
    EXPECT_FALSE(state.InputChanged);
}

// A pick in the list leaves a change pending for the screen. The principal box, entered and left
// without a key, still keeps 100000 and its formatted text.
TEST_F(EntryFieldTest, BoxNotTypedIntoKeepsItsValueWhenAnotherChangeIsPending) {
    focus(form->choice);
    QTest::keyClick(form->choice, Qt::Key_Down); // a pick from the list
    EXPECT_EQ(form->choice->currentIndex(), 1);
    EXPECT_EQ(form->clears, 1);
    EXPECT_TRUE(state.InputChanged);
    focus(form->principal);
    leaveTo(form->calc);
    EXPECT_FLOAT_EQ(state.LoanInputs.principal, 100000.0f);
    EXPECT_EQ(form->principal->text(), QStringLiteral("$100,000.00"));
    EXPECT_FALSE(state.InputChanged);
}

// The letter is refused with one beep and the pick stays at index 0, while the test still counts
// one clear. Return then moves on to the button.
TEST_F(EntryFieldTest, ChoiceBoxRefusesTypingAndEnterMovesOn) {
    focus(form->choice);
    QTest::keyClick(form->choice, Qt::Key_A);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(form->clears, 1);
    EXPECT_EQ(form->choice->currentIndex(), 0);
    QTest::keyClick(form->choice, Qt::Key_Return);
    EXPECT_TRUE(form->calc->hasFocus());
}

// A behaviour given no input-changed operation still lets the first key replace "365.00" with "4"
// and raise the flag. The form's counter stays at 0 because the form's operation is not attached
// to this box.
TEST_F(EntryFieldTest, WithoutAnInputChangedOperationTheFirstKeyOnlySetsTheFlag) {
    auto* box = new QLineEdit(QStringLiteral("365.00"), form.get());
    new EntryBehaviour(state, box, KeyFilter::Number);
    box->show();
    focus(box);
    QTest::keyClick(box, Qt::Key_4);
    EXPECT_EQ(box->text(), QStringLiteral("4"));
    EXPECT_TRUE(state.InputChanged);
    EXPECT_EQ(form->clears, 0);
}

// Text that comes in other than by typed keys (pasted, dropped) goes through the filter the
// keys go through: digits, and in a number box one point; a change beyond the box's limits
// is taken back. Each refusal beeps once.
TEST_F(EntryFieldTest, PastedTextKeepsWhatTypingWouldAndStaysWithinTheLimits) {
    // Gives the principal box the amount limits, so the last two cases are taken back whole and
    // the text reverts to "$100,000.00".
    form->principalEntry->setEntryLimit(kAmountEntryMaxChars, kAmountEntryLimit);
    ModalWatcher watcher; // the term's limit answers 125 and 2545 years
    struct Case {
        const char* name;
        QWidget* box;
        const char* clipboard;
        const char* shown;
        int beeps;
    };
    const Case cases[] = {
        {"a fraction into a digits box", form->term, "12.5", "125", 1},
        {"blanks into a digits box", form->term, " 3 0 ", "30", 1},
        {"a formatted amount", form->principal, "$1,234.50", "1234.50", 1},
        {"one point of several", form->principal, "1.2.3", "1.23", 1},
        {"a rate with its sign", form->rate, "7.25%", "7.25", 1},
        {"plain digits", form->principal, "2500", "2500", 0},
        {"a billion", form->principal, "1000000000", "$100,000.00", 1},
        {"more than 13 characters", form->principal, "1234.567890123", "$100,000.00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same principal text and a fresh flag and beep count, since
        // earlier cases change them.
        form->principal->setText(QStringLiteral("$100,000.00"));
        state.InputChanged = false;
        beeps = 0;
        focus(c.box);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        // Select all, then paste, so the clipboard text replaces the whole box. For example,
        // "$1,234.50" keeps "1234.50" with one beep for the paste, although two characters were
        // left out.
        QTest::keyClick(c.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        const QString shown = c.box == form->rate ? form->rate->currentText()
                                                  : static_cast<QLineEdit*>(c.box)->text();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(beeps, c.beeps);
        // Leaving runs the box's accept and limit check before the next case.
        focus(form->calc);
    }

    // Pasted into a number that has its point, the pasted point is left out.
    focus(form->principal);
    QTest::keyClicks(form->principal, QStringLiteral("1.5"));
    form->principal->home(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
    QTest::keyClick(form->principal, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->principal->text(), QStringLiteral("251.5"));

    // Dropped text is filtered the same way.
    focus(form->term);
    // "4.5x" dropped at the right end of "25" is filtered to "45", giving "2545".
    form->term->setText(QStringLiteral("25"));
    QMimeData dropped;
    dropped.setText(QStringLiteral("4.5x"));
    const QPoint end(form->term->width() - 4, form->term->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->term, &enter);
    // The drag-enter event goes first, so the box takes the drop.
    QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->term, &drop);
    EXPECT_EQ(form->term->text(), QStringLiteral("2545"));
}

// Each filter returns the key it admits, or 0 and a beep. Backspace (8) and Delete (127) pass both
// filters, and the point passes only the number filter. The table has 8 refusals for digits and 7
// for numbers, so 15 beeps are expected.
TEST(KeyFilters, AdmitDigitsControlKeysAndForNumbersThePoint) {
    int beeps = 0;
    SetBeepHook([&] { ++beeps; });
    struct Case {
        int key, digits, number;
    };
    const Case cases[] = {{'0', '0', '0'}, {'9', '9', '9'}, {8, 8, 8},   {127, 127, 127},
                          {'.', 0, '.'},   {',', 0, 0},     {'-', 0, 0}, {'a', 0, 0},
                          {' ', 0, 0},     {13, 0, 0},      {'/', 0, 0}, {':', 0, 0}};
    int refused = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(DigitKeyFilter(c.key), c.digits) << c.key;
        EXPECT_EQ(NumberKeyFilter(c.key), c.number) << c.key;
        refused += (c.digits == 0) + (c.number == 0);
    }
    EXPECT_EQ(beeps, refused);
    SetBeepHook(nullptr);
}

} // namespace
