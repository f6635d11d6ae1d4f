#pragma once
// The controls every calculator screen is built from, made in one place so that they look
// and behave alike: cyan captions, white result labels, yellow input boxes, lists and
// option buttons, and command buttons in a row along a strip. Each gets its object name.
// Widgets only; no program state.

#include <QList>
#include <QMargins>
#include <QString>

class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

enum class Border { None, Box };

// A cyan caption that explains the box beside or below it; it wraps at its blanks.
QLabel* NewCaption(QWidget* parent, const char* name, const QString& text,
                   Border border = Border::Box);
// The caption "roundingNote" that says a calculator's results are rounded to the cent
// (kRoundedToCentNote), shown while `shown`. Made after the result boxes and grids, whose
// reader names it must not become.
QLabel* NewRoundingNote(QWidget* parent, bool shown);
// A white label that shows a result, bordered, right-aligned, one line high at least. A text
// wider than the label (a huge total in the smallest window) shows as "#####": its text is
// never shown cut, which for an amount would show a wrong figure.
QLabel* NewResultLabel(QWidget* parent, const char* name);
// The widest amount result labels keep room for in the smallest window: totals of a few
// million show whole there; larger ones show whole once the window is wider.
inline constexpr QStringView kRoomyAmountText = u"9,999,999.99";
// A yellow input box.
QLineEdit* NewEntryBox(QWidget* parent, const char* name,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A yellow drop-down box; an editable one adds nothing typed to its list.
QComboBox* NewListBox(QWidget* parent, const char* name, bool editable);
// An option button that is yellow as a whole, not only its round mark.
QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption);

// Screen readers name each box, list, result label and grid after the caption that explains
// it. A box, list, result label or grid (NewEntryBox, NewListBox, NewResultLabel, MsGrid) made
// just after its caption (NewCaption) in the same parent, or inside it, takes the caption's
// words as its name; so does a caption made without text, a result shown in caption colours.
// Controls made apart from their captions are named with NameAfterCaption, those without
// one with SetReaderName.
void NameAfterCaption(QWidget* control, QLabel* caption);
void SetReaderName(QWidget* control, const QString& name);
// The caption's words as a reader says them: without access-key marks and without the runs
// of blanks that make it wrap where the screen wants.
QString ReaderText(const QString& caption);
// Names `control` after the caption made just before it, if it has no name yet (MsGrid).
void NameAfterCaptionMadeBefore(QWidget* control);

// Tab goes from each of `order` to the next, in the order given.
void SetTabOrderThrough(const QList<QWidget*>& order);

// Makes `widget` (a label or a box) at least wide enough to show `widest` whole in its font.
void MakeRoomFor(QWidget* widget, const QString& widest);

// Adds to `column` a gap `height` pixels high where the window has the room, narrowing to
// nothing where it has not: the room a quick-help remark of several lines needs beside the
// control below it.
void AddRoomForRemark(QBoxLayout* column, int height);

// How a command button takes Enter while it has the focus.
enum class EnterKey { Presses, Ignored };
// A command button; `points` 0 keeps the screen's font.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       EnterKey enter = EnterKey::Presses, qreal points = 0);

// The strip along the bottom of a screen that carries its command buttons.
QFrame* NewButtonStrip(QWidget* parent, const char* name, Border border = Border::None);
// How a button row spreads its buttons along its strip: side by side, or evenly apart with
// the first and the last at the ends.
enum class RowSpread { SideBySide, Apart };
// Lays out `buttons` (children of `strip`) left to right along `strip`, `margins` pixels
// from its edges.
void LayOutButtonRow(QFrame* strip, const QList<QPushButton*>& buttons, RowSpread spread,
                     const QMargins& margins);
