#pragma once

// Irradiance on a tilted plane for one moment, with the isotropic-sky model: beam, sky-diffuse
// and ground-reflected parts.

#include <optional>

namespace pv_poa {

struct Inputs
{
    double dni = 0;     // W/m²
    double dhi = 0;     // W/m²
    double tilt = 0;    // β, degrees
    double zenith = 0;  // θz, degrees
    double deltaAz = 0; // sun azimuth minus surface azimuth, degrees
    double albedo = 0;
    // The typed GHI, or none to estimate it from DNI, DHI and the zenith angle.
    std::optional<double> ghi;
};

struct Result
{
    double cosTheta = 0; // never negative
    double beam = 0;
    double diffuse = 0;
    double ground = 0;
    double poa = 0;
    double ghiUsed = 0;
};

// GHI = max(0, DNI · max(0, cos θz) + DHI).
double estimatedGhi(double dni, double dhi, double zenithDeg);
// Nothing when the sun is at or below the horizon (θz ≥ 90).
std::optional<Result> calculate(const Inputs &in);

} // namespace pv_poa
