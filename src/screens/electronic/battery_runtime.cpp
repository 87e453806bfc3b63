/*
 * Computes a battery's stored and usable energy and its runtime at a constant load, and writes the
 * runtime as hours and minutes.
 */
#include "screens/electronic/battery_runtime.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace battery_runtime {

Result calc(Num volts, Num ampereHours, Num loadWatts, Num efficiency)
{
    Result out;
    if (!volts || !ampereHours)
        return out;
    const double e = *volts * *ampereHours;
    const double eta = std::clamp(efficiency.value_or(1.0), 0.0, 1.0);
    out.energy = e;
    out.usable = eta * e;
    // Without a positive load the energies stay valid and only the runtime is missing.
    if (loadWatts && *loadWatts > 0)
        out.hours = eta * e / *loadWatts;
    return out;
}

QString runtimeText(Num hours)
{
    if (!hours || !std::isfinite(*hours) || *hours < 0)
        return u"-"_qs;
    // A runtime of negative zero (no energy drawn at all) reads as zero.
    const double minutes = std::round(*hours * 60) + 0.0;
    // A huge finite runtime can overflow when multiplied by 60.
    if (!std::isfinite(minutes))
        return u"-"_qs;
    // Minutes are rounded before the split, so 1.999 h becomes "2h 0m", not "1h 60m".
    const double rest = std::fmod(minutes, 60);
    const double whole = (minutes - rest) / 60;
    return core::toFixed(whole, 0) + u"h "_qs + core::toFixed(rest, 0) + u'm';
}

} // namespace battery_runtime
