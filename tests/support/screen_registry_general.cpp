#include "support/screen_registry.h"

#include "screens/instrument_handbook_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/part_finder_lite_screen.h"
#include "screens/unit_converter_screen.h"

namespace testing_ui {

void addGeneralScreens(ScreenTable &table)
{
    table.insert({
        {u"MainMenuScreen"_qs, [] { return new MainMenuScreen; }},
        {u"InstrumentHandbookScreen"_qs, [] { return new InstrumentHandbookScreen; }},
        {u"PartFinderLiteScreen"_qs, [] { return new PartFinderLiteScreen; }},
        {u"UnitConverterScreen"_qs, [] { return new UnitConverterScreen; }},
    });
}

} // namespace testing_ui
