#pragma once

// Comparing a computed value with a stated boundary: a decimal input that lands on the boundary
// in exact arithmetic counts as on it, so both sides are rounded to 12 significant digits first.

namespace core {

// The value rounded to 12 significant digits; values that are not finite stay as they are.
double toComparable(double value);

// a < b, a > b after rounding both to 12 significant digits. NaN compares false.
bool lessAtBoundary(double a, double b);
bool greaterAtBoundary(double a, double b);

} // namespace core
