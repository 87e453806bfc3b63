/*
 * Reads the two typed inputs and computes the string, array and design currents from them. The
 * readers give an empty optional for unreadable text, and calculate() passes that on as an empty
 * result, so a caller needs just one test at the end.
 */
#include "screens/green_energy/pv_array_isc.h"

#include "core/integer_text.h"
#include "screens/green_energy/pv_common.h"

#include <cmath>

namespace pv_array_isc {

std::optional<double> readIsc(const QString &text)
{
    return pv::readDecimalTrimmed(text);
}

std::optional<qint64> readCount(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return core::parseInteger(t);
}

std::optional<Currents> calculate(std::optional<double> isc, std::optional<qint64> np, bool apply125)
{
    if (!isc || !np || *np <= 0)
        return std::nullopt;
    Currents c;
    c.string = *isc;
    c.array = *isc * double(*np);
    // Example: Isc 14 A and 6 strings give 84 A for the array and 105 A with the factor, or 84 A
    // without it.
    c.design = apply125 ? c.array * 1.25 : c.array;
    // Also catches finite inputs whose product overflows to infinity.
    if (!std::isfinite(c.string) || !std::isfinite(c.array) || !std::isfinite(c.design))
        return std::nullopt;
    return c;
}

} // namespace pv_array_isc
