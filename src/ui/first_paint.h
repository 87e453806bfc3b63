#pragma once

#include <QWidget>

#include <functional>

namespace ui {

// Runs `then` once, in the turn of the event loop after `widget` is first painted: what the
// first frame does not show waits for it. Nothing runs if the widget goes first.
void afterFirstPaint(QWidget *widget, std::function<void()> then);

} // namespace ui
