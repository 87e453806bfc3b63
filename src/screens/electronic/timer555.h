#pragma once

#include "screens/electronic/electronic_common.h"

// The 555 timer: the astable oscillator (with or without a diode bypassing RB while C charges)
// and the monostable one-shot.
namespace timer555 {

using electronic::Num;

struct Astable
{
    Num ton, toff, period; // s
    Num frequency;         // Hz
    Num duty;              // 0 … 1
};

// Resistances in ohms, the capacitance in farads.
Astable astable(Num ra, Num rb, Num c, bool diodeMode);
// The pulse width in seconds.
Num monostable(Num r, Num c);

} // namespace timer555
