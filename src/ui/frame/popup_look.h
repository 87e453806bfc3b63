#pragma once

namespace ui {

// The Material look of every menu and drop-down list (the language menu, the drop-downs'
// lists, context menus): a rounded surface with its shadow, opened inside the window that it
// belongs to whenever it fits there. Installed once for the application; later calls do
// nothing.
void installPopupLook();

// Whether the window system blends a translucent window over what lies below it (a compositor
// runs; the app tells). With it, a popup draws its rounded surface with the shadow around it;
// without, its clear pixels would show black: the surface fills the whole popup, opaque and
// edged with a hairline, with no room for a shadow. Applies to the popups made already too.
void setPopupsComposited(bool composited);
bool popupsComposited();

// The room around a menu's surface that its shadow takes.
constexpr int kPopupShadowRoom = 8;

} // namespace ui
