#include "screens/electronic/timer555.h"

#include <algorithm>

namespace timer555 {

Astable astable(Num ra, Num rb, Num c, bool diodeMode)
{
    Astable out;
    if (!ra || !rb || !c || !(*c > 0) || !(*ra >= 0) || !(*rb >= 0))
        return out;
    const double toff = *rb * 0.693 * *c;
    if (diodeMode) {
        const double ton = *ra * 0.693 * *c;
        const double t = ton + toff;
        out.ton = ton;
        out.toff = toff;
        out.period = t;
        if (t > 0) {
            out.frequency = 1 / t;
            out.duty = ton / t;
        }
    } else {
        const double sum = *ra + 2 * *rb;
        if (!(sum > 0))
            return out;
        const double ton = (*ra + *rb) * 0.693 * *c;
        const double t = ton + toff;
        out.ton = ton;
        out.toff = toff;
        out.period = t;
        out.frequency = t > 0 ? 1 / t : 1.44 / (*c * sum);
        out.duty = (*ra + *rb) / sum;
    }
    if (out.duty)
        out.duty = std::clamp(*out.duty, 0.0, 1.0);
    return out;
}

Num monostable(Num r, Num c)
{
    if (r && c && *r > 0 && *c > 0)
        return *r * 1.1 * *c;
    return std::nullopt;
}

} // namespace timer555
