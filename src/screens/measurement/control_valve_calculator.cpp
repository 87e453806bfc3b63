/*
 * Computes control-valve sizing from the field texts, with no state of its own. calculate picks
 * one of three functions by mode; each reads the fields it needs, checks them, and returns either
 * a Failure or its own result struct in the Outcome variant. Pressures are brought to bar and
 * density to specific gravity before any formula, so the formulas know one unit each. The order of
 * the checks decides which message the user gets when several inputs are wrong.
 */
#include "screens/measurement/control_valve_calculator.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace control_valve {

namespace {

// A value given and above zero; one that is not finite counts as none, as unreadable text.
bool positive(const std::optional<double> &v)
{
    return v && std::isfinite(*v) && *v > 0;
}

} // namespace

QString modeCode(Mode mode)
{
    switch (mode) {
    case Mode::FlowToKv:
        return u"flow_to_kv"_qs;
    case Mode::KvToFlow:
        return u"kv_to_flow"_qs;
    case Mode::CvKvConversion:
        return u"cv_kv_conv"_qs;
    }
    return {};
}

QString pressureUnitCode(PressureUnit unit)
{
    switch (unit) {
    case PressureUnit::Bar:
        return u"bar"_qs;
    case PressureUnit::KPa:
        return u"kPa"_qs;
    case PressureUnit::MPa:
        return u"MPa"_qs;
    }
    return {};
}

QString characteristicCode(Characteristic c)
{
    return c == Characteristic::Linear ? u"linear"_qs : u"equal"_qs;
}

std::optional<double> readNumber(const QString &text)
{
    return core::parseDecimal(text.trimmed().replace(u',', u'.'));
}

bool finite(const std::optional<double> &v)
{
    return v && std::isfinite(*v);
}

double toBar(double pressure, PressureUnit unit)
{
    switch (unit) {
    case PressureUnit::KPa:
        return pressure / 100;
    case PressureUnit::MPa:
        return pressure * 10;
    case PressureUnit::Bar:
        break;
    }
    return pressure;
}

std::optional<double> specificGravity(const QString &densityText, bool useDensity)
{
    const std::optional<double> v = readNumber(densityText);
    if (!positive(v))
        return std::nullopt;
    // A density in kg/m³ is divided by water's 1000, so 850 becomes 0.85.
    return useDensity ? *v / 1000 : *v;
}

double kvAtOpening(Characteristic characteristic, double kvs, double openingPercent, double rangeability)
{
    // std::clamp keeps a NaN opening as NaN.
    const double x = std::clamp(openingPercent, 0.0, 100.0) / 100;
    if (characteristic == Characteristic::Linear)
        return kvs * x;
    // The exponent runs from -1 to 0, so the result lies between Kvs / R and Kvs. With Kvs 100 and
    // R 50, an opening of 100 % gives 100, 50 % gives about 14.14 and 0 % gives 2, not 0. A NaN
    // rangeability fails the comparison and becomes 50 as well.
    const double r = rangeability > 1 ? rangeability : 50;
    return kvs * std::pow(r, x - 1);
}

Bounds nearestBounds(double kv)
{
    Bounds b;
    if (!std::isfinite(kv) || kv <= 0)
        return b;
    // Relies on the ascending series: lower follows each value up to kv, and the first value at or
    // above kv ends the search. So 5 gives 4 and 6.3, an exact 4 gives 4 twice, and 0.3 has no
    // lower bound, just 0.4 above.
    for (double v : kvsSeries) {
        if (v <= kv)
            b.lower = v;
        if (v >= kv) {
            b.upper = v;
            break;
        }
    }
    if (!b.upper) {
        b.upper = kvsSeries.back();
        b.lower = kvsSeries.back();
    }
    return b;
}

