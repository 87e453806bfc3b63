#pragma once

namespace ui {
class ToolScreen;
}

// For a page with an action that needs the device module (printing, the network time, the camera
// and text recognition): the module loads in the background from the page's first frame, so that
// the action's first press finds it ready, and a start that opens no such page never loads it.
void loadDevicesWithPage(ui::ToolScreen *page);
