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

// The contrast two colours need for text in one on the other to read well (WCAG's level for
// normal text).
inline constexpr double ReadableContrast = 4.5;
// The contrast ratio of two colours by WCAG's relative luminance: 1 (the same) to 21 (black
// and white), the same either way round.
double ContrastRatio(const QColor& a, const QColor& b);
// The text colour for `background`: black or white, whichever stands out more.
QColor TextOn(const QColor& background);
// The text of a disabled control on `background`: dimmed towards it, yet still readable.
QColor DisabledTextOn(const QColor& background);
} // namespace Look

// Paints the widget's background in `colour`: the text area of edits, combo boxes and
// text views, the face of push buttons, the whole area of option buttons, labels, frames and
// screens. The text drawn on that background turns black or white with it (dimmed when
// disabled), so that it reads whatever the desktop's palette gives the rest of the window;
// the colours of selected text stay the desktop's. A disabled box, list or option button
// turns grey.
void SetBackground(QWidget* widget, const QColor& colour);
// A text colour of its own, for every state; after SetBackground, which sets one too.
void SetTextColour(QWidget* widget, const QColor& colour);

// The dialogs' and screens' standard font: the default sans-serif, bold, 8.25 point.
QFont StandardBoldFont();
// The application's default sans-serif, bold, at `points`.
QFont BoldFont(qreal points);
// The smaller regular font of the result grids, which hold many figures side by side: every
// column shows beside the inputs even in the smallest window.
QFont GridFont();
