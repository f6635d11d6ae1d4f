#pragma once
// The frame the tables and comparison screens are built in: the strip of command buttons
// along the bottom (Exit, Print, Show Graph, Quick Help, Open, Save, Calculate) joined to
// their handlers, the quick-help text box and the rounding note, the tab order ending in the
// strip, the way back to the menu, the Print and Open commands, and the catch-all that turns
// an unforeseen failure of a calculation into "Wrong entry". A screen derives from it, makes
// its own controls around it and says what its commands do. No calculator's data here.

#include "base/program_state.h"
#include "widgets/calculator_screen.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QuickHelpPanel;
class ScreenHost;
class TextDevice;
struct DataFileCommand;

class CalculatorFrame : public QWidget, public CalculatorScreen {
    Q_OBJECT
public:
    ~CalculatorFrame() override;

    // The command buttons' handlers, public so that later features (opening a file
    // recalculates) can call them as the user would.
    virtual void onCalculate() = 0;
    virtual void onExit() = 0;
    virtual void onHelp() = 0;
    virtual void onPrint() = 0;
    virtual void onShowGraph() = 0;
    // Open: the chooser, then readAndShow; fileOpened once a file is on the screen.
    virtual void onOpen();
    virtual void onSave() = 0;

    // The shell's requests: leave as the exit button does; open a file handed over by the
    // desktop as Open does once the chooser has given it.
    void leaveScreen() override { onExit(); }
    void openDataFile(const QString& path) override;

    // Prints on `device` instead of the printer (tests); nullptr goes back to the printer.
    void setPrintDevice(TextDevice* device) { m_printDevice = device; }

    // The frame's controls, each with its member name as its object name, by which tests
    // find it.
    QPlainTextEdit* helpText = nullptr;
    QLabel* roundingNote = nullptr; // shown while payments are rounded to the cent
    QFrame* commandButtons = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* graphButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* calculateButton = nullptr;

protected:
    CalculatorFrame(ProgramState& state, ScreenHost& host, QWidget* parent);

    // Makes the quick-help text box, then the rounding note in `noteParent`, shown while the
    // settings round payments to the cent. Made after the screen's grids, whose reader names
    // they must not take.
    void makeHelpTextAndNote(QWidget* noteParent);
    // Makes the command strip: its seven buttons side by side, Enter pressing each, Print
    // captioned `printCaption`, each joined to its handler.
    void makeCommandButtons(const QString& printCaption);
    // The quick help over helpText, opened by helpButton: `hides` go while it is open, Print
    // and Show Graph are disabled; it is read only, and Enter in it goes to `enterGoesTo`.
    void makeQuickHelp(const QList<QWidget*>& hides, QWidget* enterGoesTo);
    // Lays out the screen: `body` above the command strip.
    void layOutFrame(QLayout* body);
    // Tab goes through `controls` in order, then the help text and the command buttons from
    // left to right.
    void setTabOrderThenCommands(const QList<QWidget*>& controls);

    // The Quick Help command: opens the panel with `text`, each of its remark `lines` beside
    // the control of `controls` it explains; or closes it through `inputChanged`.
    void clickHelp(const QString& text, const QList<int>& lines, const QList<QWidget*>& controls,
                   const std::function<void()>& inputChanged);

    // Runs `calculate` under the hourglass, then shows the messages it returns. A calculation
    // that fails in an unforeseen way (an exception) is a wrong entry like any other: `undo`
    // takes back what counts as calculated, and "Wrong entry" shows.
    void runCalculation(const std::function<std::vector<int16_t>()>& calculate,
                        const std::function<void()>& undo);

    // The last steps of Exit, once the screen has released what its visit held: the help text
    // goes, the screen closes and the menu shows again with its caption.
    void returnToMenu();

    // The Print command: with `haveResults`, asks for the header and prints through `print`
    // (named after `what` when it goes to a PDF file); otherwise says there is nothing to
    // print.
    void printResults(bool haveResults, QStringView what,
                      const std::function<void(TextDevice&)>& print);

    // The data files of the screen's kind, for Open and Save; mayReplaceWork is asked before
    // an open replaces the screen's work.
    virtual DataFileCommand fileCommand() = 0;
    DataFileCommand fileCommandFor(int16_t fileMode, QString& lastFileName);
    // Reads the file at `path` (chosen, or handed over) and shows it; false, changing
    // nothing, when it does not read.
    virtual bool readAndShow(const QString& path) = 0;
    // After a file has been opened and shown.
    virtual void fileOpened() {}

    void showMessage(int16_t code);

    ProgramState& m_state;
    ScreenHost& m_host;
    QuickHelpPanel* m_help = nullptr;

private:
    TextDevice* m_printDevice = nullptr;
};
