/*
 * Formats a number for display with a decimal comma and without needless zeros: 2.5 at three
 * decimals goes from "2,500" to "2,5".
 */
#include "screens/process/process_number_text.h"

#include "core/decimal_text.h"

#include <cmath>

namespace process {

QString trimmedCommaFixed(std::optional<double> value, int frac)
{
    if (!value || !std::isfinite(*value))
        return u"-"_qs;
    QString text = core::toFixed(*value, frac).replace(u'.', u',');
    // Trimming would damage an exponent: "1,5e+30" would lose its last zero and read "1,5e+3".
    if (text.contains(u'e'))
        return text;
    // Requiring a comma protects the zeros of whole numbers such as "1200".
    while (text.contains(u',') && text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

} // namespace process
