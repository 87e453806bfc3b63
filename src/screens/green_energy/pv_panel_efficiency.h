#pragma once

// Module efficiency from its maximum power, the irradiance and its area.

#include <QtGlobal>

namespace pv_eff {

enum class DimUnit { mm, cm, m };

// Metres per unit.
double metresPer(DimUnit unit);

struct Result
{
    double area = 0;       // m²
    double efficiency = 0; // %
    double power = 0;      // W, of all panels at the irradiance
};

// The area in m² of a width and a height in the unit.
double areaOf(double width, double height, DimUnit unit);
Result calculate(double pmax, double irradiance, double area, qint64 count);

} // namespace pv_eff
