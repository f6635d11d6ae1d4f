// The help window on the shipped guide: the contents list links to sections that exist, the
// window opens at a size that reads well, and Ctrl+F finds text, going round the end.
#include "app/help_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// A failed open only records a failure and yields an empty string, so the later checks also fail
// instead of the test stopping here.
QString guideHtml() {
    QFile f(QStringLiteral(KESTRANE_GUIDE_PATH));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Collects capture group 1 of every match into a set, so a link used many times counts once.
QSet<QString> captures(const QString& text, const QString& pattern) {
    QSet<QString> found;
    for (const auto& m : QRegularExpression(pattern).globalMatch(text))
        found << m.captured(1);
    return found;
}

} // namespace

TEST(HelpWindow, EveryContentsLinkLeadsToASection) {
    const QString html = guideHtml();
    const QSet<QString> links = captures(html, QStringLiteral("href=\"#([^\"]+)\""));
    const QSet<QString> anchors = captures(html, QStringLiteral("name=\"([^\"]+)\""));
    // At least 15 distinct in-page links must exist before the two-way check below means much.
    EXPECT_GE(links.size(), 15);
    for (const QString& link : links)
        EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
    // Every section is reachable from the contents list.
    for (const QString& anchor : anchors)
        EXPECT_TRUE(links.contains(anchor)) << anchor.toStdString();
}

TEST(HelpWindow, OpensReadableAndFindsWithCtrlF) {
    QWidget main;
    HelpWindow* help = OpenHelp(&main, QStringLiteral(KESTRANE_GUIDE_PATH), nullptr);
    ASSERT_NE(help, nullptr);
    // Width in average characters: for example, 800 px at 8 px per character gives 100 columns,
    // which lies inside 60 to 120.
    const int columns = help->width() / help->browser()->fontMetrics().averageCharWidth();
    EXPECT_GE(columns, 60);
    EXPECT_LE(columns, 120);
    EXPECT_LE(help->height(), help->screen()->availableGeometry().height());
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("How to Use Kestrane")));

    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->browser(), Qt::Key_F, Qt::ControlModifier);
    auto* box = help->findChild<QLineEdit*>(QStringLiteral("HelpFind"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());

    // Each Enter goes on to the next place; after the last one it starts again at the first.
    const QString word = QStringLiteral("PDF");
    // Counted case-insensitively, like the search, so places minus one Enters visit every place
    // after the first.
    const int places = int(help->toPlainText().count(word, Qt::CaseInsensitive));
    ASSERT_GE(places, 2);
    QTest::keyClicks(box, word);
    // Typing the word alone must already select the first place, before any Enter.
    const QTextCursor first = help->browser()->textCursor();
    EXPECT_EQ(first.selectedText().toUpper(), word);
    int previous = first.selectionStart();
    for (int i = 1; i < places; ++i) {
        QTest::keyClick(box, Qt::Key_Return);
        const QTextCursor c = help->browser()->textCursor();
        EXPECT_EQ(c.selectedText().toUpper(), word);
        EXPECT_GT(c.selectionStart(), previous);
        previous = c.selectionStart();
    }
    // One Enter past the last place wraps round to the first.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(help->browser()->textCursor().selectionStart(), first.selectionStart());

    auto* notFound = help->findChild<QLabel*>(QStringLiteral("HelpNotFound"));
    ASSERT_NE(notFound, nullptr);
    EXPECT_FALSE(notFound->isVisible());
    // A failed find returns false, shows the label and leaves no selection.
    EXPECT_FALSE(help->find(QStringLiteral("no such words here")));
    EXPECT_TRUE(notFound->isVisible());
    EXPECT_FALSE(help->browser()->textCursor().hasSelection());
    help->close();
}
