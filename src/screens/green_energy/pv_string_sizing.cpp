#include "screens/green_energy/pv_string_sizing.h"

#include "core/decimal_text.h"
#include "screens/green_energy/pv_common.h"

#include <cmath>

namespace pv_string {

std::optional<double> parse(const QString &text)
{
    return core::parseDecimalComma(text.trimmed());
}

bool coldVoltagePositive(const Inputs &in)
{
    return in.voc * (in.coeff / 100 * (in.tempMin - 25) + 1) > 0;
}

std::optional<Result> calculate(const Inputs &in)
{
    const double vocCold = in.voc * (in.coeff / 100 * (in.tempMin - 25) + 1);
    const std::optional<qint64> nsMax = pv::floorCount(in.mpptMax / vocCold);
    const std::optional<qint64> nsMin = pv::ceilCount(in.mpptMin / in.vmp);
    if (!nsMax || !nsMin || !std::isfinite(vocCold))
        return std::nullopt;
    return Result{vocCold, *nsMin, *nsMax};
}

} // namespace pv_string
