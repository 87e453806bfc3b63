#pragma once

// The delta-star (Δ-Y) resistor network transform, both ways, with ohm, kilo-ohm and mega-ohm
// units.

#include <QString>
#include <QStringList>

#include <array>

enum class DeltaYTransformDir { deltaToY, yToDelta };

namespace delta_yildiz {

// The units of both selectors, in order.
const QStringList &units();
// "kΩ" 1000, "MΩ" 1000000, anything else 1.
double unitFactor(const QString &unit);
// Trimmed, "," read as "."; unreadable text is 0.
double parse(const QString &text);
// 6 decimals without trailing zeros ("2.5", "12", "0.333333"); "NaN", "Infinity", "-Infinity".
QString fmt(double value);

enum class Message { None, EnterAllDeltaSides, InvalidInput, EnterAllStarArms };

struct Outcome
{
    Message message = Message::None;
    std::array<double, 3> values{}; // Ra, Rb, Rc or Rab, Rbc, Rac in the output unit
};

// fields: Rab, Rbc, Rac for deltaToY, Ra, Rb, Rc for yToDelta, as typed.
Outcome calculate(DeltaYTransformDir dir, const std::array<QString, 3> &fields, const QString &inputUnit,
                  const QString &outputUnit);

} // namespace delta_yildiz
