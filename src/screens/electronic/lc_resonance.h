#pragma once

#include "screens/electronic/electronic_common.h"

// The resonant frequency of an inductance and a capacitance.
namespace lc_resonance {

using electronic::Num;

struct Result
{
    Num f0;     // Hz
    Num omega0; // rad/s
};

// Henries and farads, both positive.
Result calc(Num l, Num c);

} // namespace lc_resonance
