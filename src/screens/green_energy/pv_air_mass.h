#pragma once

// Relative optical air mass (Kasten and Young, 1989) and its correction for the site's pressure.

namespace pv_am {

// The zenith angle in degrees, limited to 0 .. 89.999.
double airMassRelative(double zenithDeg);
// The standard atmosphere's pressure in hPa at the altitude in metres; 0 where it runs out.
double pressureFromAltitudeHPa(double altitudeM);

} // namespace pv_am
