#pragma once

// Comparing a computed value with a stated boundary: a decimal input that lands on the boundary
// in exact arithmetic counts as on it, so both sides are rounded to 12 significant digits first.

namespace core {

// The value rounded to 12 significant digits; zero and values that are not finite unchanged.
double roundTo12Significant(double value);

// a ≤ b, a < b and a > b after both are rounded to 12 significant digits (false for not-a-number).
bool lessOrEqual12(double a, double b);
bool less12(double a, double b);
bool greater12(double a, double b);

} // namespace core
