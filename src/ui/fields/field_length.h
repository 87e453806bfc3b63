#pragma once

class QPlainTextEdit;
class QWidget;

namespace ui {

class TextArea;
class TextField;

// The most characters a field takes, by what it holds. A longer paste or text is cut there
// and a snack bar says so; no field takes more than a page can lay out at once.
// A number as typed: room for the digits of the largest double, so that an overflow still reads
// as one rather than as the number its first digits make.
inline constexpr int kNumberLength = 400;
inline constexpr int kUnitLength = 24;   // a unit or a short label shown beside a value
inline constexpr int kTextLength = 100;  // a tag, a name, a one-line text (a text field's own)
inline constexpr int kNoteLength = 2000; // a note of several lines

void setMaxLength(TextField *field, int length);
int maxLength(const TextField *field);
void setMaxLength(TextArea *area, int length);
// For a plain several-line edit of a page's own (a text area's is limited already).
void limitLength(QPlainTextEdit *edit, int length = kNoteLength);

// Says that a text was cut to length characters (once while the same message is on screen).
void showTextCut(QWidget *where, int length);

} // namespace ui
