#pragma once

#include "screens/electronic/electronic_common.h"

// A two-resistor divider, unloaded and with a load across the lower resistor.
namespace voltage_divider {

using electronic::Num;

struct Result
{
    Num ideal;  // V
    Num loaded; // V
    Num drop;   // %
};

// Resistances in ohms.
Result calc(Num vin, Num r1, Num r2, Num rl);

} // namespace voltage_divider
