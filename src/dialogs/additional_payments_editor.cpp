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

AdditionalPaymentsEditor::AdditionalPaymentsEditor(ProgramState& state, QWidget* parent)
    : FixedDialog(parent), m_state(state), m_editor(state) {
    setObjectName(QStringLiteral("AdditionalPaymentsEditor"));
    setWindowTitle(QStringLiteral("Additional Payments"));
    buildControls();

    m_editor.open();
    InMth[std::size_t(PrePayMonthOption(m_state.PrePayMonth))]->setChecked(true);
    InMth_Click(PrePayMonthOption(m_state.PrePayMonth));
    setUpGrid();

    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);
}

void AdditionalPaymentsEditor::buildControls() {
    PGrid = new MsGrid(this);
    PGrid->setObjectName(QStringLiteral("PGrid"));
    SetReaderName(PGrid, windowTitle());

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2 = new QLabel(QStringLiteral(" Apply to   Month"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setWordWrap(true);
    auto* months = new QVBoxLayout(Frame1);
    months->setContentsMargins(4, 4, 4, 4);
    months->setSpacing(0);
    months->addWidget(Label2);
    m_months = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        // " 1" to " 9", then "10" to "12": one-digit months carry a blank in front.
        const QString caption = i < 9 ? QStringLiteral(" %1").arg(i + 1) : QString::number(i + 1);
        auto* option = new QRadioButton(caption, Frame1);
        option->setObjectName(QStringLiteral("InMth(%1)").arg(i));
        InMth[std::size_t(i)] = option;
        m_months->addButton(option, i);
        months->addWidget(option);
    }
    months->addStretch();

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setEnabled(false);
    UsePrePay = makeButton(QStringLiteral("&OK"), QStringLiteral("UsePrePay"));
    DoNotUse = makeButton(QStringLiteral("&Erase all"), QStringLiteral("DoNotUse"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PGrid, 0, 0);
    layout->addWidget(Frame1, 0, 1);
    // The disabled label lies behind the buttons as their background strip.
    layout->addWidget(Label1, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addWidget(UsePrePay);
    buttons->addStretch();
    buttons->addWidget(DoNotUse);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);

    connect(UsePrePay, &QPushButton::clicked, this, &AdditionalPaymentsEditor::UsePrePay_Click);
    connect(DoNotUse, &QPushButton::clicked, this, &AdditionalPaymentsEditor::DoNotUse_Click);
    connect(m_months, &QButtonGroup::idClicked, this, &AdditionalPaymentsEditor::InMth_Click);
    connect(PGrid, &MsGrid::currentCellMoved, this, &AdditionalPaymentsEditor::PGrid_RowColChange);
    connect(PGrid, &MsGrid::gotFocus, this, &AdditionalPaymentsEditor::PGrid_GotFocus);
    connect(PGrid, &MsGrid::lostFocus, this,
            [this](Qt::FocusReason reason) { m_gridFocus.focusOut(reason); });
    PGrid->setKeyPressHandler([this](QKeyEvent& e) { return PGrid_KeyPress(e); });
    setTabOrder(PGrid, UsePrePay);
    setTabOrder(UsePrePay, DoNotUse);
}

void AdditionalPaymentsEditor::setUpGrid() {
    const int rows = m_editor.gridRows();
    PGrid->setCols(2);
    PGrid->setRows(rows);
    PGrid->setFixedCols(1);
    PGrid->setRowHeightTwips(0, kHeadingHeightTwips);
    PGrid->setColWidthTwips(kPrePayYearColumn, MsGrid::kDefaultColWidthTwips + kYearWidening);
    PGrid->setColWidthTwips(kPrePayAmountColumn, MsGrid::kDefaultColWidthTwips + kAmountWidening);
    PGrid->setColAlignment(kPrePayAmountColumn, Qt::AlignRight);
    PGrid->setFixedAlignment(kPrePayYearColumn, Qt::AlignCenter);
    PGrid->setFixedAlignment(kPrePayAmountColumn, Qt::AlignCenter);
    PGrid->setText(0, kPrePayYearColumn, QStringLiteral("Year Number"));
    PGrid->setText(0, kPrePayAmountColumn, QStringLiteral("Amount of Payment"));
    {
        MsGrid::Batch batch(*PGrid);
        for (int j = 1; j <= m_state.PrePayYears; ++j) {
            PGrid->setText(j, kPrePayYearColumn, m_editor.yearText(j));
            PGrid->setText(j, kPrePayAmountColumn, m_editor.amountText(j));
        }
    }
    // The grid's width follows its columns so that both show whole.
    const int width = PGrid->colWidthPixels(0) + PGrid->colWidthPixels(1) + 24;
    PGrid->setMinimumWidth(width);
    PGrid->setCurrent(m_editor.editRow(), m_editor.editColumn());
}

void AdditionalPaymentsEditor::InMth_Click(int index) {
    m_editor.chooseMonth(index);
}

void AdditionalPaymentsEditor::PGrid_RowColChange(int row, int col) {
    m_editor.moveTo(row, col);
}

void AdditionalPaymentsEditor::PGrid_GotFocus(Qt::FocusReason reason) {
    PGrid->setCurrent(m_editor.editRow(), m_editor.editColumn());
    // The first key after the focus enters the grid starts a new amount in the current cell,
    // as in every box, instead of adding to the one typed before the grid was left.
    if (m_gridFocus.focusIn(reason))
        m_editor.moveTo(m_editor.editRow(), m_editor.editColumn());
}

void AdditionalPaymentsEditor::showAmount(int row) {
    PGrid->setText(row, kPrePayAmountColumn, m_editor.amountText(row));
}

bool AdditionalPaymentsEditor::PGrid_KeyPress(QKeyEvent& event) {
    using Outcome = PrePayEditor::KeyOutcome;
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
    case Qt::Key_Backspace: outcome = m_editor.typeCharacter(u'\b'); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: outcome = m_editor.typeCharacter(u'\r'); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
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
    case Outcome::MoveDown:
        if (m_editor.editRow() + 1 < PGrid->rows())
            PGrid->setCurrent(m_editor.editRow() + 1, m_editor.editColumn());
        break;
    }
    return true;
}

void AdditionalPaymentsEditor::UsePrePay_Click() {
    m_editor.accept();
    accept();
}

void AdditionalPaymentsEditor::DoNotUse_Click() {
    m_editor.eraseAll();
    accept();
}
