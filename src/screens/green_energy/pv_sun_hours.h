#pragma once

// Peak sun hours from the annual irradiation or the daily value, and the energy they give.

#include <QtGlobal>

#include <optional>

namespace pv_psh {

struct Result
{
    double daily = 0;  // h/day
    double annual = 0; // h/year
    std::optional<double> energy;         // kWh/year
    std::optional<double> capacityFactor; // %
};

struct System
{
    double pdc = 0; // kWp
    double pr = 0;  // 0 .. 1
};

Result fromAnnual(double irradiation, qint64 days, std::optional<System> system);
Result fromDaily(double psh, qint64 days, std::optional<System> system);

} // namespace pv_psh
