#pragma once

#include "screens/electronic/electronic_common.h"

#include <QString>

// How long a battery runs a constant load.
namespace battery_runtime {

using electronic::Num;

struct Result
{
    Num energy;  // Wh
    Num usable;  // Wh
    Num hours;   // h
};

// The efficiency counts as 1 when missing and is clamped into 0 … 1.
Result calc(Num volts, Num ampereHours, Num loadWatts, Num efficiency);

// "7h 8m": the runtime to the nearest minute (a half minute going up); "-" when missing, not
// finite or negative.
QString runtimeText(Num hours);

} // namespace battery_runtime
