#include "support/screen_registry.h"

#include "screens/process/atex_helper_screen.h"
#include "screens/process/catalyst_pro_suite_screen.h"
#include "screens/process/chemical_density_table_screen.h"
#include "screens/process/dead_time_screen.h"
#include "screens/process/density_compensation_screen.h"
#include "screens/process/dp_sqrt_scaling_screen.h"
#include "screens/process/fraction_coeff_screen.h"
#include "screens/process/heat_power_delta_t_screen.h"
#include "screens/process/partial_pressure_vent_screen.h"
#include "screens/process/pid_tuning_wizard_screen.h"
#include "screens/process/pipe_pressure_drop_screen.h"
#include "screens/process/pump_hydraulic_power_screen.h"
#include "screens/process/scale_factor_screen.h"
#include "screens/process/steam_condens_quick_calc_screen.h"
#include "screens/process/time_constant_response_screen.h"
#include "screens/process/process_screen.h"
#include "screens/process/psv_relief_field_check_screen.h"
#include "screens/process/radioactive_decay_screen.h"
#include "screens/process/refinery_safety_screen.h"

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
        {u"FractionCoeffScreen"_qs, [] { return new FractionCoeffScreen; }},
        {u"PipePressureDropScreen"_qs, [] { return new PipePressureDropScreen; }},
        {u"ScaleFactorScreen"_qs, [] { return new ScaleFactorScreen; }},
        {u"ChemicalDensityTableScreen"_qs, [] { return new ChemicalDensityTableScreen; }},
        {u"DensityCompensationScreen"_qs, [] { return new DensityCompensationScreen; }},
        {u"PumpHydraulicPowerScreen"_qs, [] { return new PumpHydraulicPowerScreen; }},
        {u"SteamCondensQuickCalcScreen"_qs, [] { return new SteamCondensQuickCalcScreen; }},
        {u"TimeConstantResponseScreen"_qs, [] { return new TimeConstantResponseScreen; }},
        {u"PsvReliefFieldCheckScreen"_qs, [] { return new PsvReliefFieldCheckScreen; }},
        {u"RadioactiveDecayScreen"_qs, [] { return new RadioactiveDecayScreen; }},
        {u"PartialPressureVentScreen"_qs, [] { return new PartialPressureVentScreen; }},
        {u"CatalystProSuiteScreen"_qs, [] { return new CatalystProSuiteScreen; }},
        {u"RefinerySafetyScreen"_qs, [] { return new RefinerySafetyScreen; }},
    });
}

} // namespace testing_ui
