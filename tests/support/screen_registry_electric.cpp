#include "support/screen_registry.h"

#include "screens/electric/cable_compensation_calculator_screen.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/delta_yildiz_tool_screen.h"
#include "screens/electric/electric_calculators_screen.h"
#include "screens/electric/electric_formulas_screen.h"
#include "screens/electric/groundingmultiscreen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/electric/iletken_kesit_converter_screen.h"
#include "screens/electric/motor_calculators_screen.h"
#include "screens/electric/resistivity_conductivity_screen.h"
#include "screens/electric/vfd_motor_speed_screen.h"

namespace testing_ui {

void addElectricScreens(ScreenTable &table)
{
    table.insert({
        {u"ElectricCalculatorsScreen"_qs, [] { return new ElectricCalculatorsScreen; }},
        {u"CompensationCalculatorScreen"_qs, [] { return new CompensationCalculatorScreen; }},
        {u"DeltaYildizTool"_qs, [] { return new DeltaYildizTool; }},
        {u"HarmonicsCalculatorScreen"_qs, [] { return new HarmonicsCalculatorScreen; }},
        {u"IletkenKesitConverterScreen"_qs, [] { return new IletkenKesitConverterScreen; }},
        {u"ResistivityConductivityScreen"_qs, [] { return new ResistivityConductivityScreen; }},
        {u"CableCompensationCalculatorScreen"_qs, [] { return new CableCompensationCalculatorScreen; }},
        {u"GroundingMultiScreen"_qs, [] { return new GroundingMultiScreen; }},
        {u"VfdMotorSpeedScreen"_qs, [] { return new VfdMotorSpeedScreen; }},
        {u"MotorCalculatorsScreen"_qs, [] { return new MotorCalculatorsScreen; }},
        {u"CalcHomeScreen"_qs, [] { return new CalcHomeScreen; }},
    });
}

} // namespace testing_ui
