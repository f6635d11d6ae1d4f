#include "widgets/colours_and_fonts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double relativeLuminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mixed(const QColor& a, const QColor& b, double shareOfB) {
    const auto channel = [shareOfB](int x, int y) {
        return int(std::lround(x + (y - x) * shareOfB));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// How a control shows that it is disabled: its text dimmed, and for a control that takes
// input (a box, a list, an option button) also grey in place of its colour, so that a yellow
// box that refuses typing does not look as if it took it.
enum class Disabled { Dimmed, Grey };

// `background` in the role the widget fills, the text colours for it in the role it draws
// its text in: one for the active and inactive window, a dimmed one for a disabled control.
void setPair(QPalette& palette, QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole,
             const QColor& background, Disabled disabled = Disabled::Dimmed) {
    const QColor disabledBackground = disabled == Disabled::Grey ? Look::Grey : background;
    palette.setColor(QPalette::Active, backgroundRole, background);
    palette.setColor(QPalette::Inactive, backgroundRole, background);
    palette.setColor(QPalette::Disabled, backgroundRole, disabledBackground);
    const QColor text = Look::TextOn(background);
    palette.setColor(QPalette::Active, textRole, text);
    palette.setColor(QPalette::Inactive, textRole, text);
    palette.setColor(QPalette::Disabled, textRole, Look::DisabledTextOn(disabledBackground));
    // A box's hint (the date format of an empty date box) is dimmed text on the box's own
    // colour, not the theme's hint colour, which a dark theme makes light on the yellow.
    if (textRole == QPalette::Text) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::PlaceholderText, Look::DisabledTextOn(background));
        palette.setColor(QPalette::Disabled, QPalette::PlaceholderText,
                         Look::DisabledTextOn(disabledBackground));
    }
}

} // namespace

double Look::ContrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Look::TextOn(const QColor& background) {
    return ContrastRatio(Black, background) >= ContrastRatio(White, background) ? Black : White;
}

QColor Look::DisabledTextOn(const QColor& background) {
    // Halfway to the background reads as dimmed; nearer the text until it reads well.
    const QColor text = TextOn(background);
    for (int percent = 50; percent > 0; percent -= 5) {
        const QColor dimmed = mixed(text, background, percent / 100.0);
        if (ContrastRatio(dimmed, background) >= ReadableContrast)
            return dimmed;
    }
    return text;
}

void SetBackground(QWidget* widget, const QColor& colour) {
    if (!widget)
        return;
    QPalette p = widget->palette();
    if (qobject_cast<QLineEdit*>(widget)) {
        setPair(p, QPalette::Base, QPalette::Text, colour, Disabled::Grey);
    } else if (qobject_cast<QAbstractScrollArea*>(widget)) {
        setPair(p, QPalette::Base, QPalette::Text, colour);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The face shows the choice of a closed list; the text area of an editable one and
        // the open list (whose palette the box hands on) are its base.
        setPair(p, QPalette::Base, QPalette::Text, colour, Disabled::Grey);
        setPair(p, QPalette::Button, QPalette::ButtonText, colour, Disabled::Grey);
        if (combo->lineEdit()) {
            QPalette ep = combo->lineEdit()->palette();
            setPair(ep, QPalette::Base, QPalette::Text, colour, Disabled::Grey);
            combo->lineEdit()->setPalette(ep);
        }
    } else if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget)) {
        // Only their mark is a face; the area around it, the caption's background, is their
        // background role, filled on its own. The style draws the caption in window text.
        setPair(p, widget->backgroundRole(), QPalette::WindowText, colour, Disabled::Grey);
        widget->setAutoFillBackground(true);
    } else if (qobject_cast<QAbstractButton*>(widget)) {
        setPair(p, QPalette::Button, QPalette::ButtonText, colour);
    } else {
        // Only the window text: the boxes and lists inside a coloured frame keep the
        // desktop's base and text colours, which go together.
        setPair(p, QPalette::Window, QPalette::WindowText, colour);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    if (!widget)
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

QFont BoldFont(qreal points) {
    QFont f = QApplication::font();
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPointSizeF(points);
    return f;
}

QFont StandardBoldFont() {
    return BoldFont(8.25);
}

QFont GridFont() {
    QFont f = BoldFont(7.0);
    f.setBold(false);
    return f;
}
