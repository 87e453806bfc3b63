#pragma once

// The ITS-90 thermocouple reference functions (°C to mV) and their approximate inverse
// functions (mV to °C) of NIST Monograph 175 for the types K, E, J, N, R, S, B and T.

#include <span>

namespace thermocouple::its90 {

// One polynomial with the inclusive bounds of its domain (°C for a reference function, mV for
// an inverse one); coefficients[i] multiplies the input to the power i.
struct Set
{
    char type;
    double min;
    double max;
    std::span<const double> coefficients;
};

// Per type in the order K, E, J, N, R, S, B, T, and within a type in the published order.
std::span<const Set> directSets();
std::span<const Set> inverseSets();

// The extra term of type K from 0 to 1372 °C: a0 · exp(a1 · (t − a2)²).
struct Exponential
{
    double a0, a1, a2;
};
extern const Exponential typeKExponential;

} // namespace thermocouple::its90
