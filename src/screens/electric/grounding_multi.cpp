#include "screens/electric/grounding_multi.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grounding {

const std::vector<SoilPreset> &soilPresets()
{
    static const std::vector<SoilPreset> list = {
        {u"rich_compacted_moist_fill", 50}, {u"clay_moist", 70}, {u"loam", 90},
        {u"sandy_moist", 150},              {u"gravel", 300},    {u"rocky_dry", 1000},
    };
    return list;
}

double read(const QString &text)
{
    return core::parseDecimalComma(text.trimmed()).value_or(std::nan(""));
}

FieldError reqPos(const QString &text)
{
    if (text.trimmed().isEmpty())
        return FieldError::Required;
    const double v = read(text);
    if (!std::isfinite(v) || v <= 0)
        return FieldError::NotPositive;
    return FieldError::None;
}

Results calculate(ElectrodeType type, double rho, double ue, double eta, int count, double length, double secondMm)
{
    eta = std::clamp(eta, 0.3, 1.0);
    const int n = std::clamp(count, 1, 128);
    const double second = secondMm / 1000;
    Results r;
    switch (type) {
    case ElectrodeType::rod:
    case ElectrodeType::plate:
        r.r1 = rho / (2 * std::numbers::pi * length) * (std::log(8 * length / second) - 1);
        break;
    case ElectrodeType::strip:
        r.r1 = rho / (std::numbers::pi * length) * std::log(4 * length / second);
        break;
    }
    r.rn = r.r1 / (n * eta);
    r.touchCurrent = ue / r.rn;
    return r;
}

double minLength(ElectrodeType type, double secondMm)
{
    const double second = secondMm / 1000;
    return type == ElectrodeType::strip ? second : 2 * second;
}

QString fmt(double value)
{
    return core::fixedOrDash(value, value >= 100 ? 1 : 2, core::kLongDash);
}

double cardVoltage(const QString &text)
{
    const double v = read(text);
    return std::isfinite(v) ? v : 50;
}

} // namespace grounding
