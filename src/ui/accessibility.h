#pragma once

namespace ui {

// Teaches the accessibility layer the kit's own controls: a clickable card is a button with a
// press action, a tab of a TabBar a page tab. The widgets call it when they need it; only the
// first call does something.
void installAccessibility();

} // namespace ui
