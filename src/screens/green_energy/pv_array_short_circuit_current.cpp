/*
 * Keeps the choice of safety factor consistent and applies it to the array current. The two tap
 * methods change the flags, and calculate() reads them only through factor().
 */
#include "screens/green_energy/pv_array_short_circuit_current.h"

#include <algorithm>
#include <cmath>

namespace pv_array_short_circuit_current {

// Turning 1.56 off turns 1.25 on, so the state with neither factor is reached through tap125()
// alone.
void Factors::tap156()
{
    apply156 = !apply156;
    apply125 = !apply156;
}

void Factors::tap125()
{
    if (shows125()) {
        apply125 = false;
        return;
    }
    apply125 = true;
    apply156 = false;
}

std::optional<Result> calculate(std::optional<double> isc, std::optional<double> parallel, const Factors &f)
{
    if (!isc || !parallel || !std::isfinite(*isc) || !std::isfinite(*parallel))
        return std::nullopt;
    Result r;
    r.isc = *isc;
    // Clamped before the cast, because converting a double beyond the range of qint64 is
    // undefined. Examples: 2.5 becomes 3, 0.4 becomes 1 and 1e30 becomes 999.
    r.np = qint64(std::clamp(std::round(*parallel), 1.0, 999.0));
    r.factor = f.factor();
    r.array = double(r.np) * r.isc;
    // Example: 14 A and 6 strings give 84 A, and with 1.56 a design current of 131.04 A.
    r.design = r.array * r.factor;
    if (!std::isfinite(r.array) || !std::isfinite(r.design))
        return std::nullopt;
    return r;
}

} // namespace pv_array_short_circuit_current
