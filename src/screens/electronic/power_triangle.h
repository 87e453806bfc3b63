#pragma once

#include "screens/electronic/electronic_common.h"

// Apparent, active and reactive power from voltage, current and power factor.
namespace power_triangle {

using electronic::Num;

struct Result
{
    Num s; // VA
    Num p; // W
    Num q; // var
};

// The power factor counts as clamped into 0 … 1 (one that is not a number as 1).
Result calc(Num v, Num i, Num pf);

} // namespace power_triangle
