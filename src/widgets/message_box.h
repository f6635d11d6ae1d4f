#pragma once
// MessageBox, whose text is chosen by ProgramState::MessageCode, and the
// YesNoPrompt, whose question is chosen by ProgramState::PromptKind and whose
// answer comes back in the same field. Both are modal and float at a fixed offset from the
// main window's top-left corner.

#include "base/program_state.h"

#include <QDialog>
#include <QMessageBox>
#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Built anew for every message; reads MessageCode when it is built.
class MessageBox : public QDialog {
    Q_OBJECT
public:
    MessageBox(const ProgramState& state, QWidget* parent);

    QPlainTextEdit* messageText = nullptr;
    QPushButton* exitButton = nullptr;

    void onExit();
};

// Built anew for every question; reads PromptKind when it is built and writes the answer
// (6 Yes, 0 No) into it. `subject` is what a question names (a file), if it names one.
class YesNoPrompt : public QDialog {
    Q_OBJECT
public:
    YesNoPrompt(ProgramState& state, QWidget* parent, const QString& subject = {});

    QLabel* questionLabel = nullptr;
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;

    void onYes();
    void onNo();
    // The question asked (a Question code), which the guide's section about it follows.
    int16_t kind() const { return m_kind; }

private:
    ProgramState& m_state;
    int16_t m_kind;
};

// Runs `dialog` (made with new) modally and deletes it afterwards; returns its result, or
// Rejected when it went away during its event loop. A modal dialog on the stack would be
// destroyed a second time when its parent is deleted while the loop runs (the main window
// closed, the program quitting); the guarded pointer here notices that instead.
int RunModal(QDialog* dialog);

// A plain message box with an OK button, run as RunModal runs a dialog: for reports that are
// not in the program's message catalogue (a missing guide, where a printout went).
void ShowPlainBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, const QString& objectName = QString());

// Sets MessageCode to `code` and shows the message box until the user presses Exit.
// `anyWidgetOfTheMainWindow` places the box (any widget of the calling screen or dialog).
void ShowMessage(ProgramState& state, int16_t code, QWidget* anyWidgetOfTheMainWindow);

// Sets PromptKind to `kind`, asks the question (about `subject`, for a question that names
// something) and returns true for Yes. Afterwards PromptKind holds 6 for Yes and 0 for every
// other way the prompt closed.
bool AskYesNo(ProgramState& state, int16_t kind, QWidget* anyWidgetOfTheMainWindow,
              const QString& subject = {});
