#include "screens/measurement/ip_transducer_ma_psi.h"

#include "core/decimal_text.h"

#include <cmath>

namespace ip_transducer {

std::optional<double> parseNum(const QString &text)
{
    return core::parseDecimal(text.trimmed().replace(u',', u'.'));
}

bool isValidRange(std::optional<double> lrv, std::optional<double> urv)
{
    // A bound that is not finite is no range: nothing would be judged against it.
    return lrv && urv && std::isfinite(*lrv) && std::isfinite(*urv) && *lrv != *urv;
}

Conversion maToPsi(double mA, double lrv, double urv)
{
    Conversion c;
    c.value = lrv + ((mA - kInputMinMa) * (urv - lrv)) / kInputSpanMa;
    if (!std::isfinite(c.value) || !std::isfinite(mA))
        return c;
    if (mA < kInputMinMa)
        c.warning = Warning::UnderRangeCurrent;
    else if (mA > kInputMaxMa)
        c.warning = Warning::OverRangeCurrent;
    return c;
}

Conversion psiToMa(double psi, double lrv, double urv)
{
    Conversion c;
    c.value = ((psi - lrv) * kInputSpanMa) / (urv - lrv) + kInputMinMa;
    if (!std::isfinite(c.value) || !std::isfinite(psi))
        return c;
    if (psi < lrv)
        c.warning = Warning::UnderRangePressure;
    if (psi > urv)
        c.warning = Warning::OverRangePressure;
    return c;
}

QString fmt3(double value)
{
    return core::toFixed(value, 3);
}

QString pressureSubText(const QString &pressureText)
{
    const double p = core::parseDecimal(pressureText).value_or(0);
    return core::toFixed(kBarPerPsi * p, 3) + u" bar  •  "_qs + core::toFixed(p * kKpaPerPsi, 1) + u" kPa"_qs;
}

} // namespace ip_transducer
