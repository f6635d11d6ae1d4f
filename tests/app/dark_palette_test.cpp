// Every screen and dialog under a dark desktop palette (and the light one): wherever the
// program colours a control, each text the control draws stands out from the background it
// is drawn on by WCAG's ratio for normal text, as Qt resolves the colours, in every state.
// What the program leaves to the desktop (both colours the palette's own) is the desktop's.
#include "afford/affordability_screen.h"
#include "app/every_screen.h"
#include "app/help_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/personalize_screen.h"
#include "compare/comparison_screen.h"
#include "dialogs/additional_payments_editor.h"
#include "dialogs/days_in_year_dialog.h"
#include "dialogs/file_chooser.h"
#include "dialogs/first_payment_date_dialog.h"
#include "dialogs/print_header_dialog.h"
#include "graphs/bar_chart.h"
#include "graphs/graph_screen.h"
#include "support/test_window.h"
#include "tables/tables_screen.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/message_box.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The palette Qt's GTK platform theme gives under GTK_THEME=Adwaita:dark.
QPalette DarkDesktopPalette() {
    struct Role {
        QPalette::ColorRole role;
        QRgb active, disabled, inactive;
    };
    const Role roles[] = {
        {QPalette::WindowText, 0xf0f0f0, 0x828282, 0xf0f0f0},
        {QPalette::Button, 0x323232, 0x323232, 0x323232},
        {QPalette::Light, 0x4b4b4b, 0x4b4b4b, 0x4b4b4b},
        {QPalette::Midlight, 0x2a2a2a, 0x2a2a2a, 0x2a2a2a},
        {QPalette::Dark, 0x212121, 0xbebebe, 0x212121},
        {QPalette::Mid, 0x262626, 0x262626, 0x262626},
        {QPalette::Text, 0xf0f0f0, 0x828282, 0xf0f0f0},
        {QPalette::BrightText, 0x4b4b4b, 0x4b4b4b, 0x4b4b4b},
        {QPalette::ButtonText, 0xf0f0f0, 0x828282, 0xf0f0f0},
        {QPalette::Base, 0x242424, 0x323232, 0x242424},
        {QPalette::Window, 0x323232, 0x323232, 0x323232},
        {QPalette::Shadow, 0x191919, 0x252525, 0x191919},
        {QPalette::Highlight, 0x308cc6, 0x919191, 0x308cc6},
        {QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0, 0xf0f0f0},
        {QPalette::Link, 0x308cc6, 0x308cc6, 0x308cc6},
        {QPalette::AlternateBase, 0x2b2b2b, 0x2b2b2b, 0x2b2b2b},
        {QPalette::PlaceholderText, 0xf0f0f0, 0xf0f0f0, 0xf0f0f0},
    };
    QPalette p;
    for (const Role& r : roles) {
        p.setColor(QPalette::Active, r.role, QColor(r.active));
        p.setColor(QPalette::Disabled, r.role, QColor(r.disabled));
        p.setColor(QPalette::Inactive, r.role, QColor(r.inactive));
    }
    return p;
}

// The application palette for the scope's life; the one before comes back after.
class AppPalette {
public:
    explicit AppPalette(const QPalette& palette) : m_before(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~AppPalette() { QApplication::setPalette(m_before); }
    AppPalette(const AppPalette&) = delete;
    AppPalette& operator=(const AppPalette&) = delete;

private:
    QPalette m_before;
};

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Walks the controls of one screen and collects every text colour that stands out too little
// from the background it is drawn on. Counts the pairs the program coloured, so that a walk
// that finds none shows.
class ContrastSweep {
public:
    QStringList faults;
    int coloured = 0;

