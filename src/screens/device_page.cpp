#include "screens/device_page.h"

#include "platform/device_module.h"
#include "ui/kernel/first_paint.h"
#include "ui/frame/tool_screen.h"

void loadDevicesWithPage(ui::ToolScreen *page)
{
    ui::afterFirstPaint(page, [] { platform::loadDeviceModuleInBackground(); });
}
