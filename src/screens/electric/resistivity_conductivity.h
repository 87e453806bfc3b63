#pragma once

// Resistivity and conductivity of sixteen materials against temperature, linear about 20 °C.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace resistivity {

struct MaterialProp
{
    int nameIndex;  // 0..15: the position in the table (the screen gives its catalogue name)
    double rho20;   // Ω·mm²/m at 20 °C
    double alpha20; // 1/K at 20 °C
};

const std::vector<MaterialProp> &materials();

// ρ = ρ20 · (1 + α · (T − 20)).
double resistivityAt(const MaterialProp &m, double celsius);
// σ = 10⁶ / ρ in S/m, NaN when ρ is not above zero.
double conductivity(double rho);

// 6 decimals, trailing zeros and point removed; "—" when not finite.
QString fmtPlain(double value);
// The number and the unit (MS/m, kS/m, S/m, mS/m, μS/m) of a conductivity in S/m.
std::pair<QString, QString> fmtSigmaEng(double sigma);

// The temperature field: "," read as "."; nothing when unreadable or below −273.15 °C.
std::optional<double> parseTemperature(const QString &text);

} // namespace resistivity
