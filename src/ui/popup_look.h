#pragma once

namespace ui {

// The Material look of every menu and drop-down list (the language menu, the drop-downs'
// lists, context menus): a rounded surface with its shadow, opened inside the window that it
// belongs to whenever it fits there. Installed once for the application; later calls do
// nothing.
void installPopupLook();

// The room around a menu's surface that its shadow takes.
constexpr int kPopupShadowRoom = 8;

} // namespace ui
