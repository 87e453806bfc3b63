/*
 * Sets up a hub page of measurement tools. Two local functions supply the shared look and the list
 * of entries, and the constructor passes both to its HubScreen base, adding no state of its own.
 * Page and entry titles travel as pointers to AppLocalizations methods, not as finished strings,
 * so their text can be fetched from whichever language object is at hand.
 */
#include "screens/measurement_screen.h"

#include "app/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/valve_leakage_screen.h"

namespace {

HubScreen::Style hubStyle()
{
    HubScreen::Style s;
    s.form = ui::HubButton::Form::Pill;
    s.appBarColor = theme::toColor(0xFF263238);
    s.labelSize = 15;
    s.labelWeight = 600;
    s.elevation = 2;
    return s;
}

// The order here is the order of the list. The last field of an entry is a factory that returns a
// newly allocated screen; {} leaves it empty.
std::vector<HubScreen::Entry> hubEntries()
{
    return {
        {&AppLocalizations::meas_msg_2, ui::Icon::material(u"tune"), theme::toColor(0xFF263238), {}},
        {&AppLocalizations::ip_menu_title, ui::Icon::material(u"swap_horiz_rounded"), theme::toColor(0xFF3F51B5), {}},
        {&AppLocalizations::meas_msg_3, ui::Icon::material(u"thermostat"), theme::toColor(0xFFD84315), {}},
        {&AppLocalizations::meas_msg_4, ui::Icon::material(u"device_thermostat"), theme::toColor(0xFF283593), {}},
        {&AppLocalizations::meas_msg_5, ui::Icon::material(u"palette"), theme::toColor(0xFF5D4037), {}},
        {&AppLocalizations::meas_msg_6, ui::Icon::material(u"electrical_services"), theme::toColor(0xFF00695C), {}},
        {&AppLocalizations::meas_msg_7, ui::Icon::material(u"water"), theme::toColor(0xFF0288D1), {}},
        {&AppLocalizations::meas_msg_8, ui::Icon::material(u"propane_tank"), theme::toColor(0xFF4527A0), {}},
        {&AppLocalizations::meas_msg_15, ui::Icon::material(u"compress"), theme::toColor(0xFF5D4037),
         [] { return new ValveLeakageScreen; }},
        {&AppLocalizations::meas_msg_9, ui::Icon::material(u"settings_input_component"), theme::toColor(0xFFEF6C00), {}},
        {&AppLocalizations::meas_msg_10, ui::Icon::material(u"analytics_outlined"), theme::toColor(0xFF5E35B1), {}},
        {&AppLocalizations::meas_msg_11, ui::Icon::material(u"ssid_chart"), theme::toColor(0xFF2E7D32), {}},
        {&AppLocalizations::meas_msg_12, ui::Icon::material(u"dns"), theme::toColor(0xFF4527A0), {}},
        {&AppLocalizations::meas_msg_13, ui::Icon::material(u"usb"), theme::toColor(0xFF303F9F), {}},
        {&AppLocalizations::meas_msg_14, ui::Icon::material(u"code"), theme::toColor(0xFF1976D2), {}},
    };
}

} // namespace

// Both helpers are free functions, so they can run while the base class is still being
// constructed; a member function could not safely supply these arguments.
MeasurementScreen::MeasurementScreen(QWidget *parent)
    : HubScreen(&AppLocalizations::meas_msg_1, hubStyle(), hubEntries(), parent)
{
}
