#pragma once

// A module's STC values at another cell temperature by linear temperature coefficients.

#include <QList>

#include <optional>

namespace pv_temp {

struct Inputs
{
    double tcell = 25;           // °C
    double pmax = 0, voc = 0, isc = 0;
    std::optional<double> vmp, imp;
    double gamma = 0, beta = 0, alpha = 0; // %/°C of Pmax, Voc and Isc
};

struct Result
{
    double deltaT = 0;
    double pmax = 0, voc = 0, isc = 0;
    std::optional<double> vmp, imp, power; // power only with both Vmp and Imp
};

// value x (1 + c / 100 x (Tcell - 25)); Vmp by 0.9 x beta, Imp by 0.7 x alpha. A factor that is
// zero in exact arithmetic (-2 %/°C at 75 °C) is taken as zero.
Result calculate(const Inputs &in);

// Whether no factor 1 + c / 100 x (Tcell - 25) of the values computed falls below zero (compared
// to 12 significant digits): past that the linear model gives a negative power, voltage or
// current.
bool withinLinearRange(const Inputs &in);

// The coefficient accepted by the form: -2 .. 2.
bool coefficientInRange(double c);

enum class Warning { gammaSign, betaSign, alphaSign, gammaRange, betaRange, alphaRange };
// The warnings that apply to the coefficients, in this order.
QList<Warning> warnings(const Inputs &in);

} // namespace pv_temp
