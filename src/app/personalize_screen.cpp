#include "app/personalize_screen.h"

#include "app/main_menu.h"
#include "base/settings.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/entry_behaviour.h"
#include "widgets/message_box.h"
#include "widgets/screen_parts.h"
#include "widgets/window_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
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
#include <functional>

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

// A text box of this screen: Enter, unmatched Alt keys and the first key after the focus
// enters as in every yellow box, a double quote swallowed (also when pasted), and the
// screen's own steps for that first key, a click and leaving.
class TextBoxBehaviour : public KeyBehaviour {
public:
    TextBoxBehaviour(ProgramState& state, QLineEdit* box) : KeyBehaviour(state, box), m_box(box) {
        box->installEventFilter(this);
        // A drop cannot be filtered as it lands.
        box->setAcceptDrops(false);
        QObject::connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
            entryBegun();
            if (!text.contains(u'"'))
                return;
            const int cursor = m_box->cursorPosition();
            const int before = int(text.left(cursor).count(u'"'));
            QString clean = text;
            clean.remove(u'"');
            m_box->setText(clean);
            m_box->setCursorPosition(cursor - before);
        });
    }

    // The first key that types into the box after the focus entered it, before it is typed.
    std::function<void()> firstKey;
    std::function<void()> clicked;
    std::function<void()> left;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_box)
            return false;
        followFocus(event);
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (isDoubleQuote(key) || commonKey(key))
                return true;
            if (typesIntoBox(key) && awaitsFirstKey()) {
                entryBegun();
                if (firstKey)
                    firstKey();
            }
            break;
        }
        case QEvent::MouseButtonPress:
            if (clicked)
                clicked();
            break;
        case QEvent::FocusOut:
            if (left && isLeaving(static_cast<QFocusEvent*>(event)))
                left();
            break;
        default: break;
        }
        return false;
    }

private:
    QLineEdit* m_box;
};

} // namespace

PersonalizeScreen::PersonalizeScreen(ProgramState& state, QWidget* parent)
    : FixedDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("PersonalizeScreen"));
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
    RoundCents->setChecked(m_state.RoundToCents == 1);
    InSy->setText(m_state.CurrencySymbol);
    InMyName->setText(m_state.UserName);
    for (QRadioButton* option : CPeriod)
        if (option->isChecked())
            option->setFocus();
}

void PersonalizeScreen::buildControls() {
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

    RoundCents = new QCheckBox(QStringLiteral("Round payments to the cent, as lenders do"), this);
    RoundCents->setObjectName(QStringLiteral("RoundCents"));

    // The symbol box sits at the right end of its heading.
    Label3 = NewCaption(this, "Label3", QStringLiteral(" Change the currency symbol"));
    InSy = NewEntryBox(Label3, "InSy", Qt::AlignCenter);
    InSy->setMaxLength(kCurrencySymbolMaxLength);
    InSy->setFixedWidth(InSy->fontMetrics().horizontalAdvance(QStringLiteral("MMM")) + 8);
    auto* symbolRow = new QHBoxLayout(Label3);
    symbolRow->setContentsMargins(0, 2, 3, 2);
    symbolRow->addStretch(1);
    symbolRow->addWidget(InSy);
    Label3->setMinimumHeight(InSy->sizeHint().height() + 4);

    Label2 = NewCaption(this, "Label2", QStringLiteral(" Type in your name"));
    Label2->setAlignment(Qt::AlignCenter);
    InMyName = NewEntryBox(this, "InMyName");
    InMyName->setMaxLength(kUserNameMaxLength);

    Label1 = NewButtonStrip(this, "Label1", Border::Box);
    ExitFonts = makeButton(QStringLiteral("E&xit to Menu"), QStringLiteral("ExitFonts"));
    ExitFonts->setParent(Label1);
    ExitFonts->setFont(BoldFont(kExitPoints));
    auto* bottom = new QHBoxLayout(Label1);
    bottom->setContentsMargins(6, 6, 6, 6);
    bottom->addWidget(ExitFonts, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(RoundCents);
    layout->addWidget(Label3);
    layout->addWidget(Label2);
    layout->addWidget(InMyName);
    layout->addStretch(1);
    layout->addWidget(Label1);

    setTabOrder(CPeriod[0], PtrFt[0]);
    setTabOrder(PtrFt[0], RoundCents);
    setTabOrder(RoundCents, InSy);
    setTabOrder(InSy, InMyName);
    setTabOrder(InMyName, ExitFonts);

    auto* symbol = new TextBoxBehaviour(m_state, InSy);
    symbol->setNextControl(InMyName);
    symbol->firstKey = [this] { InSy_FirstKey(); };
    symbol->clicked = [this] { InSy_Click(); };
    symbol->left = [this] { InSy_LostFocus(); };
    // Edits that come without a typed key (pasting, the Delete key) are changes that leaving
    // the box takes as well.
    connect(InSy, &QLineEdit::textEdited, this, [this] { m_state.InputChanged = 1; });
    auto* name = new TextBoxBehaviour(m_state, InMyName);
    name->setNextControl(ExitFonts);
    name->left = [this] { InMyName_LostFocus(); };

    connect(periods, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            CPeriod_Click(id);
    });
    connect(fonts, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            PtrFt_Click(id);
    });
    connect(RoundCents, &QCheckBox::toggled, this,
            [this](bool on) { m_state.RoundToCents = on ? 1 : 0; });
    connect(ExitFonts, &QPushButton::clicked, this, &PersonalizeScreen::ExitFonts_Click);
}

void PersonalizeScreen::CPeriod_Click(int index) {
    m_state.DefaultCompounding = int16_t(index);
}

void PersonalizeScreen::PtrFt_Click(int index) {
    m_state.PrinterFontChoice = int16_t(index);
}

void PersonalizeScreen::InSy_Click() {
    InSy->clear();
    m_state.InputChanged = 1;
}

void PersonalizeScreen::InSy_FirstKey() {
    // The first key replaces the symbol shown.
    InSy->clear();
    m_state.InputChanged = 1;
}

void PersonalizeScreen::InSy_LostFocus() {
    if (m_state.InputChanged != 1)
        return;
    // Blanks are kept while the screen is open; leaving the screen trims them.
    m_state.CurrencySymbol = InSy->text();
    m_state.InputChanged = 0;
}

void PersonalizeScreen::InMyName_LostFocus() {
    m_state.UserName = InMyName->text();
    m_state.InputChanged = 0;
}

void PersonalizeScreen::ExitFonts_Click() {
    // An access key may press the button without leaving a box, so the boxes are read here
    // too: what the screen shows is what is saved.
    InSy_LostFocus();
    InMyName_LostFocus();
    m_state.CurrencySymbol = InSy->text();
    // The settings hold for this run whether or not they reach the file; a user whose
    // changes will be gone at the next start is told so, and why.
    QString failure;
    if (!SaveSettings(m_state, QString::fromLatin1(kSettingsFileName), &failure))
        ShowPlainBox(
            this, QMessageBox::Warning, QStringLiteral("Kestrane"),
            QStringLiteral("The settings could not be saved in %1: %2. They apply until "
                           "Kestrane ends.")
                .arg(QDir::toNativeSeparators(
                         QFileInfo(QString::fromLatin1(kSettingsFileName)).absoluteFilePath()),
                     failure),
            QStringLiteral("SettingsNotSavedBox"));
    if (QWidget* main = MainWindowOf(this))
        main->setWindowTitle(MainMenu::Caption);
    accept();
}
