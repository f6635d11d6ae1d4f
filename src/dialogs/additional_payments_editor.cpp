/*
 * Runs the modal editor for the additional payment of each year and the month those payments fall
 * in. The grid cells and the month options are read from and written through the PrePayEditor
 * model, so the constructor opens that model before the month is ticked or the grid is filled.
 * Keys in the grid go to onGridKey, which passes each typed character to the model and turns the
 * model's outcome into a beep, a redrawn amount cell or a move down one row. Month clicks and cell
 * moves go straight to the model, and OK and Erase all both finish the model's work and close the
 * dialog as accepted.
 */
#include "dialogs/additional_payments_editor.h"

#include "widgets/ms_grid.h"
#include "widgets/screen_parts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kTopTwips = 675;
constexpr int kLeftTwips = 3485;
constexpr int kWidthTwips = 3165;
constexpr int kHeightTwips = 5640;
constexpr int kHeadingHeightTwips = 460;
constexpr int kYearWidening = 200;
constexpr int kAmountWidening = 460;

} // namespace

// The model is opened first because setUpGrid takes its row count, cell texts and current cell
// from it.
AdditionalPaymentsEditor::AdditionalPaymentsEditor(ProgramState& state, QWidget* parent)
    : FixedDialog(parent), m_state(state), m_editor(state) {
    setObjectName(QStringLiteral("AdditionalPaymentsEditor"));
    setWindowTitle(QStringLiteral("Additional Payments"));
    buildControls();

    m_editor.open();
    // setChecked does not emit QButtonGroup::idClicked, so the next line tells the model the
    // stored month itself. The same index picks the radio button and goes to the model.
    monthOptions[std::size_t(PrePayMonthOption(m_state.PrePayMonth))]->setChecked(true);
    onMonthChosen(PrePayMonthOption(m_state.PrePayMonth));
    setUpGrid();

    // Position and size are given in twips; the constants above are used only here and in
    // setUpGrid.
    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);
}

