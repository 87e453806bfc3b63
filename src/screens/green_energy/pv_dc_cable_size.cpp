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

Unusable unusableInputs(const Result &result, double current, double voltage, double length, double allowedPercent,
                        CableMaterial material)
{
    Unusable u;
    if (std::isfinite(result.required) && std::isfinite(result.dropVolts) && std::isfinite(result.dropPercent))
        return u;
    const double loop = length * 2 * current;
    const double divisor = allowedPercent / 100 * voltage * conductivity(material);
    u.current = u.length = !std::isfinite(loop);
    u.allowed = u.voltage = !std::isfinite(divisor) || divisor == 0;
    if (!u.any())
        u = {true, true, true, true};
    return u;
}

bool targetMet(double dropPercent, std::optional<double> allowedPercent)
{
    if (std::isnan(dropPercent))
        return false;
    return !allowedPercent || core::lessOrEqual12(dropPercent, *allowedPercent);
}

} // namespace pv_dc_cable
