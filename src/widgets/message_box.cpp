/*
 * Builds the program's two catalogue dialogs, a message box and a yes/no prompt, and the helpers
 * that show them. ShowMessage and AskYesNo write the code into ProgramState first, because each
 * dialog reads MessageCode or PromptKind in its constructor; each dialog is then created with new,
 * placed below the main window's corner at a twips offset, and run through RunModal, which deletes
 * it. YesNoPrompt writes its answer back into PromptKind, and AskYesNo turns every close that was
 * not accepted into No before reading it.
 */
#include "widgets/message_box.h"

#include "base/messages.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/screen_parts.h"
#include "widgets/window_placement.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Sizes and offsets from the main window's top-left corner, in twips.
constexpr int MsgboxWidth = 2675, MsgboxHeight = 2500;
// The first of each pair is passed as the downward offset, the second as the rightward one, to
// PlaceBelowMainWindowCorner.
constexpr int MsgboxDown = 1935, MsgboxRight = 3500;
constexpr int YesNoWidth = 2700, YesNoHeight = 1335;
constexpr int YesNoDown = 2000, YesNoRight = 3450;
} // namespace

// Its size is fixed from twips, so the text scrolls inside rather than growing the box.
MessageBox::MessageBox(const ProgramState& state, QWidget* parent)
    : QDialog(parent, ModalDialogFlags) {
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(QStringLiteral("Help"));
    setFont(StandardBoldFont());
    setFixedSize(TwipsToPixels(MsgboxWidth), TwipsToPixels(MsgboxHeight));

    messageText = new QPlainTextEdit(this);
    messageText->setObjectName(QStringLiteral("messageText"));
    messageText->setReadOnly(true); // selectable, not changeable
    SetReaderName(messageText, QStringLiteral("Message"));
    // The text is read once here; a later change of MessageCode does not update an open box.
    messageText->setPlainText(MessageText(state.MessageCode));
    SetBackground(messageText, Look::Cyan);

    exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    // As default button with the focus, Exit closes the box on Enter straight away.
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &MessageBox::onExit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(messageText, 1);
    layout->addWidget(exitButton);
    exitButton->setFocus();
}

// Accepting makes RunModal return Accepted; ShowMessage does not look at the result.
void MessageBox::onExit() {
    accept();
}

// The question code is copied before any answer overwrites PromptKind, so kind() still reports the
// question afterwards.
YesNoPrompt::YesNoPrompt(ProgramState& state, QWidget* parent, const QString& subject)
    : QDialog(parent, ModalDialogFlags), m_state(state), m_kind(state.PromptKind) {
    setObjectName(QStringLiteral("YesNoPrompt"));
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(TwipsToPixels(YesNoWidth), TwipsToPixels(YesNoHeight));
    const QFont bold = StandardBoldFont();

    questionLabel = new QLabel(QuestionText(state.PromptKind, subject), this);
    questionLabel->setObjectName(QStringLiteral("questionLabel"));
    questionLabel->setFrameShape(QFrame::Box);
    questionLabel->setFont(bold);
    questionLabel->setWordWrap(true);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBackground(questionLabel, Look::Cyan);

    yesButton = new QPushButton(QStringLiteral("&Yes"), this);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    yesButton->setFont(bold);
    // Enter answers Yes.
    yesButton->setDefault(true);
    noButton = new QPushButton(QStringLiteral("&No"), this);
    noButton->setObjectName(QStringLiteral("noButton"));
    noButton->setFont(bold);
    connect(yesButton, &QPushButton::clicked, this, &YesNoPrompt::onYes);
    connect(noButton, &QPushButton::clicked, this, &YesNoPrompt::onNo);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(yesButton);
    buttons->addWidget(noButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(questionLabel, 1);
    layout->addLayout(buttons);

    // The box's own size holds the standard questions. A question naming a file grows the
    // prompt until the longest word of it shows and every line fits, so a name is never cut.
    const QFontMetrics metrics(bold);
    // Every word of the question, a file name included, is measured whole, because word wrap
    // cannot break inside a word.
    int widest = 0;
    for (const QString& word : questionLabel->text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // Room for the margins, the frame and the leading blank of the texts.
    const int sideRoom =
        2 * (4 + questionLabel->frameWidth() + 2) + metrics.horizontalAdvance(u' ');
    // With the widest word at 300 pixels, a frame width of 1 and a blank of 4, the side room is 2
    // × (4 + 1 + 2) + 4 = 18 and the prompt grows from its own width to 318 if that was narrower.
    int w = std::max(width(), widest + sideRoom);
    if (const QScreen* shown = screen())
        w = std::min(w, shown->availableGeometry().width() * 3 / 4);
    w = std::max(w, width());
    // The height comes from the layout at the chosen width, so the wrapped lines of a long name
    // all fit.
    const int h = std::max(height(), layout->totalHeightForWidth(w));
    setFixedSize(w, h);
}

// The answer is written before accept, so it is in PromptKind when RunModal returns.
void YesNoPrompt::onYes() {
    m_state.PromptKind = Question::AnswerYes;
    accept();
}

void YesNoPrompt::onNo() {
    m_state.PromptKind = Question::AnswerNo;
    reject();
}

// The guarded pointer is cleared if the dialog is deleted while exec runs, and deleting a null
// pointer does nothing, so the dialog is deleted exactly once.
int RunModal(QDialog* dialog) {
    const QPointer<QDialog> guard(dialog);
    const int result = dialog->exec();
    delete guard.data();
    return result;
}

void ShowPlainBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, const QString& objectName) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    // An empty name leaves Qt's default object name in place.
    if (!objectName.isEmpty())
        box->setObjectName(objectName);
    RunModal(box);
}

void ShowMessage(ProgramState& state, int16_t code, QWidget* anyWidgetOfTheMainWindow) {
    state.MessageCode = code;
    // MessageCode must be set before the box is built, because its constructor reads it.
    auto* box = new MessageBox(state, DialogParentFor(anyWidgetOfTheMainWindow));
    PlaceBelowMainWindowCorner(box, anyWidgetOfTheMainWindow, MsgboxDown, MsgboxRight);
    RunModal(box);
}

bool AskYesNo(ProgramState& state, int16_t kind, QWidget* anyWidgetOfTheMainWindow,
              const QString& subject) {
    // PromptKind must be set before the prompt is built, because its constructor reads the
    // question from it.
    state.PromptKind = kind;
    auto* prompt = new YesNoPrompt(state, DialogParentFor(anyWidgetOfTheMainWindow), subject);
    PlaceBelowMainWindowCorner(prompt, anyWidgetOfTheMainWindow, YesNoDown, YesNoRight);
    // Escape (the only way out besides the buttons) counts as No.
    if (RunModal(prompt) != QDialog::Accepted)
        state.PromptKind = Question::AnswerNo;
    // Only the Yes button leaves AnswerYes here; every other close has been set to AnswerNo above.
    return state.PromptKind == Question::AnswerYes;
}
