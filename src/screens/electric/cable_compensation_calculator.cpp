#include "screens/electric/cable_compensation_calculator.h"

#include "core/decimal_text.h"

namespace cable_compensation {

namespace {

std::optional<double> read(const QString &text)
{
    return core::parseDecimalComma(text.trimmed());
}

} // namespace

Outcome calculate(const Inputs &in)
{
    Outcome out;
    const auto length = read(in.length);
    const auto area = read(in.crossSection);
    const auto temperature = read(in.temperature);
    const std::optional<double> current = in.currentMa.trimmed().isEmpty() ? std::nullopt : read(in.currentMa);
    std::optional<double> rho20;
    const double alpha = temperatureCoefficient(in.material);
    switch (in.material) {
    case Material::Cu:
        rho20 = 0.0178;
        break;
    case Material::Al:
        rho20 = 0.0282;
        break;
    case Material::Custom:
        rho20 = read(in.customResistivity);
        break;
    }
    if (!length || !area || !temperature || !rho20 || *rho20 == 0) {
        out.missing = true;
        return out;
    }
    // "-0" is no cross-section either: the loop is open, its resistance +infinity.
    out.r20 = 2 * *length * *rho20 / (*area == 0 ? 0.0 : *area);
    out.rt = out.r20 * (1 + alpha * (*temperature - 20));
    if (current)
        out.voltageDrop = *current / 1000 * out.rt;
    return out;
}

double temperatureCoefficient(Material material)
{
    return material == Material::Al ? 0.00403 : 0.00393;
}

double lowestTemperature(Material material)
{
    return 20 - 1 / temperatureCoefficient(material);
}

} // namespace cable_compensation
