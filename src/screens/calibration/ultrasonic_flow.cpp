#include "screens/calibration/ultrasonic_flow.h"

#include "screens/calibration/calibration_numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ultrasonic {

namespace {

double reynolds(const Pipe &pipe, double velocity)
{
    const double mu = pipe.viscosity * 0.001;
    return mu > 0 ? pipe.density * std::abs(velocity) * innerDiameter(pipe) / mu : 0;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

double read(const QString &text)
{
    return calibration::readNumber(text).value_or(0);
}

double innerDiameter(const Pipe &pipe)
{
    const double d = pipe.outerDiameter / 1000 - (pipe.wallThickness / 1000) * 2;
    return std::isnan(d) ? d : std::clamp(d, 1e-6, 1e9);
}

double area(const Pipe &pipe)
{
    const double d = innerDiameter(pipe);
    return std::numbers::pi * d * d / 4;
}

std::optional<Result> transitTime(const Pipe &pipe, double angleDeg, double pathCount, double deltaTNs)
{
    if (!std::isfinite(pathCount))
        return std::nullopt;
    const double n = std::clamp(std::round(pathCount), 1.0, 3.0);
    const double c = pipe.soundSpeed;
    if (!(c > 0))
        return std::nullopt;
    const double theta = radians(angleDeg);
    const double d = innerDiameter(pipe);
    const double a = area(pipe);
    const double k = ((n * d) / std::sin(theta)) * 2 * std::cos(theta);
    Result r;
    r.velocity = deltaTNs * 1e-9 * c * c / k;
    r.flow = r.velocity * a * 3600;
    r.reynolds = reynolds(pipe, r.velocity);
    if (pipe.targetFlow != 0)
        r.expectedDt = k * (pipe.targetFlow / 3600 / a) / (c * c) * 1e9;
    return r;
}

std::optional<Result> doppler(const Pipe &pipe, double carrierHz, double angleDeg, double deltaFHz)
{
    const double c = pipe.soundSpeed;
    if (!(c > 0) || !(carrierHz > 0))
        return std::nullopt;
    const double cosTheta = std::cos(radians(angleDeg));
    const double a = area(pipe);
    Result r;
    r.velocity = (deltaFHz * c) / ((carrierHz * 2) * cosTheta);
    r.flow = r.velocity * a * 3600;
    r.reynolds = reynolds(pipe, r.velocity);
    if (pipe.targetFlow != 0)
        r.expectedDf = (carrierHz * 2) * (pipe.targetFlow / 3600 / a) * cosTheta / c;
    return r;
}

} // namespace ultrasonic
