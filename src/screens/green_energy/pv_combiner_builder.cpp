#include "screens/green_energy/pv_combiner_builder.h"

#include "core/compare.h"

#include <algorithm>

namespace pv_combiner {

const QList<double> &standardFuses()
{
    static const QList<double> ratings{6, 8, 10, 12, 15, 16, 20, 25, 30, 32, 35, 40, 50, 63, 80, 100, 125, 160, 200};
    return ratings;
}

Design build(const Inputs &in)
{
    Design d;
    d.fuses = pv_fuse::design(standardFuses(), in.isc, in.np, in.moduleMaxFuse);
    d.isolatorVoltage = std::max(in.vocCold, in.invMaxDc);
    d.isolatorCurrent = d.fuses.mainFuse;
    d.spdType12 = in.lps == HasLps::yes;
    d.ucpvMin = 1.2 * in.vocCold;
    d.spdBothEnds = core::lessOrEqual12(10, in.distance);
    if (core::greater12(in.vocCold, in.invMaxDc))
        d.warning = VoltageWarning::vocOverInverter;
    else if (core::greater12(d.ucpvMin, in.invMaxDc))
        d.warning = VoltageWarning::spdCloseToInverter;
    return d;
}

} // namespace pv_combiner
