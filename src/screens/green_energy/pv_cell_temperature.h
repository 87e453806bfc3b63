#pragma once

// Cell temperature by the NOCT model, with a rough correction for wind cooling.

#include <optional>

namespace pv_cell {

enum class Check { ok, below, above };

// The range rules of the inputs.
bool ambientInRange(double ta);       // -50 .. 80
Check irradianceCheck(double g);      // below 0, above 1500
bool noctInRange(double noct);        // 20 .. 80
Check windCheck(double v);            // below 0, above 25

struct Result
{
    double tcell = 0;         // °C
    bool noctUntypical = false; // NOCT below 40 or above 50
    bool lowIrradiance = false; // G below 200
};

// Tcell = Ta + (NOCT - 20) / 800 x G, less 1.5 °C per m/s of wind above 1 m/s (up to 6 m/s).
Result calculate(double ta, double g, double noct, std::optional<double> wind);

} // namespace pv_cell
