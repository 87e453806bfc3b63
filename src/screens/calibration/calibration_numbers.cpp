#include "screens/calibration/calibration_numbers.h"

#include "core/decimal_text.h"

#include <cmath>
#include <limits>

namespace calibration {

std::optional<double> readNumber(const QString &text)
{
    return core::parseDecimalComma(text);
}

double readOrNaN(const QString &text)
{
    return readNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

QString fixedComma(double value, int decimals)
{
    return core::toFixed(value, decimals).replace(u'.', u',');
}

QString fixedOrNaN(double value, int decimals)
{
    return std::isfinite(value) ? core::toFixed(value, decimals) : u"NaN"_qs;
}

} // namespace calibration
