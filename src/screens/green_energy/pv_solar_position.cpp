/*
 * Computes where the sun stands at a site and how much of its radiation reaches a tilted plane.
 * position() works in radians inside and hands out degrees, except for gamma, which stays in
 * radians because poa() takes it that way. poa() checks its inputs in a fixed order, splits the
 * horizontal figure into beam and diffuse parts, then projects both and the ground reflection onto
 * the plane. Neither keeps state between calls.
 */
#include "screens/green_energy/pv_solar_position.h"

#include <algorithm>
#include <cmath>

namespace pv_solar {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRad = kPi / 180;

// x modulo m, always in 0 to below m.
double wrap(double x, double m)
{
    // fmod keeps the sign of x, so -30 modulo 1440 gives -30 and the next step lifts it to 1410.
    double r = std::fmod(x, m);
    if (r < 0)
        r += m;
    // A tiny negative remainder plus m can round to m itself, which would break the upper bound.
    return r >= m ? 0 : r;
}

} // namespace

Position position(double latitude, double longitude, double timeZone, const QDateTime &local)
{
    Position p;
    const QDate date = local.date();
    const QTime time = local.time();
    p.day = date.dayOfYear();
    const double t = time.hour() + time.minute() / 60.0 + time.second() / 3600.0;
    // The factor is 2π / 365, in leap years too; noon on 1 January gives 0.
    const double g = 0.01721420632103996 * (p.day - 1 + (t - 12) / 24);
    p.gamma = g;
    p.equationOfTime = 229.18
                       * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2 * g)
                          - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g)
                        + 0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    // Minutes of true solar time, four per degree of longitude. Noon at 28.9784° east in zone +3,
    // leaving out the equation of time, gives 720 + 115.9 - 180 = 655.9, an hour angle of about
    // -16°.
    const double trueSolar = wrap(60 * t + p.equationOfTime + 4 * longitude - 60 * timeZone, 1440);
    p.hourAngle = trueSolar / 4 - 180;
    const double phi = latitude * kRad;
    const double h = p.hourAngle * kRad;
    // Rounding can push the sum just past 1, where acos would return NaN.
    const double c = std::clamp(std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(h), -1.0, 1.0);
    const double zenith = std::acos(c);
    const double alpha = kPi / 2 - zenith;
    const double y = -std::sin(h) * std::cos(decl) / std::cos(alpha);
    const double x = (std::sin(decl) - std::sin(phi) * std::sin(alpha)) / (std::cos(phi) * std::cos(alpha));
    p.azimuth = wrap(std::atan2(y, x) * 180 / kPi + 360, 360);
    p.declination = decl / kRad;
    p.zenith = zenith / kRad;
    p.altitude = alpha / kRad;
    p.solarTime = trueSolar / 60;
    return p;
}

double ghiClearHaurwitz(double cosZenith)
{
    // The lower bound keeps the division below finite. With the sun overhead, m = 1 gives about
    // 1035.
    const double m = std::clamp(cosZenith, 0.000001, 1.0);
    return 1098 * m * std::exp(-0.059 / m);
}

Poa poa(const PoaInputs &in, double sunAzimuth, double gamma, double zenith)
{
    Poa out;
    if (!in.tilt || !in.azimuth || !in.albedo) {
        out.warning = Warning::Missing;
        return out;
    }
    // Non-finite values fail their range checks.
    const double beta = *in.tilt, ap = *in.azimuth, rho = *in.albedo;
    if (!std::isfinite(beta) || beta < 0 || beta > 90) {
        out.warning = Warning::Tilt;
        return out;
    }
    if (!std::isfinite(ap) || ap < 0 || ap >= 360) {
        out.warning = Warning::Azimuth;
        return out;
    }
    if (!std::isfinite(rho) || rho < 0 || rho > 1) {
        out.warning = Warning::Albedo;
        return out;
    }
    const double thetaZ = zenith * kRad;
    const double mu = std::clamp(std::cos(thetaZ), 0.0, 1.0);
    // Night is decided before the GHI is looked at, and sets zeros instead of leaving the figures
    // absent.
    if (mu <= 0) {
        out.warning = Warning::Night;
        out.ghiUsed = out.dni = out.dhi = out.beam = out.diffuse = out.ground = out.total = 0.0;
        return out;
    }
    double g = 0;
    if (in.ghi && (!std::isfinite(*in.ghi) || *in.ghi < 0)) {
        out.warning = Warning::NegativeGhi;
        return out;
    }
    if (!in.ghi) {
        if (!in.estimate) {
            out.warning = Warning::NeedGhi;
            return out;
        }
        g = ghiClearHaurwitz(mu) * in.factor;
        out.estimated = true;
        out.warning = Warning::EstimateUsed;
    } else {
        g = *in.ghi;
    }
    out.ghiUsed = g;
    const double g0h = 1367
                       * (1.00011 + 0.034221 * std::cos(gamma) + 0.00128 * std::sin(gamma)
                          + 0.000719 * std::cos(2 * gamma) + 0.000077 * std::sin(2 * gamma))
                       * mu;
    // The cap of 1.2 lies above 1 so that ktAboveOne can still be set from the clamped value.
    const double kt = std::clamp(g0h > 0.000001 ? g / g0h : 0.0, 0.0, 1.2);
    double fd = 0.165;
    // The 0.165 above stays for kt over 0.8. A kt of 0.5 takes the polynomial and gives about
    // 0.659, so 500 W/m² splits into roughly 330 diffuse and 170 beam.
    if (kt <= 0.22)
        fd = 1 - 0.09 * kt;
    else if (kt <= 0.8)
        fd = 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
    fd = std::clamp(fd, 0.0, 1.0);
    const double dhi = std::clamp(fd * g, 0.0, g);
    // Near the horizon mu is tiny and the quotient explodes, hence the cap.
    const double dni = std::clamp((g - dhi) / mu, 0.0, 2000.0);
    const double b = beta * kRad;
    // A sun behind the plane gives a negative cosine, which becomes zero beam.
    const double cosI = std::clamp(
        std::cos(thetaZ) * std::cos(b) + std::sin(thetaZ) * std::sin(b) * std::cos((sunAzimuth - ap) * kRad), 0.0, 1.0);
    out.dni = dni;
    out.dhi = dhi;
    out.beam = dni * cosI;
    // A flat plane sees the whole sky and no ground; a vertical one sees half of each.
    out.diffuse = dhi * (1 + std::cos(b)) / 2;
    out.ground = g * rho * (1 - std::cos(b)) / 2;
    out.total = *out.beam + *out.diffuse + *out.ground;
    out.ktAboveOne = kt > 1;
    return out;
}

} // namespace pv_solar
