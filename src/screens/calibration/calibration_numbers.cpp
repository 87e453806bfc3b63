#include "screens/calibration/calibration_numbers.h"

#include "core/decimal_text.h"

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

} // namespace calibration
