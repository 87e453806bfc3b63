#pragma once

// The bound a refusal message writes, such as the longest rod the formula allows.

#include <cmath>

namespace screens {

// The bound to 6 decimals, rounded towards the side the value must keep (up for a least value,
// down for a greatest one), so that every refused value breaks the bound as written; a bound
// that is 6 decimals in exact arithmetic stays as it is (110.1325, not 110.132499).
inline double shownBound(double bound, bool up)
{
    const double x = bound * 1e6;
    const double nearest = std::round(x);
    if (std::fabs(x - nearest) < 1e-3)
        return nearest / 1e6;
    return (up ? std::ceil(x) : std::floor(x)) / 1e6;
}

} // namespace screens
