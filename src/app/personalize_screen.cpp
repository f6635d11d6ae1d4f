#include "app/personalize_screen.h"

#include "app/entry_field.h"
#include "app/look.h"
#include "app/menu_main.h"
#include "app/settings.h"
#include "app/window_placement.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kTopTwips = 600;
constexpr int kLeftTwips = 3030;
constexpr int kWidthTwips = 3795;
constexpr int kHeightTwips = 4935;
constexpr qreal kExitPoints = 9.75;

// The options in the order of DefaultCompounding; the first three fill the left column.
const std::array<QString, 5> kCompoundingCaptions = {
    QStringLiteral("Monthly"), QStringLiteral("Bi-Monthly"), QStringLiteral("Quarterly"),
    QStringLiteral("Semi-Annual"), QStringLiteral("Annual")};
constexpr int kLeftColumnRows = 3;
const std::array<QString, 2> kFontCaptions = {QStringLiteral("Standard printer font."),
                                              QStringLiteral("Courier New 11 point font.")};

bool isEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// The settings file writes its texts between double quotes, so neither box may hold one.
bool isDoubleQuote(const QKeyEvent* e) {
    return e->text().contains(u'"');
}

// A key that types into the box (a character or Backspace), not a navigation key or a Ctrl
// editing command.
bool typesIntoBox(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return false;
    if ((e->modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier)
        return false;
    return e->key() == Qt::Key_Backspace || !e->text().isEmpty();
}

// Focus moving to another application or to a modal box is not leaving the box.
bool isLeaving(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

QLineEdit* makeBox(const char* name, int maxLength, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    SetBackground(box, Look::Yellow);
    // Pasted text has its double quotes taken out; a drop cannot be filtered as it lands.
    box->setAcceptDrops(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (!text.contains(u'"'))
            return;
        const int cursor = box->cursorPosition();
        const int before = int(text.left(cursor).count(u'"'));
        QString clean = text;
        clean.remove(u'"');
        box->setText(clean);
        box->setCursorPosition(cursor - before);
    });
    return box;
}

QLabel* makeHeading(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::Box);
    label->setMargin(2);
    SetBackground(label, Look::Cyan);
    return label;
}

} // namespace

ChangeFnt::ChangeFnt(ProgramState& state, QWidget* parent) : FixedDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("ChangeFnt"));
    setWindowTitle(QStringLiteral("Personalize"));
    buildControls();
    place(kTopTwips, kLeftTwips, kWidthTwips, kHeightTwips);
    if (QWidget* main = MainWindowOf(parent))
        main->setWindowTitle(MainCaption);

    m_state.InputChanged = 0;
    // A value outside the choices (set by no screen) selects no option rather than a wrong one.
    if (m_state.DefaultCompounding >= 0 && m_state.DefaultCompounding < int(CPeriod.size()))
        CPeriod[std::size_t(m_state.DefaultCompounding)]->setChecked(true);
    if (m_state.PrinterFontChoice >= 0 && m_state.PrinterFontChoice < int(PtrFt.size()))
        PtrFt[std::size_t(m_state.PrinterFontChoice)]->setChecked(true);
    InSy->setText(m_state.CurrencySymbol);
    InMyName->setText(m_state.UserName);
    for (QRadioButton* option : CPeriod)
        if (option->isChecked())
            option->setFocus();
}

