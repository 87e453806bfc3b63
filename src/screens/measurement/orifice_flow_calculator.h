#pragma once

// Flow through an orifice plate or nozzle from the differential pressure across it:
// Q = C · A · √(2·ΔP / ((1 − β⁴)·ρ)), written in one of seven volume or mass flow units.

#include <QString>
#include <QStringList>

#include <optional>

namespace orifice {

enum class DpUnit { Mbar, MmH2O };

// "mbar", "mmH₂O": shown as they are in every language.
QString dpUnitCode(DpUnit unit);

// The result units in menu order: "m³/h", "m³/d", "L/h", "L/d", "kg/h", "ton/h", "ton/d".
const QStringList &resultUnits();

// One millimetre of water column in mbar.
inline constexpr double mbarPerMmH2O = 0.0980665;

// A field's number: "," read as ".", blanks around it ignored; empty or unreadable: nothing.
std::optional<double> readNumber(const QString &text);

// A flow in m³/h in the result unit (mass units through the density in kg/m³); an unknown unit
// leaves it unchanged.
double convertResult(double flowM3h, double density, const QString &unit);

struct Inputs
{
    QString dp, pipeDiameter, orificeDiameter, density, coefficient; // as typed; mm, kg/m³
    DpUnit dpUnit = DpUnit::Mbar;
    QString resultUnit = QStringLiteral("m³/h");
};

// The flow in m³/h; nothing when an input is missing or the pipe diameter is 0. Nothing else
// is range-tested: d2 = D1 gives an infinity, d2 > D1 or a negative ΔP not-a-number.
std::optional<double> flowM3h(const Inputs &in);

// The flow in the result unit, as flowM3h.
std::optional<double> flow(const Inputs &in);

} // namespace orifice
