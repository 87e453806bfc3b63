/*
 * Lists the tools of the Process hub and hands them to HubScreen, which this class only
 * configures. Each entry joins a catalogue text getter, an icon, a colour and a factory for the
 * tool's page. The list is built once per ProcessScreen, inside the constructor's call to the base
 * class. No tool page is created at that point, because the entries carry only the means to create
 * one.
 */
#include "screens/process/process_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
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
#include "screens/process/psv_relief_field_check_screen.h"
#include "screens/process/pump_hydraulic_power_screen.h"
#include "screens/process/radioactive_decay_screen.h"
#include "screens/process/refinery_safety_screen.h"
#include "screens/process/scale_factor_screen.h"
#include "screens/process/steam_condens_quick_calc_screen.h"
#include "screens/process/time_constant_response_screen.h"

namespace {

// The sequence of the entries is their order in the list handed to the hub; the numbers in the
// catalogue names play no part in it. To add a tool, include its header above and insert one entry
// at the wanted place.
std::vector<HubScreen::Entry> hubEntries()
{
    // The first member is a pointer to a getter and not a text, so no language is fixed while the
    // list is built. The lambdas capture nothing and create their page without a parent, so
    // whoever calls one has to take ownership of the widget it returns.
    return {
        {&AppLocalizations::proc_msg_2, ui::Icon::material(u"settings_input_component"),
         theme::toColor(0xFFF57C00), [] { return new PidTuningWizardScreen; }},
        {&AppLocalizations::proc_msg_3, ui::Icon::material(u"timeline"), theme::toColor(0xFF7986CB),
         [] { return new TimeConstantResponseScreen; }},
        {&AppLocalizations::proc_msg_19, ui::Icon::material(u"square_foot"), theme::toColor(0xFF009688),
         [] { return new DPSqrtScalingScreen; }},
        {&AppLocalizations::proc_msg_11, ui::Icon::material(u"timer"), theme::toColor(0xFF3F51B5),
         [] { return new DeadTimeScreen; }},
        {&AppLocalizations::proc_msg_20, ui::Icon::material(u"cloud"), theme::toColor(0xFF673AB7),
         [] { return new PartialPressureVentScreen; }},
        {&AppLocalizations::proc_msg_4, ui::Icon::material(u"blur_circular"), theme::toColor(0xFF00796B),
         [] { return new DensityCompensationScreen; }},
        {&AppLocalizations::proc_msg_21, ui::Icon::material(u"auto_graph"), theme::toColor(0xFF3F51B5),
         [] { return new ScaleFactorScreen; }},
        {&AppLocalizations::proc_msg_22, ui::Icon::material(u"schema"), theme::toColor(0xFF009688),
         [] { return new FractionCoeffScreen; }},
        {&AppLocalizations::proc_msg_23, ui::Icon::material(u"science_outlined"), theme::toColor(0xFF607D8B),
         [] { return new CatalystProSuiteScreen; }},
        {&AppLocalizations::proc_msg_5, ui::Icon::material(u"science_outlined"), theme::toColor(0xFF5D4037),
         [] { return new ChemicalDensityTableScreen; }},
        {&AppLocalizations::proc_msg_6, ui::Icon::material(u"local_fire_department_outlined"),
         theme::toColor(0xFF5E35B1), [] { return new SteamCondensQuickCalcScreen; }},
        {&AppLocalizations::proc_msg_7, ui::Icon::material(u"heat_pump"), theme::toColor(0xFF388E3C),
         [] { return new HeatPowerDeltaTScreen; }},
        {&AppLocalizations::proc_msg_8, ui::Icon::material(u"waterfall_chart"), theme::toColor(0xFF7986CB),
         [] { return new PumpHydraulicPowerScreen; }},
        {&AppLocalizations::proc_msg_9, ui::Icon::material(u"compress"), theme::toColor(0xFF283593),
         [] { return new PipePressureDropScreen; }},
        {&AppLocalizations::proc_msg_10, ui::Icon::material(u"flare"), theme::toColor(0xFF455A64),
         [] { return new RadioactiveDecayScreen; }},
        {&AppLocalizations::proc_msg_12, ui::Icon::material(u"shield_outlined"), theme::toColor(0xFF7986CB),
         [] { return new PsvReliefFieldCheckScreen; }},
        {&AppLocalizations::proc_msg_24, ui::Icon::material(u"security"), theme::toColor(0xFFFF5722),
         [] { return new AtexHelperScreen; }},
        {&AppLocalizations::proc_msg_25, ui::Icon::material(u"health_and_safety"), theme::toColor(0xFFFF5252),
         [] { return new RefinerySafetyScreen; }},
    };
}

} // namespace

// hubEntries() runs while the base class is still waiting for its arguments, before any part of
// this object exists. It can do so because it is a free function; a member function that read the
// object's state could not be used here.
ProcessScreen::ProcessScreen(QWidget *parent)
    : HubScreen(&AppLocalizations::proc_msg_1, darkRowStyle(), hubEntries(), parent)
{
}
