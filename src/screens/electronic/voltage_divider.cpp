/*
 * Computes a divider's output with and without a load, leaving empty whatever the inputs cannot
 * give.
 */
#include "screens/electronic/voltage_divider.h"

namespace voltage_divider {

Result calc(Num vin, Num r1, Num r2, Num rl)
{
    Result out;
    if (!vin || !r1 || !r2 || !(*r1 + *r2 > 0))
        return out;
    out.ideal = (*r2 / (*r1 + *r2)) * *vin;
    if (rl && *rl > 0) {
        const double rp = *r2 * *rl / (*r2 + *rl);
        out.loaded = *vin * (rp / (*r1 + rp));
    }
    // With 12 V and 10000 ohms for every resistor: 6 V, 4 V, 33.3 %.
    if (out.loaded && *out.ideal != 0)
        out.drop = (*out.ideal - *out.loaded) * 100 / *out.ideal;
    return out;
}

} // namespace voltage_divider
