#pragma once
// The colours and fonts that carry meaning on every screen (yellow boxes take input, white
// labels show results, cyan explains), set through palettes so each widget kind paints its
// own background role. Widgets only; no program state.

#include <QColor>
#include <QFont>

class QWidget;

namespace Look {
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Green{0x00, 0xFF, 0x00};
inline const QColor Grey{0xC0, 0xC0, 0xC0};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor Red{0xFF, 0x00, 0x00};
} // namespace Look

// Paints the widget's background in `colour`: the text area of edits, combo boxes and
// text views, the face of buttons, the whole area of labels, frames and screens.
void SetBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);

// The dialogs' and screens' standard font: the default sans-serif, bold, 8.25 point.
QFont StandardBoldFont();
// The application's default sans-serif, bold, at `points`.
QFont BoldFont(qreal points);
