#pragma once
// F1 on any screen or dialog of a main window opens the user's guide at the section about
// that screen or dialog. The shell installs one on the application; the screens know nothing
// of it, as the section is found from the object names of the focus widget and its parents.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// The guide's section (an anchor name in Kstuse.hlp) about the screen, dialog or grid that
// `widget` is or lies in; "contents" when none is known.
QString GuideSectionFor(const QWidget* widget);

class HelpKey : public QObject {
    Q_OBJECT
public:
    using OpenGuide = std::function<void(const QString& section)>;
    // Handles F1 for the windows of `mainWindow` (the main window and the dialogs over it),
    // watching the whole application while `parent` lives.
    HelpKey(QWidget* mainWindow, OpenGuide open, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_main;
    OpenGuide m_open;
};
