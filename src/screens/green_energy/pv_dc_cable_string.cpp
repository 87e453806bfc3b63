#include "screens/green_energy/pv_dc_cable_string.h"

#include "core/compare.h"

#include <algorithm>
#include <cmath>

namespace pv_dc_string {

namespace {

constexpr std::array<double, 8> kRCu{7.41, 4.61, 3.08, 1.83, 1.15, 0.727, 0.524, 0.387};

bool within(double pct, double limit)
{
    return core::lessOrEqual12(pct, limit);
}

} // namespace

double rOhmPerKm(double size, DcConductor conductor)
{
    double r = kRCu.back();
    for (size_t i = 0; i < kSizes.size(); ++i)
        if (kSizes[i] == size)
            r = kRCu[i];
    return conductor == DcConductor::aluminum ? r * 1.61 : r;
}

double stringCount(double parallel)
{
    return std::max(1.0, std::round(parallel));
}

SizeDrop dropAt(const Inputs &in, double size)
{
    const double current = in.imp * stringCount(in.parallel);
    const double loopKm = std::max(0.0, in.length) * 2 / 1000;
    SizeDrop d;
    d.size = size;
    d.dropVolts = rOhmPerKm(size, in.conductor) * std::max(0.0, current) * loopKm;
    d.dropPercent = in.vmpp > 0 || std::isnan(in.vmpp) ? d.dropVolts / in.vmpp * 100 : 0;
    d.lossWatts = d.dropVolts * current;
    return d;
}

Result calculate(const Inputs &in)
{
    Result r;
    for (double size : kSizes) {
        const SizeDrop d = dropAt(in, size);
        if (within(d.dropPercent, in.limit)) {
            r.chosen = d;
            r.met = true;
            return r;
        }
    }
    r.chosen = dropAt(in, kSizes.back());
    return r;
}

bool tablePasses(double dropPercent, double limit)
{
    return !(limit > 0) || within(dropPercent, limit);
}

} // namespace pv_dc_string
