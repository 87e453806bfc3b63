#include "support/screen_registry.h"

#include "screens/electric/electric_calculators_screen.h"

namespace testing_ui {

void addElectricScreens(ScreenTable &table)
{
    table.insert({
        {u"ElectricCalculatorsScreen"_qs, [] { return new ElectricCalculatorsScreen; }},
    });
}

} // namespace testing_ui
