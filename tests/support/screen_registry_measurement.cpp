#include "support/screen_registry.h"

#include "screens/measurement/address_converter_screen.h"
#include "screens/measurement/analog_signal_simulator_screen.h"
#include "screens/measurement/capacitor_calculator_screen.h"
#include "screens/measurement/control_valve_calculator_screen.h"
#include "screens/measurement/instrument_error_uncertainty_screen.h"
#include "screens/measurement/ip_transducer_ma_psi_screen.h"
#include "screens/measurement/measurement_screen.h"
#include "screens/measurement/modbus_address_converter_screen.h"
#include "screens/measurement/orifice_flow_calculator_screen.h"
#include "screens/measurement/pt100_screen.h"
#include "screens/measurement/raw_to_engineering_converter_screen.h"
#include "screens/measurement/resistor_calculator_screen.h"
#include "screens/measurement/tank_calculator_screen.h"
#include "screens/measurement/thermocouple_converter_screen.h"
#include "screens/measurement/tx_calculate_screen.h"
#include "screens/measurement/valve_leakage_screen.h"

namespace testing_ui {

void addMeasurementScreens(ScreenTable &table)
{
    table.insert({
        {u"MeasurementScreen"_qs, [] { return new MeasurementScreen; }},
        {u"ControlValveCalculatorScreen"_qs, [] { return new ControlValveCalculatorScreen; }},
        {u"OrificeFlowCalculatorScreen"_qs, [] { return new OrificeFlowCalculatorScreen; }},
        {u"ThermocoupleConverterScreen"_qs, [] { return new ThermocoupleConverterScreen; }},
        {u"Pt100UI"_qs, [] { return new Pt100UI; }},
        {u"TxCalculateScreen"_qs, [] { return new TxCalculateScreen; }},
        {u"ValveLeakageScreen"_qs, [] { return new ValveLeakageScreen; }},
        {u"InstrumentErrorUncertaintyScreen"_qs, [] { return new InstrumentErrorUncertaintyScreen; }},
        {u"IpTransducerMaPsiScreen"_qs, [] { return new IpTransducerMaPsiScreen; }},
        {u"AnalogSignalSimulatorScreen"_qs, [] { return new AnalogSignalSimulatorScreen; }},
        {u"RawToEngineeringConverterScreen"_qs, [] { return new RawToEngineeringConverterScreen; }},
        {u"TankCalculatorScreen"_qs, [] { return new TankCalculatorScreen; }},
        {u"ResistorColorCodeScreen"_qs, [] { return new ResistorColorCodeScreen; }},
        {u"CapacitorCalculatorScreen"_qs, [] { return new CapacitorCalculatorScreen; }},
        {u"ModbusAddressConverterScreen"_qs, [] { return new ModbusAddressConverterScreen; }},
        {u"AddressConverterScreen"_qs, [] { return new AddressConverterScreen; }},
    });
}

} // namespace testing_ui
