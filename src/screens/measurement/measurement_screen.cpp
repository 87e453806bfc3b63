#include "screens/measurement/measurement_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/address_converter_screen.h"
#include "screens/measurement/analog_signal_simulator_screen.h"
#include "screens/measurement/capacitor_calculator_screen.h"
#include "screens/measurement/control_valve_calculator_screen.h"
#include "screens/measurement/instrument_error_uncertainty_screen.h"
#include "screens/measurement/ip_transducer_ma_psi_screen.h"
#include "screens/measurement/modbus_address_converter_screen.h"
#include "screens/measurement/orifice_flow_calculator_screen.h"
#include "screens/measurement/pt100_screen.h"
#include "screens/measurement/raw_to_engineering_converter_screen.h"
#include "screens/measurement/resistor_calculator_screen.h"
#include "screens/measurement/tank_calculator_screen.h"
#include "screens/measurement/thermocouple_converter_screen.h"
#include "screens/measurement/tx_calculate_screen.h"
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

std::vector<HubScreen::Entry> hubEntries()
{
    return {
        {&AppLocalizations::meas_msg_2, ui::Icon::material(u"tune"), theme::toColor(0xFF263238),
         [] { return new TxCalculateScreen; }},
        {&AppLocalizations::ip_menu_title, ui::Icon::material(u"swap_horiz_rounded"), theme::toColor(0xFF3F51B5),
         [] { return new IpTransducerMaPsiScreen; }},
        {&AppLocalizations::meas_msg_3, ui::Icon::material(u"thermostat"), theme::toColor(0xFFD84315),
         [] { return new ThermocoupleConverterScreen; }},
        {&AppLocalizations::meas_msg_4, ui::Icon::material(u"device_thermostat"), theme::toColor(0xFF283593),
         [] { return new Pt100UI; }},
        {&AppLocalizations::meas_msg_5, ui::Icon::material(u"palette"), theme::toColor(0xFF5D4037),
         [] { return new ResistorColorCodeScreen; }},
        {&AppLocalizations::meas_msg_6, ui::Icon::material(u"electrical_services"), theme::toColor(0xFF00695C),
         [] { return new CapacitorCalculatorScreen; }},
        {&AppLocalizations::meas_msg_7, ui::Icon::material(u"water"), theme::toColor(0xFF0288D1),
         [] { return new OrificeFlowCalculatorScreen; }},
        {&AppLocalizations::meas_msg_8, ui::Icon::material(u"propane_tank"), theme::toColor(0xFF4527A0),
         [] { return new TankCalculatorScreen; }},
        {&AppLocalizations::meas_msg_15, ui::Icon::material(u"compress"), theme::toColor(0xFF5D4037),
         [] { return new ValveLeakageScreen; }},
        {&AppLocalizations::meas_msg_9, ui::Icon::material(u"settings_input_component"),
         theme::toColor(0xFFEF6C00),
         [] { return new ControlValveCalculatorScreen; }},
        {&AppLocalizations::meas_msg_10, ui::Icon::material(u"analytics_outlined"), theme::toColor(0xFF5E35B1),
         [] { return new InstrumentErrorUncertaintyScreen; }},
        {&AppLocalizations::meas_msg_11, ui::Icon::material(u"ssid_chart"), theme::toColor(0xFF2E7D32),
         [] { return new AnalogSignalSimulatorScreen; }},
        {&AppLocalizations::meas_msg_12, ui::Icon::material(u"dns"), theme::toColor(0xFF4527A0),
         [] { return new AddressConverterScreen; }},
        {&AppLocalizations::meas_msg_13, ui::Icon::material(u"usb"), theme::toColor(0xFF303F9F),
         [] { return new ModbusAddressConverterScreen; }},
        {&AppLocalizations::meas_msg_14, ui::Icon::material(u"code"), theme::toColor(0xFF1976D2),
         [] { return new RawToEngineeringConverterScreen; }},
    };
}

} // namespace

MeasurementScreen::MeasurementScreen(QWidget *parent)
    : HubScreen(&AppLocalizations::meas_msg_1, hubStyle(), hubEntries(), parent)
{
}
