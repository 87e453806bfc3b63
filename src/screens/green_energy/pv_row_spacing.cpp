/*
 * Calculates the row pitch from the module geometry and the sun's altitude, and that altitude from
 * date, time and place. The two are independent: a caller may pass a computed or a typed altitude
 * to `calculate`.
 */
#include "screens/green_energy/pv_row_spacing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pv_row {

namespace {

constexpr double kPi = std::numbers::pi;

double radians(double degrees)
{
    return degrees * kPi / 180;
}

} // namespace

Result calculate(double length, double tiltDeg, double clearance, double altitudeDeg)
{
    Result r;
    // The negated comparison also catches NaN, and exactly 0.5° counts as clamped.
    r.clamped = !(altitudeDeg > kMinAltitude);
    r.altitude = r.clamped ? kMinAltitude : altitudeDeg;
    const double beta = radians(tiltDeg);
    r.h = length * std::sin(beta);
    r.b = length * std::cos(beta);
    // The clamp keeps the tangent above zero. With 1.72 m, 25°, 0.30 m and 20°, H is 0.727, B
    // 1.559, S 2.821 and the pitch 4.380 m.
    r.s = (r.h + clearance) / std::tan(radians(r.altitude));
    r.p = r.b + r.s;
    return r;
}

int dayOfYear(const QDateTime &local)
{
    const QDateTime start(QDate(local.date().year(), 1, 1), QTime(0, 0));
    return int(start.msecsTo(local) / (24LL * 3600 * 1000)) + 1;
}

double solarAltitudeDeg(const QDateTime &local, double latitude, double longitude, double timeZone)
{
    const int n = dayOfYear(local);
    const QTime time = local.time();
    const double t = time.hour() + time.minute() / 60.0 + time.second() / 3600.0;
    const double g = 0.01721420632103996 * (n - 1 + (t - 12) / 24);
    const double eot = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2 * g)
                                 - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g)
                        + 0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    // In minutes of the day. `fmod` keeps the sign of its first argument, so a negative remainder
    // is moved up by one day.
    double trueSolar = std::fmod(60 * t + eot + 4 * longitude - 60 * timeZone, 1440.0);
    if (trueSolar < 0)
        trueSolar += 1440;
    // Four minutes make one degree: 720 gives 0° at solar noon, 660 gives -15°.
    const double hourAngle = trueSolar / 4 - 180;
    const double phi = radians(latitude);
    // Rounding could push the cosine just past ±1, where `acos` returns NaN.
    const double cosZenith = std::clamp(std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(radians(hourAngle)),
                                        -1.0, 1.0);
    // Negative while the sun is below the horizon.
    return (kPi / 2 - std::acos(cosZenith)) * 180 / kPi;
}

} // namespace pv_row
