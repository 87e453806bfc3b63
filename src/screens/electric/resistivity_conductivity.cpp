/*
 * Models each material's resistivity as a straight line through its 20 °C value and turns it into
 * a conductivity. The results become text with a fitting unit, and the typed temperature is read
 * and checked here too.
 */
#include "screens/electric/resistivity_conductivity.h"

#include "core/decimal_text.h"

#include <cmath>

namespace resistivity {

const std::vector<MaterialProp> &materials()
{
    // Built once on first use, so the returned reference stays valid. Each nameIndex equals the
    // row's position.
    static const std::vector<MaterialProp> list = {
        {0, 0.0172, 0.00393}, {1, 0.0282, 0.00403}, {2, 0.0159, 0.0038},  {3, 0.0244, 0.0038},
        {4, 0.1, 0.0045},     {5, 0.07, 0.002},      {6, 0.49, 0.0003},    {7, 0.11, 0.0039},
        {8, 0.206, 0.0039},   {9, 0.43, 0.00023},    {10, 0.056, 0.0045},  {11, 0.043, 0.0041},
        {12, 0.941, 0.00092}, {13, 0.06, 0.00042},   {14, 640, 0.075},     {15, 1.5, 0.00025},
    };
    return list;
}

double resistivityAt(const MaterialProp &m, double celsius)
{
    // Row 0 at 70 °C gives 0.0172 · (1 + 0.00393 · 50) ≈ 0.02058. Far enough below 20 °C the
    // factor turns negative.
    return m.rho20 * (1 + m.alpha20 * (celsius - 20));
}

double conductivity(double rho)
{
    return rho > 0 ? 1e6 / rho : std::nan("");
}

QString fmtPlain(double value)
{
    return core::trimmedOrDash(value, 6, core::kLongDash);
}

std::pair<QString, QString> fmtSigmaEng(double sigma)
{
    // Thresholds fall from here on, so the first match wins: 1562.5 S/m reads 1.5625 kS/m.
    if (!std::isfinite(sigma))
        return {u"—"_qs, u"S/m"_qs};
    if (sigma >= 1e6)
        return {fmtPlain(sigma / 1e6), u"MS/m"_qs};
    if (sigma >= 1e3)
        return {fmtPlain(sigma / 1e3), u"kS/m"_qs};
    if (sigma >= 1)
        return {fmtPlain(sigma), u"S/m"_qs};
    if (sigma >= 1e-3)
        return {fmtPlain(sigma * 1e3), u"mS/m"_qs};
    return {fmtPlain(sigma * 1e6), u"μS/m"_qs};
}

std::optional<double> parseTemperature(const QString &text)
{
    const auto t = core::parseDecimalComma(text.trimmed());
    // NaN and the infinities are no temperature; -Infinity is below absolute zero as well.
    if (!t || !std::isfinite(*t) || *t < -273.15)
        return std::nullopt;
    return t;
}

} // namespace resistivity
