#include "screens/electronic/power_triangle.h"

#include <algorithm>
#include <cmath>

namespace power_triangle {

Result calc(Num v, Num i, Num pf)
{
    Result out;
    if (!v || !i || !pf)
        return out;
    const double f = std::isnan(*pf) ? 1.0 : std::clamp(*pf, 0.0, 1.0);
    const double s = *v * *i;
    const double p = f * s;
    out.s = s;
    out.p = p;
    const double rest = s * s - p * p;
    if (rest >= 0)
        out.q = std::sqrt(rest);
    return out;
}

} // namespace power_triangle
