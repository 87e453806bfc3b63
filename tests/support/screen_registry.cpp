#include "support/screen_registry.h"

#include "l10n/app_localizations.h"
#include "screens/calibration.h"
#include "screens/electric_calculators_screen.h"
#include "screens/green_energy_hub_screen.h"
#include "screens/instrument_handbook_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/part_finder_lite_screen.h"
#include "screens/measurement/address_converter_screen.h"
#include "screens/measurement/analog_signal_simulator_screen.h"
#include "screens/measurement/capacitor_calculator_screen.h"
#include "screens/measurement/control_valve_calculator_screen.h"
#include "screens/measurement/instrument_error_uncertainty_screen.h"
#include "screens/measurement/ip_transducer_ma_psi_screen.h"
#include "screens/measurement/modbus_address_converter_screen.h"
#include "screens/measurement/orifice_flow_calculator_screen.h"
#include "screens/measurement/pt100_screen.h"
#include "screens/measurement/thermocouple_converter_screen.h"
#include "screens/measurement/tx_calculate_screen.h"
#include "screens/measurement/raw_to_engineering_converter_screen.h"
#include "screens/measurement/resistor_calculator_screen.h"
#include "screens/measurement/tank_calculator_screen.h"
#include "screens/measurement/valve_leakage_screen.h"
#include "screens/measurement_screen.h"
#include "screens/metal_mekanik_screen.h"
#include "screens/placeholder_screen.h"
#include "screens/process_screen.h"
#include "screens/unit_converter_screen.h"

#include <map>

namespace testing_ui {

namespace {

using Factory = std::function<ui::ToolScreen *()>;

const std::map<QString, Factory> &registry()
{
    static const std::map<QString, Factory> screens = {
        {u"MainMenuScreen"_qs, [] { return new MainMenuScreen; }},
        {u"ControlValveCalculatorScreen"_qs, [] { return new ControlValveCalculatorScreen; }},
        {u"OrificeFlowCalculatorScreen"_qs, [] { return new OrificeFlowCalculatorScreen; }},
        {u"ThermocoupleConverterScreen"_qs, [] { return new ThermocoupleConverterScreen; }},
        {u"Pt100UI"_qs, [] { return new Pt100UI; }},
        {u"TxCalculateScreen"_qs, [] { return new TxCalculateScreen; }},
        {u"MeasurementScreen"_qs, [] { return new MeasurementScreen; }},
        {u"ValveLeakageScreen"_qs, [] { return new ValveLeakageScreen; }},
        {u"CalibrationScreen"_qs, [] { return new CalibrationScreen; }},
        {u"ProcessScreen"_qs, [] { return new ProcessScreen; }},
        {u"ElectricCalculatorsScreen"_qs, [] { return new ElectricCalculatorsScreen; }},
        {u"MetalMekanikScreen"_qs, [] { return new MetalMekanikScreen; }},
        {u"GreenEnergyHubScreen"_qs, [] { return new GreenEnergyHubScreen; }},
        {u"PlaceholderScreen"_qs, [] { return new PlaceholderScreen(&AppLocalizations::menuElectronics); }},
        {u"InstrumentHandbookScreen"_qs, [] { return new InstrumentHandbookScreen; }},
        {u"PartFinderLiteScreen"_qs, [] { return new PartFinderLiteScreen; }},
        {u"UnitConverterScreen"_qs, [] { return new UnitConverterScreen; }},
        {u"InstrumentErrorUncertaintyScreen"_qs, [] { return new InstrumentErrorUncertaintyScreen; }},
        {u"IpTransducerMaPsiScreen"_qs, [] { return new IpTransducerMaPsiScreen; }},
        {u"AnalogSignalSimulatorScreen"_qs, [] { return new AnalogSignalSimulatorScreen; }},
        {u"RawToEngineeringConverterScreen"_qs, [] { return new RawToEngineeringConverterScreen; }},
        {u"TankCalculatorScreen"_qs, [] { return new TankCalculatorScreen; }},
        {u"ResistorColorCodeScreen"_qs, [] { return new ResistorColorCodeScreen; }},
        {u"CapacitorCalculatorScreen"_qs, [] { return new CapacitorCalculatorScreen; }},
        {u"ModbusAddressConverterScreen"_qs, [] { return new ModbusAddressConverterScreen; }},
        {u"AddressConverterScreen"_qs, [] { return new AddressConverterScreen; }},
    };
    return screens;
}

} // namespace

ui::ToolScreen *createScreen(const QString &name)
{
    const auto &r = registry();
    const auto it = r.find(name);
    return it == r.end() ? nullptr : it->second();
}

QStringList screenNames()
{
    QStringList names;
    for (const auto &entry : registry())
        names << entry.first;
    return names;
}

} // namespace testing_ui
