#include "support/screen_registry.h"

#include "screens/green_energy/green_energy_hub_screen.h"

namespace testing_ui {

void addGreenEnergyScreens(ScreenTable &table)
{
    table.insert({
        {u"GreenEnergyHubScreen"_qs, [] { return new GreenEnergyHubScreen; }},
    });
}

} // namespace testing_ui
