#pragma once
// The loan inputs the tables and comparison screens share: the principal box, the rate and
// term boxes with their lists, and the compounding and payment-frequency lists. Made, wired,
// filled as a screen opens and shown from an opened file in one place; each screen lays the
// boxes out beside captions of its own. Widgets and ProgramState only.

#include "base/program_state.h"

#include <functional>

class EntryBehaviour;
class QComboBox;
class QLineEdit;
class QWidget;

// How the term is typed and shown: in years, or in months while LoanInputs holds years.
enum class TermUnit { Years, Months };

// What the screen does with its loan inputs. An accepted principal and rate are kept in
// LoanInputs and shown formatted; the rate right-aligned in `rateWidth` characters before
// its percent sign.
struct LoanInputOperations {
    std::function<void()> changed; // any of them changed
    int rateWidth;
    std::function<void()> acceptTerm;
    std::function<void()> checkTerm;  // the term's limit check, at every leaving
    std::function<void()> termPicked; // a term picked from the list, after `changed`
};

class LoanInputPanel {
public:
    // Makes the five boxes as children of `screen`, named principalBox, rateBox, termBox,
    // compoundingBox and frequencyBox.
    LoanInputPanel(ProgramState& state, QWidget* screen, TermUnit unit);

    // Entry behaviour on the boxes (amounts limited as every amount box), choice behaviour on
    // the lists, and no completion from the lists in the rate and term boxes, so that typed
    // digits stay as typed. Each box leads on to the next, the last to `after`.
    void wire(QWidget* after, const LoanInputOperations& operations);

    // Fills the lists and shows the loan of LoanInputs as a screen opens with it: the rate
    // right-aligned in `rateWidth` characters before its percent sign, the compounding the
    // personal default, monthly payments.
    void showOpeningLoan(int rateWidth);
    // Shows the loan of LoanInputs and the two choice texts of an opened file; `rateText` is
    // the rate as the screen formats it, right-aligned in `rateWidth` characters (an opened
    // file's rate one column narrower than a typed one) before its percent sign.
    static constexpr int kOpenedRateWidth = 14;
    void showLoan(const QString& rateText, const QString& compoundingText,
                  const QString& frequencyText, int rateWidth = kOpenedRateWidth);

    // When the typed term exceeds `limit`, says so with `message`, puts the limit in the box
    // and returns true.
    bool capTerm(float limit, int16_t message);
    // Keeps the typed term in LoanInputs, in years, and shows it formatted.
    void acceptTerm();
    // The term box's behaviour, for a limit put in that must be accepted.
    EntryBehaviour& termEntry() { return *m_termEntry; }

    QLineEdit* const principal;
    QComboBox* const rate;
    QComboBox* const term;
    QComboBox* const compounding;
    QComboBox* const frequency;

private:
    float shownTerm() const;

    ProgramState& m_state;
    QWidget* m_screen;
    TermUnit m_unit;
    EntryBehaviour* m_termEntry = nullptr;
};

// Fills a compounding list with every choice and selects the personal default, monthly when
// the default is none of the others.
void FillCompoundingList(QComboBox* box, int defaultCompounding);

// When the number typed in `box` exceeds `limit`, says so with `message`, puts the limit in
// the box and returns true: the term limits of the screens.
bool CapTypedNumber(ProgramState& state, QWidget* screen, QLineEdit* box, double limit,
                    int16_t message);
