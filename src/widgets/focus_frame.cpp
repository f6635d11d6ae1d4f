#include "widgets/focus_frame.h"

#include "widgets/colours_and_fonts.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// The frame's own style: how far the frame reaches around the control, and the ring. The
// application's style stays as it is for everything else.
// The colour that fills in behind `control`: that of the nearest parent that fills its
// background, or of its window.
QColor backgroundBehind(const QWidget* control) {
    const QWidget* w = control->parentWidget();
    while (w && !w->autoFillBackground() && !w->isWindow() && w->parentWidget())
        w = w->parentWidget();
    return w ? w->palette().color(w->backgroundRole()) : QColor(Qt::white);
}

class RingStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return kFocusRingWidth + kFocusRingGap;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Above the control's neighbours, so that none of them covers the ring.
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        // The frame is a widget over the control's surroundings: only its ring may cover
        // them, the control itself shows through.
        if (hint == SH_FocusFrame_Mask && widget) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
                const QRect outer = widget->rect();
                const int ring = kFocusRingWidth;
                mask->region = QRegion(outer) - QRegion(outer.adjusted(ring, ring, -ring, -ring));
                return 1;
            }
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const auto* frame = qobject_cast<const QFocusFrame*>(widget);
        const QColor ring = frame && frame->widget()
                                ? RingColourOn(backgroundBehind(frame->widget()))
                                : option->palette.color(QPalette::WindowText);
        const QRect outer = option->rect;
        const int w = kFocusRingWidth;
        painter->fillRect(QRect(outer.left(), outer.top(), outer.width(), w), ring);
        painter->fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), ring);
        painter->fillRect(QRect(outer.left(), outer.top(), w, outer.height()), ring);
        painter->fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), ring);
    }
};

bool& installed() {
    static bool on = false;
    return on;
}

// The frame is a child of the window of the control it surrounds and goes with it; a new
// one takes its place.
QPointer<QFocusFrame>& frame() {
    static QPointer<QFocusFrame> f;
    if (!f && installed()) {
        f = new QFocusFrame;
        auto* style = new RingStyle;
        style->setParent(f);
        f->setStyle(style);
    }
    return f;
}

// The open list of a drop-down takes the focus while it shows; the frame stays on the box.
bool framed(const QWidget* w) {
    return w && w->window()->windowType() != Qt::Popup && !qobject_cast<const QFocusFrame*>(w);
}

void follow(QWidget* now) {
    QFocusFrame* f = frame();
    if (!f || (now && !framed(now)))
        return;
    f->setWidget(now);
}

} // namespace

QColor RingColourOn(const QColor& background) {
    // Blue on the light colours, white on the blue and on dark desktops: either stands out
    // from the black borders of boxes and labels as well as from the background, and from
    // the yellow of the boxes it surrounds.
    return Look::ContrastRatio(Look::Blue, background) >=
                   Look::ContrastRatio(Look::White, background)
               ? Look::Blue
               : Look::White;
}

void InstallFocusFrame() {
    if (installed() || !qApp)
        return;
    installed() = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

QWidget* FramedControl() {
    const QPointer<QFocusFrame>& f = frame();
    return f && f->isVisible() ? f->widget() : nullptr;
}
