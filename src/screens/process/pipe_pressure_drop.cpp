/*
 * Holds the preset fluids and turns the three typed texts into a pressure drop. calculate() reads
 * and validates the texts, derives velocity and Reynolds number, takes the factor from friction()
 * and fills Results. A failed check returns with only the error set, so the values stay empty and
 * fmt() has nothing to format.
 */
#include "screens/process/pipe_pressure_drop.h"

#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <cmath>

namespace pipe_drop {

const std::array<Fluid, 7> &fluids()
{
    static const std::array<Fluid, 7> list{{
        {&AppLocalizations::pipe_msg_26, &AppLocalizations::pipe_msg_27, 998, 0.001},
        {&AppLocalizations::pipe_msg_28, &AppLocalizations::pipe_msg_29, 850, 0.02},
        {&AppLocalizations::pipe_msg_30, &AppLocalizations::pipe_msg_31, 1.2, 0.000018},
        {&AppLocalizations::pipe_msg_32, &AppLocalizations::pipe_msg_33, 3, 0.000013},
        {&AppLocalizations::pipe_msg_34, &AppLocalizations::pipe_msg_35, 830, 0.003},
        {&AppLocalizations::pipe_msg_36, &AppLocalizations::pipe_msg_37, 740, 0.0005},
        {&AppLocalizations::pipe_msg_38, &AppLocalizations::pipe_msg_39, 0.8, 0.000011},
    }};
    return list;
}

Friction friction(double re)
{
    if (re < 2000)
        return {64 / re, Regime::Laminar};
    if (re > 4000)
        return {0.3164 / std::pow(re, 0.25), Regime::Turbulent};
    // Starts at 0.032, which is 64/2000, and rises to the Blasius value at 4000, about 0.0398, so
    // the factor has no jump at either limit; Re 3000 gives about 0.0359.
    return {(0.3164 / std::pow(4000.0, 0.25) - 0.032) * ((re - 2000) / 2000) + 0.032, Regime::Transition};
}

Results calculate(const QString &diameter, const QString &length, const QString &flowRate, double rho, double mu)
{
    Results r;
    const auto d = process::readNumber(diameter);
    const auto l = process::readNumber(length);
    const auto q = process::readNumber(flowRate);
    // NaN passes these checks, as a comparison with it is false.
    if (!d || *d <= 0) {
        r.error = Error::Diameter;
        return r;
    }
    if (!l || *l <= 0) {
        r.error = Error::Length;
        return r;
    }
    if (!q || *q <= 0) {
        r.error = Error::FlowRate;
        return r;
    }
    const double dm = *d / 1000;
    const double area = 3.141592653589793 * dm * dm / 4;
    // A tiny positive diameter can underflow to zero when squared, and the division below would
    // then give an infinite velocity.
    if (area <= 0) {
        r.error = Error::Area;
        return r;
    }
    const double v = *q / 3600 / area;
    const double re = rho * v * dm / mu;
    // Written as a negation so that NaN is rejected too, such as one carried here from the
    // diameter or the flow.
    if (!(re > 0) || !std::isfinite(re)) {
        r.error = Error::Reynolds;
        return r;
    }
    const auto [f, regime] = friction(re);
    // For 100 mm, 50 m and 50 m³/h of the first fluid: v is about 1.768 m/s, Re 176 500 and f
    // 0.0154, giving roughly 12 000 Pa, 0.12 bar or a head of 1.23.
    const double dp = f * (*l / dm) * (rho * v * v / 2);
    r.velocity = v;
    r.reynolds = re;
    r.friction = f;
    r.regime = regime;
    r.dpPa = dp;
    r.dpBar = dp / 100000;
    r.dpHead = dp / (rho * 9.81);
    return r;
}

QString fmt(std::optional<double> value, int decimals)
{
    return core::commaFixed(value, decimals);
}

} // namespace pipe_drop
