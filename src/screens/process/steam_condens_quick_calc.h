#pragma once

// Saturated steam line estimate: heat power from a steam flow or the steam flow for a heat
// load, with the condensate as mass and volume, from a four-row table of gauge pressures.

#include <QString>

#include <array>
#include <optional>

namespace steam_calc {

struct SteamPoint
{
    double psig;    // gauge pressure, psi
    double tSatC;   // approximate saturation temperature, °C
    double hfgKjKg; // latent heat, kJ/kg
};

const std::array<SteamPoint, 4> &steamTable();

// The nearest row; a tie keeps the lower pressure.
const SteamPoint &steamPoint(double psig);

enum class Error { None, Input, Pressure };

struct Inputs
{
    bool calcQFromFlow = true;
    QString input;
    bool useCustomPressure = false;
    double presetPsig = 150;
    QString pressure;
};

struct Results
{
    Error error = Error::None;
    std::optional<double> tSatC, hfgKjKg, qKw, steamKgH, condensateM3H;
};

// The input is checked before the pressure; each must be finite and above 0.
Results calculate(const Inputs &in);

} // namespace steam_calc
