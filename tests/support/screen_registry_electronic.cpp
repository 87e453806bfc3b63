#include "support/screen_registry.h"

#include "screens/electronic/battery_runtime_screen.h"
#include "screens/electronic/capacitive_reactance_screen.h"
#include "screens/electronic/electronic_hub_screen.h"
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

namespace testing_ui {

void addElectronicScreens(ScreenTable &table)
{
    table.insert({
        {u"ElectronicHubScreen"_qs, [] { return new ElectronicHubScreen; }},
        {u"OhmsLawScreen"_qs, [] { return new OhmsLawScreen; }},
        {u"VoltageDividerScreen"_qs, [] { return new VoltageDividerScreen; }},
        {u"PowerTriangleScreen"_qs, [] { return new PowerTriangleScreen; }},
        {u"Timer555Screen"_qs, [] { return new Timer555Screen; }},
        {u"FreqDutyScreen"_qs, [] { return new FreqDutyScreen; }},
        {u"BatteryRuntimeScreen"_qs, [] { return new BatteryRuntimeScreen; }},
        {u"CapacitiveReactanceScreen"_qs, [] { return new CapacitiveReactanceScreen; }},
        {u"InductiveReactanceScreen"_qs, [] { return new InductiveReactanceScreen; }},
        {u"LcResonanceScreen"_qs, [] { return new LcResonanceScreen; }},
        {u"LedResistorScreen"_qs, [] { return new LedResistorScreen; }},
        {u"RcRlTimeConstantScreen"_qs, [] { return new RcRlTimeConstantScreen; }},
        {u"RlcQBandwidthScreen"_qs, [] { return new RlcQBandwidthScreen; }},
        {u"ZenerResistorScreen"_qs, [] { return new ZenerResistorScreen; }},
    });
}

} // namespace testing_ui
