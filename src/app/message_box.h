#pragma once
// The message box AMsgbox, whose text is chosen by ProgramState::MessageCode, and the
// Yes/No prompt AllYesNo, whose question is chosen by ProgramState::PromptKind and whose
// answer comes back in the same field. Both are modal and float at a fixed offset from the
// main window's top-left corner.

#include "app/program_state.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Built anew for every message; reads MessageCode when it is built.
class AMsgbox : public QDialog {
    Q_OBJECT
public:
    AMsgbox(const ProgramState& state, QWidget* parent);

    QPlainTextEdit* TextMsg = nullptr;
    QPushButton* AMsgExit = nullptr;

    void AMsgExit_Click();
};

// Built anew for every question; reads PromptKind when it is built and writes the answer
// (6 Yes, 0 No) into it.
class AllYesNo : public QDialog {
    Q_OBJECT
public:
    AllYesNo(ProgramState& state, QWidget* parent);

    QLabel* Label1 = nullptr;
    QPushButton* AllYes = nullptr;
    QPushButton* AllNo = nullptr;

    void AllYes_Click();
    void AllNo_Click();

private:
    ProgramState& m_state;
};

// Sets MessageCode to `code` and shows the message box until the user presses Exit.
// `anyWidgetOfTheMainWindow` places the box (any widget of the calling screen or dialog).
void ShowMessage(ProgramState& state, int16_t code, QWidget* anyWidgetOfTheMainWindow);

// Sets PromptKind to `kind`, asks the question and returns true for Yes. Afterwards
// PromptKind holds 6 for Yes and 0 for every other way the prompt closed.
bool AskYesNo(ProgramState& state, int16_t kind, QWidget* anyWidgetOfTheMainWindow);
