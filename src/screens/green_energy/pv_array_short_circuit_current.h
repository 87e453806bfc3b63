#pragma once

// The array short-circuit current: the module or string Isc times the parallel strings, and a
// design current with the chosen safety factor.

#include <QString>

#include <optional>

namespace pv_array_short_circuit_current {

// The chosen factors: 1.56 takes precedence over 1.25; neither gives 1.00.
struct Factors
{
    bool apply125 = true;
    bool apply156 = false;
    double factor() const { return apply156 ? 1.56 : apply125 ? 1.25 : 1.0; }
    // A tap on the 1.56 tile: 1.56 inverts, 1.25 takes the opposite.
    void tap156();
    // A tap on the 1.25 tile: chooses 1.25, or clears it when it is already chosen.
    void tap125();
    bool shows125() const { return apply125 && !apply156; }
};

struct Result
{
    double isc = 0;
    qint64 np = 0;
    double factor = 1;
    double array = 0;
    double design = 0;
};

// Np is the parallel-strings value to the nearest whole number (halves away from zero), held
// within 1 to 999. Nothing when a value is missing or a value or current is not finite.
std::optional<Result> calculate(std::optional<double> isc, std::optional<double> parallel, const Factors &f);

} // namespace pv_array_short_circuit_current
