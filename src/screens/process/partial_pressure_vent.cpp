/*
 * Turns the typed texts into the vent gas balance. calculate() parses and checks the inputs one by
 * one, takes water's vapour pressure from the field or from psatWaterAntoine(), and returns either
 * the first error found or a full set of results. It keeps no state between calls.
 */
#include "screens/process/partial_pressure_vent.h"

#include "core/decimal_text.h"

#include <cmath>

namespace partial_pressure {

namespace {

// Missing also when not finite: such a value may not reach a result.
std::optional<double> read(const QString &text)
{
    const std::optional<double> v = core::parseDecimalComma(text);
    if (v && !std::isfinite(*v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> psatWaterAntoine(double t)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(t >= 1 && t <= 100))
        return std::nullopt;
    const double log10mmHg = 8.07131 - 1730.63 / (t + 233.426);
    // The fit gives mmHg; the factor turns it into kPa. At 25 °C the exponent is about 1.3745, so
    // 23.69 mmHg or 3.158 kPa.
    return std::pow(10.0, log10mmHg) * 0.133322;
}

QString fmt(std::optional<double> value, int frac)
{
    return core::commaTrimmed(value, frac);
}

Outcome calculate(const Inputs &in)
{
    Outcome out;
    const std::optional<double> total = read(in.total);
    const std::optional<double> t = read(in.temperature);
    const std::optional<double> flow = read(in.flow);
    const auto fail = [&out](Error e) {
        out.error = e;
        return out;
    };
    if (!total || *total <= 0)
        return fail(Error::TotalPressure);
    // Needed even when water's pressure is typed by hand.
    if (!t)
        return fail(Error::Temperature);
    if (!flow || *flow <= 0)
        return fail(Error::Flow);
    double water = 0;
    if (in.waterMode == PsatMode::manual) {
        const std::optional<double> w = read(in.water);
        if (!w || *w < 0)
            return fail(Error::WaterPsat);
        water = *w;
    } else {
        const std::optional<double> w = psatWaterAntoine(*t);
        if (!w)
            return fail(Error::AntoineRange);
        water = *w;
    }
    if (in.organicMode != PsatMode::manual)
        return fail(Error::OrganicMode);
    const std::optional<double> organic = read(in.organic);
    if (!organic || *organic < 0)
        return fail(Error::OrganicPsat);

    Results r;
    r.water = water;
    r.organic = *organic;
    r.pNc = *total - water - *organic;
    // Keeps yNc above 0 for the division below.
    if (r.pNc <= 0)
        return fail(Error::Balance);
    r.yNc = r.pNc / *total;
    // With 101.325 kPa, water 3.158 and organic 1, yNc is about 0.959, so 10 kmol/h of gas gives
    // 10.43 in total.
    r.total = *flow / r.yNc;
    r.waterFlow = (water / *total) * r.total;
    r.organicFlow = r.total * (*organic / *total);
    out.results = r;
    return out;
}

} // namespace partial_pressure
