#pragma once
// Where the quick help panel shows its remarks against the controls they explain: a remark
// sits beside its control (their middles within a few pixels), or, when the text above it
// leaves no room, follows that text closely, with no whole empty line between.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

// Checks each remark (its first line in `panel`, the control beside which it belongs), the
// panel scrolled to its top. Returns how many sit beside their control.
inline int CheckRemarkPlaces(QPlainTextEdit& panel,
                             const std::vector<std::pair<int, QWidget*>>& remarks) {
    panel.verticalScrollBar()->setValue(0);
    int beside = 0;
    for (const auto& [line, control] : remarks) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QTextBlock block = panel.document()->findBlockByNumber(line);
        const QRect first = panel.cursorRect(QTextCursor(block));
        const int middle = panel.viewport()->mapTo(panel.window(), first.center()).y();
        const int controlMiddle = control->mapTo(control->window(), control->rect().center()).y();
        if (std::abs(middle - controlMiddle) <= 4) {
            ++beside;
            continue;
        }
        EXPECT_GT(middle, controlMiddle) << "a remark is never above its control";
        QTextBlock before = block.previous();
        while (before.isValid() && (before.text().isEmpty() || !before.isVisible()))
            before = before.previous();
        if (!before.isValid()) {
            ADD_FAILURE() << "no text above a remark that is not beside its control";
            continue;
        }
        QTextCursor end(before);
        end.movePosition(QTextCursor::EndOfBlock);
        EXPECT_LE(first.top(), panel.cursorRect(end).bottom() + first.height() / 2)
            << "an empty line holds the remark away from its control";
    }
    return beside;
}
