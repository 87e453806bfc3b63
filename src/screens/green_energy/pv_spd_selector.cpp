#include "screens/green_energy/pv_spd_selector.h"

#include "core/compare.h"

#include <algorithm>

namespace pv_spd {

Result select(const Inputs &in)
{
    Result r;
    const double threshold = std::clamp(in.threshold, 1.0, 9999.0);
    r.longRun = core::lessOrEqual12(threshold, in.distance);
    r.required = in.lps || in.overhead || in.area == InstallArea::exposed || r.longRun;
    r.type = in.lps || (in.area == InstallArea::exposed && r.longRun) ? SpdType::type1plus2 : SpdType::type2;
    r.ucpv = in.factor * in.vocCold;
    r.count = r.longRun ? 2 : 1;
    if (core::greater12(in.vocCold, in.invMax))
        r.info = VoltageInfo::vocOverInverter;
    else if (core::greater12(r.ucpv, in.invMax))
        r.info = VoltageInfo::ucpvOverInverter;
    return r;
}

} // namespace pv_spd
