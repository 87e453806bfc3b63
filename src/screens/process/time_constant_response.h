#pragma once

// First-order step responses: the 63, 90, 95 and 98 % times of one time constant, and of a
// composite one formed as the root of the sum of squares of process, sensor and transmitter.

#include "core/units.h"

#include <QString>

#include <optional>

namespace time_constant {

struct Results
{
    bool refused = false; // τ missing, unreadable, not finite, zero or negative
    std::optional<double> tau, t63, t90, t95, t98;
    std::optional<double> tauP, tauS, tauT; // each only when above 0
    std::optional<double> tauEq, t90Eq, t95Eq, t98Eq;
};

// An empty or unreadable composite entry counts as 0; a negative one still adds its square when
// another entry is above 0.
Results calculate(const QString &tau, const QString &tauP, const QString &tauS, const QString &tauT);

// Two decimals with a decimal comma; "-" when missing or not finite.
QString fmt(std::optional<double> value);

// The report's fixed units: "s", "dk", "saat".
core::TimeUnitWords reportTimeUnits();
// The time in seconds below 60 s, else in minutes below 60 min, else in hours, in the units given.
QString prettyTime(std::optional<double> seconds, const core::TimeUnitWords &units = reportTimeUnits());

} // namespace time_constant
