#pragma once

// Number reading and display of the energy calculators (battery, wind, hydro): every field takes
// any text, an unreadable one counts as its fallback, and values are limited to their ranges.

#include <QString>

#include <optional>

namespace energy {

// A decimal number: trimmed, "," read as ".", exponents and NaN / Infinity accepted.
std::optional<double> readDecimal(const QString &text);
// Limited to lo … hi; an infinity takes the bound on its side, not-a-number the upper bound.
double limited(double value, double lo, double hi);
// The reading, or the fallback when unreadable, then limited.
double decimalIn(const QString &text, double fallback, double lo, double hi);
// "-" when not finite, else fixed decimals with a point.
QString fmt(double value, int decimals);

} // namespace energy
