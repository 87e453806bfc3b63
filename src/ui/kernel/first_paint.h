#pragma once

#include <QWidget>

#include <functional>

namespace ui {

// Runs `then` once, in the turn of the event loop after `widget` is first painted: what the
// first frame does not show waits for it. A widget already on screen is painted again for it.
// Nothing runs if the widget goes first.
void afterFirstPaint(QWidget *widget, std::function<void()> then);

// Runs `then` at once for a widget on screen (shown in a window the window system shows), else
// after its first frame (afterFirstPaint): for what only a shown widget needs (a tooltip), which
// a start need not work out.
void whenOnScreen(QWidget *widget, std::function<void()> then);

// Runs `step` in turns of the event loop from the one after `widget` is first painted, until it
// returns false: a page made a part a turn. What each step adds is laid out at once, before the
// loop turns, so that no picture taken between two turns shows a part squeezed into the room the
// page had before it. Nothing runs once the widget goes.
void inTurnsAfterFirstPaint(QWidget *widget, std::function<bool()> step);

// From now on every window lays out what waits to be laid out before it paints a frame, so
// that no widget is drawn at a size its layout has yet to mend. Once per application.
void layOutBeforeEveryFrame();

} // namespace ui
