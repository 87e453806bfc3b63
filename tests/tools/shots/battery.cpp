// Pictures of the battery tools, every tab, for looking at by hand:
//   shots BatteryShots
// writes /tmp/shots/<Screen><tab>_<width>_<language>.png.
#include "screens/green_energy/battery_menu_screen.h"
#include "screens/green_energy/battery_storage_screen.h"
#include "screens/green_energy/battery_tech_screen.h"
#include "tools/shots/tool_shots.h"
#include "ui/frame/tab_bar.h"

#include <gtest/gtest.h>

namespace {

template<class Screen>
void shootTabs(const QString &name, int tabs)
{
    for (int i = 0; i < tabs; ++i)
        testing_ui::shoot(
            name + QString::number(i), [] { return new Screen; },
            [i](ui::ToolScreen *s) { static_cast<Screen *>(s)->tabBar()->setCurrentIndex(i); },
            {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400}, [](int width) { return width < 800 ? 2000 : 1200; });
}

} // namespace

TEST(BatteryShots, Storage)
{
    shootTabs<BatteryStorageScreen>(u"BatteryStorage"_qs, 6);
}

TEST(BatteryShots, Tech)
{
    shootTabs<BatteryTechScreen>(u"BatteryTech"_qs, 3);
}

TEST(BatteryShots, Menu)
{
    testing_ui::shoot(
        u"BatteryMenu"_qs, [] { return new BatteryMenuScreen; }, [](ui::ToolScreen *) {},
        {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400}, [](int) { return 500; });
}
