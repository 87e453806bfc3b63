#include "screens/calibration/calibration_numbers.h"

#include "core/decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace calibration {

std::optional<double> readNumber(const QString &text)
{
    QString s = text;
    s.replace(u',', u'.');
    return core::parseDecimal(s);
}

QString fixedComma(double value, int decimals)
{
    return core::toFixed(value, decimals).replace(u'.', u',');
}

} // namespace calibration
