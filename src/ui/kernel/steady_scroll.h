#pragma once

class QScrollArea;

namespace ui {

// Keeps the width of an up-and-down scroll area's content the same whether or not its vertical
// bar shows: the bar's room is kept at the trailing side at all times, and the bar draws and
// takes nothing while there is nothing to scroll. A page laid out for its width then never
// changes its height by the bar coming or going, so no layout depends on it. Should the content
// still be resized back and forth within one pass of the event loop, the area stops following
// it after a few reversals instead of recursing (its bar is set from the size it was left with).
// Call it after setWidget(). Over: the bar floats over the page's trailing edge instead, and the
// page keeps the area's whole width (for a grid whose columns follow the window's width, with
// margins the bar fits in).
enum class BarRoom { Beside, Over };
void keepWidthSteady(QScrollArea *area, BarRoom room = BarRoom::Beside);

} // namespace ui
