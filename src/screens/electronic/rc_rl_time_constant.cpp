#include "screens/electronic/rc_rl_time_constant.h"

namespace rc_rl_time_constant {

Result calc(Num r, Num c, Num l)
{
    Result out;
    if (r && c) {
        out.rcTau = *r * *c;
        out.rcFiveTau = *out.rcTau * 5;
        if (*r > 0 && *c > 0)
            out.cutoff = 1 / (*r * electronic::kTwoPi * *c);
    }
    if (l && r && *r > 0) {
        out.rlTau = *l / *r;
        out.rlFiveTau = *out.rlTau * 5;
    }
    return out;
}

} // namespace rc_rl_time_constant
