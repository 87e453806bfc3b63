#include "screens/green_energy/pv_cell_temperature.h"

#include "core/compare.h"

#include <algorithm>

namespace pv_cell {

using core::greater12;
using core::less12;

bool ambientInRange(double ta)
{
    return !less12(ta, -50) && !greater12(ta, 80);
}

Check irradianceCheck(double g)
{
    return less12(g, 0) ? Check::below : greater12(g, 1500) ? Check::above : Check::ok;
}

bool noctInRange(double noct)
{
    return !less12(noct, 20) && !greater12(noct, 80);
}

Check windCheck(double v)
{
    return less12(v, 0) ? Check::below : greater12(v, 25) ? Check::above : Check::ok;
}

Result calculate(double ta, double g, double noct, std::optional<double> wind)
{
    Result r;
    r.tcell = ta + (noct - 20) / 800 * g;
    if (wind) {
        const double v = std::clamp(*wind, 0.0, 6.0);
        r.tcell -= std::max(0.0, (v - 1) * 1.5);
    }
    r.noctUntypical = less12(noct, 40) || greater12(noct, 50);
    r.lowIrradiance = less12(g, 200);
    return r;
}

} // namespace pv_cell