void ChangeFnt::buildControls() {
    Frame1 = new QGroupBox(QStringLiteral("Change interest compound period"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* periods = new QButtonGroup(this);
    auto* periodGrid = new QGridLayout(Frame1);
    for (int i = 0; i < int(CPeriod.size()); ++i) {
        auto* option = new QRadioButton(kCompoundingCaptions[std::size_t(i)], Frame1);
        option->setObjectName(QStringLiteral("CPeriod(%1)").arg(i));
        CPeriod[std::size_t(i)] = option;
        periods->addButton(option, i);
        periodGrid->addWidget(option, i % kLeftColumnRows, i / kLeftColumnRows);
    }

    Frame2 = new QGroupBox(QStringLiteral("Change printer fonts"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* fonts = new QButtonGroup(this);
    auto* fontColumn = new QVBoxLayout(Frame2);
    for (int i = 0; i < int(PtrFt.size()); ++i) {
        auto* option = new QRadioButton(kFontCaptions[std::size_t(i)], Frame2);
        option->setObjectName(QStringLiteral("PtrFt(%1)").arg(i));
        PtrFt[std::size_t(i)] = option;
        fonts->addButton(option, i);
        fontColumn->addWidget(option);
    }

    // The symbol box sits at the right end of its heading.
    Label3 = makeHeading("Label3", QStringLiteral(" Change the currency symbol"), this);
    InSy = makeBox("InSy", kCurrencySymbolMaxLength, Label3);
    InSy->setAlignment(Qt::AlignCenter);
    InSy->setFixedWidth(InSy->fontMetrics().horizontalAdvance(QStringLiteral("MMM")) + 8);
    auto* symbolRow = new QHBoxLayout(Label3);
    symbolRow->setContentsMargins(0, 2, 3, 2);
    symbolRow->addStretch(1);
    symbolRow->addWidget(InSy);
    Label3->setMinimumHeight(InSy->sizeHint().height() + 4);

    Label2 = makeHeading("Label2", QStringLiteral(" Type in your name"), this);
    Label2->setAlignment(Qt::AlignCenter);
    InMyName = makeBox("InMyName", kUserNameMaxLength, this);

    Label1 = new QFrame(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    ExitFonts = makeButton(QStringLiteral("E&xit to Menu"), QStringLiteral("ExitFonts"));
    ExitFonts->setFont(BoldFont(kExitPoints));
    auto* bottom = new QHBoxLayout(Label1);
    bottom->setContentsMargins(6, 6, 6, 6);
    bottom->addWidget(ExitFonts, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Label3);
    layout->addWidget(Label2);
    layout->addWidget(InMyName);
    layout->addStretch(1);
    layout->addWidget(Label1);

    setTabOrder(CPeriod[0], PtrFt[0]);
    setTabOrder(PtrFt[0], InSy);
    setTabOrder(InSy, InMyName);
    setTabOrder(InMyName, ExitFonts);

    for (QLineEdit* box : {InSy, InMyName})
        box->installEventFilter(this);
    // Edits that come without a typed key (pasting, the Delete key) are changes that leaving
    // the box takes as well.
    connect(InSy, &QLineEdit::textEdited, this, [this] { m_state.InputChanged = 1; });
    connect(periods, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            CPeriod_Click(id);
    });
    connect(fonts, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            PtrFt_Click(id);
    });
    connect(ExitFonts, &QPushButton::clicked, this, &ChangeFnt::ExitFonts_Click);
}

bool ChangeFnt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InSy || watched == InMyName) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            return watched == InSy ? InSy_KeyPress(key) : InMyName_KeyPress(key);
        }
        case QEvent::MouseButtonPress:
            if (watched == InSy)
                InSy_Click();
            break;
        case QEvent::FocusOut:
            if (isLeaving(static_cast<QFocusEvent*>(event))) {
                if (watched == InSy)
                    InSy_LostFocus();
                else
                    InMyName_LostFocus();
            }
            break;
        default:
            break;
        }
        return false;
    }
    return FixedDialog::eventFilter(watched, event);
}

void ChangeFnt::CPeriod_Click(int index) {
    m_state.DefaultCompounding = int16_t(index);
}

void ChangeFnt::PtrFt_Click(int index) {
    m_state.PrinterFontChoice = int16_t(index);
}

void ChangeFnt::InSy_Click() {
    InSy->clear();
    m_state.InputChanged = 1;
}

bool ChangeFnt::InSy_KeyPress(QKeyEvent* key) {
    if (isDoubleQuote(key))
        return true;
    if (isEnter(key)) {
        InMyName->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (IsUnmatchedAltKey(key)) {
        Beep();
        return true;
    }
    // The first key replaces the symbol shown.
    if (typesIntoBox(key) && m_state.InputChanged == 0) {
        InSy->clear();
        m_state.InputChanged = 1;
    }
    return false;
}

void ChangeFnt::InSy_LostFocus() {
    if (m_state.InputChanged != 1)
        return;
    // Blanks are kept while the screen is open; leaving the screen trims them.
    m_state.CurrencySymbol = InSy->text();
    m_state.InputChanged = 0;
}

bool ChangeFnt::InMyName_KeyPress(QKeyEvent* key) {
    if (isDoubleQuote(key))
        return true;
    if (isEnter(key)) {
        ExitFonts->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (IsUnmatchedAltKey(key)) {
        Beep();
        return true;
    }
    return false;
}

void ChangeFnt::InMyName_LostFocus() {
    m_state.UserName = InMyName->text();
    m_state.InputChanged = 0;
}

void ChangeFnt::ExitFonts_Click() {
    // Its access key presses the button without leaving a box, so the boxes are read here
    // too: what the screen shows is what is saved.
    InSy_LostFocus();
    InMyName_LostFocus();
    m_state.CurrencySymbol = InSy->text();
    SaveSettings(m_state); // a failure is silent; the settings hold for this run
    if (QWidget* main = MainWindowOf(this))
        main->setWindowTitle(MenuMain::Caption);
    accept();
}
