// What a screen reader hears on every screen and dialog, read through QAccessible: each box,
// drop-down, result label and grid is named after the caption that explains it (never empty,
// never the value it holds), and each button by its caption without the access-key mark.
#include "app/every_screen.h"
#include "support/modal_helper.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/ms_grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>

namespace {

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString reader(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QString();
}

// A label the program fills with a result: white or green, as results are.
bool isResultLabel(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || !label->autoFillBackground())
        return false;
    const QColor fill = label->palette().color(label->backgroundRole());
    return fill == Look::White || fill == Look::Green;
}

// The value a control shows, which its name must not merely repeat.
QString valueOf(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    return {};
}

} // namespace

TEST(Accessibility, EveryControlOfEveryScreenHasAName) {
    int checked = 0;
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        Screens o;
        o.st().FirstPaymentDate = QStringLiteral("2027-01-15");
        QWidget* shown = c.open(o);
        ASSERT_NE(shown, nullptr);
        QApplication::processEvents();
        for (QWidget* w : shown->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window()->windowType() == Qt::Popup)
                continue;
            SCOPED_TRACE(nameOf(w).toStdString());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                if (button->text().trimmed().isEmpty())
                    continue; // a list's arrow, a window's close box
                QString caption = button->text();
                caption.remove(u'&');
                EXPECT_EQ(reader(w, QAccessible::Name), caption);
                ++checked;
                continue;
            }
            // The typing field of a drop-down reads as the drop-down.
            if (auto* list = qobject_cast<QComboBox*>(w->parentWidget());
                list && qobject_cast<QLineEdit*>(w)) {
                EXPECT_EQ(reader(w, QAccessible::Name), reader(list, QAccessible::Name));
                ++checked;
                continue;
            }
            const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
            // Headers are read as the grid's column headings.
            const bool grid = qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w);
            if (!box && !grid && !isResultLabel(w))
                continue;
            const QString name = reader(w, QAccessible::Name).trimmed();
            EXPECT_FALSE(name.isEmpty());
            if (!valueOf(w).trimmed().isEmpty()) {
                EXPECT_NE(name, valueOf(w).trimmed());
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// The names are the captions' words, read plainly; a result label gives its figure as its
// value.
TEST(Accessibility, NamesAreTheCaptionsWords) {
    struct Case {
        const char* screen;
        const char* control;
        QString name;
    };
    const Case cases[] = {
        {"tables after Calculate", "principalBox", QStringLiteral("Principal amount of mortgage.")},
        {"tables after Calculate", "rateBox", QStringLiteral("Annual interest rate %")},
        {"tables after Calculate", "frequencyBox",
         QStringLiteral("Frequency and type of each payment.")},
        {"tables after Calculate", "paymentLabel", QStringLiteral("Principal+Interest payment.")},
        {"tables after Calculate", "GridTable", QStringLiteral("Payment schedule")},
        {"comparisons", "termBox", QStringLiteral("Amortization period in years.")},
        {"comparisons", "rateFactorLabel", QStringLiteral("Interest rate factor.")},
        {"affordability", "paymentBox", QStringLiteral("Monthly payment. Principal and Interest.")},
        {"affordability", "totalInterestLabel", QStringLiteral("Total Interest Paid")},
        {"personalize", "currencyBox", QStringLiteral("Change the currency symbol")},
        {"personalize", "nameBox", QStringLiteral("Type in your name")},
        {"days in year", "otherDaysBox", QStringLiteral("Other:")},
        {"payment date", "dateBox", QStringLiteral("Type in the date of the first payment")},
        {"file chooser", "driveBox", QStringLiteral("Look in:")},
        {"file chooser", "typeLabel", QStringLiteral("File type:")},
        {"printer header", "headerBox", QStringLiteral("Type in one line header information.")},
        {"additional payments", "GridTable", QStringLiteral("Additional Payments")},
    };
    std::map<std::string, const ScreenCase*> screens;
    for (const ScreenCase& c : kScreens)
        screens[c.name] = &c;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ", " + c.control);
        Screens o;
        QWidget* shown = screens.at(c.screen)->open(o);
        auto* w = shown->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(reader(w, QAccessible::Name), c.name);
    }

    // The lower grid of the comparison is named after the caption above it, the upper one
    // (without a caption) by the program.
    Screens o;
    auto* compare = o.screen(new ComparisonScreen(o.st(), o.window()));
    EXPECT_EQ(reader(compare->comparisonGrid->table(), QAccessible::Name),
              QStringLiteral("Mortgages compared"));
    EXPECT_EQ(reader(compare->paymentsGrid->table(), QAccessible::Name),
              QStringLiteral("* Additional Payments Applied"));

    // A result and a drop-down: the caption, then the figure or the choice.
    TablesScreen* tables = o.calculatedTables();
    EXPECT_EQ(reader(tables->paymentLabel, QAccessible::Value), QStringLiteral("$917.53"));
    EXPECT_EQ(reader(tables->compoundingBox, QAccessible::Value).trimmed(),
              QStringLiteral("Monthly"));
    EXPECT_EQ(reader(tables->calculateButton, QAccessible::Name), QStringLiteral("Calculate"));
}
