#pragma once

// Resistance of a two-wire cable loop at 20 °C and at its working temperature, and the voltage
// drop of an optional current along it.

#include <QString>

#include <optional>

namespace cable_compensation {

enum class Material { Cu, Al, Custom };

struct Inputs
{
    Material material = Material::Cu;
    QString length, crossSection, temperature, currentMa, customResistivity;
};

struct Outcome
{
    bool missing = false; // "Enter all values!"
    double r20 = 0;
    double rt = 0;
    std::optional<double> voltageDrop;
};

Outcome calculate(const Inputs &in);
// The material's temperature coefficient α (1/K) of R(T) = R20 · (1 + α · (T - 20)).
double temperatureCoefficient(Material material);
// The temperature at and below which that linear model's factor is no longer above zero.
double lowestTemperature(Material material);

} // namespace cable_compensation
