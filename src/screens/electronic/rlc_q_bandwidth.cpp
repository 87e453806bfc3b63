#include "screens/electronic/rlc_q_bandwidth.h"

#include <cmath>

namespace rlc_q_bandwidth {

Result calc(RlcTopology topology, Num r, Num l, Num c)
{
    Result out;
    if (!l || !c || !(*l > 0) || !(*c > 0))
        return out;
    out.omega0 = 1 / std::sqrt(*l * *c);
    out.f0 = *out.omega0 / electronic::kTwoPi;
    if (!r || !(*r > 0))
        return out;
    out.q = topology == RlcTopology::Series ? (1 / *r) * std::sqrt(*l / *c) : *r * std::sqrt(*c / *l);
    if (*out.q > 0) {
        out.bandwidth = *out.f0 / *out.q;
        out.zeta = 1 / (2 * *out.q);
    }
    return out;
}

} // namespace rlc_q_bandwidth
