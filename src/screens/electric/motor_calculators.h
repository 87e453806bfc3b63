#pragma once

// Ten quick motor calculators: current, power, voltage, power factor, efficiency, run capacitor,
// synchronous and rotor speed, slip, maximum torque and a full-load current estimate. Each
// result is NaN when an input it needs is not above zero.

#include <QString>

namespace motor {

// "," read as "."; empty or unreadable is 0.
double read(const QString &text);
// Power factor and efficiency inputs: 0.01 ... 1, NaN taking 1.
double clampRatio(double v);

// k is √3 for three-phase, 1 for single-phase; P in kW, U in V, I in A.
double motorCurrent(double p, double u, double cosPhi, double eta, bool threePhase);
double motorPowerKw(double i, double u, double cosPhi, double eta, bool threePhase);
double motorVoltage(double p, double i, double cosPhi, double eta, bool threePhase);
double powerFactor(double p, double u, double i, double eta, bool threePhase);
double efficiency(double p, double u, double i, double cosPhi, bool threePhase); // ratio 0 ... 1
double runCapacitorUf(double p, double u);
int poleCount(double poles); // 2 ... 24, rounded, NaN taking 24
double syncSpeed(double f, double poles);
double rotorSpeed(double nSync, double slip);
double slip(double nSync, double n); // ratio 0 ... 1
double maxTorque(double tNom);
double fullLoadCurrentNec(double p);

// "—" when not finite, else fixed with frac decimals (exponent form from 1e21 on).
QString f(double value, int frac = 3);

} // namespace motor
