#pragma once

// The bound a refusal message writes, such as the longest rod the formula allows.

#include <algorithm>
#include <cmath>

namespace screens {

// The bound to 6 decimals (or fewer), rounded towards the side the value must keep (up for a
// least value, down for a greatest one), so that every refused value breaks the bound as
// written; a bound that has no more decimals in exact arithmetic stays as it is (110.1325, not
// 110.132499).
inline double shownBound(double bound, bool up, int decimals = 6)
{
    const double scale = std::pow(10.0, decimals);
    const double x = bound * scale;
    const double nearest = std::round(x);
    if (std::fabs(x - nearest) < 1e-3)
        return nearest / scale;
    return (up ? std::ceil(x) : std::floor(x)) / scale;
}

// The same to 6 significant digits, as a vacuum in a pressure unit reads (-1.01325 bar(g),
// -14.6959 psi(g)).
inline double shownPressureBound(double bound, bool up)
{
    const int magnitude = bound == 0 ? 0 : int(std::floor(std::log10(std::fabs(bound))));
    return shownBound(bound, up, std::max(0, 5 - magnitude));
}

} // namespace screens
