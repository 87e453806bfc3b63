#include "screens/green_energy/pv_panel_degradation.h"

#include "core/compare.h"

#include <QtGlobal>

#include <cmath>

namespace pv_deg {

double pAtYear(DegradationModel model, double p0, double ratePercent, int year)
{
    const double d = qBound(0.0, ratePercent / 100, 1.0);
    if (model == DegradationModel::linear)
        return std::max(0.0, p0 * (1 - d * year));
    if (year == 0)
        return p0;
    return p0 * std::pow(1 - d, year);
}

QList<YearPoint> table(DegradationModel model, double p0, double ratePercent, int years)
{
    QList<YearPoint> out;
    for (int n = 0; n <= years; ++n) {
        const double p = pAtYear(model, p0, ratePercent, n);
        out.append({n, p, p / p0 * 100});
    }
    return out;
}

Warnings warnings(DegradationModel model, double ratePercent, int years)
{
    return {core::greater12(ratePercent, 2), years >= 35 && model == DegradationModel::linear};
}

} // namespace pv_deg
