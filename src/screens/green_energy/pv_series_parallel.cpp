/*
 * Scales one module's ratings to an array: series count multiplies voltage, parallel count
 * multiplies current.
 */
#include "screens/green_energy/pv_series_parallel.h"

namespace pv_series_parallel {

Array combine(const Module &m, long long ns, long long np)
{
    // For example, 41.5 V and 12.6 A with 10 in series and 2 in parallel give 415 V, 25.2 A and
    // 10458 W.
    const double s = double(ns);
    const double p = double(np);
    return {m.voc * s, m.isc * p, s * m.vmp, p * m.imp, (s * m.vmp) * (p * m.imp)};
}

} // namespace pv_series_parallel
