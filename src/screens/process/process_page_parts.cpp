#include "screens/process/process_page_parts.h"

#include "core/decimal_text.h"

#include <cmath>

namespace process {

std::optional<double> readNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    return core::parseDecimal(t);
}

QString fixedOrDash(std::optional<double> value, int decimals)
{
    if (!value || !std::isfinite(*value))
        return u"-"_qs;
    return core::toFixed(*value, decimals);
}

QString commaFixed(std::optional<double> value, int decimals)
{
    return fixedOrDash(value, decimals).replace(u'.', u',');
}

QString commaTrimmed(std::optional<double> value, int decimals)
{
    QString text = commaFixed(value, decimals);
    if (text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

} // namespace process
