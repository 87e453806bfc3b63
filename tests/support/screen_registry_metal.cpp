#include "support/screen_registry.h"

#include "screens/metal/metal_mekanik_screen.h"

namespace testing_ui {

void addMetalScreens(ScreenTable &table)
{
    table.insert({
        {u"MetalMekanikScreen"_qs, [] { return new MetalMekanikScreen; }},
    });
}

} // namespace testing_ui
