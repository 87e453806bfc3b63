#pragma once

// Capacity scaling: the target capacity in kg/h divided by a base stream gives the factor that
// scales the base and up to five other streams. Stream units are free labels.

#include <QString>

#include <array>
#include <optional>

namespace scale_factor {

enum class CapacityUnit { TPerYear, TPerDay, KgPerHour };

enum class Error { None, Target, Hours, Base, Conversion };

struct Inputs
{
    CapacityUnit unit = CapacityUnit::TPerYear;
    QString target, hours, base;
    std::array<QString, 5> others;
};

struct Results
{
    Error error = Error::None;
    std::optional<double> targetKgh, scaleFactor, scaledBase;
    std::array<std::optional<double>, 5> scaledOthers;
};

// Checks target (> 0), hours (> 0, in every unit) and base (not 0) in that order, converts the
// target to kg/h and scales; an unreadable other stream leaves only its own entry empty.
Results calculate(const Inputs &in);

// A decimal comma, trailing zeros dropped; "-" when missing or not finite.
QString fmt(std::optional<double> value, int decimals);

} // namespace scale_factor
