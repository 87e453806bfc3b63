#include "support/screen_registry.h"

#include "screens/proses/atex_helper_screen.h"
#include "screens/proses/catalyst_pro_suite_screen.h"
#include "screens/proses/dead_time_screen.h"
#include "screens/proses/dp_sqrt_scaling_screen.h"
#include "screens/proses/heat_power_delta_t_screen.h"
#include "screens/proses/partial_pressure_vent_screen.h"
#include "screens/proses/pid_tuning_wizard_screen.h"
#include "screens/proses/process_screen.h"
#include "screens/proses/psv_relief_field_check_screen.h"
#include "screens/proses/radioactive_decay_screen.h"
#include "screens/proses/refinery_safety_screen.h"

namespace testing_ui {

void addProcessScreens(ScreenTable &table)
{
    table.insert({
        {u"ProcessScreen"_qs, [] { return new ProcessScreen; }},
        {u"DPSqrtScalingScreen"_qs, [] { return new DPSqrtScalingScreen; }},
        {u"PidTuningWizardScreen"_qs, [] { return new PidTuningWizardScreen; }},
        {u"DeadTimeScreen"_qs, [] { return new DeadTimeScreen; }},
        {u"HeatPowerDeltaTScreen"_qs, [] { return new HeatPowerDeltaTScreen; }},
        {u"AtexHelperScreen"_qs, [] { return new AtexHelperScreen; }},
        {u"PsvReliefFieldCheckScreen"_qs, [] { return new PsvReliefFieldCheckScreen; }},
        {u"RadioactiveDecayScreen"_qs, [] { return new RadioactiveDecayScreen; }},
        {u"PartialPressureVentScreen"_qs, [] { return new PartialPressureVentScreen; }},
        {u"CatalystProSuiteScreen"_qs, [] { return new CatalystProSuiteScreen; }},
        {u"RefinerySafetyScreen"_qs, [] { return new RefinerySafetyScreen; }},
    });
}

} // namespace testing_ui
