#pragma once

#include <QString>

#include <optional>
#include <span>

// Unit choices, number reading and the number format shared by the electronics calculators.
namespace electronic {

// A number or, for a missing input or result, nothing.
using Num = std::optional<double>;

inline constexpr double kTwoPi = 6.283185307179586;

// One unit of a selector: its text and the factor that turns a number typed in it into the SI
// base unit.
struct UnitScale
{
    const char16_t *label;
    double factor;

    QString text() const { return QString::fromUtf16(label); }
};

using UnitList = std::span<const UnitScale>;

UnitList resistanceUnits();        // Ω, kΩ, MΩ
UnitList capacitanceUnits();       // F, mF, µF, nF, pF
UnitList shortCapacitanceUnits();  // F, µF, nF, pF
UnitList inductanceUnits();        // H, mH, µH
UnitList frequencyUnits();         // Hz, kHz
UnitList voltageUnits();           // V

// The entry at a position, the first one for a position outside the list.
const UnitScale &unitAt(UnitList units, int position);

// A field's number: the text trimmed, every "," read as ".", then a decimal number with an
// optional sign and exponent; nothing when empty or unreadable.
std::optional<double> readNumber(const QString &text);
// The same, multiplied by the unit's factor.
std::optional<double> readNumber(const QString &text, const UnitScale &unit);

// The display text of a value: "-" when not finite; exponent notation ("1.235e+6") from a
// magnitude of 1e6 up and below 1e-3 (zero excepted); otherwise fixed decimals.
QString fmt(double value, int decimals);
// "-" for a missing value.
QString fmt(std::optional<double> value, int decimals);

} // namespace electronic
