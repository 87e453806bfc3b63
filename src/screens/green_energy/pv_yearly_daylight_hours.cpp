#include "screens/green_energy/pv_yearly_daylight_hours.h"

#include "core/compare.h"

#include <QtGlobal>

#include <cmath>
#include <numbers>

namespace pv_daylight {

namespace {
constexpr double kRad = std::numbers::pi / 180;
}

double declinationDeg(int n)
{
    return 23.45 * std::sin((n + 284) * 360.0 / 365 * kRad);
}

double dayLengthHours(double latitudeDeg, double declinationDeg)
{
    const double x = -std::tan(latitudeDeg * kRad) * std::tan(declinationDeg * kRad);
    if (x <= -1)
        return 24;
    if (x >= 1)
        return 0;
    return std::acos(x) * 7.639437268410976;
}

Result calculate(double latitudeDeg, double dayValue)
{
    Result r;
    r.day = int(qBound(1.0, std::round(dayValue), 365.0));
    r.declination = declinationDeg(r.day);
    r.dayLength = dayLengthHours(latitudeDeg, r.declination);
    for (int i = 1; i <= 365; ++i)
        r.yearTotal += dayLengthHours(latitudeDeg, declinationDeg(i));
    r.polar = core::greater12(std::abs(latitudeDeg), 66);
    return r;
}

} // namespace pv_daylight
