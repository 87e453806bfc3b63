#pragma once

// Number reading of the energy calculators (wind, hydro): every field takes any text, and an
// unreadable one counts as its fallback.

#include <QString>

namespace energy {

// The trimmed text with every "," read as "." as a decimal number (exponent and the words NaN
// and Infinity with a sign included), else the fallback.
double readNumber(const QString &text, double fallback = 0);
// The value held inside [low, high]; not-a-number counts as high.
double clampTo(double value, double low, double high);
// "-" for a value that is not finite, else fixed with that many decimals.
QString fixed(double x, int decimals);

} // namespace energy
