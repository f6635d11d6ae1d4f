#pragma once
// Pasting or dropping nothing into a text control does nothing. The clipboard of a fresh
// login holds data of no format, which Qt 6.4's plain text control cannot take: it reads
// the first of its formats, of which there are none, and crashes. A line edit would delete
// its selected text for an empty paste. Widgets only.

class QWidget;

// Makes `control` (a line edit, an editable combo box or a plain text control) ignore a
// paste from a clipboard without text, and a drag or a drop of data without text. A paste
// or a drop that carries text is left to the control.
void GuardPasteAndDrop(QWidget* control);
