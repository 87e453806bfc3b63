#include "core/boundary.h"

#include <charconv>
#include <cmath>

namespace core {

double toComparable(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

bool lessAtBoundary(double a, double b)
{
    return toComparable(a) < toComparable(b);
}

bool greaterAtBoundary(double a, double b)
{
    return toComparable(a) > toComparable(b);
}

} // namespace core
