#pragma once

// Gas density compensation: densities at operating and standard conditions from the ideal-gas
// law give the mass flow and the standard volumetric flow of a flow measured at operating
// conditions.

#include "l10n/app_localizations.h"

#include <QString>

#include <array>
#include <optional>

namespace density_comp {

// The gas constant in bar·m³/(kmol·K).
inline constexpr double kGasConstant = 0.08314472;

// A fluid of the list: its catalogue name and molar mass in g/mol (0: typed by hand).
struct FluidItem
{
    QString (AppLocalizations::*name)() const;
    double molarMass;
};

const std::array<FluidItem, 26> &fluids();

struct Inputs
{
    QString flow, stdPressure, stdTemperature, opPressure, opTemperature, manualMolarMass;
};

struct Results
{
    double flow, opPressure, opTemperature, stdPressure, stdTemperature;
    double opDensity, stdDensity, massFlow, stdFlow;
    double molarMass;
    // The standard flow over the operating one: the densities' ratio, which the flow does not
    // change (so it stands at a flow of 0 too).
    double ratio;
};

// Nothing when a value is missing, unreadable or not finite, or the molar mass is not above 0;
// otherwise the results, whatever the signs (-273.15 °C divides by zero).
std::optional<Results> calculate(const Inputs &in, double fluidMolarMass);

} // namespace density_comp
