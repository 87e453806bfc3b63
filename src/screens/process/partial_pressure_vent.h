#pragma once

// Vent gas of a condenser: the non-condensable gas holds the total pressure less the vapour
// pressures of water and one organic component; its flow over its mole fraction is the vent flow.

#include <QString>

#include <optional>

namespace partial_pressure {

enum class PsatMode { manual, antoine };

// Water's vapour pressure in kPa by Antoine, for 1 to 100 °C only.
std::optional<double> psatWaterAntoine(double celsius);

// A number with `frac` decimals, a decimal comma and no trailing zeros; "-" when absent or not
// finite.
QString fmt(std::optional<double> value, int frac = 4);

enum class Error {
    None,
    TotalPressure, // missing or not above 0
    Temperature,   // missing
    Flow,          // missing or not above 0
    WaterPsat,     // manual water vapour pressure missing or negative
    AntoineRange,  // temperature outside Antoine's range
    OrganicPsat,   // organic vapour pressure missing or negative
    OrganicMode,   // organic source other than manual
    Balance,       // the vapour pressures reach the total pressure
};

struct Inputs
{
    QString total = u"101,325"_qs;
    QString temperature = u"25"_qs;
    QString flow = u"10"_qs;
    PsatMode waterMode = PsatMode::antoine;
    QString water = u"3,17"_qs;
    PsatMode organicMode = PsatMode::manual;
    QString organic = u"1,00"_qs;
};

struct Results
{
    double water = 0;   // kPa
    double organic = 0; // kPa
    double pNc = 0;     // kPa
    double yNc = 0;
    double total = 0;        // kmol/h
    double waterFlow = 0;    // kmol/h
    double organicFlow = 0;  // kmol/h
};

struct Outcome
{
    Error error = Error::None;
    std::optional<Results> results;
};

Outcome calculate(const Inputs &in);

} // namespace partial_pressure
