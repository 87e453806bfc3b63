#pragma once

#include "screens/electronic/electronic_common.h"

// Ohm's law: any two of voltage, current and resistance give the third and the power.
namespace ohms_law {

using electronic::Num;

struct Outcome
{
    Num v, i, r, p;
    // Fewer than two positive values: nothing was derived.
    bool needTwo = true;
};

Outcome calc(Num v, Num i, Num r);

} // namespace ohms_law
