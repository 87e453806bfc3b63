#include "screens/electronic/freq_duty.h"

#include <algorithm>

namespace freq_duty {

Result calc(bool frequencyMode, Num frequency, Num periodMs, Num dutyPercent)
{
    const double d = std::clamp(dutyPercent.value_or(0.0), 0.0, 100.0);
    Result out;
    if (frequencyMode) {
        if (frequency && *frequency > 0) {
            out.frequency = *frequency;
            out.period = 1 / *frequency;
        }
    } else if (periodMs && *periodMs > 0) {
        out.period = *periodMs / 1000;
        out.frequency = 1 / *out.period;
    }
    if (out.period) {
        out.ton = *out.period * (d / 100);
        out.toff = *out.period * (1 - d / 100);
    }
    return out;
}

} // namespace freq_duty
