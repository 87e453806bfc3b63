#include "screens/electronic/electronic_hub_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/battery_runtime_screen.h"
#include "screens/electronic/capacitive_reactance_screen.h"
#include "screens/electronic/freq_duty_screen.h"
#include "screens/electronic/inductive_reactance_screen.h"
#include "screens/electronic/lc_resonance_screen.h"
#include "screens/electronic/led_resistor_screen.h"
#include "screens/electronic/ohms_law_screen.h"
#include "screens/electronic/power_triangle_screen.h"
#include "screens/electronic/rc_rl_time_constant_screen.h"
#include "screens/electronic/rlc_q_bandwidth_screen.h"
#include "screens/electronic/timer555_screen.h"
#include "screens/electronic/voltage_divider_screen.h"
#include "screens/electronic/zener_resistor_screen.h"
#include "screens/green_energy/battery_menu_screen.h"
#include "ui/theme/theme.h"

namespace {

HubScreen::Style hubStyle()
{
    HubScreen::Style s;
    s.form = ui::HubButton::Form::Tinted;
    s.appBarColor = theme::colors().appBar;
    s.labelSize = 16;
    s.labelWeight = 800;
    s.labelFamily = u"OpenSans"_qs;
    s.elevation = 0;
    s.trailingSpace = 0;
    s.titleOnOneLine = false;
    s.footer = &AppLocalizations::elec_footer_note;
    return s;
}

template<class Screen>
HubScreen::Factory open()
{
    return [] { return new Screen; };
}

std::vector<HubScreen::Entry> hubEntries()
{
    using ui::Icon;
    return {
        {&AppLocalizations::elec_rc_rl_time, Icon::material(u"timer_outlined"), theme::toColor(0xFF3F51B5),
         open<RcRlTimeConstantScreen>()},
        {&AppLocalizations::elec_ohms_law, Icon::material(u"bolt"), theme::toColor(0xFF2196F3), open<OhmsLawScreen>()},
        {&AppLocalizations::elec_xc, Icon::material(u"waves_outlined"), theme::toColor(0xFF009688),
         open<CapacitiveReactanceScreen>()},
        {&AppLocalizations::elec_xl, Icon::material(u"waves_rounded"), theme::toColor(0xFFFF5722),
         open<InductiveReactanceScreen>()},
        {&AppLocalizations::elec_lc_resonance, Icon::material(u"graphic_eq"), theme::toColor(0xFF9C27B0),
         open<LcResonanceScreen>()},
        {&AppLocalizations::elec_rlc_q_bw, Icon::material(u"auto_graph"), theme::toColor(0xFFE040FB),
         open<RlcQBandwidthScreen>()},
        {&AppLocalizations::elec_voltage_divider, Icon::material(u"account_tree_outlined"), theme::toColor(0xFF607D8B),
         open<VoltageDividerScreen>()},
        {&AppLocalizations::elec_zener, Icon::material(u"shield_outlined"), theme::toColor(0xFF4CAF50),
         open<ZenerResistorScreen>()},
        {&AppLocalizations::elec_led, Icon::material(u"lightbulb_outlined"), theme::toColor(0xFFFF8F00),
         open<LedResistorScreen>()},
        {&AppLocalizations::elec_power_triangle, Icon::material(u"change_circle_outlined"), theme::toColor(0xFFFF5252),
         open<PowerTriangleScreen>()},
        {&AppLocalizations::elec_timer555, Icon::material(u"square_foot"), theme::toColor(0xFF673AB7),
         open<Timer555Screen>()},
        {&AppLocalizations::elec_battery_runtime, Icon::material(u"battery_full"), theme::toColor(0xFF8BC34A),
         open<BatteryRuntimeScreen>()},
        // The battery menu of the energy-storage tools.
        {&AppLocalizations::battery_title, Icon::material(u"battery_saver"), theme::toColor(0xFF69F0AE),
         open<BatteryMenuScreen>()},
        {&AppLocalizations::elec_freq_duty, Icon::material(u"av_timer"), theme::toColor(0xFF00BCD4),
         open<FreqDutyScreen>()},
    };
}

} // namespace

ElectronicHubScreen::ElectronicHubScreen(QWidget *parent)
    : HubScreen(&AppLocalizations::elec_title, hubStyle(), hubEntries(), parent)
{
}