    void walk(QWidget* root) {
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all)
            control(w);
    }

private:
    static constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                                       QPalette::Disabled};

    // The widget whose fill shows behind `w`: itself or the nearest ancestor that fills.
    static QWidget* filler(QWidget* w) {
        while (w && !w->autoFillBackground() && !w->isWindow() && w->parentWidget())
            w = w->parentWidget();
        return w;
    }

    // One text colour on one background; the desktop's own pairs are the desktop's business.
    void pair(const QString& what, QPalette::ColorGroup group, const QColor& background,
              bool backgroundIsDesktops, const QColor& text, bool textIsDesktops) {
        if (backgroundIsDesktops && textIsDesktops)
            return;
        ++coloured;
        if (text == Look::Red)
            return; // the warning texts keep their colour, whatever it stands on
        const double ratio = Look::ContrastRatio(text, background);
        if (ratio < Look::ReadableContrast)
            faults << QStringLiteral("%1 (group %2): %3 on %4 is %5:1")
                          .arg(what)
                          .arg(int(group))
                          .arg(text.name(), background.name())
                          .arg(ratio, 0, 'f', 2);
    }

    void roles(QWidget* w, const QString& what, QPalette::ColorRole bg, QPalette::ColorRole fg) {
        const QPalette own = w->palette();
        const QPalette desktop = QApplication::palette(w);
        for (QPalette::ColorGroup g : kGroups)
            pair(what, g, own.color(g, bg), own.color(g, bg) == desktop.color(g, bg),
                 own.color(g, fg), own.color(g, fg) == desktop.color(g, fg));
    }

    // A caption, which styles draw in the window text colour on whatever fills behind it.
    void caption(QWidget* w) {
        QWidget* under = filler(w);
        const QPalette back = under->palette();
        const QPalette backDesktop = QApplication::palette(under);
        const QPalette::ColorRole bg = under->backgroundRole();
        for (QPalette::ColorGroup g : kGroups)
            pair(nameOf(w), g, back.color(g, bg), back.color(g, bg) == backDesktop.color(g, bg),
                 w->palette().color(g, QPalette::WindowText),
                 w->palette().color(g, QPalette::WindowText) ==
                     QApplication::palette(w).color(g, QPalette::WindowText));
    }

    // The cells of a list or grid: their own colours where the model gives them.
    void cells(QAbstractItemView* view, const QString& what) {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const QPalette own = view->palette();
        const QPalette desktop = QApplication::palette(view);
        for (int row = 0; row < std::min(model->rowCount(), 3); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex index = model->index(row, col);
                const QVariant bg = index.data(Qt::BackgroundRole);
                const QVariant fg = index.data(Qt::ForegroundRole);
                for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                    const QColor back =
                        bg.isValid() ? bg.value<QBrush>().color() : own.color(g, QPalette::Base);
                    const QColor text =
                        fg.isValid() ? fg.value<QBrush>().color() : own.color(g, QPalette::Text);
                    pair(QStringLiteral("%1 cell %2,%3").arg(what).arg(row).arg(col), g, back,
                         !bg.isValid() && back == desktop.color(g, QPalette::Base), text,
                         !fg.isValid() && text == desktop.color(g, QPalette::Text));
                }
            }
    }

    void view(QAbstractItemView* v, const QString& what) {
        roles(v, what, QPalette::Base, QPalette::Text);
        roles(v, what + QStringLiteral(" selected"), QPalette::Highlight,
              QPalette::HighlightedText);
        cells(v, what);
    }

    void control(QWidget* w) {
        const QString name = nameOf(w);
        if (auto* header = qobject_cast<QHeaderView*>(w)) {
            roles(header, name, QPalette::Button, QPalette::ButtonText);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A closed list shows its choice in the text colour on its face.
            roles(combo, name, QPalette::Button, QPalette::Text);
            roles(combo, name, QPalette::Button, QPalette::ButtonText);
            combo->showPopup();
            QApplication::processEvents();
            QAbstractItemView* list = combo->view();
            view(list, name + QStringLiteral(" list"));
            roles(list, name + QStringLiteral(" list"), QPalette::Window, QPalette::WindowText);
            combo->hidePopup();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            roles(edit, name, QPalette::Base, QPalette::Text);
            roles(edit, name + QStringLiteral(" selected"), QPalette::Highlight,
                  QPalette::HighlightedText);
            // The hint an empty box shows (a date format) is read too.
            if (!edit->placeholderText().isEmpty())
                roles(edit, name + QStringLiteral(" hint"), QPalette::Base,
                      QPalette::PlaceholderText);
        } else if (auto* items = qobject_cast<QAbstractItemView*>(w)) {
            view(items, name);
        } else if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            roles(area->viewport(), name, QPalette::Base, QPalette::Text);
            roles(area->viewport(), name + QStringLiteral(" selected"), QPalette::Highlight,
                  QPalette::HighlightedText);
        } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                   qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)) {
            caption(w);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            roles(button, name, QPalette::Button, QPalette::ButtonText);
        }
    }
};

} // namespace

