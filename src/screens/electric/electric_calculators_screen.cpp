/*
 * Describes the Electric hub as data and hands it to HubScreen. One helper fills in the look of
 * the row buttons, the other lists eleven destinations, and the constructor passes both to the
 * base class together with the title. Behaviour beyond that belongs to HubScreen, so adding a
 * calculator means adding its include and one entry here.
 */
#include "screens/electric/electric_calculators_screen.h"

#include "screens/electric/cable_compensation_calculator_screen.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/delta_yildiz_tool_screen.h"
#include "screens/electric/electric_formulas_screen.h"
#include "screens/electric/groundingmultiscreen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/electric/iletken_kesit_converter_screen.h"
#include "screens/electric/motor_calculators_screen.h"
#include "screens/electric/resistivity_conductivity_screen.h"
#include "screens/electric/vfd_motor_speed_screen.h"
#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/electronic/electronic_hub_screen.h"

namespace {

// Style fields that are not assigned here keep what HubScreen::Style gives them.
HubScreen::Style hubStyle()
{
    HubScreen::Style s;
    s.form = ui::HubButton::Form::Row;
    s.appBarColor = theme::toColor(0xFF212121);
    s.labelSize = 16;
    s.labelWeight = 600;
    s.elevation = 2;
    s.chevronOpacity = 0.7;
    s.trailingSpace = 22;
    return s;
}

// An entry holds a pointer to a localization method rather than its text, so no language is fixed
// here. Its last part is a lambda, and the screen is built when that lambda is called. The lambda
// gives the new screen no parent, so whoever calls it has to take ownership.
std::vector<HubScreen::Entry> hubEntries()
{
    return {
        {&AppLocalizations::elec_msg_2, ui::Icon::material(u"calculate_outlined"), theme::toColor(0xFF212121),
         [] { return new ResistivityConductivityScreen; }},
        {&AppLocalizations::elec_msg_3, ui::Icon::material(u"straighten"), theme::toColor(0xFF283593),
         [] { return new DeltaYildizTool; }},
        {&AppLocalizations::comp_title, ui::Icon::material(u"battery_charging_full"), theme::toColor(0xFF3F51B5),
         [] { return new CompensationCalculatorScreen; }},
        {&AppLocalizations::harm_title, ui::Icon::material(u"multiline_chart"), theme::toColor(0xFF009688),
         [] { return new HarmonicsCalculatorScreen; }},
        {&AppLocalizations::elec_msg_4, ui::Icon::material(u"cable"), theme::toColor(0xFF5D4037),
         [] { return new CableCompensationCalculatorScreen; }},
        {&AppLocalizations::elec_msg_5, ui::Icon::material(u"straighten"), theme::toColor(0xFF7986CB),
         [] { return new IletkenKesitConverterScreen; }},
        {&AppLocalizations::elec_msg_6, ui::Icon::material(u"electrical_services"), theme::toColor(0xFFF57C00),
         [] { return new MotorCalculatorsScreen; }},
        {&AppLocalizations::elec_msg_7, ui::Icon::text(u"⏚"_qs, QFont::Bold), theme::toColor(0xFF00796B),
         [] { return new GroundingMultiScreen; }},
        {&AppLocalizations::elec_msg_8, ui::Icon::material(u"speed"), theme::toColor(0xFF455A64),
         [] { return new VfdMotorSpeedScreen; }},
        {&AppLocalizations::elec_msg_9, ui::Icon::material(u"waterfall_chart"), theme::toColor(0xFF00796B),
         [] { return new CalcHomeScreen; }},
        {&AppLocalizations::menuElectronics, ui::Icon::material(u"memory"), theme::toColor(0xFF3F51B5),
         [] { return new ElectronicHubScreen; }},
    };
}

} // namespace

// Both helpers run before the base class exists, which works because they are free functions and
// do not touch this object.
ElectricCalculatorsScreen::ElectricCalculatorsScreen(QWidget *parent)
    : HubScreen(&AppLocalizations::elec_msg_1, hubStyle(), hubEntries(), parent)
{
}
