#include "screens/green_energy/pv_inverter_sizing.h"

#include "core/compare.h"

namespace pv_inverter {

Band bandOf(ClimateType climate)
{
    switch (climate) {
    case ClimateType::cold:
        return {1.05, 1.20};
    case ClimateType::mild:
        return {1.10, 1.30};
    case ClimateType::hot:
        return {1.15, 1.40};
    }
    return {1.10, 1.30};
}

Result rate(const Inputs &in)
{
    Result r;
    r.ratio = in.dcPower / in.acPower;
    r.band = bandOf(in.climate);
    if (core::less12(r.ratio, r.band.lower)) {
        r.status = Status::weak;
        r.risk = Risk::lowUtil;
        r.comment = Comment::dcLow;
    } else if (core::greater12(r.ratio, r.band.upper)) {
        r.status = Status::aggressive;
        r.risk = Risk::clip;
        r.comment = Comment::aggressive;
    } else {
        r.status = Status::ideal;
        r.risk = Risk::none;
        r.comment = Comment::balanced;
    }
    const bool overMaxDc = core::greater12(in.dcPower, in.maxDcPower);
    if (overMaxDc) {
        r.risk = Risk::maxDc;
        r.comment = Comment::limitExceed;
    }
    r.overshoot = core::greater12(r.ratio, r.band.upper) ? (r.ratio - r.band.upper) * 100 : 0;
    if (core::greater12(r.overshoot, in.clipTolerance) && !overMaxDc)
        r.risk = Risk::clipTol;
    return r;
}

} // namespace pv_inverter
