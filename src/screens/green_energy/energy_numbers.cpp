#include "screens/green_energy/energy_numbers.h"

#include "core/decimal_text.h"

#include <cmath>

namespace energy {

double readNumber(const QString &text, double fallback)
{
    return core::parseDecimalComma(text.trimmed()).value_or(fallback);
}

double clampTo(double value, double low, double high)
{
    if (std::isnan(value) || value > high)
        return high;
    return value < low ? low : value;
}

QString fixed(double x, int decimals)
{
    return std::isfinite(x) ? core::toFixed(x, decimals) : QStringLiteral("-");
}

} // namespace energy
