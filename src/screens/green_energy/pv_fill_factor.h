#pragma once

// Fill factor of a photovoltaic module from its four characteristic points.

#include <optional>

namespace pv_ff {

struct Inputs
{
    double voc = 0; // V
    double isc = 0; // A
    double vmp = 0; // V
    double imp = 0; // A
};

enum class Band { excellent, good, ok, low };
enum class FfWarning { none, belowTypical, veryLow };

struct Result
{
    double pmax = 0;    // W
    double ff = 0;      // fraction
    double rsIndex = 0; // (Voc / Vmp - 1) + (Isc / Imp - 1)
    // None where the fill factor passes 1 (a maximum power point outside Voc × Isc).
    std::optional<Band> band;
    bool vmpNotBelowVoc = false;
    bool impAboveIsc = false;
    FfWarning ffWarning = FfWarning::none;
};

// A figure of finite inputs may be too large for a double (Pmax of 1e200 V × 1e200 A): it is
// left not finite, and a fill factor that is not finite has no band and no warning of its own.
Result calculate(const Inputs &in);

} // namespace pv_ff
