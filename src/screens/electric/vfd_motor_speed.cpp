/*
 * Turns the typed motor and drive data into speeds, slip, power, current and torque. calculate()
 * reads every field first, stops at the first invalid one and returns either an error or results,
 * not both. It expects a positive pole count from the caller.
 */
#include "screens/electric/vfd_motor_speed.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace vfd {

std::optional<double> read(const QString &text)
{
    const QString t = text.trimmed().replace(u',', u'.');
    if (t.isEmpty())
        return std::nullopt;
    return core::parseDecimal(t);
}

Outcome calculate(const Inputs &in)
{
    Outcome out;
    const auto fr = read(in.ratedFrequency);
    const auto fo = read(in.operatingFrequency);
    const auto load = read(in.load);
    const auto sm = read(in.slip);
    const auto p = read(in.ratedPower);
    const auto u = read(in.voltage);
    const auto pf = read(in.powerFactor);
    const auto eff = read(in.efficiency);
    // A value that is not a number fails its check like a missing one.
    const auto bad = [](const std::optional<double> &v) { return !v || std::isnan(*v); };
    // The order decides which error is reported when several fields are wrong. Slip is left for
    // later, since it matters only in manual mode.
    if (bad(fr) || *fr <= 0)
        out.error = Error::RatedFrequency;
    else if (bad(fo) || *fo <= 0)
        out.error = Error::OperatingFrequency;
    else if (bad(load) || *load < 0)
        out.error = Error::Load;
    else if (bad(p) || *p <= 0)
        out.error = Error::Power;
    else if (bad(u) || *u <= 0)
        out.error = Error::Voltage;
    else if (bad(pf) || *pf <= 0 || *pf > 1)
        out.error = Error::PowerFactor;
    else if (bad(eff) || *eff <= 0 || *eff > 100)
        out.error = Error::Efficiency;
    if (out.error != Error::None)
        return out;

    Results r;
    // At 50 Hz and 4 poles this is 120 · 50 / 4 = 1500 rpm.
    r.syncRated = 120 * *fr / in.poles;
    r.syncOperating = 120 * *fo / in.poles;
    if (in.manualSlip) {
        if (bad(sm) || *sm < 0 || *sm > 20) {
            out.error = Error::Slip;
            return out;
        }
        r.slip = *sm;
    } else {
        const double ls = std::clamp(*load, 0.0, 150.0);
        // Slip rises from 0.5 % unloaded to 3 % at full load, then faster to 5 % at 150 %. Both
        // formulas give 3 at 100, so there is no jump.
        r.slip = ls <= 100 ? 0.5 + 2.5 * ls / 100 : 3 + 2 * (ls - 100) / 50;
    }
    r.shaftSpeed = r.syncOperating * (1 - r.slip / 100);
    const double lp = std::clamp(*load, 0.0, 200.0);
    // Load counts up to 200 % here, but only up to 150 % for the slip estimate.
    r.outputPower = *p * (*fo / *fr) * lp / 100;
    const double denominator = std::sqrt(3.0) * *u * *pf * *eff / 100;
    // With 15 kW, 400 V, 0.85 and 90 %, about 28.3 A.
    if (denominator > 0)
        r.current = 1000 * r.outputPower / denominator;
    // At 15 kW and 1455 rpm the torque is about 98.5 N·m.
    if (r.shaftSpeed > 0)
        r.torque = 9550 * r.outputPower / r.shaftSpeed;
    out.results = r;
    return out;
}

QString fmt(std::optional<double> value)
{
    return core::commaFixed(value, 1);
}

} // namespace vfd
