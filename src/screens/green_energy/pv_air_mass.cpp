/*
 * Computes relative air mass from a zenith angle and air pressure from an altitude, as two
 * independent pure functions.
 */
#include "screens/green_energy/pv_air_mass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pv_am {

double airMassRelative(double zenithDeg)
{
    // Beyond 96.07995 the power below would have a negative base and give NaN. Example: 60° gives
    // 1 / (0.5 + 0.00143), about 1.994.
    const double z = std::clamp(zenithDeg, 0.0, 89.999);
    return 1 / (std::cos(z * std::numbers::pi / 180) + 0.50572 * std::pow(96.07995 - z, -1.6364));
}

double pressureFromAltitudeHPa(double altitudeM)
{
    // Reaches 0 near 44331 m, above which the power would be NaN. Example: 1000 m gives 0.97744
    // and about 898.7 hPa.
    const double base = 1 - 2.25577e-5 * altitudeM;
    return base <= 0 ? 0 : 1013.25 * std::pow(base, 5.25588);
}

} // namespace pv_am
