#pragma once

// One 4–20 mA loop seen three ways: the transmitter's process value, the loop current and the
// value the control system shows, with or without square-root extraction between them.

#include <QString>

#include <optional>

namespace tx_calculate {

struct Ranges
{
    double txMin = 0, txMax = 2500, dcsMin = 0, dcsMax = 1000;
};

// A range field: blanks around it ignored, a comma not read as a point; empty or unreadable
// gives the default.
double readRange(const QString &text, double fallback);

// A value field: "," read as "."; empty or unreadable gives nothing.
std::optional<double> readValue(const QString &text);

// Limits x to 0…1 (not-a-number stays).
double clamp01(double x);

struct Pair
{
    double first, second;
};

// From the PV: mA and DCS. Nothing for an empty transmitter range.
std::optional<Pair> fromPv(double pv, const Ranges &r, bool squareRoot);
// From the current: PV and DCS. Nothing for an empty transmitter range.
std::optional<Pair> fromMa(double ma, const Ranges &r, bool squareRoot);
// From the DCS value: PV and mA. Nothing for an empty DCS or transmitter range.
std::optional<Pair> fromDcs(double dcs, const Ranges &r, bool squareRoot);

// A value as a field shows it: two decimals.
QString fieldText(double value);

} // namespace tx_calculate
