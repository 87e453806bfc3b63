#pragma once

#include <QString>

#include <optional>

namespace process {

// A number with `frac` decimals, the point written as ",", trailing zeros after it dropped and
// a bare comma too; "-" when absent or not finite. The exponent form of a magnitude of 1e21 or
// more keeps its digits.
QString trimmedCommaFixed(std::optional<double> value, int frac);

} // namespace process
