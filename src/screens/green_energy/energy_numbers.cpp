/*
 * Turns field text into bounded numbers: decimalIn reads, substitutes the fallback, then limits,
 * so a fallback outside the range is clamped too.
 */
#include "screens/green_energy/energy_numbers.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>

namespace energy {

std::optional<double> readDecimal(const QString &text)
{
    return core::parseDecimalComma(text.trimmed());
}

double limited(double value, double lo, double hi)
{
    // std::clamp would return NaN unchanged, since its comparisons with both bounds are false.
    if (std::isnan(value))
        return hi;
    return std::clamp(value, lo, hi);
}

double decimalIn(const QString &text, double fallback, double lo, double hi)
{
    return limited(readDecimal(text).value_or(fallback), lo, hi);
}

QString fmt(double value, int decimals)
{
    return core::fixedOrDash(value, decimals);
}

} // namespace energy
