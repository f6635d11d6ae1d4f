#pragma once
// Lets a screen test run code that opens modal windows without hanging: while a
// ModalWatcher lives, every modal window that comes up is recorded (title and text) and
// then answered, by default by closing it (reject), or by a function the test gives.

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

struct ModalRecord {
    QString objectName; // "MessageBox", "YesNoPrompt", or the dialog's own name
    QString title;
    QString text;              // the message or question shown
    QWidget* widget = nullptr; // valid only inside the answer function
};

class ModalWatcher {
public:
    using Answer = std::function<void(ModalRecord&)>;
    explicit ModalWatcher(Answer answer = {});
    ~ModalWatcher();

    const QList<ModalRecord>& seen() const { return m_seen; }
    QStringList texts() const;

    // Helpers for answer functions.
    static void clickButton(QWidget* window, const QString& objectName);
    // Prints through the printout's header dialog as it stands; any other dialog is rejected.
    static void printWithHeader(ModalRecord& record);

private:
    void poll();
    Answer m_answer;
    QTimer m_timer;
    QList<ModalRecord> m_seen;
    QList<QPointer<QWidget>> m_handled;
};
