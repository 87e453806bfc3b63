#pragma once

#include "screens/electronic/electronic_common.h"

// Frequency and period of a rectangular signal and its high and low times at a duty cycle.
namespace freq_duty {

using electronic::Num;

struct Result
{
    Num frequency; // Hz
    Num period;    // s
    Num ton, toff; // s
};

// In frequency mode the frequency in hertz is read, otherwise the period in milliseconds; the
// duty in per cent counts as 0 when missing and is clamped into 0 … 100.
Result calc(bool frequencyMode, Num frequency, Num periodMs, Num dutyPercent);

} // namespace freq_duty
