#include "screens/green_energy/pv_inclined_irradiance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pv_poa {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

double estimatedGhi(double dni, double dhi, double zenithDeg)
{
    return std::max(0.0, dni * std::max(0.0, std::cos(radians(zenithDeg))) + dhi);
}

std::optional<Result> calculate(const Inputs &in)
{
    if (!(in.zenith < 90))
        return std::nullopt;
    const double albedo = std::clamp(in.albedo, 0.0, 1.0);
    const double beta = radians(in.tilt);
    const double zenith = radians(in.zenith);
    const double cosBeta = std::cos(beta);
    Result r;
    r.cosTheta = std::max(0.0, std::cos(zenith) * cosBeta + std::sin(zenith) * std::sin(beta) * std::cos(radians(in.deltaAz)));
    r.beam = in.dni * r.cosTheta;
    r.diffuse = in.dhi * (1 + cosBeta) / 2;
    r.ghiUsed = in.ghi ? *in.ghi : estimatedGhi(in.dni, in.dhi, in.zenith);
    r.ground = r.ghiUsed * albedo * (1 - cosBeta) / 2;
    r.poa = r.beam + r.diffuse + r.ground;
    return r;
}

} // namespace pv_poa
