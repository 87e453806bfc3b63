#include "screens/device_page.h"

#include "platform/device_module.h"
#include "ui/first_paint.h"
#include "ui/tool_screen.h"

void loadDevicesWithPage(ui::ToolScreen *page)
{
    ui::afterFirstPaint(page, [] { platform::loadDeviceModuleInBackground(); });
}
