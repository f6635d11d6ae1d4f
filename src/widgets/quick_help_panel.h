#pragma once
// The quick help of a calculator screen: its button opens a cyan text panel in place of what
// the screen hides and disables meanwhile ("Quick &Help" becomes "Close &Help"); the next
// change of an input, or the button again, closes it. The panel stays open through the input
// change that its own opening causes. Widgets and ProgramState only.

#include "base/program_state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class QWidget;

class QuickHelpPanel : public QObject {
    Q_OBJECT
public:
    static inline const QString OpenCaption = QStringLiteral("Quick &Help");
    static inline const QString CloseCaption = QStringLiteral("Close &Help");

    // How the text panel takes keys.
    enum class Keys {
        Editable, // as any text box
        // Read only: Enter moves to `enterGoesTo`, a typed character beeps; keys without a
        // character still scroll and Tab still moves on.
        ReadOnly,
    };

    struct Setup {
        QAbstractButton* button = nullptr;
        QPlainTextEdit* text = nullptr;
        QList<QWidget*> hides;    // hidden while the panel is open (a grid in its place)
        QList<QWidget*> disables; // disabled while the panel is open (printing, graphs)
        Keys keys = Keys::Editable;
        QWidget* enterGoesTo = nullptr;
    };

    // The panel is a child of its text box and starts closed.
    QuickHelpPanel(ProgramState& state, const Setup& setup);

    bool isOpen() const;

    // A remark of the help text on a control of the screen: the text's line where it begins,
    // and the control it explains.
    struct Remark {
        int line = 0;
        QWidget* control = nullptr;
    };

    // The help text's remark `lines` paired with the `controls` they explain, in order, as far
    // as both go.
    static QList<Remark> RemarksBeside(const QList<int>& lines, const QList<QWidget*>& controls);

    // The Click of the button: opens the panel with `helpText` (lines ended by carriage
    // return and line feed), or, when it is open, runs the screen's input-changed operation,
    // which closes it. Each of `remarks`, in the order of the text, is set beside its control
    // as far as the text above it allows, at any size of the window: the empty lines before
    // it take the height that puts it there.
    void click(const QString& helpText, const std::function<void()>& inputChanged,
               const QList<Remark>& remarks = {});

    // The quick-help step of every input-changed operation: marks the entries changed and,
    // unless the panel has just been opened, closes it when open. Returns false when the
    // panel has just been opened, so the screen leaves the rest as it is.
    bool inputChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const QString& helpText);
    void close();
    // Sets the remarks beside their controls, for the panel scrolled to its top.
    void placeRemarks();
    void placeRemarksLater();

    ProgramState& m_state;
    QPointer<QAbstractButton> m_button;
    QPointer<QPlainTextEdit> m_text;
    QList<QPointer<QWidget>> m_hides;
    QList<QPointer<QWidget>> m_disables;
    Keys m_keys;
    QPointer<QWidget> m_enterGoesTo;
    QList<Remark> m_remarks;
    bool m_placing = false; // a placing of the remarks is queued or running
};
