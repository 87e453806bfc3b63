#pragma once

#include <QList>

class QWidget;

namespace ui {

// Return and Enter press a focused button (a push button, a tab, a switch) as Space does. The kit's pages and layers call it;
// only the first call does something.
void installKeyboard();

// The controls Tab reaches inside scope, in the order the page shows them: line by line from the
// top, and along each line in the reading direction. Of a group of exclusive choices, only the
// chosen one (a choice's arrows reach the others).
QList<QWidget *> tabStops(QWidget *scope);

// Moves the focus to the next (or previous) of scope's Tab stops after the focused widget,
// wrapping at the ends, and scrolls it into view. False when scope holds no Tab stop.
bool moveFocusWithin(QWidget *scope, bool next);

// Marks the control that takes the focus when the page or panel holding it opens, in place of
// its first field (a calendar's day grid).
void markFirstFocus(QWidget *control);

// Gives the focus to the control marked in scope, else to scope's first field (a text, number or
// drop-down), else to its first Tab stop that is not one of skip's; false when it holds none.
bool focusFirstField(QWidget *scope, const QWidget *skip = nullptr);

// Takes the focus from a widget inside scope, before scope hides or leaves: hiding it with the
// focus inside would pass the focus along its every widget to find the next (a long step on a
// page or layer of thousands).
void takeFocusFrom(QWidget *scope);

} // namespace ui
