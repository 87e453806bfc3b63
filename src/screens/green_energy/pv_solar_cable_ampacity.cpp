/*
 * Picks a cable cross-section by two independent tests, derated current and voltage drop, and
 * combines them into the larger size. Both tests walk kSizes upwards and stop at the first that
 * fits, so that array must stay ascending. The functions keep no state; all conditions arrive in
 * Inputs.
 */
#include "screens/green_energy/pv_solar_cable_ampacity.h"

#include "screens/green_energy/pv_common.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pv_cable {

namespace {

// Temperature in °C and factor, ascending; the end rows must agree with the limits in tempFactor.
constexpr std::pair<double, double> kTemp[] = {{20, 1.08}, {25, 1.04}, {30, 1.00}, {35, 0.96}, {40, 0.91},
                                               {45, 0.87}, {50, 0.82}, {55, 0.76}, {60, 0.71}, {65, 0.65},
                                               {70, 0.58}, {75, 0.50}, {80, 0.41}};
// Both arrays run parallel to kSizes, so a new size needs an entry in each.
constexpr double kFreeAir[] = {35, 55, 70, 95, 125, 160, 195, 240, 300, 360, 415};
constexpr double kConduit[] = {25, 40, 50, 70, 90, 115, 140, 170, 215, 260, 300};

} // namespace

double parseDouble(const QString &text, double fallback)
{
    // A value that is not finite counts as unreadable.
    const std::optional<double> v = pv::readDecimal(text);
    return v && std::isfinite(*v) ? *v : fallback;
}

double tempFactor(double t)
{
    if (t <= 20)
        return 1.08;
    if (t >= 80)
        return 0.41;
    for (size_t i = 0; i + 1 < std::size(kTemp); ++i) {
        const auto [k0, f0] = kTemp[i];
        const auto [k1, f1] = kTemp[i + 1];
        // Linear between neighbours: 42.5 °C gives 0.91 + 0.5 × (0.87 - 0.91) = 0.89.
        if (k0 <= t && t <= k1)
            return f0 + (t - k0) / (k1 - k0) * (f1 - f0);
    }
    return 1.0;
}

double groupFactor(int count)
{
    constexpr double f[] = {1.00, 0.80, 0.70, 0.65, 0.60};
    return f[std::clamp(count, 1, 5) - 1];
}

double resistivity(PvConductor conductor)
{
    return conductor == PvConductor::copper ? 0.0175 : 0.0282;
}

double baseAmpacity(PvInstallMethod method, int size)
{
    const auto it = std::find(kSizes.begin(), kSizes.end(), size);
    // A size outside kSizes takes the first entry.
    const size_t i = it == kSizes.end() ? 0 : size_t(it - kSizes.begin());
    return method == PvInstallMethod::freeAir ? kFreeAir[i] : kConduit[i];
}

double allowable(const Inputs &in, int size)
{
    return baseAmpacity(in.method, size) * tempFactor(in.ambient) * groupFactor(in.groupCount)
        * std::clamp(in.designFactor, 0.5, 1.0);
}

double dropVolts(const Inputs &in, int size)
{
    // The factor 2 covers both conductors: 30 m of 4 mm² copper gives 0.2625 ohm, or 10.5 V at 40
    // A.
    const double r = (2 * in.length) / size * resistivity(in.conductor);
    return r * in.load;
}

double dropPercent(const Inputs &in, int size)
{
    return dropVolts(in, size) / in.voltage * 100;
}

std::optional<int> suggestByAmpacity(const Inputs &in)
{
    // Written as a negation so that NaN is refused too.
    if (!(in.load > 0))
        return std::nullopt;
    for (int s : kSizes)
        if (in.load <= allowable(in, s))
            return s;
    return std::nullopt;
}

std::optional<int> suggestByVdrop(const Inputs &in)
{
    if (!(in.load > 0) || !judgesDrop(in))
        return std::nullopt;
    for (int s : kSizes)
        if (dropPercent(in, s) <= in.dropLimit)
            return s;
    return std::nullopt;
}

std::optional<int> finalSuggested(const Inputs &in)
{
    const std::optional<int> a = suggestByAmpacity(in);
    const std::optional<int> v = suggestByVdrop(in);
    if (a && v)
        return std::max(*a, *v);
    return a ? a : v;
}

bool judgesDrop(const Inputs &in)
{
    return in.length > 0 && in.voltage > 0 && in.dropLimit > 0;
}

Tip quickHint(const Inputs &in)
{
    if (in.length <= 0)
        return Tip::noLength;
    // Must precede the plain length test, which would also match.
    if (in.length >= 30 && in.voltage <= 200)
        return Tip::lowVoltageLong;
    if (in.length >= 30)
        return Tip::longRun;
    return Tip::ok;
}

} // namespace pv_cable
