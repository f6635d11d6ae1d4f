#include "widgets/screen_parts.h"

#include "base/format_mask.h"
#include "base/program_state.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/ms_grid.h"
#include "widgets/paste_guard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

class ResultLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The figure shown, as "#####" is only how it is painted.
    QString figure() const { return text().trimmed(); }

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

// Marks the labels NewCaption makes.
constexpr char kCaptionMark[] = "kestraneCaption";

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A result label reads as its caption, with the figure it shows as its value; a plain label
// would give the figure as its name, or nothing but the caption once it has one.
class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const ResultLabel*>(widget());
        if (t == QAccessible::Value || t == QAccessible::Description)
            return label->figure();
        if (t == QAccessible::Name && !label->accessibleName().isEmpty())
            return label->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// A drop-down with a name reads as that name, with its choice as its value. (Qt's own gives
// the choice as the name on Linux and leaves the caption to a relation, which a caption that
// holds its box, as the currency symbol's does, cannot give.)
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Name)
            return box->accessibleName();
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* readerFactory(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<ResultLabel*>(object))
        return new ResultLabelAccessible(label);
    if (auto* box = qobject_cast<QComboBox*>(object); box && !box->accessibleName().isEmpty())
        return new NamedComboAccessible(box);
    return nullptr;
}

void installReaderFactory() {
    static const bool installed = (QAccessible::installFactory(readerFactory), true);
    Q_UNUSED(installed);
}

// The caption that `control` is made just after: the widget made before it in the same
// parent, or the parent itself when the box sits inside its caption.
QLabel* captionMadeBefore(QWidget* control) {
    QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    if (parent->property(kCaptionMark).toBool())
        return qobject_cast<QLabel*>(parent);
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(control) - 1; i >= 0; --i) {
        if (auto* w = qobject_cast<QWidget*>(siblings[i]))
            return w->property(kCaptionMark).toBool() ? qobject_cast<QLabel*>(w) : nullptr;
    }
    return nullptr;
}

} // namespace

QString ReaderText(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.simplified();
}

void SetReaderName(QWidget* control, const QString& name) {
    if (!control)
        return;
    installReaderFactory();
    control->setAccessibleName(name);
    // The grid's table takes the focus and speaks for it.
    if (auto* grid = qobject_cast<MsGrid*>(control))
        grid->table()->setAccessibleName(name);
    // A reader that walks into a drop-down's typing field names the field as the drop-down.
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
}

void NameAfterCaption(QWidget* control, QLabel* caption) {
    if (!control || !caption)
        return;
    caption->setBuddy(control);
    SetReaderName(control, ReaderText(caption->text()));
}

void NameAfterCaptionMadeBefore(QWidget* control) {
    if (control && control->accessibleName().isEmpty())
        if (QLabel* caption = captionMadeBefore(control); caption && !caption->buddy())
            NameAfterCaption(control, caption);
}

QLabel* NewCaption(QWidget* parent, const char* name, const QString& text, Border border) {
    auto* label = named(new QLabel(text, parent), name);
    if (border == Border::Box)
        label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    SetBackground(label, Look::Cyan);
    if (text.isEmpty())
        NameAfterCaptionMadeBefore(label);
    else
        label->setProperty(kCaptionMark, true);
    return label;
}

QLabel* NewRoundingNote(QWidget* parent, bool shown) {
    QLabel* note = NewCaption(parent, "roundingNote", u' ' + kRoundedToCentNote.toString());
    note->setVisible(shown);
    return note;
}

QLabel* NewResultLabel(QWidget* parent, const char* name) {
    auto* label = named(new ResultLabel(parent), name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumHeight(label->fontMetrics().height() + 6);
    SetBackground(label, Look::White);
    installReaderFactory();
    NameAfterCaptionMadeBefore(label);
    return label;
}

QLineEdit* NewEntryBox(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* box = named(new QLineEdit(parent), name);
    box->setAlignment(alignment);
    SetBackground(box, Look::Yellow);
    NameAfterCaptionMadeBefore(box);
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
    NameAfterCaptionMadeBefore(box);
    return box;
}

QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption) {
    auto* option = named(new QRadioButton(caption, parent), name);
    SetBackground(option, Look::Yellow);
    return option;
}

void SetTabOrderThrough(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MakeRoomFor(QWidget* widget, const QString& widest) {
    // Room for the frame, the text margins and, in a box, the cursor.
    constexpr int kFrameAndMargins = 16;
    widget->setMinimumWidth(
        std::max(widget->minimumWidth(),
                 widget->fontMetrics().horizontalAdvance(widest) + kFrameAndMargins));
}

void AddRoomForRemark(QBoxLayout* column, int height) {
    column->addSpacerItem(new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Preferred));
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
