#pragma once
// What the shell asks of a calculator screen beyond what its buttons do: to leave as its exit
// button does, and to open a data file handed over by the desktop (a file argument, a second
// start, a drop) as its Open button does once the chooser has given a name. Screens implement
// it beside QWidget, so the shell reaches them without knowing their classes.

class QString;

class CalculatorScreen {
public:
    virtual ~CalculatorScreen() = default;

    // The steps of the screen's exit button: releases what the visit held, back to the menu.
    virtual void leaveScreen() = 0;
    // Opens the data file at `path` through the screen's own reader, with its messages; the
    // chooser's next start offers the file's folder and name. Screens without files ignore it.
    virtual void openDataFile(const QString& path) { (void)path; }
    // Before what the screen holds is replaced by the file `fileName` (opened, or handed over
    // while the screen is shown): when it holds work changed since it was last saved or
    // opened, asks whether to go on. True when there is none or the user says Yes.
    virtual bool mayReplaceWork(const QString& fileName) {
        (void)fileName;
        return true;
    }

    // Before the window closes with the screen on it: when it holds work not saved, asks
    // whether to close anyway. True when there is none or the user says Yes.
    virtual bool mayClose() { return true; }

protected:
    CalculatorScreen() = default;
    CalculatorScreen(const CalculatorScreen&) = default;
    CalculatorScreen& operator=(const CalculatorScreen&) = default;
};
