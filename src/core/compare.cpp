#include "core/compare.h"

#include <charconv>
#include <cmath>

namespace core {

double roundTo12Significant(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    // Locale-independent, unlike printf and strtod.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 11);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

bool lessOrEqual12(double a, double b)
{
    return roundTo12Significant(a) <= roundTo12Significant(b);
}

bool less12(double a, double b)
{
    return roundTo12Significant(a) < roundTo12Significant(b);
}

bool greater12(double a, double b)
{
    return roundTo12Significant(a) > roundTo12Significant(b);
}

} // namespace core
