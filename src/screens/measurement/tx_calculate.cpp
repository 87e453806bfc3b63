#include "screens/measurement/tx_calculate.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace tx_calculate {

double readRange(const QString &text, double fallback)
{
    return core::parseDecimal(text).value_or(fallback);
}

std::optional<double> readValue(const QString &text)
{
    return core::parseDecimal(QString(text).replace(u',', u'.'));
}

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

std::optional<Pair> fromPv(double pv, const Ranges &r, bool squareRoot)
{
    if (r.txMax == r.txMin)
        return std::nullopt;
    const double f = clamp01((pv - r.txMin) / (r.txMax - r.txMin));
    const double d = r.dcsMax - r.dcsMin;
    return Pair{16 * f + 4, r.dcsMin + d * (squareRoot ? std::sqrt(f) : f)};
}

std::optional<Pair> fromMa(double ma, const Ranges &r, bool squareRoot)
{
    if (r.txMax == r.txMin)
        return std::nullopt;
    const double f = clamp01((ma - 4) / 16);
    const double d = r.dcsMax - r.dcsMin;
    return Pair{r.txMin + (r.txMax - r.txMin) * f, r.dcsMin + d * (squareRoot ? std::sqrt(f) : f)};
}

std::optional<Pair> fromDcs(double dcs, const Ranges &r, bool squareRoot)
{
    if (r.dcsMax == r.dcsMin || r.txMax == r.txMin)
        return std::nullopt;
    const double g = clamp01((dcs - r.dcsMin) / (r.dcsMax - r.dcsMin));
    const double f = squareRoot ? g * g : g;
    return Pair{r.txMin + (r.txMax - r.txMin) * f, 16 * f + 4};
}

QString fieldText(double value)
{
    return core::toFixed(value, 2);
}

} // namespace tx_calculate
