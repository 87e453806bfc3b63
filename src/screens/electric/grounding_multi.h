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
// A shown field's check: empty after trimming, or not a finite number above 0 ("," read as ".").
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

// The shortest length (m) the formulas hold for, the second dimension in mm. They take the
// electrode for a line source, which the textbooks give for a length of at least four radii
// (Dwight's rod, L ≥ 4·a): twice the diameter d of a rod, twice the thickness t of a plate
// (its formula is the rod's), and the width w of a strip, whose equivalent radius is w/4.
// Shorter, the resistance falls towards 0 as the electrode shrinks, and then turns negative.
double minLength(ElectrodeType type, double secondMm);

// "—" when not finite; 1 decimal from 100 on, else 2.
QString fmt(double value);
// The safety voltage for the results card: "," read as ".", 50 when unreadable or not finite.
double cardVoltage(const QString &text);

} // namespace grounding
