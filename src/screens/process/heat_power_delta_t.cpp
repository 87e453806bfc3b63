#include "screens/process/heat_power_delta_t.h"

#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <cmath>

namespace heat_power {

const std::array<Fluid, 4> &fluids()
{
    static const std::array<Fluid, 4> list{{
        {&AppLocalizations::heat_msg_10, &AppLocalizations::heat_msg_11, 4.18},
        {&AppLocalizations::heat_msg_12, &AppLocalizations::heat_msg_13, 4.19},
        {&AppLocalizations::heat_msg_14, &AppLocalizations::heat_msg_15, 4.2},
        {&AppLocalizations::heat_msg_16, &AppLocalizations::heat_msg_17, 2.3},
    }};
    return list;
}

Result calculate(const QString &flowText, const QString &dtText, const QString &cpText)
{
    Result r;
    const auto m = process::readNumber(flowText);
    const auto dt = process::readNumber(dtText);
    const auto cp = process::readNumber(cpText);
    if (!m || !std::isfinite(*m) || !(*m > 0)) {
        r.error = Error::MassFlow;
        return r;
    }
    if (!dt || !std::isfinite(*dt) || *dt == 0) {
        r.error = Error::DeltaT;
        return r;
    }
    if (!cp || !std::isfinite(*cp) || !(*cp > 0)) {
        r.error = Error::Cp;
        return r;
    }
    const double kW = *m * *cp * *dt / 3600;
    r.kW = kW;
    r.kcalH = 860 * kW;
    r.btuH = kW * 3412;
    return r;
}

QString cpText(double cp)
{
    return core::toFixed(cp, 2);
}

QString formatPower(std::optional<double> value, int decimals)
{
    return core::fixedOrDash(value, decimals);
}

} // namespace heat_power
