#include "screens/green_energy/pv_spd_fuse_combiner_assistant.h"

#include "core/compare.h"
#include "screens/green_energy/pv_common.h"

#include <cmath>

namespace pv_spd_fuse {

const QList<double> &standardFuses()
{
    static const QList<double> ratings{6, 8, 10, 12, 15, 16, 20, 25, 30, 32, 35, 40};
    return ratings;
}

Advice advise(const Inputs &in)
{
    Advice a;
    a.fuseCurrent = 1.25 * in.isc;
    a.fuse = pv::nextStandardRating(standardFuses(), a.fuseCurrent);
    a.fuseAboveLargest = core::greater12(a.fuseCurrent, standardFuses().last());
    a.fusingOptional = in.strings < 3;
    a.type12 = in.risk == SiteLightningRisk::high || in.lps;
    a.ucpv = 1.2 * in.vocCold;
    if (core::greater12(in.vocCold, in.invMax))
        a.voltageNote = VoltageNote::over;
    else if (core::greater12(in.vocCold, 0.95 * in.invMax))
        a.voltageNote = VoltageNote::close;
    a.acCurrent = in.phases == 1 ? 1000 * in.acPowerKw / in.acVoltage
                                 : 1000 * in.acPowerKw / (std::sqrt(3.0) * in.acVoltage);
    a.combiner = in.strings >= 2;
    a.lightningCheck = a.type12;
    return a;
}

} // namespace pv_spd_fuse
