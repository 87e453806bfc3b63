#pragma once

// The quick array short-circuit current: one module's Isc times the parallel strings, with an
// optional factor of 1.25 for the design current.

#include <QString>

#include <optional>

namespace pv_array_isc {

// Trims and reads "," as "."; blanks inside stay and make the text unreadable.
std::optional<double> readIsc(const QString &text);
// Trims; a whole number (sign, decimal or "0x" hexadecimal digits); nothing when unreadable.
std::optional<qint64> readCount(const QString &text);

struct Currents
{
    double string = 0;
    double array = 0;
    double design = 0;
};

// Nothing when Isc or Np is missing, Np <= 0, or a current is not finite.
std::optional<Currents> calculate(std::optional<double> isc, std::optional<qint64> np, bool apply125);

} // namespace pv_array_isc
