#include "screens/electronic/series_resistor.h"

namespace series_resistor {

Led led(Num vin, Num vf, Num current)
{
    if (!vin || !vf || !current || !(*current > 0) || !(*vin - *vf > 0))
        return {};
    const double i = *current;
    const double r = (*vin - *vf) / i;
    return {r, (i * i) * r, *vf * i};
}

Zener zener(Num vin, Num vz, Num loadCurrent, Num zenerCurrent)
{
    if (!vin || !vz || !loadCurrent || !zenerCurrent)
        return {};
    const double i = *loadCurrent + *zenerCurrent;
    const double dv = *vin - *vz;
    if (!(i > 0) || !(dv > 0))
        return {};
    const double rs = dv / i;
    return {rs, i * i * rs, *vz * *zenerCurrent};
}

} // namespace series_resistor
