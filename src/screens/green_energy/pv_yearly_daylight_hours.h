#pragma once

// Astronomical day length over a flat horizon, with Cooper's declination.

namespace pv_daylight {

// Declination in degrees of day n of a 365-day year.
double declinationDeg(int n);
// Day length in hours; 24 in polar day, 0 in polar night.
double dayLengthHours(double latitudeDeg, double declinationDeg);

struct Result
{
    int day = 1;            // the day value rounded and limited to 1 .. 365
    double declination = 0; // degrees
    double dayLength = 0;   // hours
    double yearTotal = 0;   // hours over days 1 .. 365
    bool polar = false;     // |latitude| > 66
};

Result calculate(double latitudeDeg, double dayValue);

} // namespace pv_daylight
