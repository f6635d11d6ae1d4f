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

    m_state.InputChanged = false;
    // A value outside the choices (set by no screen) selects no option rather than a wrong one.
    if (m_state.DefaultCompounding >= 0 &&
        m_state.DefaultCompounding < int(compoundingOptions.size()))
        compoundingOptions[std::size_t(m_state.DefaultCompounding)]->setChecked(true);
    if (m_state.PrinterFontChoice >= 0 &&
        m_state.PrinterFontChoice < int(printerFontOptions.size()))
        printerFontOptions[std::size_t(m_state.PrinterFontChoice)]->setChecked(true);
    roundCentsBox->setChecked(m_state.RoundToCents);
    currencyBox->setText(m_state.CurrencySymbol);
    nameBox->setText(m_state.UserName);
    for (QRadioButton* option : compoundingOptions)
        if (option->isChecked())
            option->setFocus();
}

void PersonalizeScreen::buildControls() {
    compoundingGroup = new QGroupBox(QStringLiteral("Change interest compound period"), this);
    compoundingGroup->setObjectName(QStringLiteral("compoundingGroup"));
    auto* periods = new QButtonGroup(this);
    auto* periodGrid = new QGridLayout(compoundingGroup);
    for (int i = 0; i < int(compoundingOptions.size()); ++i) {
        auto* option = new QRadioButton(kCompoundingCaptions[std::size_t(i)], compoundingGroup);
        option->setObjectName(QStringLiteral("compoundingOptions(%1)").arg(i));
        compoundingOptions[std::size_t(i)] = option;
        periods->addButton(option, i);
        periodGrid->addWidget(option, i % kLeftColumnRows, i / kLeftColumnRows);
    }

    printerFontGroup = new QGroupBox(QStringLiteral("Change printer fonts"), this);
    printerFontGroup->setObjectName(QStringLiteral("printerFontGroup"));
    auto* fonts = new QButtonGroup(this);
    auto* fontColumn = new QVBoxLayout(printerFontGroup);
    for (int i = 0; i < int(printerFontOptions.size()); ++i) {
        auto* option = new QRadioButton(kFontCaptions[std::size_t(i)], printerFontGroup);
        option->setObjectName(QStringLiteral("printerFontOptions(%1)").arg(i));
        printerFontOptions[std::size_t(i)] = option;
        fonts->addButton(option, i);
        fontColumn->addWidget(option);
    }

    roundCentsBox =
        new QCheckBox(QStringLiteral("Round payments to the cent, as lenders do"), this);
    roundCentsBox->setObjectName(QStringLiteral("roundCentsBox"));

    // The symbol box sits at the right end of its heading.
    currencyCaption =
        NewCaption(this, "currencyCaption", QStringLiteral(" Change the currency symbol"));
    currencyBox = NewEntryBox(currencyCaption, "currencyBox", Qt::AlignCenter);
    currencyBox->setMaxLength(kCurrencySymbolMaxLength);
    currencyBox->setFixedWidth(currencyBox->fontMetrics().horizontalAdvance(QStringLiteral("MMM")) +
                               8);
    auto* symbolRow = new QHBoxLayout(currencyCaption);
    symbolRow->setContentsMargins(0, 2, 3, 2);
    symbolRow->addStretch(1);
    symbolRow->addWidget(currencyBox);
    currencyCaption->setMinimumHeight(currencyBox->sizeHint().height() + 4);

    nameCaption = NewCaption(this, "nameCaption", QStringLiteral(" Type in your name"));
    nameCaption->setAlignment(Qt::AlignCenter);
    nameBox = NewEntryBox(this, "nameBox");
    nameBox->setMaxLength(kUserNameMaxLength);

    commandButtons = NewButtonStrip(this, "commandButtons", Border::Box);
    exitButton = makeButton(QStringLiteral("E&xit to Menu"), QStringLiteral("exitButton"));
    exitButton->setParent(commandButtons);
    exitButton->setFont(BoldFont(kExitPoints));
    auto* bottom = new QHBoxLayout(commandButtons);
    bottom->setContentsMargins(6, 6, 6, 6);
    bottom->addWidget(exitButton, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(compoundingGroup);
    layout->addWidget(printerFontGroup);
    layout->addWidget(roundCentsBox);
    layout->addWidget(currencyCaption);
    layout->addWidget(nameCaption);
    layout->addWidget(nameBox);
    layout->addStretch(1);
    layout->addWidget(commandButtons);

    setTabOrder(compoundingOptions[0], printerFontOptions[0]);
    setTabOrder(printerFontOptions[0], roundCentsBox);
    setTabOrder(roundCentsBox, currencyBox);
    setTabOrder(currencyBox, nameBox);
    setTabOrder(nameBox, exitButton);

    auto* symbol = new TextBoxBehaviour(m_state, currencyBox);
    symbol->setNextControl(nameBox);
    symbol->firstKey = [this] { onCurrencyFirstKey(); };
    symbol->clicked = [this] { onCurrencyClicked(); };
    symbol->left = [this] { onCurrencyLeft(); };
    // Edits that come without a typed key (pasting, the Delete key) are changes that leaving
    // the box takes as well.
    connect(currencyBox, &QLineEdit::textEdited, this, [this] { m_state.InputChanged = true; });
    auto* name = new TextBoxBehaviour(m_state, nameBox);
    name->setNextControl(exitButton);
    name->left = [this] { onNameLeft(); };

    connect(periods, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            onCompoundingChosen(id);
    });
    connect(fonts, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            onPrinterFontChosen(id);
    });
    connect(roundCentsBox, &QCheckBox::toggled, this,
            [this](bool on) { m_state.RoundToCents = on; });
    connect(exitButton, &QPushButton::clicked, this, &PersonalizeScreen::onExit);
}

void PersonalizeScreen::onCompoundingChosen(int index) {
    m_state.DefaultCompounding = int16_t(index);
}

void PersonalizeScreen::onPrinterFontChosen(int index) {
    m_state.PrinterFontChoice = int16_t(index);
}

void PersonalizeScreen::onCurrencyClicked() {
    currencyBox->clear();
    m_state.InputChanged = true;
}

void PersonalizeScreen::onCurrencyFirstKey() {
    // The first key replaces the symbol shown.
    currencyBox->clear();
    m_state.InputChanged = true;
}

void PersonalizeScreen::onCurrencyLeft() {
    if (!m_state.InputChanged)
        return;
    // Blanks are kept while the screen is open; leaving the screen trims them.
    m_state.CurrencySymbol = currencyBox->text();
    m_state.InputChanged = false;
}

void PersonalizeScreen::onNameLeft() {
    m_state.UserName = nameBox->text();
    m_state.InputChanged = false;
}

void PersonalizeScreen::onExit() {
    // An access key may press the button without leaving a box, so the boxes are read here
    // too: what the screen shows is what is saved.
    onCurrencyLeft();
    onNameLeft();
    m_state.CurrencySymbol = currencyBox->text();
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
