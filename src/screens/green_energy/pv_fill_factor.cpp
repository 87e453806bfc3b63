#include "screens/green_energy/pv_fill_factor.h"

#include "core/compare.h"

#include <cmath>

namespace pv_ff {

std::optional<Result> calculate(const Inputs &in)
{
    Result r;
    r.pmax = in.vmp * in.imp;
    const double vi = in.voc * in.isc;
    r.ff = vi > 0 ? r.pmax / vi : 0;
    r.rsIndex = (in.voc / in.vmp - 1) + (in.isc / in.imp - 1);
    if (!std::isfinite(r.pmax) || !std::isfinite(vi) || !std::isfinite(r.ff) || !std::isfinite(r.rsIndex))
        return std::nullopt;
    using core::less12;
    if (!core::greater12(r.ff, 1))
        r.band = !less12(r.ff, 0.82)   ? Band::excellent
                 : !less12(r.ff, 0.74) ? Band::good
                 : !less12(r.ff, 0.65) ? Band::ok
                                       : Band::low;
    r.vmpNotBelowVoc = !less12(in.vmp, in.voc);
    r.impAboveIsc = core::greater12(in.imp, in.isc);
    r.ffWarning = less12(r.ff, 0.60)   ? FfWarning::veryLow
                  : less12(r.ff, 0.70) ? FfWarning::belowTypical
                                       : FfWarning::none;
    return r;
}

} // namespace pv_ff
