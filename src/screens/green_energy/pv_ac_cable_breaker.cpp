/*
 * Sizes an AC feeder from checked inputs: calculate() finds the line current, picks a breaker for
 * it, then walks the cable table upwards to the first size that passes both the ampacity and the
 * voltage drop check. The validators work on the field texts separately; calculate() does not call
 * them and only guards against results that are not finite.
 */
#include "screens/green_energy/pv_ac_cable_breaker.h"

#include "core/compare.h"
#include "screens/green_energy/pv_common.h"

#include <cmath>

namespace pv_ac_breaker {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kAluminiumResistance = 1.61;
constexpr double kAluminiumAmpacity = 0.8;

// length is one way in metres and r is per kilometre; single phase counts the way out and back.
double dropVolts(PhaseType phase, double ib, double r, double length)
{
    return phase == PhaseType::single ? ib * r * (length / 1000 * 2) : kSqrt3 * ib * r * (length / 1000);
}

} // namespace

FieldError reqPos(const QString &text)
{
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return FieldError::required;
    if (!std::isfinite(*v) || *v <= 0)
        return FieldError::invalid;
    return FieldError::none;
}

FieldError req01(const QString &text)
{
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return FieldError::required;
    // Not-a-number is out of the range too.
    if (!(*v > 0 && *v <= 1))
        return FieldError::range01;
    return FieldError::none;
}

FieldError reqPct(const QString &text)
{
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return FieldError::required;
    if (!(*v > 0 && *v <= 10))
        return FieldError::rangePct;
    return FieldError::none;
}

int pickBreaker(double ib)
{
    const double need = 1.25 * ib;
    for (int rating : kBreakers)
        if (core::lessOrEqual12(need, rating))
            return rating;
    // Reached when no rating is enough; calculate() reports that case through aboveMax.
    return kBreakers.back();
}

double rOhmPerKm(double size, ConductorMaterial material)
{
    for (const CableSize &c : kCables)
        if (c.size == size)
            return material == ConductorMaterial::aluminum ? c.rCuOhmPerKm * kAluminiumResistance : c.rCuOhmPerKm;
    return 0;
}

double deratingFactor(bool apply, double ambient)
{
    if (!apply || ambient <= 30)
        return 1;
    if (ambient >= 50)
        return 0.82;
    // At 40 °C this gives 1 + 10 / 20 × (-0.18) = 0.91.
    return 1 + (ambient - 30) / 20 * (0.82 - 1);
}

double lineCurrent(const Inputs &in)
{
    const double k = in.phase == PhaseType::single ? 1 : kSqrt3;
    return in.power * 1000 / (in.eff * k * in.voltage * in.pf);
}

std::optional<Result> calculate(const Inputs &in)
{
    Result r;
    r.ib = lineCurrent(in);
    if (!std::isfinite(r.ib))
        return std::nullopt;
    r.breaker = pickBreaker(r.ib);
    r.aboveMax = core::greater12(1.25 * r.ib, kBreakers.back());
    const double d = deratingFactor(in.applyDerating, in.ambient);
    const double m = in.material == ConductorMaterial::aluminum ? kAluminiumAmpacity : 1;
    // Sizes ascend, so the first to pass is the smallest. With the default inputs Ib is about
    // 15.03 A and the breaker 20 A: 1.5 mm² carries only 18 A, while 2.5 mm² carries 24 A and
    // drops about 1.45 %, within 1.5 %.
    for (const CableSize &c : kCables) {
        // Rounding before floor() keeps a product that lies a hair below a whole number from
        // losing a full ampere.
        const double iz = std::floor(core::roundTo12Significant(c.ampCuA * m * d));
        if (iz < r.breaker)
            continue;
        const double res = rOhmPerKm(c.size, in.material);
        const double drop = dropVolts(in.phase, r.ib, res, in.length);
        const double pct = drop / in.voltage * 100;
        if (core::lessOrEqual12(pct, in.allowedDrop)) {
            r.size = c.size;
            r.resistance = res;
            r.dropVolts = drop;
            r.dropPercent = pct;
            r.met = true;
            break;
        }
    }
    // Reports the largest cable's values with met left false. Breakers of 500 and 630 A end here,
    // as the table stops at 415 A.
    if (!r.met) {
        r.size = kCables.back().size;
        r.resistance = rOhmPerKm(r.size, in.material);
        r.dropVolts = dropVolts(in.phase, r.ib, r.resistance, in.length);
        r.dropPercent = r.dropVolts / in.voltage * 100;
    }
    // A finite current can still overflow here, for example with a huge length.
    if (!std::isfinite(r.dropVolts) || !std::isfinite(r.dropPercent))
        return std::nullopt;
    return r;
}

} // namespace pv_ac_breaker
