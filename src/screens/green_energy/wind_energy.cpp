#include "screens/green_energy/wind_energy.h"

#include "core/compare.h"
#include "screens/green_energy/energy_numbers.h"

#include <cmath>
#include <numbers>

namespace wind {

using energy::decimalIn;
using energy::readDecimal;

double windMs(const PowerInputs &in)
{
    const double typed = readDecimal(in.speed).value_or(0);
    return in.speedInKmh ? typed / 3.6 : typed;
}

Power calcPower(const PowerInputs &in)
{
    Power p;
    p.d = readDecimal(in.diameter).value_or(0);
    p.v = windMs(in);
    p.rho = readDecimal(in.rho).value_or(1.225);
    p.cp = decimalIn(in.cp, 0.35, 0, 0.593);
    p.eta = decimalIn(in.eta, 0.85, 0, 1);
    p.area = std::numbers::pi * (p.d / 2) * (p.d / 2);
    p.pWind = 0.5 * p.rho * p.area * (p.v * p.v * p.v);
    p.pMech = p.cp * p.pWind;
    p.pElec = p.eta * p.cp * p.pWind;
    return p;
}

PowerWarning powerWarning(const Power &p)
{
    if (core::lessOrEqual12(p.d, 0) || core::lessOrEqual12(p.v, 0))
        return PowerWarning::NeedInputs;
    if (core::less12(p.v, 3))
        return PowerWarning::LowWind;
    if (core::greater12(p.cp, 0.5))
        return PowerWarning::CpHigh;
    return PowerWarning::None;
}

Annual calcAnnual(const AnnualInputs &in)
{
    Annual a;
    a.ratedKw = decimalIn(in.ratedKw, 0, 0, 1e9);
    a.cfPct = decimalIn(in.cfPct, 0, 0, 100);
    a.avgKw = a.ratedKw * a.cfPct / 100;
    a.annualKwh = 8760 * a.avgKw;
    return a;
}

Offgrid calcOffgrid(const OffgridInputs &in)
{
    Offgrid o;
    o.dailyKwh = decimalIn(in.dailyKwh, 0, 0, 1e6);
    o.days = decimalIn(in.autonomyDays, 1, 0, 3650);
    o.sysV = decimalIn(in.sysV, 48, 1, 1000);
    o.dod = decimalIn(in.dod, 80, 1, 100) / 100;
    o.eff = decimalIn(in.eff, 90, 1, 100) / 100;
    o.windShare = decimalIn(in.windShare, 70, 0, 100) / 100;
    o.assumedCF = decimalIn(in.assumedCf, 25, 1, 100) / 100;
    o.requiredStoredKwh = o.days * o.dailyKwh / (o.dod * o.eff);
    o.requiredAh = 1000 * o.requiredStoredKwh / o.sysV;
    o.windDailyKwh = o.dailyKwh * o.windShare;
    o.windAvgKwNeeded = o.windDailyKwh / 24;
    o.suggestedRatedKw = o.windAvgKwNeeded / o.assumedCF;
    return o;
}

bool lowVoltageNote(const Offgrid &o)
{
    return core::less12(o.sysV, 24) && core::greater12(o.requiredStoredKwh, 5);
}

} // namespace wind
