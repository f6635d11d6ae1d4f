#include "widgets/screen_parts.h"

#include "base/format_mask.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/paste_guard.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

class ResultLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QString shown = text().trimmed();
        if (fontMetrics().horizontalAdvance(shown) <= contentsRect().width()) {
            QLabel::paintEvent(event);
            return;
        }
        QFrame::paintEvent(event); // the border
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), int(alignment()), kAmountOverflowText.toString());
    }
};

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

QLabel* NewCaption(QWidget* parent, const char* name, const QString& text, Border border) {
    auto* label = named(new QLabel(text, parent), name);
    if (border == Border::Box)
        label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    SetBackground(label, Look::Cyan);
    return label;
}

QLabel* NewResultLabel(QWidget* parent, const char* name) {
    auto* label = named(new ResultLabel(parent), name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumHeight(label->fontMetrics().height() + 6);
    SetBackground(label, Look::White);
    return label;
}

QLineEdit* NewEntryBox(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* box = named(new QLineEdit(parent), name);
    box->setAlignment(alignment);
    SetBackground(box, Look::Yellow);
    GuardPasteAndDrop(box);
    return box;
}

QComboBox* NewListBox(QWidget* parent, const char* name, bool editable) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(editable);
    if (editable)
        GuardPasteAndDrop(box);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    SetBackground(box, Look::Yellow);
    return box;
}

QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption) {
    auto* option = named(new QRadioButton(caption, parent), name);
    SetBackground(option, Look::Yellow);
    return option;
}

void MakeRoomFor(QWidget* widget, const QString& widest) {
    // Room for the frame, the text margins and, in a box, the cursor.
    constexpr int kFrameAndMargins = 16;
    widget->setMinimumWidth(
        std::max(widget->minimumWidth(),
                 widget->fontMetrics().horizontalAdvance(widest) + kFrameAndMargins));
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, EnterKey enter,
                       qreal points) {
    auto* button = named(new QPushButton(caption, parent), name);
    if (points > 0)
        button->setFont(BoldFont(points));
    // Outside dialogs, a push button answers Enter only when it is an auto-default one.
    button->setAutoDefault(enter == EnterKey::Presses);
    return button;
}

QFrame* NewButtonStrip(QWidget* parent, const char* name, Border border) {
    auto* strip = named(new QFrame(parent), name);
    if (border == Border::Box)
        strip->setFrameShape(QFrame::Box);
    return strip;
}

void LayOutButtonRow(QFrame* strip, const QList<QPushButton*>& buttons, RowSpread spread,
                     const QMargins& margins) {
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(margins);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (i > 0 && spread == RowSpread::Apart)
            row->addStretch(1);
        row->addWidget(buttons[i]);
    }
}
