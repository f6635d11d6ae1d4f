#pragma once
// The help window: the user's guide Kstuse.hlp (HTML) in a window of its own beside the main
// window, with a find bar (Ctrl+F) over the text. The menu stays usable while it is open;
// Escape and Ctrl+W close it, and it opens again at the size it was left at.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* mainWindow);
    // Loads the guide; false when the file is missing or unreadable.
    bool load(const QString& path);

    QTextBrowser* browser() const { return m_view; }
    QString toPlainText() const;

    // Scrolls the guide to the section whose anchor is named `section`; nothing for an empty
    // or unknown name.
    void showSection(const QString& section);

    // Shows the find bar with the focus in its box (Ctrl+F).
    void showFind();
    // Selects the next (or previous) place that holds `text`, going round the end of the
    // guide; false, with nothing selected, when the guide does not hold it.
    bool find(const QString& text, bool backwards = false);

    // A size at which the guide reads well: about 100 characters wide and most of the
    // screen's height, never beyond the screen.
    QSize readableSize() const;

private:
    QTextBrowser* m_view;
    QWidget* m_findBar;
    QLineEdit* m_findText;
    QPushButton* m_next;
    QPushButton* m_previous;
    QLabel* m_notFound;
};

// Opens (or raises) the help window on `path`, scrolled to `section` when one is named.
// `existing`, a window opened before (and perhaps closed since), is shown again as it was left;
// without one a new window opens at a readable size. When the file is missing, a plain message
// box says that the help file is not available, and `existing` is returned as it was. Opened
// while a modal dialog runs, the window goes with that dialog until it closes, so that it can
// be read and scrolled meanwhile.
HelpWindow* OpenHelp(QWidget* mainWindow, const QString& path, HelpWindow* existing,
                     const QString& section = QString());
