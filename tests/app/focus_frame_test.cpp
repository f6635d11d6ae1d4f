// The focus shows plainly on every control of every screen and dialog: a ring around the
// control with the focus that stands out from what lies behind it, on a light desktop and on
// a dark one, leaving the program's colours as they are.
#include "app/every_screen.h"
#include "support/modal_helper.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/focus_frame.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusFrame>
#include <QHash>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The controls of `root` a user can move the focus to, with Tab, the arrow keys or a click.
QList<QWidget*> tabStops(QWidget* root) {
    QList<QWidget*> stops;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled() &&
            !w->focusProxy() && !qobject_cast<QFocusFrame*>(w))
            stops << w;
    }
    return stops;
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The pixels around `control` where the ring runs, a pixel beyond the gap, in `window`.
QList<QPoint> ringPath(const QWidget* control, const QWidget* window) {
    const QRect r =
        QRect(control->mapTo(window, QPoint(0, 0)), control->size())
            .adjusted(-kFocusRingGap - 1, -kFocusRingGap - 1, kFocusRingGap + 1, kFocusRingGap + 1);
    QList<QPoint> path;
    for (int x = r.left(); x <= r.right(); ++x)
        path << QPoint(x, r.top()) << QPoint(x, r.bottom());
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        path << QPoint(r.left(), y) << QPoint(r.right(), y);
    return path;
}

// The colour filled in behind `control`: that of the nearest parent that fills its
// background, or of its window.
QColor fillBehind(const QWidget* control) {
    const QWidget* w = control->parentWidget();
    while (!w->autoFillBackground() && !w->isWindow() && w->parentWidget())
        w = w->parentWidget();
    return w->palette().color(w->backgroundRole());
}

// The palette Qt's GTK platform theme gives under GTK_THEME=Adwaita:dark, in its main roles.
QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    return p;
}

} // namespace

TEST(FocusFrame, EveryControlShowsTheFocusPlainly) {
    const QPalette light = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? DarkPalette() : light);
        for (const ScreenCase& c : kScreens) {
            SCOPED_TRACE(std::string(c.name) + (dark ? " on a dark desktop" : ""));
            Screens o;
            o.st().FirstPaymentDate = QStringLiteral("2027-01-15"); // leaving the date box
            // Answers any message the test would bring up by mistake; a message box shown as
            // the case itself stays.
            QWidget* shown = nullptr;
            QStringList messages;
            ModalWatcher noMessages([&](ModalRecord& r) {
                if (r.widget == shown)
                    return;
                messages << r.text;
                if (auto* dialog = qobject_cast<QDialog*>(r.widget))
                    dialog->reject();
            });
            shown = c.open(o);
            ASSERT_NE(shown, nullptr);
            QWidget* window = shown->window();
            QApplication::setActiveWindow(window);
            QApplication::processEvents();
            if (QWidget* focus = window->focusWidget())
                focus->clearFocus();
            QApplication::processEvents();
            ASSERT_EQ(FramedControl(), nullptr);
            const QImage before = window->grab().toImage();

            const QList<QWidget*> stops = tabStops(shown);
            EXPECT_FALSE(stops.isEmpty());
            for (QWidget* control : stops) {
                SCOPED_TRACE(nameOf(control).toStdString());
                control->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                EXPECT_EQ(FramedControl(), control);
                const QImage after = window->grab().toImage();
                // The ring runs unbroken round the control, in a colour that stands out from
                // what fills in behind the control.
                QList<QPoint> path;
                for (const QPoint& at : ringPath(control, window))
                    if (before.rect().contains(at))
                        path << at;
                QHash<QRgb, int> ring;
                for (const QPoint& at : path)
                    if (after.pixel(at) != before.pixel(at))
                        ++ring[after.pixel(at)];
                int changed = 0;
                for (int n : ring)
                    changed += n;
                EXPECT_GE(changed, path.size() * 9 / 10) << path.size();
                if (ring.isEmpty())
                    continue;
                const QColor colour(std::max_element(ring.begin(), ring.end()).key());
                const QColor fill = fillBehind(control);
                EXPECT_GE(Look::ContrastRatio(colour, fill), 3.0)
                    << colour.name().toStdString() << " on " << fill.name().toStdString();
            }
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        }
    }
    QApplication::setPalette(light);
}
