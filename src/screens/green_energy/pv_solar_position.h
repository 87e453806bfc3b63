#pragma once

// The sun's position at a site and local moment (NOAA general solar position equations with
// Spencer's series), and the irradiance on a tilted plane from one global horizontal figure
// (Erbs separation, isotropic sky), optionally estimated from a clear sky.

#include <QDateTime>

#include <optional>

namespace pv_solar {

struct Position
{
    int day = 0;               // day of the year, 1 January is 1
    double gamma = 0;          // fractional year, radians
    double declination = 0;    // degrees
    double equationOfTime = 0; // minutes
    double hourAngle = 0;      // degrees, -180 to below 180
    double zenith = 0;         // degrees
    double altitude = 0;       // degrees
    double azimuth = 0;        // degrees from north, clockwise, 0 to below 360
    double solarTime = 0;      // hours, 0 to below 24
};

// Latitude and longitude (east positive) in degrees, the time zone in hours ahead of UTC and
// the local date and time at the site.
Position position(double latitude, double longitude, double timeZone, const QDateTime &local);

// Clear-sky global horizontal irradiance in W/m² for the cosine of the zenith angle.
double ghiClearHaurwitz(double cosZenith);

struct PoaInputs
{
    std::optional<double> ghi;     // W/m²
    std::optional<double> tilt;    // degrees
    std::optional<double> azimuth; // plane azimuth, degrees from north
    std::optional<double> albedo;
    bool estimate = true; // estimate a missing GHI from the clear sky
    double factor = 0.85; // multiplier of the clear-sky GHI
};

// What the plane-of-array step has to say; None when nothing.
enum class Warning { None, Missing, Tilt, Azimuth, Albedo, Night, NegativeGhi, NeedGhi, EstimateUsed };

struct Poa
{
    std::optional<double> ghiUsed, dni, dhi, beam, diffuse, ground, total;
    bool estimated = false;
    Warning warning = Warning::None;
    bool ktAboveOne = false; // the clearness index exceeded 1 (a warning added to the one above)
};

// The plane-of-array irradiance for the sun's azimuth and zenith in degrees and the fractional
// year in radians; the figures a failed check leaves unset stay absent.
Poa poa(const PoaInputs &in, double sunAzimuth, double gamma, double zenith);

} // namespace pv_solar
