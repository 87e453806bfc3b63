#include "screens/green_energy/pv_dc_cable_size.h"

#include "core/compare.h"
#include "screens/green_energy/pv_common.h"

#include <cmath>

namespace pv_dc_cable {

double conductivity(CableMaterial material)
{
    return material == CableMaterial::copper ? 56.0 : 35.0;
}

Result calculate(double current, double voltage, double length, double allowedPercent, CableMaterial material)
{
    const double k = conductivity(material);
    Result r;
    r.required = (length * 2 * current) / (allowedPercent / 100 * voltage * k);
    r.size = pv::nextStandardRating(QList<double>(kSizes.begin(), kSizes.end()), r.required);
    r.dropVolts = (length * 2 * current) / (k * r.size);
    r.dropPercent = r.dropVolts / voltage * 100;
    return r;
}

bool targetMet(double dropPercent, std::optional<double> allowedPercent)
{
    if (std::isnan(dropPercent))
        return false;
    return !allowedPercent || core::lessOrEqual12(dropPercent, *allowedPercent);
}

} // namespace pv_dc_cable
