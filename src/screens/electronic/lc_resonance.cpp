#include "screens/electronic/lc_resonance.h"

#include <cmath>

namespace lc_resonance {

Result calc(Num l, Num c)
{
    Result out;
    if (l && c && *l > 0 && *c > 0) {
        out.f0 = 1 / (std::sqrt(*l * *c) * electronic::kTwoPi);
        out.omega0 = *out.f0 * electronic::kTwoPi;
    }
    return out;
}

} // namespace lc_resonance
