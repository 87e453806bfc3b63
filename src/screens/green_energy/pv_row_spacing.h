#pragma once

// The pitch between two rows of tilted modules that keeps a row out of the next one's shadow at
// a design sun altitude, and that altitude from the NOAA fractional-year equations.

#include <QDateTime>

namespace pv_row {

// The smallest sun altitude used: lower ones are raised to it.
inline constexpr double kMinAltitude = 0.5;

struct Result
{
    double altitude = 0; // after the clamp, degrees
    bool clamped = false;
    double h = 0; // L·sin β
    double b = 0; // L·cos β
    double s = 0; // (H + c) / tan α
    double p = 0; // B + S
};

// Module length and clearance in metres, tilt and altitude in degrees.
Result calculate(double length, double tiltDeg, double clearance, double altitudeDeg);

// Day number of the date-time in its year (1 January is 1).
int dayOfYear(const QDateTime &local);
// Solar altitude in degrees at a local date-time, latitude and longitude (east positive) in
// degrees and a time zone in hours from UTC.
double solarAltitudeDeg(const QDateTime &local, double latitude, double longitude, double timeZone);

} // namespace pv_row