Outcome flowToKv(const Inputs &in)
{
    const std::optional<double> q = readNumber(in.flow);
    const std::optional<double> p1 = readNumber(in.p1);
    const std::optional<double> p2 = readNumber(in.p2);
    const std::optional<double> sg = specificGravity(in.density, in.useDensity);
    // The verdict below ("can be selected") is drawn only from finite numbers.
    if (!finite(q) || !finite(p1) || !finite(p2) || !finite(sg))
        return Failure::MissingFlowInputs;
    const double p1Bar = toBar(*p1, in.pressureUnit);
    const double p2Bar = toBar(*p2, in.pressureUnit);
    // Must come before the square root: a drop above zero keeps the root real and the divisor from
    // being zero.
    if (p1Bar <= p2Bar)
        return Failure::PressuresNotFalling;
    const double dp = p1Bar - p2Bar;
    // Kv = Q / sqrt(dp / sg): 20 m³/h of water at a drop of 4 bar needs Kv 10.
    const double kv = *q / std::sqrt(dp / *sg);
    // Finite inputs can still overflow, as 1e308 MPa does in bar. dp is tested too, because an
    // infinite drop would make kv a finite 0.
    if (!std::isfinite(kv) || !std::isfinite(dp))
        return Failure::MissingFlowInputs;
    return FlowToKvResult{kv, dp, *sg, nearestBounds(kv), kv > kvsSeries.back()};
}

Outcome kvToFlow(const Inputs &in)
{
    std::optional<double> kvs = readNumber(in.kv);
    const std::optional<double> cv = readNumber(in.cv);
    const std::optional<double> opening = readNumber(in.opening);
    const std::optional<double> p1 = readNumber(in.p1);
    const std::optional<double> p2 = readNumber(in.p2);
    const std::optional<double> sg = specificGravity(in.density, in.useDensity);
    const std::optional<double> rangeability = readNumber(in.rangeability);
    // An unreadable rangeability falls back to 50 instead of failing, so it cannot block a linear
    // valve, which does not use it.
    const double r = finite(rangeability) ? *rangeability : 50;
    // Has to run before the Cv is converted: the conversion fills kvs, and every valve given by Cv
    // alone would then look as if it were given twice.
    if (positive(kvs) && positive(cv))
        return Failure::BothKvsAndCv;
    if (!positive(kvs) && positive(cv))
        kvs = *cv * cvToKv;
    // sg needs no finite test, since specificGravity returns a finite number or nothing.
    if (!positive(kvs) || !finite(opening) || !finite(p1) || !finite(p2) || !sg)
        return Failure::MissingValveInputs;
    const double p1Bar = toBar(*p1, in.pressureUnit);
    const double p2Bar = toBar(*p2, in.pressureUnit);
    if (p1Bar <= p2Bar)
        return Failure::PressuresNotFalling;
    const double kv = kvAtOpening(in.characteristic, *kvs, *opening, r);
    // The formula of flowToKv solved for the flow: Kv 10 at a drop of 4 bar with water passes 20
    // m³/h.
    return KvToFlowResult{kv, kv * std::sqrt((p1Bar - p2Bar) / *sg)};
}

Outcome convertCvKv(const Inputs &in)
{
    const std::optional<double> kv = readNumber(in.kv);
    const std::optional<double> cv = readNumber(in.cv);
    if (positive(kv) && positive(cv))
        return Failure::BothKvAndCv;
    // At most one side gets filled, as both fields together were refused above. Kv 10 gives Cv
    // 11.56, and Cv 10 gives Kv 8.65.
    ConversionResult r;
    if (positive(kv))
        r.cv = *kv / cvToKv;
    if (positive(cv))
        r.kv = *cv * cvToKv;
    if (!r.cv && !r.kv)
        return Failure::NoKvOrCv;
    return r;
}

Outcome calculate(Mode mode, const Inputs &in)
{
    switch (mode) {
    case Mode::FlowToKv:
        return flowToKv(in);
    case Mode::KvToFlow:
        return kvToFlow(in);
    case Mode::CvKvConversion:
        break;
    }
    return convertCvKv(in);
}

} // namespace control_valve
