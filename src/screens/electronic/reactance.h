#pragma once

#include "screens/electronic/electronic_common.h"

// Capacitive and inductive reactance with the approximate current of a sinusoidal voltage.
namespace reactance {

using electronic::Num;

struct Result
{
    Num reactance; // Ω
    Num current;   // A
};

// Hertz, farads, volts: only a positive frequency and capacitance give a reactance.
Result capacitive(Num f, Num c, Num v);
// Hertz, henries, volts: any frequency and inductance give a reactance.
Result inductive(Num f, Num l, Num v);

} // namespace reactance
