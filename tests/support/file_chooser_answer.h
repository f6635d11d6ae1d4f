#pragma once
// Answers the file chooser in a screen test as a user would: types a name and presses the
// accept button, or presses Cancel. Every other modal window is closed and its text kept.

#include "dialogs/file_chooser.h"
#include "support/modal_helper.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>

// Runs `press` (a click on a Save or Open button) while the chooser is answered with `name`
// (Cancel when empty), after `meanwhile`. Returns the texts of the other windows shown.
inline QStringList PressAndChoose(const std::function<void()>& press, const QString& name,
                                  const std::function<void()>& meanwhile = {}) {
    ModalWatcher watcher([name, meanwhile](ModalRecord& r) {
        if (auto* chooser = qobject_cast<FileChooser*>(r.widget)) {
            if (meanwhile)
                meanwhile();
            if (name.isEmpty()) {
                chooser->cancelButton->click();
            } else {
                chooser->nameBox->setText(name);
                chooser->acceptButton->click();
            }
        } else if (auto* dialog = qobject_cast<QDialog*>(r.widget)) {
            dialog->reject();
        }
    });
    press();
    QStringList messages;
    for (const ModalRecord& r : watcher.seen())
        if (r.objectName != QLatin1String("FileChooser"))
            messages << r.text;
    return messages;
}
