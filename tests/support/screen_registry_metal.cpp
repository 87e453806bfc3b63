#include "support/screen_registry.h"

#include "screens/metal/material_equivalent_finder_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/metal_mekanik_screen.h"
#include "screens/metal/metalurgy_hub_screen.h"
#include "screens/metal/torque_tables_screen.h"
#include "screens/metal/weight_calculator_screen.h"
#include "screens/metal/welding_filler_guide_screen.h"
#include "screens/metal/wrench_thread_all_in_one_screen.h"

namespace testing_ui {

void addMetalScreens(ScreenTable &table)
{
    table.insert({
        {u"FlangeBoltedJointIntegrityScreen"_qs, [] { return new FlangeBoltedJointIntegrityScreen; }},
        {u"MaterialEquivalentFinderScreen"_qs, [] { return new MaterialEquivalentFinderScreen; }},
        {u"MetalMekanikScreen"_qs, [] { return new MetalMekanikScreen; }},
        {u"MetalurgyHubScreen"_qs, [] { return new MetalurgyHubScreen; }},
        {u"TorqueTablesScreen"_qs, [] { return new TorqueTablesScreen; }},
        {u"WeightCalculatorScreen"_qs, [] { return new WeightCalculatorScreen; }},
        {u"WeldingFillerGuideScreen"_qs, [] { return new WeldingFillerGuideScreen; }},
        {u"WrenchThreadAllInOneScreen"_qs, [] { return new WrenchThreadAllInOneScreen; }},
    });
}

} // namespace testing_ui
