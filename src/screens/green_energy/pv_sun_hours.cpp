#include "screens/green_energy/pv_sun_hours.h"

namespace pv_psh {
namespace {

void addEnergy(Result &r, const std::optional<System> &system)
{
    if (!system)
        return;
    r.energy = r.annual * system->pdc * system->pr;
    r.capacityFactor = *r.energy / (system->pdc * 8760) * 100;
}

} // namespace

Result fromAnnual(double irradiation, qint64 days, std::optional<System> system)
{
    Result r;
    r.annual = irradiation;
    r.daily = irradiation / double(days);
    addEnergy(r, system);
    return r;
}

Result fromDaily(double psh, qint64 days, std::optional<System> system)
{
    Result r;
    r.daily = psh;
    r.annual = psh * double(days);
    addEnergy(r, system);
    return r;
}

} // namespace pv_psh