void AdditionalPaymentsEditor::buildControls() {
    amountsGrid = new MsGrid(this);
    amountsGrid->setObjectName(QStringLiteral("amountsGrid"));
    SetReaderName(amountsGrid, windowTitle());

    monthGroup = new QGroupBox(this);
    monthGroup->setObjectName(QStringLiteral("monthGroup"));
    monthCaption = new QLabel(QStringLiteral(" Apply to   Month"), monthGroup);
    monthCaption->setObjectName(QStringLiteral("monthCaption"));
    monthCaption->setFrameShape(QFrame::Box);
    monthCaption->setWordWrap(true);
    auto* months = new QVBoxLayout(monthGroup);
    months->setContentsMargins(4, 4, 4, 4);
    months->setSpacing(0);
    months->addWidget(monthCaption);
    // Button ids are 0 to 11 and match the indexes of monthOptions, so idClicked hands
    // onMonthChosen the same index the constructor uses. The group is exclusive, so only one month
    // is ticked at a time.
    m_months = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        // " 1" to " 9", then "10" to "12": one-digit months carry a blank in front.
        const QString caption = i < 9 ? QStringLiteral(" %1").arg(i + 1) : QString::number(i + 1);
        auto* option = new QRadioButton(caption, monthGroup);
        // Object names are zero-based: the option captioned " 1" is named "monthOptions(0)".
        option->setObjectName(QStringLiteral("monthOptions(%1)").arg(i));
        monthOptions[std::size_t(i)] = option;
        m_months->addButton(option, i);
        months->addWidget(option);
    }
    months->addStretch();

    blankBox = new QLabel(this);
    blankBox->setObjectName(QStringLiteral("blankBox"));
    blankBox->setFrameShape(QFrame::Box);
    blankBox->setEnabled(false);
    okButton = makeButton(QStringLiteral("&OK"), QStringLiteral("okButton"));
    eraseAllButton = makeButton(QStringLiteral("&Erase all"), QStringLiteral("eraseAllButton"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(amountsGrid, 0, 0);
    layout->addWidget(monthGroup, 0, 1);
    // The disabled label lies behind the buttons as their background strip.
    layout->addWidget(blankBox, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addWidget(okButton);
    buttons->addStretch();
    buttons->addWidget(eraseAllButton);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);

    connect(okButton, &QPushButton::clicked, this, &AdditionalPaymentsEditor::onOk);
    connect(eraseAllButton, &QPushButton::clicked, this, &AdditionalPaymentsEditor::onEraseAll);
    connect(m_months, &QButtonGroup::idClicked, this, &AdditionalPaymentsEditor::onMonthChosen);
    connect(amountsGrid, &MsGrid::currentCellMoved, this, &AdditionalPaymentsEditor::onCellChanged);
    connect(amountsGrid, &MsGrid::gotFocus, this, &AdditionalPaymentsEditor::onGridFocused);
    // The reason focus left the grid is kept in m_gridFocus, which onGridFocused consults when
    // focus comes back.
    connect(amountsGrid, &MsGrid::lostFocus, this,
            [this](Qt::FocusReason reason) { m_gridFocus.focusOut(reason); });
    // Returning true from onGridKey consumes the key; returning false leaves it to the grid's own
    // handling.
    amountsGrid->setKeyPressHandler([this](QKeyEvent& e) { return onGridKey(e); });
    setTabOrder(amountsGrid, okButton);
    setTabOrder(okButton, eraseAllButton);
}

void AdditionalPaymentsEditor::setUpGrid() {
    // Row 0 is the heading row. Rows 1 to PrePayYears get a year and an amount, and the fixed
    // first column holds the years.
    const int rows = m_editor.gridRows();
    amountsGrid->setCols(2);
    amountsGrid->setRows(rows);
    amountsGrid->setFixedCols(1);
    amountsGrid->setRowHeightTwips(0, kHeadingHeightTwips);
    amountsGrid->setColWidthTwips(kPrePayYearColumn, MsGrid::kDefaultColWidthTwips + kYearWidening);
    amountsGrid->setColWidthTwips(kPrePayAmountColumn,
                                  MsGrid::kDefaultColWidthTwips + kAmountWidening);
    amountsGrid->setColAlignment(kPrePayAmountColumn, Qt::AlignRight);
    amountsGrid->setFixedAlignment(kPrePayYearColumn, Qt::AlignCenter);
    amountsGrid->setFixedAlignment(kPrePayAmountColumn, Qt::AlignCenter);
    amountsGrid->setText(0, kPrePayYearColumn, QStringLiteral("Year Number"));
    amountsGrid->setText(0, kPrePayAmountColumn, QStringLiteral("Amount of Payment"));
    {
        MsGrid::Batch batch(*amountsGrid);
        for (int j = 1; j <= m_state.PrePayYears; ++j) {
            amountsGrid->setText(j, kPrePayYearColumn, m_editor.yearText(j));
            amountsGrid->setText(j, kPrePayAmountColumn, m_editor.amountText(j));
        }
    }
    // The grid's width follows its columns so that both show whole.
    const int width = amountsGrid->colWidthPixels(0) + amountsGrid->colWidthPixels(1) + 24;
    amountsGrid->setMinimumWidth(width);
    // The current cell comes from the model, so the grid opens on the cell the model is editing.
    amountsGrid->setCurrent(m_editor.editRow(), m_editor.editColumn());
}

void AdditionalPaymentsEditor::onMonthChosen(int index) {
    m_editor.chooseMonth(index);
}

void AdditionalPaymentsEditor::onCellChanged(int row, int col) {
    m_editor.moveTo(row, col);
}

void AdditionalPaymentsEditor::onGridFocused(Qt::FocusReason reason) {
    // Focus may return to a different cell than the one the model edits, so the model's cell is
    // made current again first.
    amountsGrid->setCurrent(m_editor.editRow(), m_editor.editColumn());
    // The first key after the focus enters the grid starts a new amount in the current cell,
    // as in every box, instead of adding to the one typed before the grid was left.
    if (m_gridFocus.focusIn(reason))
        m_editor.moveTo(m_editor.editRow(), m_editor.editColumn());
}

void AdditionalPaymentsEditor::showAmount(int row) {
    amountsGrid->setText(row, kPrePayAmountColumn, m_editor.amountText(row));
}

bool AdditionalPaymentsEditor::onGridKey(QKeyEvent& event) {
    using Outcome = PrePayEditor::KeyOutcome;
    // Pasted text goes to the model as a whole. A leftOut result beeps, even when part of the text
    // was taken and shown.
    if (event.matches(QKeySequence::Paste)) {
        const PrePayEditor::TextOutcome pasted =
            m_editor.typeText(QGuiApplication::clipboard()->text());
        if (pasted.amountShown)
            showAmount(m_editor.editRow());
        if (pasted.leftOut)
            Beep();
        return true;
    }
    Outcome outcome;
    switch (event.key()) {
    case Qt::Key_Delete: outcome = m_editor.deleteKey(); break;
    // Backspace and Enter reach the model as the characters '\b' and '\r', the same path as typed
    // text.
    case Qt::Key_Backspace: outcome = m_editor.typeCharacter(u'\b'); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: outcome = m_editor.typeCharacter(u'\r'); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // Tab, Backtab and Escape are not consumed, so focus can move on and the dialog can react to
    // Escape.
    case Qt::Key_Escape: return false;
    default:
        // Keys that type nothing (arrows, pages, modifiers) move about the grid as usual.
        if (event.text().isEmpty())
            return false;
        // An Alt or Meta combination that no access key took is no typing: it must not
        // become an amount, so it only beeps, as in the entry boxes.
        if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
            outcome = Outcome::Refused;
            break;
        }
        // The outcome is the last non-Nothing one, and typing stops at the first refused
        // character. For the text "12", both characters return AmountShown, so the cell is redrawn
        // only once.
        outcome = Outcome::Nothing;
        for (QChar c : event.text()) {
            const Outcome one = m_editor.typeCharacter(c);
            if (one != Outcome::Nothing)
                outcome = one;
            if (one == Outcome::Refused)
                break;
        }
        break;
    }
    switch (outcome) {
    case Outcome::Nothing: break;
    case Outcome::Refused: Beep(); break;
    case Outcome::AmountShown: showAmount(m_editor.editRow()); break;
    // The row only moves down if a next row exists. With 11 rows (a heading plus 10 years) and
    // editRow 10, the test is 11 < 11, which fails, so the cell stays on the last year.
    case Outcome::MoveDown:
        if (m_editor.editRow() + 1 < amountsGrid->rows())
            amountsGrid->setCurrent(m_editor.editRow() + 1, m_editor.editColumn());
        break;
    }
    // Every key that got this far is consumed, including refused ones, so the grid never acts on
    // it a second time.
    return true;
}

void AdditionalPaymentsEditor::onOk() {
    // The model's accept comes before the dialog's accept, so the program state is updated by the
    // time the calling screen reads it.
    m_editor.accept();
    accept();
}

void AdditionalPaymentsEditor::onEraseAll() {
    // Erase all closes the dialog as accepted too, not rejected.
    m_editor.eraseAll();
    accept();
}
