#pragma once

namespace ui {

// A mouse wheel over a control of a page that the user has not focused (a drop-down, a switch,
// a segment, a tab bar, a slider) scrolls the page around it and never changes the control's
// value; a focused drop-down, spin box or slider takes the wheel. Controls that Qt gives the
// focus to by the wheel take it by click and Tab only. The kit's pages and layers call it; only
// the first call does something.
void installWheelGuard();

} // namespace ui
