#pragma once

// Simple string sizing: the cold open-circuit voltage and the series counts of the MPPT window.

#include <QString>

#include <optional>

namespace pv_string {

struct Inputs
{
    double voc = 0;
    double vmp = 0;
    double coeff = 0; // %/°C
    double mpptMin = 0;
    double mpptMax = 0;
    double tempMin = 0;
};

struct Result
{
    double vocCold = 0;
    qint64 nsMin = 0;
    qint64 nsMax = 0;
    bool safe() const { return nsMin <= nsMax; }
};

// Trims and reads "," as "."; blanks inside make the text unreadable.
std::optional<double> parse(const QString &text);

// Whether Voc at the minimum temperature stays above zero: the linear correction
// 1 + coeff / 100 x (tempMin - 25) turns negative past its range.
bool coldVoltagePositive(const Inputs &in);

// Nothing when a count is not a finite number.
std::optional<Result> calculate(const Inputs &in);

} // namespace pv_string
