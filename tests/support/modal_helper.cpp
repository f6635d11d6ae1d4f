/*
 * Records and answers modal windows while a screen test runs code that blocks inside them. A 5 ms
 * timer polls for the active modal widget. Each visible one seen for the first time is recorded
 * with its object name, title and text, then answered: by the test's function, or else rejected
 * when it is a dialog and closed otherwise. Guarded pointers in the handled list make sure each
 * window is answered only once.
 */
#include "support/modal_helper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Looks for a message box's text first, then a named message editor, then one of the known caption
// labels. Only when none of these exists does it join every label's text.
QString textOf(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w))
        return box->text();
    if (auto* edit = w->findChild<QPlainTextEdit*>(QStringLiteral("messageText")))
        return edit->toPlainText();
    if (auto* edit = w->findChild<QTextEdit*>(QStringLiteral("messageText")))
        return edit->toPlainText();
    // The question of a prompt, or the one label that says what a dialog asks.
    for (const char* name :
         {"questionLabel", "dateCaption", "adviceLabel", "blankBox", "nameCaption"})
        if (auto* label = w->findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
    QStringList parts;
    for (auto* label : w->findChildren<QLabel*>())
        parts << label->text();
    return parts.join(u'\n');
}

} // namespace

ModalWatcher::ModalWatcher(Answer answer) : m_answer(std::move(answer)) {
    m_timer.setInterval(5);
    // The timer fires inside the modal window's own event loop, which lets polling work while the
    // test is blocked in that window.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalWatcher::~ModalWatcher() {
    m_timer.stop();
}

QStringList ModalWatcher::texts() const {
    QStringList out;
    for (const auto& r : m_seen)
        out << r.text;
    return out;
}

void ModalWatcher::clickButton(QWidget* window, const QString& objectName) {
    if (auto* b = window->findChild<QAbstractButton*>(objectName))
        b->click();
}

void ModalWatcher::printWithHeader(ModalRecord& r) {
    if (r.objectName == QLatin1String("PrintHeaderDialog"))
        clickButton(r.widget, QStringLiteral("printButton"));
    else if (auto* dialog = qobject_cast<QDialog*>(r.widget))
        dialog->reject();
}

void ModalWatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A QPointer to a deleted window becomes null, so it never matches a new modal window that is
    // still alive.
    for (const auto& h : m_handled)
        if (h == modal)
            return;
    m_handled.append(modal);
    ModalRecord rec;
    rec.objectName = modal->objectName();
    rec.title = modal->windowTitle();
    rec.text = textOf(modal);
    rec.widget = modal;
    if (m_answer)
        m_answer(rec);
    else if (auto* d = qobject_cast<QDialog*>(modal))
        d->reject();
    else
        modal->close();
    // The answer may have closed or destroyed the window, so the kept record holds no widget
    // pointer.
    rec.widget = nullptr;
    m_seen.append(rec);
}
