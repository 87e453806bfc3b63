#include "screens/green_energy/pv_string_short_circuit_current.h"

#include "core/compare.h"
#include "core/integer_text.h"

#include <cmath>

namespace pv_string_isc {

double factorOf(SafetyFactorMode mode)
{
    switch (mode) {
    case SafetyFactorMode::none:
        return 1.0;
    case SafetyFactorMode::nec125:
        return 1.25;
    case SafetyFactorMode::nec156:
        return 1.56;
    }
    return 1.56;
}

std::optional<qint64> readCount(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return core::parseInteger(t);
}

Outcome calculate(const Inputs &in)
{
    Outcome out;
    const bool finite = in.iscStc && in.g && in.tcell && in.alpha && std::isfinite(*in.iscStc)
        && std::isfinite(*in.g) && std::isfinite(*in.tcell) && std::isfinite(*in.alpha);
    if (!finite || !in.np) {
        out.error = Error::invalid;
        return out;
    }
    if (*in.iscStc <= 0 || *in.np <= 0) {
        out.error = Error::posRequired;
        return out;
    }
    if (*in.g < 0) {
        out.error = Error::gNegative;
        return out;
    }
    Result &r = out.result;
    r.iscStc = *in.iscStc;
    r.np = *in.np;
    r.g = *in.g;
    r.tcell = *in.tcell;
    r.alpha = *in.alpha;
    r.ratio = r.g / 1000.0;
    r.deltaT = r.tcell - 25.0;
    // Compared to 12 significant digits: a change of exactly -100 % leaves a current of zero,
    // as an irradiance of zero does.
    const double change = r.alpha / 100.0 * r.deltaT;
    if (core::less12(change, -1)) {
        out.error = Error::outsideLinearRange;
        return out;
    }
    const double temperatureFactor = core::roundTo12Significant(change) == -1 ? 0.0 : 1.0 + change;
    r.oneString = r.iscStc * r.ratio * temperatureFactor;
    r.array = double(r.np) * r.oneString;
    r.design = r.array * factorOf(in.mode);
    if (!std::isfinite(r.oneString) || !std::isfinite(r.array) || !std::isfinite(r.design)) {
        out.error = Error::invalid;
        return out;
    }
    r.alphaNegative = r.alpha < 0;
    r.highIrradiance = core::greater12(r.g, 1200.0);
    return out;
}

} // namespace pv_string_isc
