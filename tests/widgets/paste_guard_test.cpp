// The guard against pasting and dropping nothing, on each kind of control it is put on:
// nothing changes nothing, and a paste or a drop of text still goes in.
#include "widgets/paste_guard.h"

#include "support/paste_of_nothing.h"

#include <QVBoxLayout>

TEST(PasteGuard, NothingChangesNothingAndTextStillGoesIn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* plain = new QPlainTextEdit(QStringLiteral("quick help"), &window);
    auto* line = new QLineEdit(QStringLiteral("10.125"), &window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItem(QStringLiteral("25"));
    for (QWidget* control : {static_cast<QWidget*>(plain), static_cast<QWidget*>(line),
                             static_cast<QWidget*>(combo)}) {
        layout->addWidget(control);
        GuardPasteAndDrop(control);
    }
    window.show();
    QApplication::setActiveWindow(&window);

    for (QWidget* control : {static_cast<QWidget*>(plain), static_cast<QWidget*>(line),
                             static_cast<QWidget*>(combo)}) {
        SCOPED_TRACE(control->metaObject()->className());
        const TextControl c = TextControlOf(control);
        ExpectNothingPastedOrDropped(c);

        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClick(c.keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c.keys, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.text(), QStringLiteral("7"));
        QMimeData eight;
        eight.setText(QStringLiteral("8"));
        EXPECT_TRUE(DropOnto(c.drops, &eight));
        EXPECT_TRUE(c.text().contains(u'8')) << c.text().toStdString();
    }
}
