#include "screens/measurement/orifice_flow_calculator.h"

#include "core/decimal_text.h"

#include <cmath>
#include <numbers>

namespace orifice {

QString dpUnitCode(DpUnit unit)
{
    return unit == DpUnit::Mbar ? u"mbar"_qs : u"mmH₂O"_qs;
}

const QStringList &resultUnits()
{
    static const QStringList units = {u"m³/h"_qs, u"m³/d"_qs, u"L/h"_qs, u"L/d"_qs,
                                      u"kg/h"_qs, u"ton/h"_qs, u"ton/d"_qs};
    return units;
}

std::optional<double> readNumber(const QString &text)
{
    return core::parseDecimal(QString(text).replace(u',', u'.'));
}

double convertResult(double q, double rho, const QString &unit)
{
    if (unit == u"m³/d")
        return q * 24;
    if (unit == u"L/h")
        return q * 1000;
    if (unit == u"L/d")
        return q * 24 * 1000;
    if (unit == u"kg/h")
        return q * rho;
    if (unit == u"ton/h")
        return q * rho / 1000;
    if (unit == u"ton/d")
        return q * rho / 1000 * 24;
    return q;
}

std::optional<double> flowM3h(const Inputs &in)
{
    const std::optional<double> dpIn = readNumber(in.dp);
    const std::optional<double> pipe = readNumber(in.pipeDiameter);
    const std::optional<double> bore = readNumber(in.orificeDiameter);
    const std::optional<double> rho = readNumber(in.density);
    const std::optional<double> c = readNumber(in.coefficient);
    if (!dpIn || !pipe || !bore || !rho || !c || *pipe == 0)
        return std::nullopt;
    const double dpMbar = in.dpUnit == DpUnit::Mbar ? *dpIn : *dpIn * mbarPerMmH2O;
    const double d = *bore / 1000;
    const double area = (d * d * std::numbers::pi) / 4;
    const double beta = (*bore / 1000) / (*pipe / 1000);
    // ΔP × 100 is the difference in Pa.
    return *c * area * std::sqrt((dpMbar * 100 * 2) / ((1 - std::pow(beta, 4)) * *rho)) * 3600;
}

std::optional<double> flow(const Inputs &in)
{
    const std::optional<double> q = flowM3h(in);
    if (!q)
        return std::nullopt;
    return convertResult(*q, *readNumber(in.density), in.resultUnit);
}

} // namespace orifice
