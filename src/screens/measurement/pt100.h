#pragma once

// Pt100 temperature ↔ resistance by linear interpolation in the reference table, and the
// IEC 60751 tolerance bands of classes A and B.

#include <optional>

class Pt100Converter
{
public:
    // Nothing outside -50 to 850 °C (no tolerance on the bounds) and for not-a-number. A table
    // temperature is taken from the segment that ends there.
    static std::optional<double> temperatureToResistance(double celsius);
    // Nothing outside 80.3063 to 390.4811 Ω and for not-a-number.
    static std::optional<double> resistanceToTemperature(double ohm);

    // The Callendar-Van Dusen resistance of a platinum sensor of r0 Ω at 0 °C (IEC 60751:
    // A = 3.9083e-3, B = -5.775e-7, and below 0 °C C = -4.183e-12), at any temperature.
    static double callendarVanDusen(double celsius, double r0 = 100);

    // ± °C: 0.15 + 0.002·|t| and 0.3 + 0.005·|t|.
    static double toleranceClassA(double celsius);
    static double toleranceClassB(double celsius);
};
