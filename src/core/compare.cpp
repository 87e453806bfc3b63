#include "core/compare.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core {

double roundTo12Significant(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.11e", value);
    return std::strtod(buffer, nullptr);
}

bool lessOrEqual12(double a, double b)
{
    return roundTo12Significant(a) <= roundTo12Significant(b);
}

bool less12(double a, double b)
{
    return roundTo12Significant(a) < roundTo12Significant(b);
}

} // namespace core
