#include "screens/green_energy/pv_fill_factor.h"

#include "core/compare.h"

#include <cmath>

namespace pv_ff {

Result calculate(const Inputs &in)
{
    Result r;
    r.pmax = in.vmp * in.imp;
    const double vi = in.voc * in.isc;
    if (!(in.voc > 0 && in.isc > 0))
        r.ff = 0;
    else if (std::isfinite(r.pmax) && std::isfinite(vi) && r.pmax > 0 && vi > 0)
        r.ff = r.pmax / vi;
    else // a product beyond a double's range: the same ratio as a product of two
        r.ff = (in.vmp / in.voc) * (in.imp / in.isc);
    r.rsIndex = (in.voc / in.vmp - 1) + (in.isc / in.imp - 1);
    using core::less12;
    r.vmpNotBelowVoc = !less12(in.vmp, in.voc);
    r.impAboveIsc = core::greater12(in.imp, in.isc);
    if (!std::isfinite(r.ff))
        return r;
    if (!core::greater12(r.ff, 1))
        r.band = !less12(r.ff, 0.82)   ? Band::excellent
                 : !less12(r.ff, 0.74) ? Band::good
                 : !less12(r.ff, 0.65) ? Band::ok
                                       : Band::low;
    r.ffWarning = less12(r.ff, 0.60)   ? FfWarning::veryLow
                  : less12(r.ff, 0.70) ? FfWarning::belowTypical
                                       : FfWarning::none;
    return r;
}

} // namespace pv_ff
