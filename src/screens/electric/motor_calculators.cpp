#include "screens/electric/motor_calculators.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace motor {

namespace {

const double kNaN = std::nan("");

double k(bool threePhase)
{
    return threePhase ? std::sqrt(3.0) : 1.0;
}

// Not above zero: the result is unusable. NaN passes and carries on as NaN.
bool unusable(double v)
{
    return v <= 0;
}

// A computed ratio kept to 0 ... 1; NaN stays NaN (it shows as the dash).
double clampResult(double v)
{
    return std::isnan(v) ? v : std::clamp(v, 0.0, 1.0);
}

} // namespace

double read(const QString &text)
{
    return core::parseDecimalComma(text.trimmed()).value_or(0.0);
}

double clampRatio(double v)
{
    return std::isnan(v) ? 1.0 : std::clamp(v, 0.01, 1.0);
}

double motorCurrent(double p, double u, double cosPhi, double eta, bool threePhase)
{
    if (unusable(p) || unusable(u))
        return kNaN;
    return p * 1000 / (k(threePhase) * u * clampRatio(cosPhi) * clampRatio(eta));
}

double motorPowerKw(double i, double u, double cosPhi, double eta, bool threePhase)
{
    if (unusable(i) || unusable(u))
        return kNaN;
    return k(threePhase) * u * i * clampRatio(cosPhi) * clampRatio(eta) / 1000;
}

double motorVoltage(double p, double i, double cosPhi, double eta, bool threePhase)
{
    if (unusable(p) || unusable(i))
        return kNaN;
    return p * 1000 / (k(threePhase) * i * clampRatio(cosPhi) * clampRatio(eta));
}

double powerFactor(double p, double u, double i, double eta, bool threePhase)
{
    if (unusable(p) || unusable(u) || unusable(i))
        return kNaN;
    return clampResult((p * 1000 / clampRatio(eta)) / (k(threePhase) * u * i));
}

double efficiency(double p, double u, double i, double cosPhi, bool threePhase)
{
    if (unusable(p) || unusable(u) || unusable(i))
        return kNaN;
    return clampResult(p * 1000 / (k(threePhase) * u * i * clampRatio(cosPhi)));
}

double runCapacitorUf(double p, double u)
{
    if (unusable(p) || unusable(u))
        return kNaN;
    return p * 70 * (230 / u);
}

int poleCount(double poles)
{
    if (std::isnan(poles))
        return 24;
    return int(std::round(std::clamp(poles, 2.0, 24.0)));
}

double syncSpeed(double f, double poles)
{
    if (unusable(f))
        return kNaN;
    return f * 120 / poleCount(poles);
}

double rotorSpeed(double nSync, double s)
{
    if (std::isnan(nSync))
        return kNaN;
    return nSync * (1 - (std::isnan(s) ? 1.0 : std::clamp(s, 0.0, 1.0)));
}

double slip(double nSync, double n)
{
    if (unusable(nSync) || unusable(n))
        return kNaN;
    return clampResult((nSync - n) / nSync);
}

double maxTorque(double tNom)
{
    if (unusable(tNom))
        return kNaN;
    return 2 * tNom;
}

double fullLoadCurrentNec(double p)
{
    if (unusable(p))
        return kNaN;
    return p * 1000 / (std::sqrt(3.0) * 400 * 0.85 * 0.9);
}

QString f(double value, int frac)
{
    return core::fixedOrDash(value, frac, core::kLongDash);
}

} // namespace motor
