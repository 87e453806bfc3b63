#include "support/screen_registry.h"

#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/metal_mekanik_screen.h"
#include "screens/metal/torque_tables_screen.h"
#include "screens/metal/weight_calculator_screen.h"
#include "screens/metal/welding_filler_guide_screen.h"
#include "screens/metal/wrench_thread_all_in_one_screen.h"

namespace testing_ui {

void addMetalScreens(ScreenTable &table)
{
    table.insert({
        {u"FlangeBoltedJointIntegrityScreen"_qs, [] { return new FlangeBoltedJointIntegrityScreen; }},
        {u"MetalMekanikScreen"_qs, [] { return new MetalMekanikScreen; }},
        {u"TorqueTablesScreen"_qs, [] { return new TorqueTablesScreen; }},
        {u"WeightCalculatorScreen"_qs, [] { return new WeightCalculatorScreen; }},
        {u"WeldingFillerGuideScreen"_qs, [] { return new WeldingFillerGuideScreen; }},
        {u"WrenchThreadAllInOneScreen"_qs, [] { return new WrenchThreadAllInOneScreen; }},
    });
}

} // namespace testing_ui
