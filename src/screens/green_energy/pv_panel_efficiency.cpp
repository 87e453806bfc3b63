/*
 * Converts a module's sides to metres and divides its maximum power by the sunlight falling on the
 * resulting area.
 */
#include "screens/green_energy/pv_panel_efficiency.h"

namespace pv_eff {

double metresPer(DimUnit unit)
{
    switch (unit) {
    case DimUnit::mm:
        return 0.001;
    case DimUnit::cm:
        return 0.01;
    case DimUnit::m:
        return 1;
    }
    return 1;
}

double areaOf(double width, double height, DimUnit unit)
{
    const double k = metresPer(unit);
    return (width * k) * (height * k);
}

Result calculate(double pmax, double irradiance, double area, qint64 count)
{
    Result r;
    r.area = area;
    const double ga = irradiance * area;
    // Zero irradiance or area gives 0 % instead of a division by zero; 550 W on 2.5 m² at 1000
    // W/m² gives 22 %.
    r.efficiency = ga > 0 ? pmax / ga * 100 : 0;
    r.power = r.efficiency / 100 * irradiance * area * double(count);
    return r;
}

} // namespace pv_eff
