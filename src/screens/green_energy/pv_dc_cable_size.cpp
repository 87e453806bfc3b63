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

namespace {

struct Inputs
{
    double current, voltage, length, allowed;
};

bool finite(const Result &r)
{
    return std::isfinite(r.required) && std::isfinite(r.dropVolts) && std::isfinite(r.dropPercent);
}

} // namespace

Unusable unusableInputs(const Result &result, double current, double voltage, double length, double allowedPercent,
                        CableMaterial material)
{
    Unusable u;
    if (finite(result))
        return u;
    // The input to blame is one without which the results are finite: with it set to 1, the
    // others stay as typed.
    const auto finiteWithout = [&](double Inputs::*input) {
        Inputs in{current, voltage, length, allowedPercent};
        in.*input = 1;
        return finite(calculate(in.current, in.voltage, in.length, in.allowed, material));
    };
    u.current = finiteWithout(&Inputs::current);
    u.voltage = finiteWithout(&Inputs::voltage);
    u.length = finiteWithout(&Inputs::length);
    u.allowed = finiteWithout(&Inputs::allowed);
    if (u.any())
        return u;
    // Each alone is enough to break them: those of the loop or of its allowed drop.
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