// Each screen opened under the dark palette, under the light one, and under the light one
// with the desktop turning dark while it is open.
TEST(DarkPalette, EveryColouredTextReadsInEveryStateOfEveryScreen) {
    const QPalette light = QApplication::palette();
    const QPalette dark = DarkDesktopPalette();
    struct Desktop {
        const char* what;
        QPalette opened;
        QPalette shown;
    };
    const Desktop desktops[] = {
        {"dark", dark, dark}, {"light", light, light}, {"light turning dark", light, dark}};
    for (const Desktop& desktop : desktops)
        for (const ScreenCase& c : kScreens) {
            SCOPED_TRACE(std::string(c.name) + " on a " + desktop.what + " desktop");
            AppPalette opened(desktop.opened);
            Screens screens;
            QWidget* shown = c.open(screens);
            ASSERT_NE(shown, nullptr);
            QApplication::processEvents();
            AppPalette now(desktop.shown);
            QApplication::processEvents(); // the widgets take a new palette from a posted event
            ContrastSweep sweep;
            sweep.walk(shown);
            EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.join(u'\n').toStdString();
            EXPECT_EQ(sweep.coloured > 0, c.coloured) << sweep.coloured;
        }
}

// The boxes, labels and panels keep their colours and show black or white text on any
// desktop; the warning texts stay red.
TEST(DarkPalette, TheProgramsColoursStayOnAnyDesktop) {
    for (const QPalette& desktop : {QApplication::palette(), DarkDesktopPalette()}) {
        AppPalette scope(desktop);
        Screens screens;
        MainMenu* menu = screens.menu();
        TablesScreen* tables = screens.calculatedTables();
        struct Expected {
            QWidget* w;
            const char* name;
            QColor background;
            QColor text;
        };
        const Expected expected[] = {
            {tables, "daysLabel", Look::White, Look::Red},
            {tables, "principalBox", Look::Yellow, Look::Black},
            {tables, "paymentLabel", Look::White, Look::Black},
            {menu, "titleLabel", Look::Black, Look::Red},
            {menu, "buttonPanel", Look::Cyan, Look::Black},
            {menu, "MainMenu", Look::Blue, Look::White},
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.name);
            auto* w = e.w->objectName() == QLatin1String(e.name)
                          ? e.w
                          : e.w->findChild<QWidget*>(QString::fromLatin1(e.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->palette().color(w->backgroundRole()), e.background);
            EXPECT_EQ(w->palette().color(w->foregroundRole()), e.text);
        }
    }
}

// The chart paints its own white ground and dark texts, so it looks the same on any desktop.
TEST(DarkPalette, TheChartLooksTheSameOnADarkDesktop) {
    Screens screens;
    auto* graph = screens.screen(
        new BalanceGraphScreen(screens.st(), screens.window(), screens.calculatedTables()));
    QApplication::processEvents();
    const QImage onLight = graph->barChart->grab().toImage();
    AppPalette dark(DarkDesktopPalette());
    QApplication::processEvents(); // the widgets take a new palette from a posted event
    EXPECT_EQ(graph->barChart->grab().toImage(), onLight);
}

TEST(Contrast, FollowsTheWcagFormula) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {Look::Black, Look::White, 21.0},   {Look::White, Look::Black, 21.0},
        {Look::Black, Look::Yellow, 19.56}, {Look::White, Look::Blue, 8.59},
        {Look::Red, Look::White, 4.0},      {QColor(0x77, 0x77, 0x77), Look::White, 4.48},
        {Look::Grey, Look::Grey, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Look::ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

// Text on each of the program's colours, enabled and dimmed: black on the light ones, white
// on the dark ones, readable either way.
TEST(Contrast, TextOnEveryProgramColourReads) {
    for (const QColor& bg : {Look::Yellow, Look::Cyan, Look::White, Look::Green, Look::Grey,
                             Look::Blue, Look::Black}) {
        SCOPED_TRACE(bg.name().toStdString());
        const bool light = bg != Look::Blue && bg != Look::Black;
        EXPECT_EQ(Look::TextOn(bg), light ? Look::Black : Look::White);
        const QColor dimmed = Look::DisabledTextOn(bg);
        EXPECT_NE(dimmed, Look::TextOn(bg));
        EXPECT_GE(Look::ContrastRatio(dimmed, bg), Look::ReadableContrast);
    }
}
