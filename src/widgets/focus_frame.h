#pragma once
// The focus frame: a plain ring drawn around whichever control has the keyboard focus, in
// every window of the application, so a keyboard user always sees where typing and Enter
// go. It stands a pixel off the control, in one of the program's colours that stands out
// from what lies behind it, and leaves the control's own colours alone. Widgets only; no
// program state.

#include <QColor>

class QWidget;

// Makes the application draw the focus frame from now on; once per application, later calls
// do nothing.
void InstallFocusFrame();

// The ring's width and its distance from the control, in pixels.
inline constexpr int kFocusRingWidth = 2;
inline constexpr int kFocusRingGap = 1;

// The ring's colour on `background`: blue, or white where blue would not stand out.
QColor RingColourOn(const QColor& background);

// The control the frame is drawn around now; nullptr when none is (a list popped up, or
// nothing has the focus).
QWidget* FramedControl();
