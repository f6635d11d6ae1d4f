#include "widgets/colours_and_fonts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

void SetBackground(QWidget* widget, const QColor& colour) {
    if (!widget)
        return;
    QPalette p = widget->palette();
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)) {
        p.setColor(QPalette::Base, colour);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        p.setColor(QPalette::Base, colour);
        p.setColor(QPalette::Button, colour);
        if (combo->lineEdit()) {
            QPalette ep = combo->lineEdit()->palette();
            ep.setColor(QPalette::Base, colour);
            combo->lineEdit()->setPalette(ep);
        }
    } else if (qobject_cast<QAbstractButton*>(widget)) {
        p.setColor(QPalette::Button, colour);
    } else {
        p.setColor(QPalette::Window, colour);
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
