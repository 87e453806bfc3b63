#pragma once

// Earth resistance of one rod, square plate or ring/strip electrode, of n of them in parallel,
// and the touch current at a safety voltage.

#include <QString>

#include <vector>

enum class ElectrodeType { rod, plate, strip };

namespace grounding {

struct SoilPreset
{
    const char16_t *key;
    double resistivity; // Ω·m
};

// The six soils in order (labels ground_msg_6 to ground_msg_11).
const std::vector<SoilPreset> &soilPresets();

enum class FieldError { None, Required, NotPositive };
// A shown field's check: empty after trimming, or not a number above 0 ("," read as ".").
FieldError reqPos(const QString &text);
// "," read as "."; NaN when unreadable.
double read(const QString &text);

struct Results
{
    double r1 = 0; // Ω
    double rn = 0; // Ω
    double touchCurrent = 0; // A
};

// length in m (rod length, plate edge, ring perimeter); second in mm (rod diameter, plate
// thickness, strip width); eta is limited to 0.3 ... 1.0 and count to 1 ... 128.
Results calculate(ElectrodeType type, double rho, double ue, double eta, int count, double length, double secondMm);

// The length (m) at which the logarithm of the type's formula reaches 0, below which R₁ would be
// negative: e·d/8 for a rod or plate (ln(8·L/d) − 1), w/4 for a ring or strip (ln(4·L/w)); the
// second dimension in mm. Lengths at or below it are refused.
double minLength(ElectrodeType type, double secondMm);

// "—" when not finite; 1 decimal from 100 on, else 2.
QString fmt(double value);
// The safety voltage for the results card: "," read as ".", 50 when unreadable.
double cardVoltage(const QString &text);

} // namespace grounding
