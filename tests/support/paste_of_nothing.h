#pragma once
// Pastes nothing into a control and drops nothing onto it, in every form nothing takes: a
// cleared clipboard, a clipboard of data without any format (as after a fresh login) or of
// an empty text, and drops of no data, of data without a format or with an empty text. The
// control must survive each and show what it showed before. The whole text is selected
// first, as a paste replaces the selection.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

enum class EmptyClipboard { Cleared, NoFormat, EmptyText };

inline void EmptyTheClipboard(EmptyClipboard how) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (how == EmptyClipboard::NoFormat)
        clipboard->setMimeData(new QMimeData);
    else if (how == EmptyClipboard::EmptyText)
        clipboard->setText(QString());
}

// Drags `data` onto the middle of `target` and drops it there; whether the drop was taken.
// As the platform does, the drag goes to the first of `target` and its parents that accepts
// drops; where none does, nothing can be dropped.
inline bool DropOnto(QWidget* target, const QMimeData* data) {
    QPoint at = target->rect().center();
    while (target && !target->acceptDrops()) {
        at = target->mapToParent(at);
        target = target->parentWidget();
    }
    if (!target)
        return false;
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Where a control takes its keys and its drops, and what it shows.
struct TextControl {
    QWidget* keys = nullptr;
    QWidget* drops = nullptr;
    std::function<QString()> text;
    bool selectAll = true; // Ctrl+A selects the whole text
};

// A line edit, a combo box or a plain text control.
inline TextControl TextControlOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return {edit, edit, [edit] { return edit->text(); }};
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return {combo, combo->lineEdit() ? combo->lineEdit() : static_cast<QWidget*>(combo),
                [combo] { return combo->currentText(); }};
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return {plain, plain->viewport(), [plain] { return plain->toPlainText(); }};
    ADD_FAILURE() << "no text control: " << control->objectName().toStdString();
    return {control, control, [] { return QString(); }};
}

inline void ExpectNothingPastedOrDropped(const TextControl& control) {
    control.keys->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QString before = control.text();
    for (const EmptyClipboard how :
         {EmptyClipboard::Cleared, EmptyClipboard::NoFormat, EmptyClipboard::EmptyText}) {
        EmptyTheClipboard(how);
        if (control.selectAll)
            QTest::keyClick(control.keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control.keys, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(control.keys, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(control.text(), before) << "pasted from clipboard " << int(how);
    }
    // A drag that enters without any data at all, as some platforms deliver one.
    QMimeData noFormat;
    QMimeData emptyText;
    emptyText.setText(QString());
    const QMimeData* drops[] = {nullptr, &noFormat, &emptyText};
    for (const QMimeData* data : drops) {
        EXPECT_FALSE(DropOnto(control.drops, data)) << "drop " << (data ? "of no text" : "of none");
        EXPECT_EQ(control.text(), before);
    }
}

inline void ExpectNothingPastedOrDropped(QWidget* control) {
    ExpectNothingPastedOrDropped(TextControlOf(control));
}
