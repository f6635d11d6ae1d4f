#pragma once
// Twips and the placement of modal dialogs at a fixed offset from the main window's
// top-left corner (15 twips are one device-independent pixel). Widgets only.

#include "base/twips.h"

#include <Qt>

class QWidget;

// The frame flags of every modal dialog: a caption, no system menu, no minimise or maximise
// box, so that its buttons are the only way out.
inline constexpr Qt::WindowFlags ModalDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The main window that `anyWidget` belongs to, also from inside a dialog opened over it
// (walks up through parent windows). Falls back to the topmost window found, or to the
// active window when `anyWidget` is null.
QWidget* MainWindowOf(QWidget* anyWidget);

// The window that a modal dialog opened from `anyWidget` should stay over.
QWidget* DialogParentFor(QWidget* anyWidget);

// Moves `dialog` so its outer top-left corner lies `downTwips` below and `rightTwips` to the
// right of the outer top-left corner of the main window of `anyWidget`.
void PlaceBelowMainWindowCorner(QWidget* dialog, QWidget* anyWidget, int downTwips, int rightTwips);
