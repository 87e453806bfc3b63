#pragma once

#include "screens/electronic/electronic_common.h"

// Series resistors of an LED and of a Zener shunt regulator.
namespace series_resistor {

using electronic::Num;

struct Led
{
    Num r;    // Ω
    Num pr;   // W
    Num pled; // W
};

// Volts and amperes; all three results or none.
Led led(Num vin, Num vf, Num current);

struct Zener
{
    Num rs;  // Ω
    Num prs; // W
    Num pz;  // W
};

// Volts and amperes; all three results or none.
Zener zener(Num vin, Num vz, Num loadCurrent, Num zenerCurrent);

} // namespace series_resistor
