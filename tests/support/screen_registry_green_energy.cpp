#include "support/screen_registry.h"

#include "screens/green_energy/green_energy_hub_screen.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "screens/green_energy/pv_string_sizing_voc_screen.h"

namespace testing_ui {

void addGreenEnergyScreens(ScreenTable &table)
{
    table.insert({
        {u"GreenEnergyHubScreen"_qs, [] { return new GreenEnergyHubScreen; }},
        {u"PvEnergyMenuScreen"_qs, [] { return new PvEnergyMenuScreen; }},
        {u"PvStringSizingVocScreen"_qs, [] { return new PvStringSizingVocScreen; }},
    });
}

} // namespace testing_ui
